/*
 * Asks for the renewal choice and the end date of one contract and hands them back in public
 * members. OnInitDialog fills the choice, proposes a date by broker and action, and then hides or
 * locks controls. OnOK reads the controls back and replaces the chosen line with its item data.
 * The caller must set the action and the base date before DoModal, because the proposal and the
 * locking depend on them.
 */
#include "features/quoted_repo_services/auto_renewal/dlg_zdxz_option.h"

#include <cstdlib>

#include "core/settings.h"
#include "features/common/box_text.h"
#include "features/common/form_editor.h"
#include "features/quoted_repo_services/auto_renewal/renewal_actions.h"

namespace {

constexpr UINT kTemplate = 3003;
constexpr int kRenewLabel = 3122;
constexpr int kRenew = 3120;
constexpr int kEndLabel = 3123;
constexpr int kEnd = 3121;
constexpr int kUnlimited = 3307;
constexpr int kQuantityLabel = 3031;
constexpr int kQuantity = 3042;

constexpr BoxText kNoChoice = {0, 10000, 0, "请选择自动续作！"};

// The date of a yyyymmdd number, years later; 29 February falls on the 28th of a common year.
// False for a number that names no date.
bool YmdDate(int ymd, int yearsLater, COleDateTime& date) {
    // 20240229 one year later is 29 February 2025, which SetDate refuses, so the result is 28
    // February 2025. An empty base date arrives as 0, whose month 0 is refused, and gives false.
    const int year = ymd / 10000 + yearsLater, month = ymd / 100 % 100, day = ymd % 100;
    if (date.SetDate(year, month, day) == 0) return true;
    return month == 2 && day == 29 && date.SetDate(year, 2, 28) == 0;
}

}  // namespace

CDlg_ZdxzOption::CDlg_ZdxzOption(CAddinObject* addin, CWnd* parent)
    : CSkinDialog(kTemplate, parent),
      m_dateEnd(COleDateTime::GetCurrentTime()),
      m_nRenew(-1),
      m_nAction(kNoRenewalAction) {
    AttachToAddin(addin);
}

void CDlg_ZdxzOption::DoDataExchange(CDataExchange* pDX) {
    CSkinDialog::DoDataExchange(pDX);
    IAddinPort* host = m_services.m_pHost;
    if (!m_btnOK.m_hWnd) m_btnOK.ReplaceDlgItem(host, m_hWnd, IDOK);
    if (!m_btnCancel.m_hWnd) m_btnCancel.ReplaceDlgItem(host, m_hWnd, IDCANCEL);
    DDX_Control(pDX, kEnd, m_dtEnd);
    DDX_Control(pDX, kRenew, m_cmbRenew);
    DDX_DateTimeCtrl(pDX, kEnd, m_dateEnd);
    DDX_CBIndex(pDX, kRenew, m_nRenew);
    DDX_Text(pDX, kQuantity, m_strQuantity);
}

BEGIN_MESSAGE_MAP(CDlg_ZdxzOption, CSkinDialog)
END_MESSAGE_MAP()

BOOL CDlg_ZdxzOption::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    m_cmbRenew.ResetContent();
    m_cmbRenew.SetItemData(m_cmbRenew.AddString("是"), 1);
    m_cmbRenew.SetItemData(m_cmbRenew.AddString("否"), 0);
    m_cmbRenew.SetCurSel(0);
    // Takes the selected line into m_nRenew, which is still -1; otherwise the UpdateData(FALSE)
    // below would clear the selection again. It also overwrites m_dateEnd from the picker, so the
    // proposal has to come after it.
    UpdateData(TRUE);
    if (g_nQSID == 79) SetDlgItemText(kEndLabel, "续作截止日期:");
    m_dateEnd = ProposedEndDate();
    UpdateData(FALSE);
    AdaptToBroker();
    m_dtEnd.SetFormat("yyyy-MM-dd");
    return TRUE;
}

COleDateTime CDlg_ZdxzOption::ProposedEndDate() const {
    const bool renewing = m_nAction == kStartRenewal || m_nAction == kModifyRenewal;
    const int base = std::atoi(m_strBaseDate);
    COleDateTime date;
    if (renewing && g_nQSID == 85 && YmdDate(base, 1, date)) return date;
    // Adds 365 days, not a calendar year: 20240115 gives 14 January 2025 here, while broker 85
    // above gets 15 January 2025. A base that is no date falls through to the fixed date at the
    // end.
    if (renewing && g_nQSID == 75 && YmdDate(base, 0, date))
        return date + COleDateTimeSpan(365, 0, 0, 0);
    if (g_nQSID == 79) return COleDateTime::GetCurrentTime() + COleDateTimeSpan(30, 0, 0, 0);
    return COleDateTime(2030, 1, 1, 0, 0, 0);
}

void CDlg_ZdxzOption::AdaptToBroker() {
    CFormEditor form(*this);
    // The locked choice stays at "是", selected in OnInitDialog, so a start returns 1.
    if (m_nAction == kStartRenewal || (m_nAction == kModifyRenewal && g_nQSID == 79))
        form.Enable({kRenew}, FALSE);
    if (g_nQSID == 98 && m_nAction == kStartRenewal) form.Hide({kEndLabel, kEnd});
    // Hidden controls are still read by UpdateData, so the choice and the proposed date are
    // returned along with the quantity.
    if (g_nQSID == 23) {
        form.Hide({kRenewLabel, kEndLabel, kRenew, kEnd, kUnlimited});
        form.Show({kQuantityLabel, kQuantity});
    }
}

void CDlg_ZdxzOption::OnOK() {
    UpdateData(TRUE);
    if (m_nRenew == CB_ERR) {
        ShowBox(m_services.m_pGui, nullptr, kNoChoice);
        return;
    }
    m_nRenew = static_cast<int>(m_cmbRenew.GetItemData(m_nRenew));
    EndDialog(IDOK);
}

LRESULT CDlg_ZdxzOption::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return SkinnedWindowProc(message, wParam, lParam);
}
