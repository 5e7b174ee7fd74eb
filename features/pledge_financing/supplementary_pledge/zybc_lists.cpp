// The tab's list query and its answer, the contract combo the contract list fills, the contract
// choice and the row chosen in the list, with the answer caches they read back.
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/supplementary_pledge/dlg_zybc.h"
#include "features/pledge_financing/supplementary_pledge/zybc_ids.h"

using namespace zybc;

namespace {

// Functions 1804 and 1872 are both kept under this key, so a reader of the contracts need not know
// which mode asked.
constexpr PledgeCacheKey kContractsKey = {PledgeAnswer::Contracts};
constexpr PledgeCacheKey kPledgePositionsKey = {PledgeAnswer::PledgePositions};

constexpr int kTextSize = 256;
constexpr int kRowFieldSize = 32;  // what a chosen row's fields are read with

// A good list answer goes to the list as the answer, and is kept after the hand-over.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, false, FALSE};

// 0 means nothing to ask: the financing window has no third tab, and without a selected tab
// GetCurSel gives -1, which falls to the default.
int ListFunction(const ZybcWindow& window, int tab) {
    switch (tab) {
        case 0:
            return window.Financing() ? 1872 : 1804;
        case 1:
            return window.Financing() || window.ShortForm() ? 1890 : 1114;
        case 2:
            return window.Financing() ? 0 : 1818;
        default:
            return 0;
    }
}

// Readers must use the key chosen here: an 1890 list is found under the positions key, but an 1114
// list only under its function number.
PledgeCacheKey ListKey(int function) {
    switch (function) {
        case 1804:
        case 1872:
            return kContractsKey;
        case 1890:
            return kPledgePositionsKey;
        default:
            return FunctionKey(function);
    }
}

}  // namespace

void CDlg_ZYBC::QueryCurrentTab() {
    UpdateData(TRUE);
    const int tab = m_tabs.GetCurSel();
    const int function = ListFunction(m_window, tab);
    if (!function) return;
    CFeatureRequest request(function);
    if (m_window.Financing() && tab == 0) request.Text(234, "1");
    // For broker 25, tab 0 always carries 115 = 2, while the kind in 113 goes only with the
    // non-financing contract list.
    if (m_window.broker == 25 && tab == 0) {
        if (!m_window.Financing()) request.Int(113, m_window.Kind());
        request.Int(115, 2);
    }
    if (m_window.broker == 25 && tab == 2) request.Int(113, m_window.Kind());
    if (m_window.broker == 76 && m_window.mode == kJfrMode && (tab == 0 || tab == 2))
        request.Int(113, 2);
    // The function doubles as the tag, which s_routes needs to reach OnListAnswer.
    m_road.Send(request, function);
}

LRESULT CDlg_ZYBC::OnListAnswer(IKxJob& job, LPARAM) {
    // The low 16 bits hold the number the keys and comparisons below use.
    const int function = job.GetFunction() & 0xffff;
    if (!m_cache.ShowAnswer(m_list.m_hWnd, job, ListKey(function), kListPolicy)) return -1;
    // Must follow ShowAnswer: filling the combo ends in OnContractChanged, which reads the
    // contract's row back from the cache.
    if (function == 1804 || function == 1872) FillContracts(job, function);
    return 0;
}

// One line is added per row, even for an empty text, because OnContractChanged takes the combo
// line as the row number. This holds only while the combo keeps insertion order, so it must not be
// sorted.
void CDlg_ZYBC::FillContracts(IKxJob& job, int function) {
    m_cbContract.ResetContent();
    job.Rewind();
    while (job.NextRow()) {
        // With field 1227 as "A1,77,S9", the financing list shows "S9" and broker 25's other lists
        // show "A1"; the remaining cases show field 377.
        if (function == 1872)
            m_cbContract.AddString(CompositePart(ReadField(job, 1227, kTextSize), ',', 3));
        else if (m_window.broker == 25)
            m_cbContract.AddString(CompositePart(ReadField(job, 1227, kTextSize), ',', 1));
        else
            m_cbContract.AddString(ReadField(job, 377, kTextSize));
    }
    m_cbContract.SetCurSel(0);
    UpdateData(FALSE);
    // SetCurSel sends no CBN_SELCHANGE, so the choice is handled by hand. With no rows nothing is
    // selected and the handler returns early.
    OnContractChanged();
}

CString CDlg_ZYBC::SelectedContract() const {
    return SelectedText(m_cbContract);
}

// From "A1,77,S9" the key is "77"; the whole text is kept too, since requests send it unchanged as
// field 1227.
void CDlg_ZYBC::KeepContractRecord(const CString& record) {
    m_strContractRecord = record;
    m_strContractKey = CompositePart(record, ',', 2);
}

void CDlg_ZYBC::OnContractChanged() {
    UpdateData(TRUE);
    const int line = m_cbContract.GetCurSel();
    if (line == CB_ERR) return;
    // Emptying the form does not end the choice: the row is still read and its market and record
    // are kept.
    if (SelectedContract().IsEmpty()) ClearForm();
    CCachedAnswer contracts = m_cache.Read(kContractsKey);
    // Without the kept list or the row, the market, record and key of the previous choice remain.
    if (!contracts || !SeekRow(*contracts, line)) return;
    IKxJob& job = *contracts;
    const CString code = ReadField(job, 140, kTextSize);
    // In the financing mode the contract's code is only sent in the request below; the code and
    // name on the form are left alone.
    if (!m_window.Financing()) {
        m_strCode = code;
        m_strName = ReadField(job, 141, kTextSize);
        UpdateData(FALSE);
        repaint({kCode, kName});
    }
    m_strMarket = ReadField(job, 125, kTextSize);
    // Here the market derived from the code replaces field 125; an empty code keeps the listed
    // one.
    if (m_window.broker == 76 && m_window.mode == kQhjMode && !code.IsEmpty())
        m_strMarket = MarketOf(code);
    // Done before the request, which sends both the record and the key cut from it.
    KeepContractRecord(ReadField(job, 1227, kTextSize));
    if (m_window.Financing()) {
        CFeatureRequest request(1886);
        request.Text(121, HostFundAccount(m_services.m_pHost)).Text(759, SelectedContract()).Text(125, m_strMarket);
        request.Text(140, code).Text(242, m_strContractKey).Text(115, "2");
        request.Text(1227, m_strContractRecord);
        // Tag 816 leads to OnContractAnswer, although the function is 1886.
        m_road.Send(request, 816);
    } else {
        // Called directly because MFC holds back control notifications during UpdateData, so the
        // new code in the edit raised no EN_CHANGE handler.
        OnCodeChanged();
    }
}

LRESULT CDlg_ZYBC::OnRowChosen(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    const int tab = m_tabs.GetCurSel();
    const bool positions =
        tab == 1 && (m_window.Financing() || m_window.mode == kJfrMode || m_window.ShortForm());
    // Rows of other tabs fill nothing.
    if (tab != 0 && !positions) return 0;
    const PledgeCacheKey key = tab == 0                    ? kContractsKey
                               : m_window.mode == kJfrMode ? FunctionKey(1114)
                                                           : kPledgePositionsKey;
    CCachedAnswer answer = m_cache.Read(key);
    // A row number beyond the kept list leaves the form unchanged.
    if (!answer || !SeekRow(*answer, row)) return 0;
    IKxJob& job = *answer;
    if (tab == 0) {
        const CString contract = ReadField(job, 377, kRowFieldSize);
        for (int line = 0; line < m_cbContract.GetCount(); ++line) {
            CString text;
            m_cbContract.GetLBText(line, text);
            if (text == contract) {
                m_cbContract.SetCurSel(line);
                break;
            }
        }
        if (m_window.mode == kPledgeMode) {
            m_strCode = ReadField(job, 140, kRowFieldSize);
            m_strName = ReadField(job, 141, kRowFieldSize);
        }
        // Shown first, because OnContractChanged starts by reading the controls and would bring
        // the old code back into the member.
        UpdateData(FALSE);
        OnContractChanged();
        return 0;
    }
    m_strCode = ReadField(job, 140, kRowFieldSize);
    m_strName = ReadField(job, 141, kRowFieldSize);
    // The financing holdings list already carries the available quantity, so it is shown at once.
    if (m_window.Financing()) m_strAvailable = ReadField(job, 251, kRowFieldSize);
    UpdateData(FALSE);
    // As with a contract choice, UpdateData(FALSE) has suppressed the edit's own notification.
    OnCodeChanged();
    return 0;
}
