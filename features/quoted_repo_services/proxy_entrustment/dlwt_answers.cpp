// How the proxy-entrustment window reads its answers.
#include <cstdlib>

#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"
#include "xml/res_string_table.h"

using namespace dlwt;

namespace {

constexpr char kBankAccountsKey[] = "ZZYHCX";
constexpr BoxText kBankAccountsFailure = {0, 10000, MB_ICONSTOP};
// Tag 806 is defined a second time in dlwt_orders.cpp, where OnSetRetained sends with it. Both
// values must stay equal, or OnEntrustAnswer no longer recognises that answer.
constexpr WPARAM kCancelTag = 805, kRetainedSetTag = 806, kRetainedTag = 807, kStateTag = 808;
constexpr int kReserveBroker = 51;

// Goes through atof, so "1234.5" becomes "1234.50", and an empty or non-numeric field becomes
// "0.00".
CString TwoDecimals(const CString& number) {
    CString text;
    text.Format("%.2f", std::atof(number));
    return text;
}

}  // namespace

// OnListAnswer uses this for the list's display policy, and OnListSelect uses it to choose between
// cancelling rows and filling the form, so both follow the same condition.
bool CDLG_LC_DLWT::TickedRowsList() const {
    return m_mode == Mode::kEntrust || (m_mode == Mode::kSecuritiesPlan && SelectedTab() == 2);
}

LRESULT CDLG_LC_DLWT::OnBankAccountsAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        ShowBoxText(m_services.m_pGui, nullptr, job.GetErrorText(), kBankAccountsFailure);
        return 0;
    }
    m_services.m_pHost->CacheAnswer(kBankAccountsKey, &job, 0);
    LoadBankAccount();
    return 0;
}

LRESULT CDLG_LC_DLWT::OnSecurityNameAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return 0;
    job.Rewind();
    // An answer without rows leaves the name already shown in place.
    if (!job.NextRow()) return 0;
    m_strSecName = ReadField(job, 392, 64);
    ShowMembers();
    ::InvalidateRect(::GetDlgItem(m_hWnd, kName), nullptr, TRUE);
    return 0;
}

LRESULT CDLG_LC_DLWT::OnListAnswer(IKxJob& job, LPARAM) {
    // Keeps the low 16 bits as the function number, so the key for code "X" and function 2000 is
    // "X_2000".
    const int function = job.GetFunction() & 0xffff;
    CString key;
    key.Format("%s_%d", static_cast<const char*>(m_strCode), function);
    const ListAnswerPolicy policy = {0, true, true, TickedRowsList() ? TRUE : FALSE};
    ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, key, policy);
    return 0;
}

LRESULT CDLG_LC_DLWT::OnEntrustAnswer(IKxJob& job, LPARAM tag) {
    if (job.GetErrorCode() != 0) {
        // Failures of the cancel and of the retained-amount change are shown. A failed state query
        // stays silent, and a failed read of the retained setting is shown for broker 51 alone.
        // The result is -1 whether or not a box appeared.
        const bool said = tag == kCancelTag || tag == kRetainedSetTag ||
                          (tag == kRetainedTag && g_nQSID == kReserveBroker);
        if (said) m_road.Show(job.GetErrorText(), kFailureBox);
        return -1;
    }
    switch (tag) {
        case kStateTag:
            ReadEntrustState(job);
            break;
        case kRetainedTag:
            ReadRetainedSetting(job);
            break;
        case kCancelTag:
            m_road.Show(m_road.FirstRowMessage(job, "代理权限取消成功，当日生效！"),
                        {0, 10014, MB_ICONSTOP});
            // The same request follows the closing of the opening pop-up in RunOpeningPopup.
            SendEntrust(5);
            break;
        case kRetainedSetTag:
            ShowRetainedSet(job);
            break;
        default:
            break;
    }
    return 0;
}

// The back end writes its line breaks as the four characters "\r\n".
void CDLG_LC_DLWT::ShowRetainedSet(IKxJob& job) {
    job.Rewind();
    job.NextRow();
    CString message = ReadField(job, 149, 198);
    message.Replace("\\r\\n", "\r\n");
    m_road.Show(
        message.IsEmpty() ? GetResString(nullptr, 30322) : static_cast<const char*>(message),
        {0, 10014, MB_ICONINFORMATION});
    SendEntrust(1);
    // Broker 51 shows the stored amount in the reserve item, as ReadRetainedSetting does, so its
    // input can be emptied after a change. For other brokers the input itself holds the stored
    // amount.
    if (m_mode == Mode::kRetained && g_nQSID == kReserveBroker) {
        m_strRetained.Empty();
        SetDlgItemText(kRetained, m_strRetained);
    }
}

void CDLG_LC_DLWT::ReadEntrustState(IKxJob& job) {
    job.Rewind();
    if (!job.NextRow()) return;
    m_strReserve = TwoDecimals(ReadField(job, 154, 64));
    WriteSignStatus(ReadFieldInt(job, 113));
    // Any value but 1 counts as not opened. Exactly one of the two buttons is enabled afterwards.
    const bool open = ReadFieldInt(job, 1217) == 1;
    ::EnableWindow(::GetDlgItem(m_hWnd, kOpenEntrust), !open);
    ::EnableWindow(::GetDlgItem(m_hWnd, kCancelEntrust), open);
    ShowMembers();
    ::InvalidateRect(::GetDlgItem(m_hWnd, kReserve), nullptr, TRUE);
}

void CDLG_LC_DLWT::ReadRetainedSetting(IKxJob& job) {
    job.Rewind();
    job.NextRow();
    // The field's values run opposite to m_nOpenClose: 1 gives 0 and 0 gives 1. An empty field
    // gives -1, which makes OnSetRetained send nothing for brokers other than 51. Another number,
    // such as 2, keeps the previous choice. OnSetRetained applies the reverse mapping when it
    // sends.
    const CString openClose = ReadField(job, 1223, 32);
    if (openClose.IsEmpty())
        m_nOpenClose = -1;
    else if (std::atoi(openClose) == 1)
        m_nOpenClose = 0;
    else if (std::atoi(openClose) == 0)
        m_nOpenClose = 1;
    // Here field 149 carries the amount, whereas ShowRetainedSet reads a message from the same
    // field.
    const CString retained = ReadField(job, 149, 256);
    if (m_mode == Mode::kRetained && g_nQSID == kReserveBroker) {
        m_strReserve = TwoDecimals(retained);
        ::InvalidateRect(::GetDlgItem(m_hWnd, kReserve), nullptr, TRUE);
    } else {
        m_strRetained = retained;
        ::InvalidateRect(::GetDlgItem(m_hWnd, kRetained), nullptr, TRUE);
    }
    ShowMembers();
}
