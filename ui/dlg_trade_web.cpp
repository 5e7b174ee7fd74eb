/*
 * Hosts a browser view in a modal dialog and turns the page's callback requests into window
 * messages. OnInitDialog records the window in s_hTarget, passes the address of OnTradeCallback to
 * the view's creator and starts a timer, whose first tick loads m_strInfo and places the view. The
 * callback touches no member of the dialog: it posts to the recorded window, and the message
 * handlers then reply to the page or end the dialog.
 */
#include "ui/dlg_trade_web.h"

#include <algorithm>
#include <cstring>

#include "win32/crt_format.h"

#include "res/resource.h"
#include "ui/ncef_wnd_bridge.h"

namespace {

constexpr UINT WM_TRADE_GETINFO = 0x13A4;
constexpr UINT WM_TRADE_ANSWER = 0x13A5;
constexpr UINT_PTR kShowTimer = 2;
constexpr size_t kAnswerBlock = 4096;
constexpr size_t kInfoReply = 6144;

// The dialog the page's requests go to; cleared when its window goes, so that a late request
// finds nobody rather than another window under a reused handle.
HWND s_hTarget = nullptr;

// The first bytes of the text that fit a buffer of the size with its terminator.
void CopyBounded(char* buffer, size_t size, const char* text) {
    // Copies at most size - 1 bytes: a 5000-byte text in a 4096-byte buffer keeps 4095 and the
    // terminator. Null counts as empty; size must be at least 1, or size - 1 would wrap.
    const size_t length = text ? std::min(std::strlen(text), size - 1) : 0;
    if (length) std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

}  // namespace

CDlgTradeWeb::CDlgTradeWeb(CAddinObject* pAddin, CWnd* pParent)
    : CSkinDialog(IDD_TRADE_WEB, pParent), m_pParent(pParent) {
    AttachToAddin(pAddin);
}

BEGIN_MESSAGE_MAP(CDlgTradeWeb, CSkinDialog)
ON_WM_TIMER()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_MESSAGE(WM_TRADE_GETINFO, &CDlgTradeWeb::OnGetInfo)
ON_MESSAGE(WM_TRADE_ANSWER, &CDlgTradeWeb::OnAnswer)
ON_BN_CLICKED(IDC_TRADE_WEB_OK, &CDlgTradeWeb::OnConfirm)
ON_BN_CLICKED(IDC_TRADE_WEB_CANCEL, &CDlgTradeWeb::OnClose)
END_MESSAGE_MAP()

BOOL CDlgTradeWeb::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    s_hTarget = m_hWnd;

    MoveWindow(0, 0, 800, 528);
    CRect client;
    GetClientRect(&client);
    if (CWnd* page = GetDlgItem(IDC_TRADE_WEB_PAGE)) {
        page->ShowWindow(SW_SHOW);
        page->MoveWindow(0, 0, client.Width(), client.Height() - 10);
    }
    IAddinPort* host = m_services.m_pHost;
    if (host) host->OnPageDialogInit("", -1, 0, 0, 0x50, 0, 0);

    if (!NCefWndBridge::Bind()) return TRUE;  // an empty page; Esc still closes it
    CString init;
    init.Format("{\"trade_callback\":%d}",
                static_cast<int>(QvPointerToken(reinterpret_cast<const void*>(&OnTradeCallback))));
    m_pView = NCefWndBridge::s_pfnCreateWebView2(1, m_hWnd, IDC_TRADE_WEB_PAGE, "", init);
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    SetTimer(kShowTimer, 300);

    CenterOnParentOrHost(m_pParent);
    ::SetForegroundWindow(m_hWnd);
    SetFocus();
    return FALSE;  // the focus is set
}

BOOL CDlgTradeWeb::PreTranslateMessage(MSG* pMsg) {
    // Enter stops here, before the dialog's own key handling could turn it into a press of the
    // default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
    return CSkinDialog::PreTranslateMessage(pMsg);
}

void CDlgTradeWeb::FitView() {
    CWnd* page = GetDlgItem(IDC_TRADE_WEB_PAGE);
    if (!m_pView || !page) return;
    CRect r;
    page->GetWindowRect(&r);
    ScreenToClient(&r);
    m_pView->SetBounds(r.left, r.top, r.right, r.bottom);
}

void CDlgTradeWeb::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kShowTimer || !m_pView) return;
    // Killing the timer makes it a single shot, so the page is loaded once.
    KillTimer(kShowTimer);
    if (!m_strInfo.IsEmpty()) m_pView->Load(m_strInfo);
    FitView();
    if (CWnd* confirm = GetDlgItem(IDC_TRADE_WEB_OK)) confirm->SetFocus();
}

BOOL CDlgTradeWeb::OnEraseBkgnd(CDC* pDC) {
    if (m_pView) {
        if (CWnd* page = GetDlgItem(IDC_TRADE_WEB_PAGE)) page->UpdateWindow();
        FitView();
    }
    return CSkinDialog::OnEraseBkgnd(pDC);
}

void CDlgTradeWeb::OnDestroy() {
    // Compared first, so that a closing dialog does not clear the handle another one has recorded
    // since.
    if (s_hTarget == m_hWnd) s_hTarget = nullptr;
    CSkinDialog::OnDestroy();
}

LRESULT CDlgTradeWeb::OnGetInfo(WPARAM wParam, LPARAM) {
    if (!m_pView) return 0;
    char reply[kInfoReply];
    CopyBounded(reply, sizeof reply, m_strInfo);
    // wParam brings back the page's request id, which ties this reply to its question.
    m_pView->Reply(static_cast<int>(wParam), reply);
    return 0;
}

LRESULT CDlgTradeWeb::OnAnswer(WPARAM, LPARAM lParam) {
    char* block = reinterpret_cast<char*>(lParam);
    if (block) {
        char answer[kAnswerBlock];
        CopyBounded(answer, sizeof answer, block);
        m_strAnswer = answer;
        delete[] block;
    } else {
        m_strAnswer.Empty();
    }
    // The answer is stored before the dialog ends, so the caller finds it after DoModal. OnConfirm
    // also gives IDOK but leaves m_strAnswer as it was.
    EndDialog(IDOK);
    return 0;
}

void CDlgTradeWeb::OnConfirm() {
    EndDialog(IDOK);
}

void CDlgTradeWeb::OnClose() {
    EndDialog(IDCANCEL);
}

int CDlgTradeWeb::OnTradeCallback(int, int requestId, const char* method, const char* payload,
                                  int) {
    if (!method) return 0;
    // Read once, so that the null test and the post use the same handle.
    const HWND target = s_hTarget;
    const WPARAM id = static_cast<WPARAM>(static_cast<UINT>(requestId));
    if (std::strcmp(method, "tc.getinfo") == 0)
        return target && ::PostMessageA(target, WM_TRADE_GETINFO, id, 0) ? 1 : 0;
    if (std::strcmp(method, "tc.answer") == 0) {
        // PostMessage returns before the handler runs, so the text travels in its own heap block.
        // A successful post passes the block to OnAnswer, which deletes it; with no target or a
        // failed post it is freed here.
        char* block = new char[kAnswerBlock];
        CopyBounded(block, kAnswerBlock, payload);
        if (target && ::PostMessageA(target, WM_TRADE_ANSWER, id, reinterpret_cast<LPARAM>(block)))
            return 1;
        delete[] block;
        return 0;
    }
    // Posted as the cancel button's own command: a high word of 0 is BN_CLICKED, so OnClose runs.
    if (std::strcmp(method, "tc.cancel") == 0)
        return target && ::PostMessageA(target, WM_COMMAND, IDC_TRADE_WEB_CANCEL, 0) ? 1 : 0;
    return 0;
}
