/*
 * Shows the state of the entrustment service for the chosen holder account and sets the buttons to
 * match. Queries go out through m_road under their function number, and OnJobAnswer routes the
 * answers by the same numbers in s_routes. The status answer is kept under kStatusCacheKey;
 * OnStatusAnswer and OnListSelect read that cached copy into the members and write them to the
 * controls with UpdateData(FALSE). UpdateButtons compares m_strStatus with resource texts, so the
 * status must be set before it runs. The broker number g_nQSID selects the variations.
 */
#include "features/quoted_repo_services/balance_entrustment/dlg_yewt.h"

#include <cstdlib>

#include "core/control_layout.h"
#include "core/control_text.h"
#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_code.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_services/balance_entrustment/yewt_layout.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "ui/dialog_items.h"
#include "ui/link_opener.h"
#include "xml/res_string_table.h"

using namespace yewt;

namespace {

constexpr UINT kListId = 100;
constexpr int kStatusFunction = 2054;
constexpr int kProductFunction = 2010;
constexpr const char* kStatusCacheKey = "_HZHGXYSZPTCX_";
constexpr UINT kOpenStatus = 30527, kOpenedStatus = 30513, kNotOpenedStatus = 30512;
// A COLORREF is laid out as 0x00BBGGRR, so the high byte here is blue, not red.
constexpr COLORREF kBlue = 0xFF0000;
constexpr int kNoticeEditMargin = 10;

const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {10013, 10000, MB_ICONSTOP};
    return texts;
}();

// The brokers whose modify button is shown beside open and cancel.
bool ShowsModifyButton(int broker) {
    return broker == 56 || broker == 48 || broker == 78;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_YEWT)

IFeature* CDlg_YEWT::CreateObject() {
    return new CDlg_YEWT;
}

CDlg_YEWT::CDlg_YEWT() : m_road(*this, kTexts) {}

void CDlg_YEWT::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kNewAmount, m_editNewAmount);
    DDX_Control(pDX, kProductCode, m_cmbProductCode);
    DDX_Control(pDX, kHolder, m_cmbHolder);
    DDX_Control(pDX, kNoticeEdit, m_richNotice);
    DDX_Text(pDX, kSetAmount, m_strSetAmount);
    DDX_Text(pDX, kStatus, m_strStatus);
    DDX_Text(pDX, kNoticeEdit, m_strNotice);
    // The amount goes last: broker 78's change filter reads every control back into the members.
    DDX_Text(pDX, kNewAmount, m_strNewAmount);
    // UpdateData also runs through this method, so the call is reached again on each later
    // transfer, not just at start-up.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnOpen, kOpen},
                      {m_btnCancel, kCancel},
                      {m_btnResume, kResume},
                      {m_btnPause, kPause},
                      {m_chkChange, kChange},
                      {m_lblNotice, kNoticeLabel}});
}

// The first number of each entry must match the one its request is sent under, or the answer will
// not reach its handler.
const CFeatureRoad::Route<CDlg_YEWT> CDlg_YEWT::s_routes[3] = {
    {kStatusFunction, &CDlg_YEWT::OnStatusAnswer},
    {kProductFunction, &CDlg_YEWT::OnProductAnswer},
    {kYewtOrderFunction, &CDlg_YEWT::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_YEWT, CZoomFeatureDlg)
ON_WM_SIZE()
ON_CBN_SELCHANGE(kHolder, &CDlg_YEWT::OnAccountChange)
ON_BN_CLICKED(kChange, &CDlg_YEWT::UpdateButtons)
ON_BN_CLICKED(kOpen, &CDlg_YEWT::OnOpen)
ON_BN_CLICKED(kCancel, &CDlg_YEWT::OnCancelService)
ON_BN_CLICKED(kPause, &CDlg_YEWT::OnPause)
ON_BN_CLICKED(kResume, &CDlg_YEWT::OnResume)
ON_BN_CLICKED(kModify, &CDlg_YEWT::OnModify)
ON_EN_CHANGE(kNewAmount, &CDlg_YEWT::OnAmountChange)
ON_NOTIFY(EN_LINK, kNoticeEdit, &CDlg_YEWT::OnLinkClick)
ON_MESSAGE(UM_JOBANSWER, &CDlg_YEWT::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_YEWT::OnListSelect)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_YEWT::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_YEWT::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_YEWT::OnSessionChanged)
END_MESSAGE_MAP()

BOOL CDlg_YEWT::OnInitDialog() {
    CZoomFeatureDlg::OnInitDialog();
    // The holders come first because QueryStatus below takes the account from the combo's chosen
    // line.
    LoadHolderCombo();
    // Broker 56 gets no list, and m_bListCreated stays 0 for it; OnSize, QueryStatus and
    // OnStatusAnswer test that flag before touching m_list. The rectangle is provisional, since
    // OnSize gives the list its real place.
    if (g_nQSID != 56) {
        RECT rect = {0, 0, 100, 100};
        m_bListCreated =
            m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    }
    // Without ENM_LINK the rich edit sends no EN_LINK and OnLinkClick would never run. The flag is
    // added to the present mask so that other notifications stay on. EM_AUTOURLDETECT then makes
    // the control mark addresses as links by itself.
    m_richNotice.SetEventMask(m_richNotice.GetEventMask() | ENM_LINK);
    m_richNotice.SendMessage(EM_AUTOURLDETECT, TRUE);
    m_editNewAmount.EnableWindow(FALSE);
    QueryStatus();
    const CString code = FeatureCode();
    YewtForm layout{CFormEditor(*this), m_lblNotice, g_nQSID, code};
    // The three steps depend on their order: the product-code row pushes the controls below it
    // down, and the late layout reads the places they have after that.
    ApplyYewtEarlyLayout(layout);
    ApplyYewtProductCodes(layout, m_cmbProductCode, g_Settings.YLWTCODE);
    ApplyYewtLateLayout(layout);
    return TRUE;
}

void CDlg_YEWT::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before there is a list to place.
    // For broker 56 this always ends the method here; PlaceYewtNotices has no case for that
    // broker.
    if (!m_bListCreated) return;
    CFormEditor form(*this);
    CRect client;
    GetClientRect(&client);
    // The list fills the area from the holder combo to the right and bottom edges of the window.
    // With the combo ending at 200 in a client area 800 wide, it starts at 205 and is 595 wide.
    const int left = form.Right(kHolder) + 5;
    const int top = form.Top(kHolder);
    m_list.MoveWindow(left, top, client.right - left, client.bottom - top);
    const CString code = FeatureCode();
    YewtForm layout{form, m_lblNotice, g_nQSID, code};
    PlaceYewtNotices(layout);
}

CString CDlg_YEWT::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

CString CDlg_YEWT::Channel() const {
    CString channel;
    channel.Format("PC.%s", static_cast<const char*>(FeatureCode()));
    return channel;
}

void CDlg_YEWT::LoadHolderCombo() {
    ::LoadHolderCombo(m_services.m_pHost, m_holders, m_cmbHolder,
                      ServiceHolderPolicy(ServiceHolderCombo::kBalanceEntrustment, g_nQSID));
}

// --- activation -------------------------------------------------------------------------------

LRESULT CDlg_YEWT::OnFeatureInit(WPARAM, LPARAM) {
    // Cleared before QueryProduct, which adds field 1217 only while this is 0.
    m_bOrderSent = 0;
    ResetInput();
    QueryProduct();
    QueryStatus();
    SetUpZoom();
    return 0;
}

LRESULT CDlg_YEWT::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // The same message carries zoom changes, with the zoom value in wParam; these must not clear
    // the input or send a query.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    ResetInput();
    QueryStatus();
    return 0;
}

// The status query still names the line chosen before the accounts are read again.
LRESULT CDlg_YEWT::OnSessionChanged(WPARAM, LPARAM) {
    ResetInput();
    QueryProduct();
    QueryStatus();
    LoadHolderCombo();
    return 0;
}

// --- queries and answers ----------------------------------------------------------------------

void CDlg_YEWT::QueryStatus() {
    // Mid(4) drops the four bytes of market label before the holder code: "ABCD00123" gives
    // "00123". With no account chosen, or a shorter line, field 123 is empty.
    const CString line = SelectedText(m_cmbHolder);
    CFeatureRequest request(kStatusFunction);
    request.Text(113, "1").Text(123, line.Mid(4));
    if (g_nQSID == 32) request.Text(1299, "1");
    request.Channel(FeatureCode());
    SendOptions options;
    // The list is named as waiting for the answer only when it exists; otherwise the options keep
    // their defaults.
    if (m_bListCreated) {
        options.pendingList = m_list.m_hWnd;
        options.pendingMode = kListModeAnswer;
    }
    m_road.Send(request, kStatusFunction, options);
}

void CDlg_YEWT::QueryProduct() {
    CFeatureRequest request(kProductFunction);
    request.Text(113, "98");
    if (m_bOrderSent == 0) request.Text(1217, "First");
    m_road.Send(request.Channel(FeatureCode()), kProductFunction, {.busy = false});
}

LRESULT CDlg_YEWT::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_YEWT::OnStatusAnswer(IKxJob& job, LPARAM) {
    // With a list, ShowListAnswer receives both the answer and the cache key. Without one, the
    // answer is cached here, and only if it succeeded, so a failed query does not replace the last
    // good copy.
    if (m_bListCreated)
        ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, kStatusCacheKey,
                       {.goodMode = kListModeAnswer, .cacheFirst = false});
    else if (job.GetErrorCode() == 0)
        m_services.m_pHost->CacheAnswer(kStatusCacheKey, &job, 0);
    // A failed answer stops here, after the list has had it, and the status texts and buttons stay
    // as they were.
    if (job.GetErrorCode() != 0) return -1;
    CCachedAnswer cached(m_services.m_pHost, kStatusCacheKey);
    if (!cached) return 0;
    // Only the first row fills the amount and the status; the other rows are reached through
    // OnListSelect.
    cached->Rewind();
    cached->NextRow();
    m_strSetAmount = ReadField(*cached, 91, 32);
    m_strStatus = ReadField(*cached, 3101, 32);
    // Broker 32 takes its status from the first character of field 333: "0" gives the not-opened
    // text and "1" the opened one. These are the very resource texts UpdateButtons compares with.
    // With another first character the text of field 3101 stays.
    if (g_nQSID == 32) {
        m_strOpenFlag = ReadField(*cached, 333, 32);
        if (m_strOpenFlag.Left(1) == "0")
            m_strStatus = GetResString(nullptr, kNotOpenedStatus);
        else if (m_strOpenFlag.Left(1) == "1")
            m_strStatus = GetResString(nullptr, kOpenedStatus);
    }
    UpdateData(FALSE);
    for (int id : {kSetAmount, kStatus}) ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
    UpdateButtons();
    return 1;
}

LRESULT CDlg_YEWT::OnProductAnswer(IKxJob& job, LPARAM) {
    // An error leaves the notice and the buttons unchanged.
    if (job.GetErrorCode() != 0) return 1;
    job.Rewind();
    job.NextRow();
    if (g_nQSID == 114) SetButtonsByProductState(ReadFieldInt(job, 665, 256));
    const CString notice = ReadField(job, 149, 512);
    ShowNotice(notice, ReadField(job, 1284, 64), ReadField(job, 1249, 256));
    // ShowNotice has just hidden the edit for this broker, so the label is the one place where its
    // notice appears.
    if (g_nQSID == 32 && m_lblNotice.GetTyped()) {
        m_lblNotice.GetTyped()->SetTextColor(kNoticeRed);
        m_lblNotice.GetTyped()->SetText(notice);
        m_lblNotice.Invalidate();
    }
    // Must follow ShowNotice, which shows the edit again whenever the notice is not empty.
    if (g_nQSID == 78) ShowItem(this, kNoticeEdit, false);
    return 1;
}

// The notice in blue in the notice edit, each "{URL}" replaced by the link's name and address,
// the edit as high as the wrapped text needs; broker 32 shows it in the label instead.
void CDlg_YEWT::ShowNotice(const CString& notice, const CString& linkName,
                           const CString& linkAddress) {
    if (notice.IsEmpty() || g_nQSID == 32) {
        ShowItem(this, kNoticeEdit, false);
        return;
    }
    ShowItem(this, kNoticeEdit, true);
    CString link;
    link.Format("%s(%s)", static_cast<const char*>(linkName),
                static_cast<const char*>(linkAddress));
    // Kept in the member as well as the control, because DoDataExchange binds it to the edit: the
    // next UpdateData(FALSE) would otherwise write the old text back.
    m_strNotice = notice;
    // A notice "See {URL}" with name "Rules" and address "A" becomes "See Rules(A)". The address
    // must stand in the text itself for the control to detect it as a link.
    m_strNotice.Replace("{URL}", link);
    CHARFORMAT2 format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = kBlue;
    // The default format is set before the text so that the new text takes the colour.
    m_richNotice.SetDefaultCharFormat(format);
    m_richNotice.SetWindowText(m_strNotice);
    SetCtrlHeight(this, kNoticeEdit,
                  WrapCtrlText(this, kNoticeEdit, m_strNotice) + kNoticeEditMargin, TRUE);
}

// Broker 114's product state: 0 not open, 1 and 3 open, 2 paused.
void CDlg_YEWT::SetButtonsByProductState(int state) {
    struct ButtonState {
        int state;
        bool open, pause, resume, cancel, modify;
    };
    // Each state has one row. State 2, for example, enables resume and cancel and disables open,
    // pause and modify. A state not listed here leaves the buttons as they are.
    static const ButtonState kStates[] = {
        {0, true, false, false, false, false},
        {1, false, true, false, true, true},
        {3, false, true, false, true, true},
        {2, false, false, true, true, false},
    };
    for (const ButtonState& row : kStates) {
        if (row.state != state) continue;
        m_btnOpen.EnableWindow(row.open);
        m_btnPause.EnableWindow(row.pause);
        m_btnResume.EnableWindow(row.resume);
        m_btnCancel.EnableWindow(row.cancel);
        EnableItem(this, kModify, row.modify);
        return;
    }
}

LRESULT CDlg_YEWT::OnListSelect(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    CCachedAnswer cached(m_services.m_pHost, kStatusCacheKey);
    if (!cached) return 0;
    // The text passed with the selection begins with the row number; atoi stops at the first
    // character that is not a digit. A null pointer, or a text with no leading number, means row
    // 0.
    SeekRow(*cached, rowText ? std::atoi(rowText) : 0);
    // The combo line is found by comparing codes without the four-byte label, and the first match
    // wins. If none matches, the selection stays. SetCurSel sends no CBN_SELCHANGE, so
    // OnAccountChange does not run and no new query goes out.
    const CString holderCode = ReadField(*cached, 123, 32);
    for (int line = 0; line < m_cmbHolder.GetCount(); ++line) {
        CString text;
        m_cmbHolder.GetLBText(line, text);
        if (text.Mid(4) == holderCode) {
            m_cmbHolder.SetCurSel(line);
            break;
        }
    }
    m_strSetAmount = ReadField(*cached, 91, 32);
    // Broker 32's status words come from field 333, so the raw text of 3101 must not overwrite
    // them here.
    if (g_nQSID != 32) m_strStatus = ReadField(*cached, 3101, 32);
    UpdateData(FALSE);
    for (int id : {kHolder, kSetAmountLabel, kStatusLabel, kStatus})
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
    return 0;
}

// --- the form ---------------------------------------------------------------------------------

bool CDlg_YEWT::ChangeTicked() const {
    return IsDlgButtonChecked(kChange) == BST_CHECKED;
}

// Runs on a click on the change box and after each good status answer. Two texts count as open and
// one as not open; with any other status the buttons keep their state and only the amount edit is
// set. For an open service with the box ticked, broker 56 gets modify enabled and open disabled,
// while a broker without the modify button gets open enabled, which then serves for the change.
void CDlg_YEWT::UpdateButtons() {
    const bool ticked = ChangeTicked();
    const bool modifyShown = ShowsModifyButton(g_nQSID);
    if (m_strStatus == GetResString(nullptr, kOpenStatus) ||
        m_strStatus == GetResString(nullptr, kOpenedStatus)) {
        if (!ticked)
            m_btnOpen.EnableWindow(FALSE);
        else if (modifyShown) {
            EnableItem(this, kModify, true);
            m_btnOpen.EnableWindow(FALSE);
        } else {
            m_btnOpen.EnableWindow(TRUE);
        }
        m_btnCancel.EnableWindow(TRUE);
    } else if (m_strStatus == GetResString(nullptr, kNotOpenedStatus)) {
        m_btnCancel.EnableWindow(FALSE);
        m_btnOpen.EnableWindow(TRUE);
        if (modifyShown) EnableItem(this, kModify, false);
        // Broker 78 needs an amount to sign up, so the box is ticked for the user. CheckDlgButton
        // sends no BN_CLICKED, so this does not call the method again.
        if (g_nQSID == 78) CheckDlgButton(kChange, BST_CHECKED);
    }
    // The box is asked again instead of using ticked, which is out of date once the line for
    // broker 78 has ticked it.
    m_editNewAmount.EnableWindow(ChangeTicked());
}

void CDlg_YEWT::ResetInput() {
    // Broker 114 starts from 200, the lowest amount its notice allows; the others start empty.
    // UpdateData(FALSE) below carries the value to the edit.
    m_strNewAmount = g_nQSID == 114 ? "200" : "";
    CheckDlgButton(kChange, BST_UNCHECKED);
    m_editNewAmount.EnableWindow(FALSE);
    UpdateData(FALSE);
    m_editNewAmount.Invalidate();
}

void CDlg_YEWT::OnAccountChange() {
    // Takes the typed amount into its member first, since the status answer later writes the
    // members back to the controls.
    UpdateData(TRUE);
    const int line = m_cmbHolder.GetCurSel();
    if (line == CB_ERR) return;
    CString text;
    m_cmbHolder.GetLBText(line, text);
    // A blank line stands for no account, so the input is cleared and nothing is asked.
    if (text.IsEmpty())
        ResetInput();
    else
        QueryStatus();
}

void CDlg_YEWT::OnAmountChange() {
    if (g_nQSID == 78) FilterEditInput(this, &m_editNewAmount, kInputDecimal, 2);
}

// The notice comes from the back end: only a web address is opened, as one argument.
void CDlg_YEWT::OnLinkClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* link = reinterpret_cast<const ENLINK*>(pNMHDR);
    // EN_LINK is also sent for mouse moves and button presses over a link; acting on the release
    // alone opens the address once per click. The zero in pResult lets the control go on handling
    // the message itself.
    if (link->msg == WM_LBUTTONUP) OpenRichEditWebLink(m_hWnd, m_richNotice, link->chrg);
}
