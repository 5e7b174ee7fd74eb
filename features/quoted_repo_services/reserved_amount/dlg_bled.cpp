/*
 * Keeps a small form in step with a cached list of agreements and turns it into an order.
 * Initialisation clears the form and queries the list. When a row is chosen, its fields are read
 * from the cached answer under kListKey, not from the list control. OnSubmit checks the form, asks
 * for confirmation and sends the order; a successful answer clears the form and queries the list
 * again.
 */
#include "features/quoted_repo_services/reserved_amount/dlg_bled.h"

#include <cstdlib>

#include "base/strings/fields.h"
#include "core/feature_class.h"
#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kAgreementId = 3347;
constexpr UINT kProductCode = 3348;
constexpr UINT kNewAmount = 3351;
constexpr UINT kReserveDate = 3114;
constexpr UINT kSubmit = 3044;
constexpr UINT kListId = 100;

constexpr int kListFunction = 2054;
constexpr int kOrderFunction = 2002;
constexpr const char* kListKey = "BLEDXX";

constexpr UINT kPromptCaption = 10000;   // "提示"
constexpr UINT kConfirmCaption = 10021;  // "委托确认"
constexpr UINT kChooseRow = 30419;       // "请双击列表选择要操作的记录"
constexpr UINT kSubmitted = 30514;       // "请求已提交"
// OK and Cancel, the information icon and the host's own flag.
constexpr UINT kConfirmFlags = 0x100041;

const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    // Answers find their handler by the request's tag, so a request must be sent with a function
    // number from s_routes as its tag.
    texts.routeByTag = true;
    return texts;
}();

constexpr BoxText kPrompt = {0, kPromptCaption, MB_ICONINFORMATION};
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, true, FALSE};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_BLED)

IFeature* CDlg_BLED::CreateObject() {
    return new CDlg_BLED;
}

// The date starts as today. ClearForm does not touch it, so a date the user picks stays for the
// next order.
CDlg_BLED::CDlg_BLED() : m_dtReserveDate(COleDateTime::GetCurrentTime()), m_road(*this, kTexts) {}

void CDlg_BLED::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // This runs on each UpdateData; the handle check keeps the button from being replaced a second
    // time.
    if (!m_btnOK.m_hWnd) m_btnOK.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kSubmit);
    DDX_Text(pDX, kAgreementId, m_strAgreementId);
    DDX_Text(pDX, kProductCode, m_strProductCode);
    DDX_Text(pDX, kNewAmount, m_strNewReserveAmount);
    DDX_DateTimeCtrl(pDX, kReserveDate, m_dtReserveDate);
}

const CFeatureRoad::Route<CDlg_BLED> CDlg_BLED::s_routes[2] = {
    {kListFunction, &CDlg_BLED::OnListAnswer},
    {kOrderFunction, &CDlg_BLED::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_BLED, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kSubmit, &CDlg_BLED::OnSubmit)
ON_MESSAGE(UM_JOBANSWER, &CDlg_BLED::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_BLED::OnListSelect)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_BLED::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_BLED::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_BLED::OnSessionChanged)
END_MESSAGE_MAP()

BOOL CDlg_BLED::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    if (m_list.m_hWnd) ::SendMessageA(m_list.m_hWnd, NLM_SETMODE, kListModePending, 1);
    return TRUE;
}

// The list takes the client area right of the agreement id, 20 pixels apart, down to the
// bottom.
void CDlg_BLED::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    CWnd* anchor = GetDlgItem(kAgreementId);
    // A size message can come before the list is created.
    if (!m_bListCreated || !anchor) return;
    CRect item;
    anchor->GetWindowRect(&item);
    // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's
    // client coordinates.
    ScreenToClient(&item);
    CRect client;
    GetClientRect(&client);
    // An item with its right at 180 and top at 12, in a client area of 700 by 500, puts the list
    // at 200 with a size of 500 by 488.
    m_list.MoveWindow(item.right + 20, item.top, client.right - item.right - 20,
                      client.bottom - item.top);
}

LRESULT CDlg_BLED::OnFeatureInit(WPARAM, LPARAM) {
    ClearForm();
    QueryAgreements();
    return 0;
}

LRESULT CDlg_BLED::OnFeatureRefresh(WPARAM, LPARAM) {
    // The form is not cleared here, so a refresh keeps what the user has typed.
    QueryAgreements();
    return 0;
}

LRESULT CDlg_BLED::OnSessionChanged(WPARAM, LPARAM) {
    ClearForm();
    return 0;
}

void CDlg_BLED::ClearForm() {
    // Members and edits are both emptied: a later UpdateData(TRUE) would otherwise bring the old
    // text back from the edits. Writing the edits directly leaves the date control alone.
    m_strAgreementId.Empty();
    m_strProductCode.Empty();
    m_strNewReserveAmount.Empty();
    ::SetDlgItemTextA(m_hWnd, kAgreementId, "");
    ::SetDlgItemTextA(m_hWnd, kProductCode, "");
    ::SetDlgItemTextA(m_hWnd, kNewAmount, "");
}

void CDlg_BLED::QueryAgreements() {
    m_road.Send(CFeatureRequest(kListFunction), kListFunction);
}

LRESULT CDlg_BLED::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_BLED::OnListAnswer(IKxJob& job, LPARAM) {
    return ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, kListKey, kListPolicy) ? 0 : -1;
}

LRESULT CDlg_BLED::OnOrderAnswer(IKxJob& job, LPARAM) {
    // After a failed order the form keeps its contents for another try.
    if (m_road.Failed(job)) return 0;
    m_road.Show(m_road.FirstRowMessage(job, GetResString(nullptr, kSubmitted)), kPrompt);
    ClearForm();
    QueryAgreements();
    return 0;
}

LRESULT CDlg_BLED::OnListSelect(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    CCachedAnswer list(m_services.m_pHost, kListKey);
    // The message carries the row number as text, so "7" seeks row 7. A null text, a missing
    // cached answer or a row that cannot be reached leaves the form unchanged.
    if (!rowText || !list || !SeekRow(*list, static_cast<int>(std::atol(rowText)))) return 0;
    m_strProductCode = ReadField(*list, 391, 32);
    char agreement[32];
    // Field 1227 holds several parts separated by commas; the part at index 1 is the agreement id,
    // and the buffer size is passed as its limit.
    GetFieldByChar(ReadField(*list, 1227, 200), agreement, sizeof agreement, 1, ',');
    m_strAgreementId = agreement;
    ::SetDlgItemTextA(m_hWnd, kAgreementId, m_strAgreementId);
    ::SetDlgItemTextA(m_hWnd, kProductCode, m_strProductCode);
    return 0;
}

void CDlg_BLED::OnSubmit() {
    // Brings the edits into the members first, since the checks below read the members.
    UpdateData(TRUE);
    // A second press while an order is unanswered is dropped without a message.
    if (m_road.OrderPending()) return;
    // The id is normally filled by choosing a row, so an empty one brings the request to pick a
    // row.
    if (m_strAgreementId.IsEmpty()) {
        m_road.Show(GetResString(nullptr, kChooseRow), kPrompt);
        return;
    }
    if (m_strNewReserveAmount.IsEmpty()) {
        m_road.Show("请输入新保留额度!", kPrompt);
        return;
    }
    CString date;
    // Zero padding keeps the text at eight digits for a four-digit year: month 3 becomes 03. The
    // same text is shown in the question and sent in the order.
    date.Format("%04d%02d%02d", m_dtReserveDate.GetYear(), m_dtReserveDate.GetMonth(),
                m_dtReserveDate.GetDay());
    CString question;
    question.Format("协议ID: %s\r\n保留额度: %s\r\n保留日期: %s\r\n",
                    static_cast<const char*>(m_strAgreementId),
                    static_cast<const char*>(m_strNewReserveAmount),
                    static_cast<const char*>(date));
    // Anything but OK ends here, before an order is built, and the form stays as typed.
    if (m_road.Show(question, {0, kConfirmCaption, kConfirmFlags}) != IDOK) return;
    CFeatureRequest order(kOrderFunction);
    order.Text(144, m_strNewReserveAmount)
        .Text(115, "12")
        .Text(146, m_strAgreementId)
        .Text(127, date);
    // SendOrder rather than Send, because it arms the guard that OrderPending tests above.
    m_road.SendOrder(order, kOrderFunction);
}

// Enter in the amount edit submits; this window keeps its keys from the host's hook.
BOOL CDlg_BLED::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        ::GetFocus() == ::GetDlgItem(m_hWnd, kNewAmount)) {
        OnSubmit();
        // TRUE marks the key as handled, so the dialog does not also treat Enter as its default
        // button.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}
