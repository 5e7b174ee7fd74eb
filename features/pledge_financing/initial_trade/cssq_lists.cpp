// The window's lists: the tab's list query and its answer, the lending parties (or broker 25's
// products) and the term rates, with the answer caches the form reads them back from.
#include <iterator>

#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/common/number_set.h"
#include "features/pledge_financing/initial_trade/cssq_ids.h"
#include "features/pledge_financing/initial_trade/dlg_cssq.h"

using namespace cssq;

namespace {

constexpr PledgeCacheKey kPositionsKey = {PledgeAnswer::Positions};
constexpr PledgeCacheKey kLendersKey = {PledgeAnswer::LendingParties};
constexpr PledgeCacheKey kTermRatesKey = FunctionKey(1876);

constexpr int kRowField = 1227;
constexpr int kRowSize = 256;
constexpr int kMarketField = 125;
constexpr int kLenderCodeLength = 31;
constexpr int kLenderExtraLength = 127;
constexpr char kTermRateSeparator = 0x01;

// The list function of a tab: the first row of the tab whose rule holds (none: every window).
struct TabFunction {
    int tab;
    bool (CssqWindow::*rule)() const;
    int function;
};
constexpr TabFunction kTabFunctions[] = {
    {0, &CssqWindow::Financing, 1890},
    {0, &CssqWindow::TermFromLender, 1890},
    {0, nullptr, 1114},
    {1, &CssqWindow::Financing, 1872},
    {1, &CssqWindow::TermFromLender, 1808},
    {1, nullptr, 1818},
    {2, &CssqWindow::Financing, 1876},
    {2, nullptr, 1808},
};
constexpr int kNoTabFunction = 1114;

// The product kind of field 113 sent with a tab's list, every row that holds in order (a
// later one replacing an earlier one at the back end).
struct ProductKind {
    NumberSet tabs, variants, brokers;
    int kind;
};
constexpr ProductKind kListKinds[] = {
    {{2}, {kQhjVariant}, {}, 1},      {{2}, {kPledgeVariant}, {25}, 0},
    {{2}, {kJfrVariant}, {}, 2},      {{1}, {kPledgeVariant}, {25}, 0},
    {{1}, {kQhjVariant}, {25}, 1},    {{1}, {kJfrVariant}, {25}, 2},
    {{1, 2}, {kJfrVariant}, {76}, 2},
};
// Broker 25's products: the kind of the variant.
constexpr ProductKind kProductKinds[] = {
    {{}, {kPledgeVariant}, {}, 0},
    {{}, {kQhjVariant}, {}, 1},
    {{}, {kJfrVariant}, {}, 2},
};

template <size_t N>
void AddProductKinds(CFeatureRequest& request, const ProductKind (&kinds)[N],
                     const CssqWindow& window, int tab) {
    for (const ProductKind& row : kinds)
        if (row.tabs.Admits(tab) && row.variants.Admits(window.variant) &&
            row.brokers.Admits(window.broker))
            request.Int(113, row.kind);
}

int ListFunction(const CssqWindow& window, int tab) {
    for (const TabFunction& row : kTabFunctions)
        if (row.tab == tab && (!row.rule || (window.*row.rule)())) return row.function;
    return kNoTabFunction;
}

// A good list answer goes to the list as the answer of the job it was handed.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, true, FALSE};

}  // namespace

void CDlg_CSSQ::QueryList() {
    UpdateData(TRUE);
    const int tab = m_tabs.GetCurSel();
    CFeatureRequest request(ListFunction(m_window, tab));
    AddProductKinds(request, kListKinds, m_window, tab);
    m_road.Send(request, request.Function(),
                {.pendingList = m_list.m_hWnd, .pendingMode = kListModeAnswer});
}

void CDlg_CSSQ::QueryLendingParties() {
    const int function = m_window.LenderFunction();
    m_road.Send(CFeatureRequest(function), function);
}

void CDlg_CSSQ::QueryProducts() {
    CFeatureRequest request(1812);
    AddProductKinds(request, kProductKinds, m_window, -1);
    m_road.Send(request, request.Function());
}

void CDlg_CSSQ::QueryTermRates() {
    const int function = m_window.TermRateFunction();
    m_road.Send(CFeatureRequest(function), function);
}

LRESULT CDlg_CSSQ::OnListAnswer(IKxJob& job, LPARAM tag) {
    // A failure is the box alone: the list keeps the rows it shows.
    if (m_road.Failed(job)) return -1;
    IAddinPort* host = m_services.m_pHost;
    const bool termRates = tag == 1808 || tag == 1876;
    // Term rates asked for the term types are not shown over another tab's list.
    if (!termRates || m_tabs.GetCurSel() == 2 || m_window.TermFromLender())
        ShowListAnswer(m_list.m_hWnd, host, job, nullptr, kListPolicy);
    if (tag == 1114 || tag == 1890) m_cache.Store(kPositionsKey, job);
    if (tag == 1876 || (tag == 1808 && m_window.Jfr76())) FillTermTypes(job);
    return 0;
}

void CDlg_CSSQ::FillTermTypes(IKxJob& job) {
    UpdateData(TRUE);  // what the user typed since stays
    m_cbTermType.ResetContent();
    const HolderAccount* account = SelectedAccount();
    job.Rewind();
    while (job.NextRow()) {
        m_strLastTermRate = ReadField(job, kRowField, kRowSize);
        if (m_window.TermTypesByMarket() &&
            (!account || ReadFieldInt(job, kMarketField) != account->nMarket))
            continue;
        m_cbTermType.AddString(CompositePart(m_strLastTermRate, kTermRateSeparator, 3));
    }
    m_cbTermType.SetCurSel(0);
    UpdateData(FALSE);
    m_cache.Store(kTermRatesKey, job);
    OnTermTypeChanged();
}

void CDlg_CSSQ::OnTermTypeChanged() {
    UpdateData(TRUE);
    const int line = m_cbTermType.GetCurSel();
    if (line == CB_ERR) return;
    CString chosen;
    m_cbTermType.GetLBText(line, chosen);
    if (chosen.IsEmpty() || m_window.Financing()) ClearForm();
    CCachedAnswer rates = m_cache.Read(kTermRatesKey);
    if (!rates) return;
    IKxJob& job = *rates;
    bool found = false;
    if (m_window.TermTypesByMarket()) {
        // Broker 76's term types hold per market: the row of the chosen text and account.
        const HolderAccount* account = SelectedAccount();
        job.Rewind();
        while (!found && account && job.NextRow()) {
            const CString row = ReadField(job, kRowField, kRowSize);
            found = CompositePart(row, kTermRateSeparator, 3).CompareNoCase(chosen) == 0 &&
                    ReadFieldInt(job, kMarketField) == account->nMarket;
        }
    } else {
        found = SeekRow(job, line) != FALSE;
    }
    if (found) {
        const CString row = ReadField(job, kRowField, kRowSize);
        m_strTermCode = CompositePart(row, kTermRateSeparator, 1);
        m_strRate = CompositePart(row, kTermRateSeparator, 2);
    }
    UpdateData(FALSE);
    repaint({kRate});
    // The lookup reads the form back from the controls, which show the new rate by now.
    if (m_window.Jfr76()) OnCodeChanged();
}

LRESULT CDlg_CSSQ::OnLenderAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    UpdateData(TRUE);  // what the user typed since stays
    m_cache.Store(kLendersKey, job);
    for (CComboBox* combo : {&m_cbLender, &m_cbProduct, &m_cbTerm122}) combo->ResetContent();
    // Both tables pair with the rows of this answer alone.
    for (int n = 0; n < kMaxLenders; ++n) {
        m_lenderCodes[n].Empty();
        m_lenderExtras[n].Empty();
    }
    const bool products = m_window.ProductForm();
    const bool terms = m_window.broker == 122;
    job.Rewind();
    for (int n = 0; n < kMaxLenders && job.NextRow(); ++n) {
        const CString row = ReadField(job, kRowField, kRowSize);
        m_cbLender.AddString(CompositePart(row, ',', 3));
        const CString code = CompositePart(row, ',', 1);
        if (products)
            m_cbProduct.AddString(code);
        else
            m_lenderCodes[n] = code.Left(kLenderCodeLength);
        if (terms) {
            m_cbTerm122.AddString(CompositePart(row, ',', 4));
            m_lenderExtras[n] = CompositePart(row, ',', 5).Left(kLenderExtraLength);
        }
    }
    for (CComboBox* combo : {&m_cbLender, &m_cbTerm122, &m_cbProduct}) combo->SetCurSel(0);
    m_strLenderExtra = m_lenderExtras[0];
    UpdateData(FALSE);
    if (products) OnProductChanged();
    return 0;
}
