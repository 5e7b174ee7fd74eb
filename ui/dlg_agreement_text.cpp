/*
 * Runs a modal text window whose buttons, captions and layout follow m_nMode. OnCreate can adjust
 * the window style; OnInitDialog then fills the rich edit, and ApplyMode either sets a few items
 * itself or hands the modes in kAgreementModes to ApplyAgreementMode, which moves the window, lays
 * out the button row and shifts single buttons from there. Captions given by the caller go on
 * last. Where a check box holds the accept button, the setup and the click handlers ask the same
 * AcceptWaitsForCheck. Accepting ends with IDOK without reading the controls back; closing reads
 * them first.
 */
#include "ui/dlg_agreement_text.h"

#include "core/control_layout.h"
#include "core/control_text.h"
#include "core/settings.h"
#include "res/resource.h"
#include "ui/dialog_items.h"
#include "ui/link_opener.h"

namespace {

// The agreement modes' captions of the accept and close buttons: an accept text of 0 hides the
// accept button, a close text of 0 keeps the template's "关闭"; closeShown false hides it.
struct AgreementMode {
    int mode;
    UINT acceptText;
    UINT closeText;
    bool closeShown;
};

// Mode numbers must stay unique, as the lookup takes the first match. Modes 1, 3, 4 and 9 are
// absent because ApplyMode handles them itself.
constexpr AgreementMode kAgreementModes[] = {
    {2, IDS_AGREEMENT_ACCEPT, IDS_AGREEMENT_REFUSE, true},
    {5, IDS_AGREEMENT_OK, IDS_AGREEMENT_CANCEL, true},
    {6, IDS_AGREEMENT_AGREE, IDS_AGREEMENT_DISAGREE, true},
    {7, IDS_AGREEMENT_READ, IDS_AGREEMENT_CANCEL_SPACED, true},
    {8, IDS_AGREEMENT_CONFIRM, IDS_AGREEMENT_GIVE_UP, true},
    {10, IDS_AGREEMENT_FILL_NOW, IDS_AGREEMENT_FILL_LATER, true},
    {11, IDS_AGREEMENT_OK, 0, false},
    {12, IDS_AGREEMENT_AGREE, IDS_AGREEMENT_DISAGREE, true},
    {13, IDS_AGREEMENT_OK, 0, false},
    {14, 0, 0, true},
};

const AgreementMode* agreementMode(int mode) {
    for (const AgreementMode& m : kAgreementModes)
        if (m.mode == mode) return &m;
    return nullptr;
}

constexpr int kBroker36 = 36;

CString loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

// Until the caller changes them, the mode is 3 and the creation style is left alone. The icon from
// LoadIcon is shared and needs no DestroyIcon.
CDlgAgreementText::CDlgAgreementText(CWnd* pParent)
    : CDialog(IDD_AGREEMENT_TEXT, pParent),
      m_bNoMoreToday(FALSE),
      m_bAccept(FALSE),
      m_hIcon(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_AGREEMENT_TEXT))),
      m_nMode(3),
      m_nSubType(-1),
      m_byMinor(0),
      m_byMajor(0),
      m_strTitle(loaded(IDS_AGREEMENT_TITLE)),
      m_rcWindow{0, 0, 0, 0},
      m_pParent(pParent),
      m_nStyleOp(-1),
      m_dwStyleBits(0),
      m_bCenter(FALSE) {}

CDlgAgreementText::~CDlgAgreementText() = default;

void CDlgAgreementText::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AGREEMENT_TEXT, m_richText);
    DDX_Text(pDX, IDC_AGREEMENT_TEXT, m_strText);
    DDX_Text(pDX, IDC_AGREEMENT_INFO, m_strInfo);
    DDX_Check(pDX, IDC_AGREEMENT_NO_MORE_TODAY, m_bNoMoreToday);
    DDX_Check(pDX, IDC_AGREEMENT_ACCEPT_CHECK, m_bAccept);
}

BEGIN_MESSAGE_MAP(CDlgAgreementText, CDialog)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_CTLCOLOR()
ON_NOTIFY(EN_LINK, IDC_AGREEMENT_TEXT, &CDlgAgreementText::OnLink)
ON_BN_CLICKED(IDC_AGREEMENT_ACCEPT, &CDlgAgreementText::OnAccept)
ON_BN_CLICKED(IDC_AGREEMENT_ACKNOWLEDGE, &CDlgAgreementText::OnAcknowledge)
ON_BN_CLICKED(IDC_AGREEMENT_NO_MORE_TODAY, &CDlgAgreementText::OnNoMoreToday)
ON_BN_CLICKED(IDC_AGREEMENT_ACCEPT_CHECK, &CDlgAgreementText::OnAcceptCheck)
ON_BN_CLICKED(IDC_AGREEMENT_RIGHTS_NOTICE, &CDlgAgreementText::OnRightsNotice)
END_MESSAGE_MAP()

BOOL CDlgAgreementText::OnInitDialog() {
    // Its data exchange attaches m_richText, so the calls on it below must come after.
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, FALSE);
    SetIcon(m_hIcon, TRUE);

    // Without ENM_LINK the control sends no EN_LINK and OnLink never runs. URL detection is
    // switched on before the text goes in, so that the addresses in it are found.
    m_richText.SetEventMask(m_richText.GetEventMask() | ENM_LINK);
    m_richText.SendMessage(EM_AUTOURLDETECT, TRUE);
    m_richText.SetWindowText(m_strText);

    // Ahead of the caller's captions, which would otherwise be overwritten, and ahead of
    // UpdateData, which puts the m_strInfo computed in mode 1 on screen.
    ApplyMode();
    if (!m_strOkText.IsEmpty()) SetDlgItemText(IDC_AGREEMENT_ACCEPT, m_strOkText);
    if (!m_strCancelText.IsEmpty()) SetDlgItemText(IDCANCEL, m_strCancelText);

    UpdateData(FALSE);
    if (m_bCenter && m_pParent) CenterWindow(m_pParent);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

// A mode found neither in the cases nor in the table leaves the template's caption and item
// positions as they are. Only the table's modes use m_rcWindow.
void CDlgAgreementText::ApplyMode() {
    switch (m_nMode) {
        case 1:
            SetWindowText(loaded(IDS_AGREEMENT_UPGRADE_CAPTION));
            m_strInfo.Format(loaded(IDS_AGREEMENT_LATEST_VERSION), m_byMajor, m_byMinor);
            SetDlgItemText(IDCANCEL, loaded(IDS_AGREEMENT_CANCEL));
            return;
        case 3:
        case 4:
            SetWindowText(m_strTitle);
            ShowItem(this, IDC_AGREEMENT_NO_MORE_TODAY, true);
            EnableItem(this, IDC_AGREEMENT_ACCEPT, false);
            ShowItem(this, IDC_AGREEMENT_ACCEPT, false);
            return;
        case 9:
            SetWindowText(m_strTitle);
            for (int id : {IDC_AGREEMENT_PREVIOUS, IDC_AGREEMENT_NEXT, IDC_AGREEMENT_ACCEPT,
                           IDC_AGREEMENT_NO_MORE_TODAY}) {
                ShowItem(this, id, false);
                EnableItem(this, id, false);
            }
            SetDlgItemText(IDCANCEL, loaded(IDS_AGREEMENT_OK_SPACED));
            return;
        default:
            if (agreementMode(m_nMode)) ApplyAgreementMode();
            return;
    }
}

// Whether the accept button stays disabled until the check box is ticked.
bool CDlgAgreementText::AcceptWaitsForCheck(int checkId) const {
    // The "no more today" box serves as the consent box in mode 12. In mode 7 the other box holds
    // the button for variants 1 and 2 only; the default variant -1 leaves it enabled.
    if (checkId == IDC_AGREEMENT_NO_MORE_TODAY) return m_nMode == 12;
    return m_nMode == 7 && (m_nSubType == 1 || m_nSubType == 2);
}

void CDlgAgreementText::ApplyAgreementMode() {
    // Never null here: ApplyMode calls this only after finding the mode in the table.
    const AgreementMode& mode = *agreementMode(m_nMode);
    SetWindowText(m_strTitle);
    // Before the layout, which works from the window's new size.
    MoveWindow(&m_rcWindow);
    ShowItem(this, IDC_AGREEMENT_INFO, false);
    ShowItem(this, IDC_AGREEMENT_ACCEPT, mode.acceptText != 0);
    if (mode.acceptText) SetDlgItemText(IDC_AGREEMENT_ACCEPT, loaded(mode.acceptText));
    if (mode.closeText) SetDlgItemText(IDCANCEL, loaded(mode.closeText));
    if (!mode.closeShown || (m_nMode == 2 && g_nQSID == kBroker36)) ShowItem(this, IDCANCEL, false);

    // Replaces the table's accept caption for these variants, so it must follow the captions set
    // above. The button starts disabled and OnAcceptCheck enables it.
    if (AcceptWaitsForCheck(IDC_AGREEMENT_ACCEPT_CHECK)) {
        const CString check = "我已认真阅读“岚伴息”质押式报价回购业务补充协议书    ";
        SetDlgItemText(IDC_AGREEMENT_ACCEPT_CHECK, check);
        SetCtrlWidth(this, IDC_AGREEMENT_ACCEPT_CHECK,
                     GetCtrlTextWidth(this, IDC_AGREEMENT_ACCEPT_CHECK, check), TRUE);
        SetDlgItemText(IDC_AGREEMENT_ACCEPT, loaded(IDS_AGREEMENT_OK));
        EnableItem(this, IDC_AGREEMENT_ACCEPT, false);
    }
    if (AcceptWaitsForCheck(IDC_AGREEMENT_NO_MORE_TODAY)) {
        SetDlgItemText(IDC_AGREEMENT_NO_MORE_TODAY, "我已阅读,并同意该协议!");
        ShowItem(this, IDC_AGREEMENT_NO_MORE_TODAY, true);
        EnableItem(this, IDC_AGREEMENT_ACCEPT, false);
    }
    // Takes away the system menu and with it the title bar's close box; the table already hides
    // the close button.
    if (m_nMode == 13) ModifyStyle(WS_SYSMENU, 0);
    if (m_nMode == 14) {
        ShowItem(this, IDC_AGREEMENT_ACKNOWLEDGE, true);
        ShowItem(this, IDC_AGREEMENT_RIGHTS_NOTICE, true);
    }

    // Broker 36's sizing starts from the accept button's place in the finished row. Both
    // rectangles are read after it, so that the shifts below use the final sizes.
    LayOutButtonRow();
    if (g_nQSID == kBroker36) SizeAcceptForBroker36();

    const RECT accept = ItemRect(this, IDC_AGREEMENT_ACCEPT);
    const RECT close = ItemRect(this, IDCANCEL);
    if (m_nMode == 10) {
        RECT client;
        GetClientRect(&client);
        // With a client width of 800 and an accept button 75 wide, accept runs from 305 to 380 and
        // close starts at 410, leaving 30 between them.
        const int centre = client.right / 2;
        MoveItem(this, IDC_AGREEMENT_ACCEPT, centre - 20 - WidthOf(accept), accept.top,
                 WidthOf(accept), HeightOf(accept));
        MoveItem(this, IDCANCEL, centre + 10, close.top, WidthOf(close), HeightOf(close));
    } else if (m_nMode == 12) {
        // The consent box ends 10 left of the accept button: with accept at 633, a box 200 wide
        // starts at 423.
        const RECT check = ItemRect(this, IDC_AGREEMENT_NO_MORE_TODAY);
        MoveItem(this, IDC_AGREEMENT_NO_MORE_TODAY, accept.left - 10 - WidthOf(check), accept.top,
                 WidthOf(check), HeightOf(check));
    } else if (m_nMode == 13) {
        AlignCtrlTo(this, IDC_AGREEMENT_ACCEPT, IDCANCEL);
    }
}

// The text fills the client area above the button row; the row sits at the bottom right,
// measured from the window's outer edges.
void CDlgAgreementText::LayOutButtonRow() {
    // For an 800 by 500 client area with a 3-pixel frame, the outer right and bottom are 803 and
    // 503. Buttons of 75 by 25 then have their top at 473, close from 718 and accept from 633,
    // while the text ends at 465.
    const RECT outer = OuterEdges(this);
    RECT client;
    GetClientRect(&client);
    const RECT accept = ItemRect(this, IDC_AGREEMENT_ACCEPT);
    const RECT close = ItemRect(this, IDCANCEL);
    const RECT acknowledge = ItemRect(this, IDC_AGREEMENT_ACKNOWLEDGE);
    const RECT check = ItemRect(this, IDC_AGREEMENT_ACCEPT_CHECK);
    const int w = WidthOf(accept);
    const int h = HeightOf(accept);
    const int rowTop = outer.bottom - 5 - h;

    MoveItem(this, IDC_AGREEMENT_TEXT, client.left + 2, client.top, WidthOf(client) - 4,
             HeightOf(client) - h - 10);
    const int closeLeft = outer.right - 10 - WidthOf(close);
    MoveItem(this, IDCANCEL, closeLeft, rowTop, WidthOf(close), HeightOf(close));
    MoveItem(this, IDC_AGREEMENT_ACCEPT, closeLeft - 10 - w, rowTop, w, h);
    // Where the accept button stands when it is as wide as 6187.
    MoveItem(this, IDC_AGREEMENT_ACKNOWLEDGE, outer.right - 2 * WidthOf(acknowledge) - 20, rowTop,
             WidthOf(acknowledge), HeightOf(acknowledge));
    MoveItem(this, IDC_AGREEMENT_RIGHTS_NOTICE, outer.left + 10, rowTop, WidthOf(acknowledge),
             HeightOf(acknowledge));
    MoveItem(this, IDC_AGREEMENT_ACCEPT_CHECK, outer.left + 5, rowTop, WidthOf(check),
             HeightOf(check));
}

// Fits the button to its caption and moves its right edge 5 to the left. A right edge of 708 and a
// text 60 wide give a width of 70 and a left edge of 633.
void CDlgAgreementText::SizeAcceptForBroker36() {
    const CString caption = "我已知晓";
    SetDlgItemText(IDC_AGREEMENT_ACCEPT, caption);
    const RECT accept = ItemRect(this, IDC_AGREEMENT_ACCEPT);
    const int width = GetCtrlTextWidth(this, IDC_AGREEMENT_ACCEPT, caption) + 10;
    const int right = accept.right - 5;
    MoveItem(this, IDC_AGREEMENT_ACCEPT, right - width, accept.top, width, HeightOf(accept));
}

int CDlgAgreementText::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
    // A value other than -1, 0 or 1 writes the style back unchanged.
    if (m_nStyleOp != -1) {
        DWORD style = static_cast<DWORD>(GetWindowLong(m_hWnd, GWL_STYLE));
        if (m_nStyleOp == 1) style |= m_dwStyleBits;
        if (m_nStyleOp == 0) style &= ~m_dwStyleBits;
        SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(style));
    }
    return 0;
}

// Turns a press on the client area into one on the title bar, so the window can be dragged by its
// background. Presses on enabled child controls go to those controls instead.
void CDlgAgreementText::OnLButtonDown(UINT nFlags, CPoint point) {
    CDialog::OnLButtonDown(nFlags, point);
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

HBRUSH CDlgAgreementText::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The rich edit keeps an opaque text background; other items draw their text over what lies
    // behind. The null brush is a stock object and needs no deleting.
    if (pWnd && pWnd->m_hWnd == m_richText.m_hWnd) {
        pDC->SetBkMode(OPAQUE);
        return brush;
    }
    pDC->SetBkMode(TRANSPARENT);
    if (nCtlColor == CTLCOLOR_STATIC) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    return brush;
}

void CDlgAgreementText::OnLink(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* link = reinterpret_cast<const ENLINK*>(pNMHDR);
    // EN_LINK also reports mouse moves and the button going down; acting on the release alone
    // opens the link once per click.
    if (link->msg != WM_LBUTTONUP) return;
    OpenRichEditLink(m_hWnd, m_richText, link->chrg);
}

// No UpdateData here, so the click does not bring the check boxes into their members.
void CDlgAgreementText::OnAccept() {
    EndDialog(IDOK);
}

void CDlgAgreementText::OnAcknowledge() {
    EndDialog(IDOK);
}

// Reads the box itself, as m_bNoMoreToday is not refreshed by a click. Unticking disables the
// button again; outside mode 12 the accept button does not depend on this box.
void CDlgAgreementText::OnNoMoreToday() {
    if (AcceptWaitsForCheck(IDC_AGREEMENT_NO_MORE_TODAY))
        EnableItem(this, IDC_AGREEMENT_ACCEPT, IsDlgButtonChecked(IDC_AGREEMENT_NO_MORE_TODAY));
}

void CDlgAgreementText::OnAcceptCheck() {
    if (AcceptWaitsForCheck(IDC_AGREEMENT_ACCEPT_CHECK))
        EnableItem(this, IDC_AGREEMENT_ACCEPT, IsDlgButtonChecked(IDC_AGREEMENT_ACCEPT_CHECK));
}

// The full text of the rights notice has no viewer here: the button is shown and does nothing.
void CDlgAgreementText::OnRightsNotice() {}

void CDlgAgreementText::OnCancel() {
    // Brings the check boxes into the members for the caller, and reads the two texts back as
    // well.
    UpdateData(TRUE);
    EndDialog(IDCANCEL);
}
