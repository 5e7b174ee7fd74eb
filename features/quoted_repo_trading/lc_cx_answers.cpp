// The query window's answers: the list (shown, cached and counted), broker 7's dictionaries
// behind its filters, broker 79's totals line, and the failures.
#include <cstring>
#include <string>

#include "base/strings/char_filter.h"
#include "base/strings/fields.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_trading/lc_cx.h"
#include "features/quoted_repo_trading/lc_cx_texts.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using namespace lc_cx;

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr UINT kAllCodes = 30335;  // "全部"
constexpr int kRepoComboHeight = 160;

// The list's mode before a good answer, the answer cached after it was shown.
constexpr ListAnswerPolicy kListPolicy = {kListModePending, false, false, FALSE};

// Broker 32's queries whose failures the back end's text explains in a box.
constexpr const char* kExplainedFailures[] = {
    "LC_LSWTCXSnd_SZ", "LC_LSWTCX_SZ", "LC_LSCPCX_SZ", "LC_LSWTCX",
    "WY_WDQCX_SZ",     "WY_LSWTCX_SZ", "WY_LSCPCX_SZ",
};
// ... and the orders of the day, which are queried again after the box.
constexpr const char* kRetriedFailures[] = {"LC_WTCX_SZ", "WY_WTCX_SZ"};

template <size_t N>
bool IsOneOf(const CString& code, const char* const (&codes)[N]) {
    for (const char* listed : codes)
        if (code == listed) return true;
    return false;
}

// The dictionaries behind broker 7's filters, by number: the combo and the code table each
// fills.
struct Dictionary {
    CComboBox CDlg_LC_CX::*combo;
    char (CDlg_LC_CX::*codes)[kCodeTableSize][8];
};

}  // namespace

LRESULT CDlg_LC_CX::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    CKxJobPtr job(m_road.TakeAnswer(wParam, lParam));
    if (!job) return -1;
    const int function = job->GetFunction() & 0xffff;
    if (job->GetErrorCode() != 0) return OnFailedAnswer(*job, function, lParam);
    if (function == kDictionaryFunction && g_nQSID == 7)
        OnDictionaryAnswer(*job, lParam);
    else if (function == kTotalsFunction && ShowsTotals())
        OnTotalsAnswer(*job);
    else
        OnListAnswer(*job, function);
    return 0;
}

LRESULT CDlg_LC_CX::OnFailedAnswer(IKxJob& job, int function, LPARAM tag) {
    if (IsDictionaryTag(tag))
        m_road.Show(job.GetErrorText(), kErrorBox);
    else if (!(function == kTotalsFunction && ShowsTotals()))
        ShowListAnswer(m_wndList.m_hWnd, m_services.m_pHost, job, nullptr, kListPolicy);
    if (g_nQSID == 32) ExplainFailure(job);
    return -1;
}

void CDlg_LC_CX::ExplainFailure(IKxJob& job) {
    const CString code = FeatureCode();
    const bool retried = IsOneOf(code, kRetriedFailures);
    if (!retried && !IsOneOf(code, kExplainedFailures)) return;
    m_road.Show(job.GetErrorText(), kErrorBox);
    if (!retried) return;
    // One more try: a back end that keeps failing gets one repeat, not an endless series.
    if (m_bRetried) {
        m_bRetried = false;
        return;
    }
    m_bRetried = true;
    m_cmbAction.SetCurSel(0);
    UpdateData(FALSE);
    QueryChosenAction();
}

void CDlg_LC_CX::OnDictionaryAnswer(IKxJob& job, LPARAM tag) {
    static const Dictionary kDictionaries[kDictionaryCount] = {
        {&CDlg_LC_CX::m_cmbType, &CDlg_LC_CX::m_szTypeCodes},
        {&CDlg_LC_CX::m_cmbMarket, &CDlg_LC_CX::m_szMarketCodes},
        {&CDlg_LC_CX::m_cmbStatus, &CDlg_LC_CX::m_szStatusCodes},
    };
    if (!IsDictionaryTag(tag)) return;
    const int number = static_cast<int>(tag - kFirstDictionaryTag);
    const Dictionary& dictionary = kDictionaries[number];
    CString codes, texts;
    bool matched = false;
    job.Rewind();
    while (job.NextRow()) {
        if (ReadField(job, 1228, 200) != kDictionaryNames[number]) continue;
        codes += ReadField(job, 1227, 200) + ",";
        texts += ReadField(job, 1229, 200) + ",";
        matched = true;
    }
    if (!matched) return;
    FillDictCombo(this->*dictionary.codes, this->*dictionary.combo, codes, texts);
    SendQuery();
}

void CDlg_LC_CX::FillDictCombo(char (&codeTable)[50][8], CComboBox& combo, const char* codes,
                               const char* texts) {
    combo.ResetContent();
    for (int n = 1;; ++n) {
        char text[128], code[8];
        GetFieldByChar(texts, text, sizeof text, n, ',');
        GetFieldByChar(codes, code, sizeof code, n, ',');
        RemoveBlanks(text);
        RemoveBlanks(code);
        // The code tables hold 50 entries: a longer dictionary is cut there.
        if (!text[0] || n > kCodeTableSize) break;
        combo.AddString(text);
        std::memcpy(codeTable[n - 1], code, sizeof code);
    }
    combo.SetCurSel(0);
}

void CDlg_LC_CX::OnTotalsAnswer(IKxJob& job) {
    job.Rewind();
    if (!job.NextRow()) return;
    const CString totals = ReadField(job, 1227, 200);
    char outstanding[64], collateral[64];
    GetFieldByChar(totals, outstanding, sizeof outstanding, 1, ',');
    GetFieldByChar(totals, collateral, sizeof collateral, 2, ',');
    CString line;
    line.Format(
        "未到期报价回购总量:%s元 "
        "质押折算金额:%s元\t\t\t\t到期日为非交易日的自动顺延至下一个交易日。",
        outstanding, collateral);
    if (ILabel* notice = m_lblNotice.GetTyped()) {
        notice->SetText(line);
        notice->SetTextColor(kRed);
    }
    UpdateData(FALSE);
    m_lblNotice.Invalidate();
    if (m_tipTotals.m_hWnd) m_tipTotals.Activate(TRUE);
}

void CDlg_LC_CX::OnListAnswer(IKxJob& job, int function) {
    m_bRetried = false;
    const bool filters = FiltersByRepoCode();
    // A fresh answer is shown whole, as the filter's "全部" says.
    if (filters) FilterList(m_wndList.m_hWnd, kRepoCodeField, "");
    ShowListAnswer(m_wndList.m_hWnd, m_services.m_pHost, job, FormatRequestKey(function),
                   kListPolicy);
    if (filters) FillRepoCodeCombo();
    ShowCount(job.GetRowCount());
}

void CDlg_LC_CX::FillRepoCodeCombo() {
    m_cmbMarket.ResetContent();
    m_cmbMarket.AddString(GetResString(nullptr, kAllCodes));
    CCachedAnswer answer(m_services.m_pHost, CachedListKey());
    if (!answer) return;
    for (const std::string& code : DistinctFieldValues(*answer, kRepoCodeField, kRepoCodeSize))
        m_cmbMarket.AddString(code.c_str());
    CFormEditor form(*this);
    const CRect combo = form.Rect(IDC_CX_MARKET);
    form.Place(IDC_CX_MARKET, combo.left, combo.top, combo.Width(), kRepoComboHeight);
    m_cmbMarket.SetCurSel(0);
}

void CDlg_LC_CX::ShowCount(int rows) {
    m_strCount.Format(GetResString(nullptr, kRowCount), rows);
    UpdateData(FALSE);
    if (CWnd* count = GetDlgItem(IDC_CX_COUNT)) count->Invalidate();
}
