/*
 * Shows a contract in a browser control over a row of buttons and, depending on the mode, holds
 * the confirm button back until a check is ticked or a reading time has run out. OnInitDialog
 * creates the page, lays out the row and then lets the mode change it, an order that matters
 * because the mode code measures items where LayOut left them. m_nSeconds carries the remaining
 * time from the mode code through StartCountdown to OnTimer. Clicks on the checks switch the
 * confirm button, and OnConfirm and OnRefuse both finish in Close, which picks how the window
 * ends.
 */
#include "ui/dlg_contract_confirm.h"

#include <algorithm>
#include <iterator>

#include "core/control_layout.h"
#include "core/control_text.h"
#include "core/settings.h"
#include "res/resource.h"
#include "ui/browser_ctrl.h"
#include "ui/dialog_items.h"
#include "xml/res_string_table.h"

// Modes (m_nMode); OK is the confirm button, the check 1181, the label the countdown:
//   0 and any other value  the page with "确认" and "取消"
//   1   OK reads "阅读并同意"
//   2   only the closing button "确定" (the result is IDCANCEL)
//   3   OK waits for the check; the caller's check text
//   4   OK in Cancel's place, enabled after 10 seconds
//   5, 6  check, second check and OK disabled until the reading time (15 s by default) is over
//   7   OK waits for the check, whose text names the agreement of the variant
//   8   OK waits for the check; the caller's check text
//   20  the page is HTML unless data is posted
//   23  OK in Cancel's place, enabled after m_nSeconds (at once without a reading time)

namespace {

// The ids must differ, as SetTimer with an id already in use replaces that timer.
constexpr UINT_PTR kConfirmTimer = 1;    // enables OK when the reading time is over
constexpr UINT_PTR kChecksTimer = 2;     // enables the checks when the reading time is over
constexpr UINT_PTR kCountdownTimer = 3;  // the label's seconds
constexpr UINT_PTR kAutoCloseTimer = 4;

constexpr int kFixedReadingSeconds = 10;    // mode 4
constexpr int kDefaultReadingSeconds = 15;  // modes 5 and 6
constexpr UINT kAutoCloseMs = 30000;
// Post data is cut to one character less than this: 25000 characters become 20479.
constexpr int kPostDataSize = 20480;
constexpr DWORD kNoReadFromCache = 4;
constexpr COLORREF kRed = 255;

// Room beside a check box's text for the box, and inside a button around its caption.
constexpr int kCheckBoxRoom = 20;
constexpr int kButtonRoom = 6;

constexpr int kBroker24 = 24;  // keeps the browser's own context menu
constexpr int kBroker33 = 33;
constexpr int kBroker39 = 39;
constexpr int kBroker40 = 40;
constexpr int kBroker42 = 42;
constexpr int kBroker51 = 51;
// Mode 6 asks these brokers' users to confirm that they read and understood the page.
constexpr int kReadCarefullyBrokers[] = {13, 15, 19, 21, 26, 30, 32, 33, 40, 48, 50, 57, 73, 96};

bool isBroker(int broker) {
    return g_nQSID == broker;
}

const char* resText(UINT id) {
    return GetResString(nullptr, id);
}

// The caption's width in the item's font plus the room around it.
int fittedWidth(CWnd* dialog, int id, int room) {
    // Measures the caption present at the call, so text and font must be set first. A text 180
    // wide in a check box gives 180 + 20 = 200.
    CString text;
    dialog->GetDlgItemText(id, text);
    return GetCtrlTextWidth(dialog, id, text) + room;
}

template <class Typed>
void colourRed(Typed* typed) {
    if (typed) typed->SetTextColor(kRed);
}

}  // namespace

// Zero seconds stands for no reading time given: modes 5 and 6 then take their default and mode 23
// waits for nothing.
CDlgContractConfirm::CDlgContractConfirm(CAddinObject* pAddin, CWnd* pParent)
    : CSkinDialog(IDD_CONTRACT_CONFIRM, pParent),
      m_rcWindow{0, 0, 0, 0},
      m_nMode(0),
      m_nSubType(-1),
      m_bWideCheck(FALSE),
      m_bHtmlText(FALSE),
      m_nSeconds(0),
      m_bHighlight(FALSE),
      m_bCenter(FALSE),
      m_bModal(TRUE),
      m_bAutoClose(FALSE),
      m_pBrowser(nullptr),
      m_bCheck1(FALSE),
      m_bCheck2(FALSE),
      m_lfCheck{} {
    AttachToAddin(pAddin);
}

CDlgContractConfirm::~CDlgContractConfirm() {
    // Created in ShowPage and owned here; still null when the dialog was never opened, which
    // delete accepts.
    delete m_pBrowser;
}

void CDlgContractConfirm::DoDataExchange(CDataExchange* pDX) {
    CSkinDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CONTRACT_CHECK, m_bCheck1);
    DDX_Check(pDX, IDC_CONTRACT_CHECK2, m_bCheck2);
    // UpdateData runs this again at a click on a check, so the window handles are tested to
    // replace each item only once.
    IAddinPort* host = m_services.m_pHost;
    if (!m_btnOK.m_hWnd) m_btnOK.ReplaceDlgItem(host, m_hWnd, IDC_CONTRACT_OK);
    if (!m_btnCancel.m_hWnd) m_btnCancel.ReplaceDlgItem(host, m_hWnd, IDC_CONTRACT_CANCEL);
    if (!m_lblCountdown.m_hWnd) m_lblCountdown.ReplaceDlgItem(host, m_hWnd, IDC_CONTRACT_COUNTDOWN);
}

BEGIN_MESSAGE_MAP(CDlgContractConfirm, CSkinDialog)
ON_BN_CLICKED(IDC_CONTRACT_CANCEL, &CDlgContractConfirm::OnRefuse)
ON_BN_CLICKED(IDC_CONTRACT_OK, &CDlgContractConfirm::OnConfirm)
ON_BN_CLICKED(IDC_CONTRACT_CHECK, &CDlgContractConfirm::OnCheck1)
ON_BN_CLICKED(IDC_CONTRACT_CHECK2, &CDlgContractConfirm::OnCheck2)
ON_WM_TIMER()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CDlgContractConfirm::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    if (!m_pBrowser) ShowPage();
    LayOut();
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    ApplyMode();
    if (m_nMode == 23) ApplyTimedConfirm();
    if (isBroker(kBroker40)) {
        colourRed(m_btnOK.GetTyped());
        colourRed(m_btnCancel.GetTyped());
        colourRed(m_lblCountdown.GetTyped());
    }
    if (m_bCenter) CenterWindow();
    return TRUE;
}

void CDlgContractConfirm::ShowPage() {
    m_pBrowser = new CBrowserCtrl(TRUE);
    m_pBrowser->Create(this, IDC_CONTRACT_PAGE);
    if (isBroker(kBroker24)) m_pBrowser->SetContextMenuMode(0);

    const int postLength = std::min(m_strPostData.GetLength(), kPostDataSize - 1);
    const CString postData = m_strPostData.Left(postLength);
    // m_strUrl then holds the markup itself, not an address. The flag wins over post data, while
    // mode 20 gives way to it.
    if (m_bHtmlText || (postData.IsEmpty() && m_nMode == 20))
        m_pBrowser->LoadHTML(m_strUrl);
    else if (postData.IsEmpty())
        m_pBrowser->Navigate2(m_strUrl, kNoReadFromCache);
    else
        m_pBrowser->Navigate2(m_strUrl, kNoReadFromCache, nullptr, nullptr, postData,
                              static_cast<DWORD>(postLength));
}

// The page fills the client area above the button row; the row, the check and the label are
// measured from the window's outer edges, which lets the wide check end at the confirm button.
void CDlgContractConfirm::LayOut() {
    // An empty rectangle keeps the template's size and place. The move comes before the measuring
    // below, which depends on it.
    if (!::IsRectEmpty(&m_rcWindow)) MoveWindow(&m_rcWindow);
    RECT client;
    GetClientRect(&client);
    const RECT outer = OuterEdges(this);
    const RECT ok = ItemRect(this, IDC_CONTRACT_OK);
    const RECT cancel = ItemRect(this, IDC_CONTRACT_CANCEL);
    const RECT check = ItemRect(this, IDC_CONTRACT_CHECK);
    const RECT label = ItemRect(this, IDC_CONTRACT_COUNTDOWN);
    const int w = WidthOf(ok);
    const int h = HeightOf(ok);

    MoveItem(this, IDC_CONTRACT_PAGE, client.left + 2, client.top, WidthOf(client) - 4,
             HeightOf(client) - h - 10);
    // For an 800 by 500 client area with a 3-pixel frame and buttons of 75 by 25, the outer right
    // and bottom are 803 and 503: the row starts at 473, Cancel at 718 and OK at 633, while the
    // page ends at 465.
    const int cancelLeft = outer.right - 10 - WidthOf(cancel);
    const int rowTop = outer.bottom - 5 - HeightOf(cancel);
    MoveItem(this, IDC_CONTRACT_CANCEL, cancelLeft, rowTop, WidthOf(cancel), HeightOf(cancel));
    const int okLeft = cancelLeft - 10 - w;
    MoveItem(this, IDC_CONTRACT_OK, okLeft, rowTop, w, h);
    // With those numbers the wide check starts at 2 and is 803 - 150 - 22 = 631 wide, so it ends
    // at 633, just where OK begins. This counts on Cancel being as wide as OK. The narrow check
    // keeps its width and ends 2 before OK.
    if (m_bWideCheck)
        MoveItem(this, IDC_CONTRACT_CHECK, outer.left + 5, rowTop + 4, outer.right - 2 * w - 22,
                 HeightOf(check));
    else
        MoveItem(this, IDC_CONTRACT_CHECK, okLeft - 2 - WidthOf(check), rowTop + 4, WidthOf(check),
                 HeightOf(check));
    MoveItem(this, IDC_CONTRACT_COUNTDOWN, outer.left + 5, rowTop + 4, WidthOf(label),
             HeightOf(label));
}

void CDlgContractConfirm::ApplyMode() {
    switch (m_nMode) {
        case 1:
            SetDlgItemText(IDC_CONTRACT_OK, resText(IDS_CONTRACT_READ_AND_AGREE));
            return;
        case 2:
            ShowItem(this, IDC_CONTRACT_OK, false);
            EnableItem(this, IDC_CONTRACT_OK, false);
            SetDlgItemText(IDC_CONTRACT_CANCEL, resText(IDS_CONTRACT_OK));
            return;
        case 3:
            ApplyAgreementCheck();
            // The new captions go in first, since fittedWidth reads them. Cancel keeps its right
            // edge: with 793 and a width of 62 it starts at 731, and an OK button 126 wide starts
            // at 731 - 20 - 126 = 585.
            if (m_nSubType == 1 && isBroker(kBroker40)) {
                SetDlgItemText(IDC_CONTRACT_OK, "签署协议并确认委托");
                SetDlgItemText(IDC_CONTRACT_CANCEL, "取消委托");
                const RECT ok = ItemRect(this, IDC_CONTRACT_OK);
                const RECT cancel = ItemRect(this, IDC_CONTRACT_CANCEL);
                const int cancelWidth = fittedWidth(this, IDC_CONTRACT_CANCEL, kButtonRoom);
                const int okWidth = fittedWidth(this, IDC_CONTRACT_OK, kButtonRoom);
                const int cancelLeft = cancel.right - cancelWidth;
                MoveItem(this, IDC_CONTRACT_CANCEL, cancelLeft, cancel.top, cancelWidth,
                         HeightOf(cancel));
                MoveItem(this, IDC_CONTRACT_OK, cancelLeft - 20 - okWidth, ok.top, okWidth,
                         HeightOf(ok));
            }
            return;
        case 4:
            EnableItem(this, IDC_CONTRACT_OK, false);
            PutConfirmInCancelsPlace();
            // Overwrites a reading time set by the caller; this mode's time is fixed.
            m_nSeconds = kFixedReadingSeconds;
            StartCountdown(kConfirmTimer);
            return;
        case 5:
        case 6:
            ApplyReadingMode();
            return;
        case 7:
            ApplySupplementMode();
            return;
        case 8:
            ApplyAgreementCheck();
            // The check doubles in height around OK's middle: with OK at 473 and 25 high, a check
            // of 16 becomes 32 and starts at 473 + (25 - 32) / 2 = 470, the half being cut toward
            // zero.
            if (isBroker(kBroker42)) {
                const RECT ok = ItemRect(this, IDC_CONTRACT_OK);
                const RECT check = ItemRect(this, IDC_CONTRACT_CHECK);
                const int height = 2 * HeightOf(check);
                MoveItem(this, IDC_CONTRACT_CHECK, check.left, ok.top + (HeightOf(ok) - height) / 2,
                         WidthOf(check), height);
            }
            return;
        default:
            return;
    }
}

// Modes 3 and 8: OK waits for the check, which carries the caller's text when there is one.
void CDlgContractConfirm::ApplyAgreementCheck() {
    ShowItem(this, IDC_CONTRACT_CHECK, true);
    EnableItem(this, IDC_CONTRACT_OK, false);
    if (!m_strCheckText.IsEmpty()) SetDlgItemText(IDC_CONTRACT_CHECK, m_strCheckText);
}

void CDlgContractConfirm::ApplyReadingMode() {
    ShowItem(this, IDC_CONTRACT_CHECK, true);
    // When the time is over, OnTimer enables the two checks but not OK, which still waits for a
    // tick.
    EnableItem(this, IDC_CONTRACT_CHECK, false);
    EnableItem(this, IDC_CONTRACT_CHECK2, false);
    EnableItem(this, IDC_CONTRACT_OK, false);
    if (m_nSeconds < 1) m_nSeconds = kDefaultReadingSeconds;
    if (m_nMode == 6 && isBroker(kBroker39))
        ShowSecondsLeft();
    else
        StartCountdown(kChecksTimer);

    if (m_nMode == 5) {
        if (isBroker(kBroker40)) SetBothCheckTexts("我已阅读以上内容");
        return;
    }
    const bool readCarefully =
        std::find(std::begin(kReadCarefullyBrokers), std::end(kReadCarefullyBrokers), g_nQSID) !=
        std::end(kReadCarefullyBrokers);
    if (readCarefully) {
        if (isBroker(kBroker33)) {
            SetBothCheckTexts("我已阅读并知晓文本的全部内容");
            SetDlgItemText(IDC_CONTRACT_OK, "签署");
        } else {
            SetBothCheckTexts(resText(IDS_CONTRACT_READ_CAREFULLY));
        }
        // Sized to its text, still ending beside the confirm button.
        const RECT check = ItemRect(this, IDC_CONTRACT_CHECK);
        // Measured after the new text is set. A right edge of 631 and a fitted width of 200 give a
        // left edge of 431.
        const int width = fittedWidth(this, IDC_CONTRACT_CHECK, kCheckBoxRoom);
        MoveItem(this, IDC_CONTRACT_CHECK, check.right - width, check.top, width, HeightOf(check));
    }
    // After the resizing, because the label is placed from the check's left edge. The highlighting
    // that may follow overrides this placement.
    PlaceLabelBesideCheck();
    if (!m_bHighlight) return;
    if (isBroker(kBroker39)) HighlightForBroker39();
    if (isBroker(kBroker51)) HighlightForBroker51();
}

void CDlgContractConfirm::SetBothCheckTexts(const char* text) {
    SetDlgItemText(IDC_CONTRACT_CHECK, text);
    SetDlgItemText(IDC_CONTRACT_CHECK2, text);
}

// The label ends just left of the check, on its row.
void CDlgContractConfirm::PlaceLabelBesideCheck() {
    const RECT check = ItemRect(this, IDC_CONTRACT_CHECK);
    const RECT label = ItemRect(this, IDC_CONTRACT_COUNTDOWN);
    MoveItem(this, IDC_CONTRACT_COUNTDOWN, check.left - 5 - WidthOf(label), label.top,
             WidthOf(label), HeightOf(label));
}

// Falls back from the label's font to the dialog's. When there is neither, the structure stays
// zeroed, which CreateFontIndirect takes as a request for defaults.
LOGFONT CDlgContractConfirm::LabelFont() {
    LOGFONT font{};
    CFont* own = m_lblCountdown.m_hWnd ? m_lblCountdown.GetFont() : nullptr;
    if (!own) own = GetFont();
    if (own) own->GetLogFont(&font);
    return font;
}

// The second check alone, emphasised like the label, in one centred row with the buttons;
// nothing counts down.
void CDlgContractConfirm::HighlightForBroker39() {
    if (ILabel* label = m_lblCountdown.GetTyped()) {
        label->SetTextStyle(1);
        label->SetFontHeight(20);
        label->SetTextColor(kRed);
    }
    for (CCheckButtonEx* button : {&m_btnOK, &m_btnCancel}) {
        if (IButtonEx* typed = button->GetTyped()) {
            typed->SetTextColor(kRed);
            typed->SetTextStyle(4);
        }
    }
    // Read after the label's styling, so that a change it makes to the font carries over to the
    // check.
    m_lfCheck = LabelFont();
    // CreateFontIndirect needs an empty CFont, hence the delete, which does nothing the first
    // time. The font is a member because a control uses the handle it is given without copying it.
    m_fontCheck.DeleteObject();
    m_fontCheck.CreateFontIndirect(&m_lfCheck);
    if (CWnd* check2 = GetDlgItem(IDC_CONTRACT_CHECK2)) check2->SetFont(&m_fontCheck);
    ShowItem(this, IDC_CONTRACT_CHECK, false);
    ShowItem(this, IDC_CONTRACT_CHECK2, true);
    // ApplyReadingMode disabled this box and starts no checks timer for this broker in mode 6, so
    // it is enabled here. OK stays disabled until OnCheck2 sees a tick.
    EnableItem(this, IDC_CONTRACT_CHECK2, true);
    ShowItem(this, IDC_CONTRACT_COUNTDOWN, false);

    struct RowItem {
        int id;
        int room;
    };
    const RowItem row[] = {{IDC_CONTRACT_CHECK2, kCheckBoxRoom},
                           {IDC_CONTRACT_OK, kButtonRoom},
                           {IDC_CONTRACT_CANCEL, kButtonRoom}};
    constexpr int kGap = 10;
    int widths[std::size(row)];
    // Two gaps for three items. Widths of 180, 62 and 62 make a total of 324; in a client area 800
    // wide the row starts at 238, with the buttons at 428 and 500, and ends at 562.
    int total = kGap * (static_cast<int>(std::size(row)) - 1);
    for (size_t i = 0; i < std::size(row); ++i)
        total += widths[i] = fittedWidth(this, row[i].id, row[i].room);
    RECT client;
    GetClientRect(&client);
    const RECT ok = ItemRect(this, IDC_CONTRACT_OK);
    int left = (WidthOf(client) - total) / 2;
    for (size_t i = 0; i < std::size(row); ++i) {
        const RECT r = ItemRect(this, row[i].id);
        MoveItem(this, row[i].id, left, ok.top + (HeightOf(ok) - HeightOf(r)) / 2, widths[i],
                 HeightOf(r));
        left += widths[i] + kGap;
    }
}

// The check in a bold font and the label beside it, centred in a row of their own between the
// page and the buttons.
void CDlgContractConfirm::HighlightForBroker51() {
    m_lfCheck = LabelFont();
    // A positive lfHeight is the cell height, where a negative one would be the character height.
    m_lfCheck.lfHeight = 20;
    m_lfCheck.lfWeight = FW_BOLD;
    m_fontCheck.DeleteObject();
    m_fontCheck.CreateFontIndirect(&m_lfCheck);
    if (CWnd* check = GetDlgItem(IDC_CONTRACT_CHECK)) check->SetFont(&m_fontCheck);

    const RECT ok = ItemRect(this, IDC_CONTRACT_OK);
    const RECT page = ItemRect(this, IDC_CONTRACT_PAGE);
    const RECT check = ItemRect(this, IDC_CONTRACT_CHECK);
    const RECT label = ItemRect(this, IDC_CONTRACT_COUNTDOWN);
    const int rowHeight = std::max(HeightOf(check), HeightOf(label));
    // With OK at 473 and a row 20 high, the row starts at 449 and a page starting at 0 is cut to
    // 445, leaving 4 above and below the row. The page height is kept from going negative.
    const int rowTop = ok.top - 4 - rowHeight;
    MoveItem(this, IDC_CONTRACT_PAGE, page.left, page.top, WidthOf(page),
             std::max(0, rowTop - 4 - static_cast<int>(page.top)));
    // Measured after SetFont, so the new font counts. In a client area 800 wide, a check of 200
    // and a label of 100 give (800 - 200 - 5 - 100) / 2 = 247, and the label starts at 452.
    const int checkWidth = fittedWidth(this, IDC_CONTRACT_CHECK, kCheckBoxRoom);
    RECT client;
    GetClientRect(&client);
    const int left = (WidthOf(client) - checkWidth - 5 - WidthOf(label)) / 2;
    MoveItem(this, IDC_CONTRACT_CHECK, left, rowTop + (rowHeight - HeightOf(check)) / 2, checkWidth,
             HeightOf(check));
    MoveItem(this, IDC_CONTRACT_COUNTDOWN, left + checkWidth + 5,
             rowTop + (rowHeight - HeightOf(label)) / 2, WidthOf(label), HeightOf(label));
    ShowItem(this, IDC_CONTRACT_CHECK, true);
    ShowItem(this, IDC_CONTRACT_COUNTDOWN, true);
}

void CDlgContractConfirm::ApplySupplementMode() {
    ShowItem(this, IDC_CONTRACT_CHECK, true);
    const RECT check = ItemRect(this, IDC_CONTRACT_CHECK);
    // The check grows to the left only: 16 high, one from 431 to 631 becomes one from 399 to 631.
    const int extension = 2 * HeightOf(check);
    MoveItem(this, IDC_CONTRACT_CHECK, check.left - extension, check.top,
             WidthOf(check) + extension, HeightOf(check));
    EnableItem(this, IDC_CONTRACT_OK, false);
    // This broker's texts apply whatever the variant, hence the return before the switch.
    if (isBroker(kBroker42)) {
        SetDlgItemText(IDC_CONTRACT_CHECK, resText(IDS_CONTRACT_SIGN_ONLINE));
        SetDlgItemText(IDC_CONTRACT_OK, resText(IDS_CONTRACT_AGREE));
        if (m_bAutoClose) SetTimer(kAutoCloseTimer, kAutoCloseMs, nullptr);
        return;
    }
    switch (m_nSubType) {
        case 1:
        case 2:
            SetDlgItemText(IDC_CONTRACT_CHECK, resText(IDS_CONTRACT_SUPPLEMENT_READ));
            return;
        case 3:
            SetDlgItemText(IDC_CONTRACT_CHECK, "我已认真阅读代理委托协议书    ");
            return;
        case 4:
            SetDlgItemText(IDC_CONTRACT_CHECK, "我已认真阅读风险揭示书    ");
            return;
        default:
            return;
    }
}

void CDlgContractConfirm::PutConfirmInCancelsPlace() {
    ShowItem(this, IDC_CONTRACT_CANCEL, false);
    // Hiding leaves Cancel's rectangle in place, so OK can still be aligned to it.
    AlignCtrlTo(this, IDC_CONTRACT_OK, IDC_CONTRACT_CANCEL);
}

// Mode 23: one confirm button in Cancel's place, held for the reading time when there is one.
void CDlgContractConfirm::ApplyTimedConfirm() {
    EnableItem(this, IDC_CONTRACT_OK, true);
    PutConfirmInCancelsPlace();
    if (m_nSeconds < 1) return;
    EnableItem(this, IDC_CONTRACT_OK, false);
    StartCountdown(kConfirmTimer);
}

// m_nSeconds must be at least 1. The label is shown at once because the first tick comes a second
// later. Enabling hangs on its own timer, 10 seconds giving 10000 ms, so a late or lost tick only
// affects the label.
void CDlgContractConfirm::StartCountdown(UINT_PTR endTimer) {
    ShowSecondsLeft();
    SetTimer(endTimer, static_cast<UINT>(m_nSeconds) * 1000, nullptr);
    SetTimer(kCountdownTimer, 1000, nullptr);
}

void CDlgContractConfirm::ShowSecondsLeft() {
    CString text;
    text.Format(resText(IDS_CONTRACT_REMAINING), m_nSeconds);
    SetDlgItemText(IDC_CONTRACT_COUNTDOWN, text);
    ShowItem(this, IDC_CONTRACT_COUNTDOWN, true);
}

void CDlgContractConfirm::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
        case kConfirmTimer:
            EnableItem(this, IDC_CONTRACT_OK, true);
            // A timer repeats until killed, so the ones meant to fire once are stopped here and
            // below.
            KillTimer(kConfirmTimer);
            return;
        case kChecksTimer:
            // Enabling does not show: a box the mode keeps hidden stays hidden.
            EnableItem(this, IDC_CONTRACT_CHECK, true);
            EnableItem(this, IDC_CONTRACT_CHECK2, true);
            KillTimer(kChecksTimer);
            return;
        case kCountdownTimer: {
            // The count drops before it is drawn: from 10 the label goes to 9, 8 and on to 0,
            // where the ticking stops.
            if (--m_nSeconds <= 0) KillTimer(kCountdownTimer);
            CString text;
            text.Format(resText(IDS_CONTRACT_REMAINING), m_nSeconds);
            SetDlgItemText(IDC_CONTRACT_COUNTDOWN, text);
            for (int id : {IDC_CONTRACT_COUNTDOWN, IDC_CONTRACT_CHECK, IDC_CONTRACT_CHECK2})
                if (CWnd* item = GetDlgItem(id)) item->Invalidate();
            return;
        }
        case kAutoCloseTimer:
            KillTimer(kAutoCloseTimer);
            // Tested again at the end of the wait, so clearing the flag meanwhile keeps the window
            // open.
            if (m_bAutoClose) DestroyWindow();
            return;
        default:
            return;
    }
}

HBRUSH CDlgContractConfirm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CSkinDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (!pWnd || m_nMode != 6 || !m_bHighlight) return brush;
    const int id = pWnd->GetDlgCtrlID();
    // Set after the base call, so that a colour chosen there does not replace it. The box coloured
    // is the one the broker's highlight layout shows.
    if ((id == IDC_CONTRACT_CHECK2 && isBroker(kBroker39)) ||
        (id == IDC_CONTRACT_CHECK && isBroker(kBroker51)))
        pDC->SetTextColor(kRed);
    return brush;
}

void CDlgContractConfirm::OnCheck1() {
    // Refreshes both members from the boxes. OK follows the box just clicked, and unticking
    // disables it again.
    UpdateData(TRUE);
    EnableItem(this, IDC_CONTRACT_OK, m_bCheck1);
}

void CDlgContractConfirm::OnCheck2() {
    UpdateData(TRUE);
    EnableItem(this, IDC_CONTRACT_OK, m_bCheck2);
}

void CDlgContractConfirm::OnConfirm() {
    Close(IDOK);
}

void CDlgContractConfirm::OnRefuse() {
    Close(IDCANCEL);
}

// The framework's OK would confirm past an unticked check or a running reading time.
void CDlgContractConfirm::OnOK() {
    CWnd* ok = GetDlgItem(IDC_CONTRACT_OK);
    // Also covers mode 2, where the confirm button is hidden and this does nothing.
    if (ok && ok->IsWindowVisible() && ok->IsWindowEnabled()) OnConfirm();
}

void CDlgContractConfirm::Close(int result) {
    // EndDialog serves modal dialogs and would not destroy a modeless window, so this one is
    // destroyed directly and the result is not passed on.
    if (!m_bModal && isBroker(kBroker42)) {
        KillTimer(kAutoCloseTimer);
        DestroyWindow();
        return;
    }
    EndDialog(result);
}
