/*
 * Drives a modal pop-up through a chain of two requests. Confirming sends the right check;
 * OnJobAnswer receives its answer and sends the order that m_nMode selects, and that order's
 * answer comes back to the same handler, which shows a result and ends the dialog. The tag given
 * with a request returns in lParam and tells the two answers apart. The typed amount stays in
 * m_strAmount between the steps, and m_bRequestOut blocks a second confirmation while the chain
 * runs.
 */
#include "features/quoted_repo_services/proxy_entrustment/dlg_proxy_entrust_open.h"

#include <cstdlib>

#include "core/input_filter.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/box_text.h"
#include "features/common/feature_request.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kTemplate = 3004;
constexpr int kAmount = 3042, kConfirm = 3044, kClose = 3045, kNotice = 3005;

constexpr int kFunction = 2000;
constexpr int kKindField = 114, kAmountField = 1227, kMessageField = 149;
constexpr int kMessageSize = 198;

constexpr UINT kCaption = 10014;      // "信息提示"
constexpr UINT kNoAnswerJob = 10013;  // "未能获得可用的工作句柄"
constexpr UINT kBroker22Notice = 30240;
constexpr int kNoticeBroker = 22;
// COLORREF stores its bytes as 0x00bbggrr, so this value is pure red, not blue.
constexpr COLORREF kNoticeColor = 0x0000FF;

constexpr BoxText kNoAmount = {0, kCaption, MB_ICONINFORMATION, "请输入预留金额"};
constexpr BoxText kNoRight = {0, kCaption, MB_ICONINFORMATION,
                              "您没有报价回购的权限，不能办理代理委托业务！"};
constexpr UINT kQuestionFlags = MB_OKCANCEL | MB_ICONINFORMATION;

// A request of the pop-up, answered with its own tag; the text shown when its answer brings
// none of its own.
struct RequestKind {
    const char* kind;
    WPARAM tag;
    bool carriesAmount;
    const char* done;
};
// Needs no closing text, because OnJobAnswer handles this tag before it reaches the loop that
// reads done.
constexpr RequestKind kRightCheck = {"1", 807, false, nullptr};
constexpr RequestKind kOpening = {"0", 804, true, "代理权限开通成功，当日生效！"};
constexpr RequestKind kReserveSetting = {"4", 806, true, "预留金额设置成功，当日生效！"};

}  // namespace

CDlgProxyEntrustOpen::CDlgProxyEntrustOpen(const CHostServices& services, CWnd* parent)
    : CSkinDialog(kTemplate, parent), m_nMode(kOpenEntrust) {
    m_services = services;
}

void CDlgProxyEntrustOpen::DoDataExchange(CDataExchange* pDX) {
    CSkinDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Text(pDX, kAmount, m_strAmount);
    // Data exchange runs again on later UpdateData calls, so the window handle is tested to
    // replace the template item just once.
    if (!m_lblNotice.m_hWnd) m_lblNotice.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kNotice);
}

BEGIN_MESSAGE_MAP(CDlgProxyEntrustOpen, CSkinDialog)
ON_BN_CLICKED(kConfirm, &CDlgProxyEntrustOpen::OnConfirm)
ON_BN_CLICKED(kClose, &CDlgProxyEntrustOpen::OnClose)
ON_EN_CHANGE(kAmount, &CDlgProxyEntrustOpen::OnAmountChange)
ON_MESSAGE(UM_JOBANSWER, &CDlgProxyEntrustOpen::OnJobAnswer)
END_MESSAGE_MAP()

BOOL CDlgProxyEntrustOpen::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    if (g_nQSID == kNoticeBroker && m_lblNotice.m_hWnd) {
        m_lblNotice.ShowWindow(SW_SHOW);
        if (ILabel* label = m_lblNotice.GetTyped()) {
            label->SetTextColor(kNoticeColor);
            label->SetText(GetResString(nullptr, kBroker22Notice));
        }
    }
    return TRUE;
}

LRESULT CDlgProxyEntrustOpen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return SkinnedWindowProc(message, wParam, lParam);
}

void CDlgProxyEntrustOpen::OnAmountChange() {
    FilterEditInput(this, &m_editAmount, kInputDecimal, 2);
}

void CDlgProxyEntrustOpen::OnConfirm() {
    // One chain of requests at a time: a second one's answers would reach a closed pop-up.
    if (m_bRequestOut) return;
    // Copies the typed amount into m_strAmount, which the empty test, the question and the order
    // sent later all read.
    UpdateData(TRUE);
    if (m_strAmount.IsEmpty()) {
        ShowBox(m_services.m_pGui, m_hWnd, kNoAmount);
        return;
    }
    // Mode 0 asks for consent first, and declining closes the whole pop-up with IDCANCEL instead
    // of going back to the amount. Mode 4 goes straight to the right check.
    if (m_nMode == kOpenEntrust) {
        CString question;
        question.Format("预留金额:%s\r\n\r\n你是否同意开通代理委托？",
                        static_cast<const char*>(m_strAmount));
        if (ShowBoxText(m_services.m_pGui, m_hWnd, question, {0, kCaption, kQuestionFlags}) !=
            IDOK) {
            EndDialog(IDCANCEL);
            return;
        }
    }
    Send(kRightCheck.kind, kRightCheck.tag, kRightCheck.carriesAmount);
}

void CDlgProxyEntrustOpen::OnClose() {
    EndDialog(IDCANCEL);
}

void CDlgProxyEntrustOpen::Send(const char* kind, WPARAM tag, bool carriesAmount) {
    CFeatureRequest request(kFunction);
    request.Text(kKindField, kind);
    if (carriesAmount) request.Text(kAmountField, m_strAmount);
    // Stays true from the first successful send until the dialog ends. If sending fails it becomes
    // false, so the confirm button works again.
    m_bRequestOut = SendRequestTo(m_services.m_pHost, request, m_hWnd, tag);
}

void CDlgProxyEntrustOpen::Finish(const char* text, UINT flags) {
    ShowBoxText(m_services.m_pGui, m_hWnd, text, {0, kCaption, flags});
    // Failures close with IDOK as well, so the dialog's result does not tell the caller whether
    // the order succeeded.
    EndDialog(IDOK);
}

LRESULT CDlgProxyEntrustOpen::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* host = m_services.m_pHost;
    // Without a host, or when the host has no job for this answer, the pointer is empty and the
    // pop-up closes with an error text.
    CKxJobPtr job(host ? host->GetAnsweredJob(wParam) : nullptr);
    if (!job) {
        Finish(GetResString(nullptr, kNoAnswerJob), MB_ICONSTOP);
        return 0;
    }
    if (job->GetErrorCode() != 0) {
        Finish(job->GetErrorText(), MB_ICONSTOP);
        return 0;
    }
    job->Rewind();
    job->NextRow();
    const CString message = ReadField(*job, kMessageField, kMessageSize);
    if (static_cast<WPARAM>(lParam) == kRightCheck.tag) {
        // The right check delivers its verdict in the message field. "1" lets the chain go on,
        // while "0", an empty field or text without a leading number all give 0 and end it.
        if (std::atoi(message) == 0) {
            Finish(kNoRight.literal, kNoRight.flags);
            return 0;
        }
        // Mode 4 sends kind "4" with tag 806; any other mode sends kind "0" with tag 804.
        const RequestKind& order = m_nMode == kSetReserve ? kReserveSetting : kOpening;
        Send(order.kind, order.tag, order.carriesAmount);
        return 0;
    }
    // Text from the back end takes precedence over the built-in success text. An answer with an
    // unknown tag falls through and leaves the pop-up open.
    for (const RequestKind* kind : {&kOpening, &kReserveSetting})
        if (static_cast<WPARAM>(lParam) == kind->tag) {
            Finish(message.IsEmpty() ? kind->done : static_cast<const char*>(message),
                   MB_ICONINFORMATION);
            return 0;
        }
    return 0;
}
