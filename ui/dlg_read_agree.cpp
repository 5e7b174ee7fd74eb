/*
 * Runs a modal agreement dialog from one parsed answer: document rows, a content area and a row of
 * buttons whose action codes decide when they work and what a press does. OnInitDialog fills the
 * record behind m_pData, then lays the window out from the top and the bottom towards the content.
 * After that, timers and the agree-all check unlock the buttons, while confirming an opened
 * document ticks its row. A press is noted in m_pData, tested against the ticks and, in report
 * mode, may be sent to the host before the dialog ends with IDOK.
 */
#include "ui/dlg_read_agree.h"

#include <algorithm>
#include <memory>

#include "core/addin_object.h"
#include "core/control_text.h"
#include "core/settings.h"
#include "res/resource.h"
#include "ui/browser_ctrl.h"
#include "ui/dialog_items.h"
#include "ui/dlg_contract_confirm.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT_PTR kWaitTimer = 1;         // the overall reading time, each second
constexpr UINT_PTR kStartTimer = 2;        // once, 100 ms after the start
constexpr UINT_PTR kFirstButtonTimer = 3;  // 3-6: a reported button's countdown
// Indexed by document, in the same order as m_bDocAgreed and the record's docs.
constexpr int kCheckIds[kReadAgreeDocuments] = {IDC_READ_AGREE_CHECK_1, IDC_READ_AGREE_CHECK_2,
                                                IDC_READ_AGREE_CHECK_3, IDC_READ_AGREE_CHECK_4,
                                                IDC_READ_AGREE_CHECK_5, IDC_READ_AGREE_CHECK_6};
constexpr int kBroker28 = 28;  // lets the user tick the documents without opening them
constexpr int kDocumentReadingMode = 23;
constexpr int kReportFunction = 198;
constexpr DWORD kReportWaitMs = 5000;
constexpr int kReportAnswerSize = 1024;
constexpr COLORREF kRed = 255;
constexpr DWORD kNoReadFromCache = 4;

// The layout: a margin round the edges, gaps between rows, 4 px between buttons, the button
// row 5 px above the bottom.
constexpr int kMargin = 8;
constexpr int kRowGap = 6;
constexpr int kButtonGap = 4;
constexpr int kBottomGap = 5;
constexpr SIZE kPageWindow = {600, 480};  // kinds 1 and 2 without a size of their own

// The title, note and button ids are computed by adding an index, so each group must stay
// consecutive in the resources; the ranges in the message map rely on the same.
int titleId(int doc) {
    return IDC_READ_AGREE_TITLE_1 + doc;
}
int noteId(int doc) {
    return IDC_READ_AGREE_NOTE_1 + doc;
}
int buttonId(int button) {
    return IDC_READ_AGREE_BUTTON_1 + button;
}

// The content's place: the browser over the placeholder, or the rich edit.
int contentId(bool page) {
    return page ? IDC_READ_AGREE_PAGE : IDC_READ_AGREE_CONTENT;
}

}  // namespace

CDlgReadAgree::CDlgReadAgree(CAddinObject* pAddin, CWnd* pParent)
    : CSkinDialog(IDD_READ_AGREE, pParent),
      m_pJob(nullptr),
      m_pData(nullptr),
      m_pBrowser(nullptr),
      m_bAgreeAll(0),
      m_bDocAgreed{},
      m_bDocOpened{},
      m_chkAgreeAll("CheckBoxEx"),
      m_pParent(pParent),
      m_nWaitSeconds(0),
      m_nButtonSeconds{},
      m_rcWindow{},
      m_bReportMode(0) {
    AttachToAddin(pAddin);
}

CDlgReadAgree::~CDlgReadAgree() {
    // The browser exists only for page content, and deleting a null pointer does nothing.
    delete m_pBrowser;
}

void CDlgReadAgree::DoDataExchange(CDataExchange* pDX) {
    CSkinDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_READ_AGREE_CONTENT, m_richContent);
    // All the checks are exchanged, hidden rows included, so code that changes one member must
    // first read the screen or it writes back old values for the others.
    for (int i = 0; i < kReadAgreeDocuments; ++i) DDX_Check(pDX, kCheckIds[i], m_bDocAgreed[i]);
    DDX_Check(pDX, IDC_READ_AGREE_ALL, m_bAgreeAll);

    IAddinPort* host = m_services.m_pHost;
    for (int i = 0; i < kReadAgreeDocuments; ++i) {
        // This method runs on every UpdateData; a control that already has a window is left alone.
        if (!m_lblTitles[i].m_hWnd) m_lblTitles[i].ReplaceDlgItem(host, m_hWnd, titleId(i));
        if (!m_lblNotes[i].m_hWnd) m_lblNotes[i].ReplaceDlgItem(host, m_hWnd, noteId(i));
    }
    if (!m_lblCountdown.m_hWnd)
        m_lblCountdown.ReplaceDlgItem(host, m_hWnd, IDC_READ_AGREE_COUNTDOWN);
    if (!m_chkAgreeAll.m_hWnd) m_chkAgreeAll.ReplaceDlgItem(host, m_hWnd, IDC_READ_AGREE_ALL);
    for (int k = 0; k < kReadAgreeButtons; ++k)
        if (!m_btnButtons[k].m_hWnd) m_btnButtons[k].ReplaceDlgItem(host, m_hWnd, buttonId(k));
}

BEGIN_MESSAGE_MAP(CDlgReadAgree, CSkinDialog)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_READ_AGREE_ALL, &CDlgReadAgree::OnAgreeAll)
ON_CONTROL_RANGE(STN_CLICKED, IDC_READ_AGREE_TITLE_1,
                 IDC_READ_AGREE_TITLE_1 + kReadAgreeDocuments - 1, &CDlgReadAgree::OnDocumentTitle)
ON_CONTROL_RANGE(BN_CLICKED, IDC_READ_AGREE_BUTTON_1,
                 IDC_READ_AGREE_BUTTON_1 + kReadAgreeButtons - 1, &CDlgReadAgree::OnButton)
END_MESSAGE_MAP()

BOOL CDlgReadAgree::OnInitDialog() {
    // MFC's dialog initialisation runs DoDataExchange, which attaches the labels and the rich edit
    // used below.
    CSkinDialog::OnInitDialog();
    // Without the answer and the record there is nothing to show and no way to choose.
    if (!m_pJob || !m_pJob->Get() || !m_pData) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    for (int i = 0; i < kReadAgreeDocuments; ++i) {
        for (CLabel* label : {&m_lblTitles[i], &m_lblNotes[i]})
            if (ILabel* typed = label->GetTyped()) typed->SetTextColor(kRed);
    }
    // Everything below reads the filled record, so this comes before the caption, the mode and the
    // layout.
    ReadAgreeAnswer(**m_pJob, *m_pData);
    SetWindowText(m_pData->szDialogCaption);
    m_richContent.SetWindowText(m_pData->szContent);
    // Besides the content kind, only the first button's action selects report mode. It must be
    // settled before ShowContent and LayOutBottom, which both branch on it, and OnButton calls
    // ReportAgreement only in this mode.
    m_bReportMode = m_pData->nContentKind == kReadAgreeReport ||
                    m_pData->nAction[0] == kReadAgreeReportAndWait ||
                    m_pData->nAction[0] == kReadAgreeReportInput;
    ShowContent();

    // The titles get the dialog's own font with an underline added, so that they look like links.
    // The font is a member because the controls use it without owning it.
    LOGFONT font{};
    if (CFont* own = GetFont()) own->GetLogFont(&font);
    font.lfUnderline = TRUE;
    m_fontTitle.CreateFontIndirect(&font);

    // The order matters: the bottom layout measures the client area, so the final size comes
    // first, and it needs the y at which the document rows end. Centring waits until the size is
    // settled.
    SizeWindow();
    LayOutBottom(LayOutDocuments());
    SetTimer(kStartTimer, 100, nullptr);
    CenterOnParentOrHost(m_pParent);
    return TRUE;
}

// The content as an input box (report mode), a text, or a page in the browser.
void CDlgReadAgree::ShowContent() {
    const int kind = m_pData->nContentKind;
    if (m_bReportMode) {
        // The box becomes editable and loses the text OnInitDialog put in it; ReportAgreement
        // later reads what the user typed here.
        m_richContent.ShowWindow(SW_SHOW);
        m_richContent.SetReadOnly(FALSE);
        m_richContent.SetWindowText("");
        return;
    }
    if (kind == kReadAgreePlainText) {
        // A plain text is already in the rich edit, so an empty one just hides the box.
        if (!m_pData->szContent[0]) m_richContent.ShowWindow(SW_HIDE);
        return;
    }
    m_richContent.ShowWindow(SW_HIDE);
    ShowItem(this, IDC_READ_AGREE_PAGE, true);
    m_pBrowser = new CBrowserCtrl(TRUE);
    m_pBrowser->Create(this, IDC_READ_AGREE_PAGE);
    // An address is loaded past the browser's cache, so a page changed on the server is fetched
    // anew. Any other kind that gets here is taken as HTML text.
    if (kind == kReadAgreePageAddress)
        m_pBrowser->Navigate2(m_pData->szContent, kNoReadFromCache);
    else
        m_pBrowser->LoadHTML(m_pData->szContent);
}

// The answer's size when it gives both, a page's size for pages, else the template's; placed
// at the origin until the dialog is centred.
void CDlgReadAgree::SizeWindow() {
    RECT window;
    GetWindowRect(&window);
    SIZE size = {WidthOf(window), HeightOf(window)};
    const int kind = m_pData->nContentKind;
    // A width without a height, or the reverse, is ignored and the next rule applies.
    if (m_pData->nWidth && m_pData->nHeight)
        size = {m_pData->nWidth, m_pData->nHeight};
    else if (kind == kReadAgreePageAddress || kind == 2)
        size = kPageWindow;
    MoveWindow(0, 0, size.cx, size.cy);
    GetWindowRect(&m_rcWindow);
}

// One row per document: its title in the underlined font (as wide as the widest title), its
// check, and its agreement note.
int CDlgReadAgree::LayOutDocuments() {
    // Two passes are needed: the check column can be placed only when the widest title is known.
    // The return value is the y below the last row, where the content begins; with no documents
    // that is the top margin.
    const int count = m_pData->nDocCount;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        CWnd* title = GetDlgItem(titleId(i));
        if (!title) continue;
        title->SetFont(&m_fontTitle);
        title->SetWindowText(m_pData->docs[i].szTitle);
        m_pData->nTitleWidth[i] = GetCtrlTextWidth(this, titleId(i), m_pData->docs[i].szTitle);
        widest = std::max(widest, m_pData->nTitleWidth[i]);
    }
    int y = kMargin;
    for (int i = 0; i < count; ++i) {
        if (m_pData->szDocNote[i][0]) SetDlgItemText(noteId(i), m_pData->szDocNote[i]);
        const RECT title = ItemRect(this, titleId(i));
        const RECT check = ItemRect(this, kCheckIds[i]);
        const RECT note = ItemRect(this, noteId(i));
        const int rowHeight = std::max({HeightOf(title), HeightOf(check), HeightOf(note)});
        MoveItem(this, titleId(i), kMargin, y, widest, HeightOf(title));
        // With a widest title of 120 the check starts at 8 + 120 + 6 = 134; a check 16 wide then
        // puts the note at 134 + 16 + 4 = 154.
        const int checkLeft = kMargin + widest + kRowGap;
        MoveItem(this, kCheckIds[i], checkLeft, y, WidthOf(check), HeightOf(check));
        // The text is read back from the control, so a row without a note in the record is
        // measured by what the control already holds.
        CString noteText;
        GetDlgItemText(noteId(i), noteText);
        MoveItem(this, noteId(i), checkLeft + WidthOf(check) + kButtonGap, y,
                 GetCtrlTextWidth(this, noteId(i), noteText) + kButtonGap, HeightOf(note));
        EnableItem(this, titleId(i), true);
        // For the other brokers the check stays disabled until OnDocumentTitle sees the document
        // confirmed.
        EnableItem(this, kCheckIds[i], g_nQSID == kBroker28);
        for (int id : {titleId(i), kCheckIds[i], noteId(i)}) ShowItem(this, id, true);
        // Rows 16 high start at 8, 30 and 52, so two documents return 52.
        y += rowHeight + kRowGap;
    }
    return y;
}

// From the bottom up: the buttons in one centred row, the countdown and agree-all row above
// them (not in report mode), and the content filling the rest below the documents.
void CDlgReadAgree::LayOutBottom(int contentTop) {
    RECT client;
    GetClientRect(&client);
    const RECT first = ItemRect(this, buttonId(0));
    const int n = m_pData->nButtonCount;
    const int w = WidthOf(first);
    const int h = HeightOf(first);
    const int buttonTop = HeightOf(client) - kBottomGap - h;
    // n buttons have n - 1 gaps between them: three of width 80 take 3 * 80 + 2 * 4 = 248, which
    // in a client 400 wide leaves 76 on the left.
    int left = (WidthOf(client) - (n * w + (n - 1) * kButtonGap)) / 2;
    for (int k = 0; k < n; ++k, left += w + kButtonGap) {
        MoveItem(this, buttonId(k), left, buttonTop, w, h);
        SetDlgItemText(buttonId(k), m_pData->szCaption[k]);
        // The buttons start disabled, whatever their action; the start timer makes the first
        // decision about them.
        EnableItem(this, buttonId(k), false);
        ShowItem(this, buttonId(k), true);
    }

    // In a client 400 high with buttons 24 high, buttonTop is 371 and the content ends at 365. A
    // countdown row 20 high would start at 345 and move that end up to 339.
    int contentBottom = buttonTop - kRowGap;
    const bool countdown = !m_bReportMode && m_pData->nWaitSeconds != 0;
    const bool agreeAll = !m_bReportMode && m_pData->szAgreeAllText[0];
    if (countdown || agreeAll) {
        const RECT label = ItemRect(this, IDC_READ_AGREE_COUNTDOWN);
        const RECT check = ItemRect(this, IDC_READ_AGREE_ALL);
        const int rowHeight = std::max(HeightOf(label), HeightOf(check));
        const int rowTop = buttonTop - kRowGap - rowHeight;
        if (countdown) {
            MoveItem(this, IDC_READ_AGREE_COUNTDOWN, WidthOf(client) - kMargin - WidthOf(label),
                     rowTop, WidthOf(label), HeightOf(label));
            ShowItem(this, IDC_READ_AGREE_COUNTDOWN, true);
        }
        if (agreeAll) {
            SetDlgItemText(IDC_READ_AGREE_ALL, m_pData->szAgreeAllText);
            MoveItem(this, IDC_READ_AGREE_ALL, kMargin, rowTop, WidthOf(check), HeightOf(check));
            // While a reading time is set the check is locked too; OnTimer enables it when the
            // time is up.
            EnableItem(this, IDC_READ_AGREE_ALL, m_pData->nWaitSeconds < 1);
            ShowItem(this, IDC_READ_AGREE_ALL, true);
        }
        contentBottom = rowTop - kRowGap;
    }
    // Many document rows in a low window can leave no room, so the height is held at zero instead
    // of going negative.
    MoveItem(this, contentId(m_pBrowser != nullptr), kMargin, contentTop,
             WidthOf(client) - 2 * kMargin, std::max(0, contentBottom - contentTop));
}

// With all false, only the buttons with the free action stay usable. The loop covers unused slots
// as well, which are not shown by the layout.
void CDlgReadAgree::EnableButtons(bool all) {
    for (int k = 0; k < kReadAgreeButtons; ++k)
        EnableItem(this, buttonId(k), all || m_pData->nAction[k] == kReadAgreeFreeAction);
}

void CDlgReadAgree::OnTimer(UINT_PTR nIDEvent) {
    // Windows timers repeat, so this one is killed on its first tick. Report mode opens all
    // buttons at once; without a reading time they open unless an agree-all check has to be ticked
    // first.
    if (nIDEvent == kStartTimer) {
        KillTimer(kStartTimer);
        if (m_bReportMode) {
            EnableButtons(true);
        } else if (m_pData->nWaitSeconds < 1) {
            EnableButtons(!m_pData->szAgreeAllText[0]);
        } else {
            EnableButtons(false);
            m_nWaitSeconds = m_pData->nWaitSeconds;
            CString text;
            text.Format(GetResString(nullptr, IDS_CONTRACT_REMAINING), m_nWaitSeconds);
            SetDlgItemText(IDC_READ_AGREE_COUNTDOWN, text);
            SetTimer(kWaitTimer, 1000, nullptr);
        }
        return;
    }
    if (nIDEvent == kWaitTimer) {
        // A reading time of 3 shows 3 at the start, then 2 and 1, and the third tick ends the
        // wait.
        if (--m_nWaitSeconds > 0) {
            CString text;
            text.Format(GetResString(nullptr, IDS_CONTRACT_REMAINING), m_nWaitSeconds);
            SetDlgItemText(IDC_READ_AGREE_COUNTDOWN, text);
            return;
        }
        KillTimer(kWaitTimer);
        SetDlgItemText(IDC_READ_AGREE_COUNTDOWN, "");
        CWnd* agreeAll = GetDlgItem(IDC_READ_AGREE_ALL);
        // A visible check means the answer asked for it: the end of the wait unlocks only the
        // check, and OnAgreeAll then unlocks the buttons.
        if (agreeAll && agreeAll->IsWindowVisible())
            agreeAll->EnableWindow(TRUE);
        else
            EnableButtons(true);
        return;
    }
    // Timer 4 belongs to button 1. The subtraction is unsigned, so an id below the first button's
    // wraps to a huge number and is turned away by the range test.
    const UINT_PTR button = nIDEvent - kFirstButtonTimer;
    if (button >= kReadAgreeButtons) return;
    const int k = static_cast<int>(button);
    // Each button has its own counter and timer, so several countdowns can run side by side. A
    // count that starts at 0 still ends, on the first tick.
    if (--m_nButtonSeconds[k] > 0) {
        ShowButtonSeconds(k);
        return;
    }
    KillTimer(nIDEvent);
    SetDlgItemText(buttonId(k), m_pData->szCaption[k]);
    EnableItem(this, buttonId(k), true);
}

void CDlgReadAgree::ShowButtonSeconds(int button) {
    CString caption;
    caption.Format("%s(%d)", m_pData->szCaption[button], m_nButtonSeconds[button]);
    SetDlgItemText(buttonId(button), caption);
}

void CDlgReadAgree::OnAgreeAll() {
    UpdateData(TRUE);
    // Clearing the check locks the buttons again, apart from those with the free action.
    EnableButtons(m_bAgreeAll != 0);
}

void CDlgReadAgree::OnDocumentTitle(UINT nID) {
    const int doc = static_cast<int>(nID) - IDC_READ_AGREE_TITLE_1;
    // The message map covers every title control, while the record may hold fewer documents.
    if (doc < 0 || doc >= m_pData->nDocCount) return;
    m_pData->nLastOpened = doc;
    m_bDocOpened[doc] = TRUE;

    auto reader = std::make_unique<CDlgContractConfirm>(m_pAddin, this);
    IAddinPort* host = m_services.m_pHost;
    // The rectangle is turned from the main window's client coordinates into screen coordinates; a
    // RECT is passed as its two corner points, hence the count of 2. Without a host it stays as
    // the reader's constructor left it.
    if (host && host->GetMainRect(&reader->m_rcWindow))
        ::MapWindowPoints(host->GetMainHwnd(), nullptr,
                          reinterpret_cast<POINT*>(&reader->m_rcWindow), 2);
    reader->m_strTitle = m_pData->docs[doc].szTitle;
    // HTML text in the record takes precedence over the document's address.
    if (m_pData->szDocHtml[doc][0]) {
        reader->m_strUrl = m_pData->szDocHtml[doc];
        reader->m_bHtmlText = TRUE;
    } else {
        reader->m_strUrl = m_pData->docs[doc].szAddress;
    }
    reader->m_nMode = kDocumentReadingMode;
    reader->m_nSeconds = m_pData->nDocSeconds[doc];
    // Refusing or closing the page leaves the check as it was; a document confirmed earlier stays
    // ticked.
    if (reader->DoModal() != IDOK) return;
    // The current ticks are read in first, because UpdateData(FALSE) writes all the checks back
    // and would otherwise undo those the user changed since the last exchange.
    UpdateData(TRUE);
    EnableItem(this, kCheckIds[doc], true);
    m_bDocAgreed[doc] = TRUE;
    UpdateData(FALSE);
}

// Two kinds of action need no ticks at all. For the rest every document in the record must be
// ticked, which holds at once when there are none.
bool CDlgReadAgree::DocumentsRead(int button) {
    const int action = m_pData->nAction[button];
    if (action == kReadAgreeNoReading || action == kReadAgreeFreeAction) return true;
    UpdateData(TRUE);
    return std::all_of(m_bDocAgreed, m_bDocAgreed + m_pData->nDocCount,
                       [](BOOL agreed) { return agreed != 0; });
}

void CDlgReadAgree::OnButton(UINT nID) {
    const int button = static_cast<int>(nID) - IDC_READ_AGREE_BUTTON_1;
    if (button < 0 || button >= m_pData->nButtonCount) return;
    // Stored before the tests below, so after a refused press it names the button last tried; it
    // is the final choice only when the dialog ends with IDOK.
    m_pData->nPressed = button;
    if (!DocumentsRead(button)) {
        Prompt("请先阅读以上内容！");
        return;
    }
    // A nonzero result keeps the dialog open. The ticks are tested first, so nothing is reported
    // while a required document is unread.
    if (m_bReportMode && ReportAgreement(button)) return;
    EndDialog(IDOK);
}

// Returns 0 when the dialog may close and 1 when it must stay open. Buttons with other actions
// have nothing to report and get 0.
int CDlgReadAgree::ReportAgreement(int button) {
    const int action = m_pData->nAction[button];
    if (action != kReadAgreeReportAndWait && action != kReadAgreeReportInput) return 0;
    IAddinPort* host = m_services.m_pHost;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) return 1;  // nothing can be reported: the user stays to try again
    job->Reset(0);
    job->SetFunction(kReportFunction);
    job->SetField(1284, m_pData->szReportText[button], 0);
    job->SetField(1217, m_pData->szReportKey[button], 0);

    if (action == kReadAgreeReportAndWait) {
        // This action does not wait for a reply. The button is locked with the seconds in its
        // caption, and OnTimer frees it later, so pressing it never closes the dialog.
        job->Send(nullptr, 0, 0, 0);
        EnableItem(this, buttonId(button), false);
        m_nButtonSeconds[button] = m_pData->nReportSeconds[button];
        ShowButtonSeconds(button);
        SetTimer(kFirstButtonTimer + button, 1000, nullptr);
        return 1;
    }

    UpdateData(TRUE);
    CString typed;
    m_richContent.GetWindowText(typed);
    job->SetField(1227, typed, 0);
    job->Send(nullptr, 0, 0, 0);
    // The typed text was sent and its result counts. A failed wait or an error code shows a
    // message and keeps the dialog open, with the text still in the box for another press.
    if (job->Wait(kReportWaitMs, 1)) {
        Prompt("198报错");
        return 1;
    }
    if (job->GetErrorCode()) {
        Prompt(job->GetErrorText());
        return 1;
    }
    job->Rewind();
    job->NextRow();
    // Starting empty means that a reply which leaves the field unfilled shows no message. A filled
    // one is shown, and the dialog still closes afterwards.
    char answer[kReportAnswerSize] = "";
    job->GetField(149, answer, sizeof answer, 0);
    if (answer[0]) Prompt(answer);
    return 0;
}

void CDlgReadAgree::Prompt(const char* text) {
    // Without the host's message service the text is dropped, and the callers carry on as if it
    // had been shown.
    if (IKxGUIUtility* gui = m_services.m_pGui)
        gui->MessageBox(text, "提示", MB_ICONINFORMATION, m_hWnd, nullptr);
}

// Esc, and Enter in every key message, never reach the dialog: only its buttons end it.
BOOL CDlgReadAgree::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    // The range takes in key-down, key-up and character messages, so Enter neither presses the
    // focused button nor starts a new line in the report box.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && pMsg->wParam == VK_RETURN)
        return TRUE;
    return CSkinDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgReadAgree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return SkinnedWindowProc(message, wParam, lParam);
}
