/*
 * Runs several related features in one dialog: the feature code fixes m_nMode at start, and the
 * mode decides which items show, which state is queried and what the action button sends. Requests
 * share two function numbers, so the tag given to Send tells their answers apart. Opening the
 * general right is a chain: OnAction sends a pre-check, its answer shows the agreement pages, and
 * accepting them sends the opening order. Signing waits for m_bAgreed, which the notice sets.
 * Agreements are cached first and then listed from the cache.
 */
#include "features/quoted_repo_services/sweep_signing/dlg_ktqx.h"

#include <cstring>

#include "core/feature_class.h"
#include "core/sdx_function.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_code.h"
#include "features/common/field_parts.h"
#include "features/common/holder_combo.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "ui/appropriateness_check.h"
#include "ui/dialog_items.h"
#include "ui/dlg_agreement_text.h"
#include "ui/dlg_contract_confirm.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kHolderLabel = 3024, kHolder = 3017, kStatusLabel = 3209, kStatus = 3250,
              kAction = 3070, kSignOrCancel = 3283, kRules = 3357, kList = 3358;
constexpr UINT kFirstColumnTitle = 30556;
constexpr int kColumns = 8;
constexpr int kAccountColumn = 5;

constexpr int kQuery = 140;
constexpr int kOrder = 170;
// Tags of 140.
constexpr WPARAM kPledgeStateTag = 3, kSweepStateTag = 4, kSweepAgreementsTag = 5;
// Tags of 170.
constexpr WPARAM kRightStateTag = 1, kPreCheckTag = 2, kRightOpenedTag = 4, kPledgeOpenedTag = 5,
                 kCancelledTag = 6;
// Signing shares its tag with the query for the general right, so one case in OnOrderAnswer serves
// both: state 1 shows "signed" and asks for the sweep state again. Changing either tag separates
// the two.
constexpr WPARAM kSweepSigningTag = kRightStateTag;

constexpr const char* kCacheKey = "SDGNCX";
constexpr int kStateSize = 200;
constexpr int kTextSize = 1024;
constexpr int kBroker36 = 36;
// A COLORREF keeps red in its lowest byte, so this is pure red.
constexpr COLORREF kRulesColor = 0x0000FF;

struct ModeRow {
    const char* code;
    int mode;
};
// Compared exactly, in this order; any other code is the quoted-repurchase right.
constexpr ModeRow kModes[] = {
    {"GPZYHG_KTQX", CDlg_Ktqx::kPledgeRight},
    {"ZDSDGNKT", CDlg_Ktqx::kSweepSigning},
    {"ZDSDGNJY", CDlg_Ktqx::kSweepAgreements},
};

constexpr BoxText kNote = {0, 10000, 0};
constexpr BoxText kInfo = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kChooseHolder = {0, 10000, MB_ICONINFORMATION, "请选择“股东代码”"};
constexpr BoxText kReadAgreement = {0, 10000, 0, "请阅读并同意相关协议"};
constexpr BoxText kCancelled = {0, 10000, 0, "解约操作已取消"};
constexpr BoxText kNothingToCancel = {0, 10000, 0, "当前没有可以解约的业务"};
constexpr UINT kOkCancel = MB_OKCANCEL | MB_ICONINFORMATION;
constexpr UINT kCancelQuestionFlags = 0x1100027;
constexpr const char* kCancelQuestion =
    "解约后，系统将不再为您提供恒晖息1天期报价回购业务的自动委托，\r\n"
    "您将无法享受到每天的余额增值。确定现在要解约吗？";
constexpr const char* kNeedRight = "您需要先开通报价回购业务权限，开通后方可签约自动扫单功能。";

const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {9997, 9999, MB_ICONSTOP};
    return texts;
}();

// A page of the right opening, over the whole screen.
struct AgreementPage {
    const char* title;
    // Names a settings field instead of holding its text, so the address is read from g_Settings
    // at the moment the page opens.
    const char (SettingsBlock::*address)[256];
    int kind;
    // When false, closing the page without OK still leads on to the next one.
    bool mustConfirm;
};

// The values index kStatusTexts, so both must keep the same order: kSigned is 2 and gives "已签约".
enum Status : UINT { kOpen, kClosed, kSigned, kUnsigned };
constexpr const char* kStatusTexts[] = {"已开通", "未开通", "已签约", "未签约"};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Ktqx)

IFeature* CDlg_Ktqx::CreateObject() {
    return new CDlg_Ktqx;
}

CDlg_Ktqx::CDlg_Ktqx() : m_road(*this, kTexts) {}

void CDlg_Ktqx::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kHolder, m_cmbHolder);
    DDX_Text(pDX, kStatus, m_strStatus);
    // Data exchange runs many times; the handle checks here and below make each replacement happen
    // once.
    if (!m_btnAction.m_hWnd) m_btnAction.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kAction);
    if (!m_lblRules.m_hWnd) {
        // The text is read while the original item still has the id, then given to the label that
        // replaces it.
        CString rules;
        GetDlgItemText(kRules, rules);
        if (m_lblRules.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kRules) && m_lblRules.GetTyped())
            m_lblRules.GetTyped()->SetText(rules);
    }
}

const CFeatureRoad::Route<CDlg_Ktqx> CDlg_Ktqx::s_routes[2] = {
    {kQuery, &CDlg_Ktqx::OnQueryAnswer},
    {kOrder, &CDlg_Ktqx::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Ktqx, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_Ktqx::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_Ktqx::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_Ktqx::OnJobAnswer)
ON_WM_SIZE()
ON_BN_CLICKED(kAction, &CDlg_Ktqx::OnAction)
ON_BN_CLICKED(kSignOrCancel, &CDlg_Ktqx::OnSignOrCancel)
ON_CBN_SELCHANGE(kHolder, &CDlg_Ktqx::OnHolderChange)
ON_NOTIFY(NM_CLICK, kList, &CDlg_Ktqx::OnListClick)
ON_NOTIFY(NM_DBLCLK, kList, &CDlg_Ktqx::OnListDblClk)
END_MESSAGE_MAP()

BOOL CDlg_Ktqx::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // The code does more than choose the mode: it also goes out as the channel of the sweep state
    // query and selects the suitability check in OnAction.
    m_strCode = FeatureCodeOf(m_pEntry);
    for (const ModeRow& row : kModes)
        if (std::strcmp(m_strCode, row.code) == 0) {
            m_nMode = row.mode;
            break;
        }
    if (m_nMode == kSweepSigning) m_list.ShowWindow(SW_HIDE);
    if (m_nMode == kSweepAgreements) m_records.SetUp(*this, kFirstColumnTitle, kColumns);
    // Must follow the choice of mode, which decides the markets the combo offers.
    FillHolders();
    return TRUE;
}

// The pledge right lists Shenzhen A and Shanghai A, the others Shenzhen A and B.
void CDlg_Ktqx::FillHolders() {
    if (m_nMode != kPledgeRight) {
        FillHolderComboByMarket(this, &m_cmbHolder);
        return;
    }
    // Without settings the combo is given no accounts and a count of 0, so the settings pointer is
    // not followed.
    FillHolderComboFrom(m_cmbHolder, g_pSettings ? g_pSettings->m_Holders : nullptr,
                        g_pSettings ? g_pSettings->m_nHolderCount : 0,
                        ServiceHolderPolicy(ServiceHolderCombo::kSweepSigning, g_nQSID));
}

// The flag separates user actions from automatic queries: a button press with no holder chosen
// brings a prompt, while a query on opening stays silent. Callers must handle a null result.
const HolderAccount* CDlg_Ktqx::SelectedHolder(bool sayWhenNone) {
    const HolderAccount* holder =
        ChosenHolder(m_cmbHolder, g_pSettings ? g_pSettings->m_Holders : nullptr,
                     g_pSettings ? g_pSettings->m_nHolderCount : 0);
    if (!holder && sayWhenNone) m_road.Show(kChooseHolder);
    return holder;
}

LRESULT CDlg_Ktqx::OnFeatureInit(WPARAM, LPARAM) {
    switch (m_nMode) {
        case kRight:
            // The state of the general right is asked through the order function: "f" in field
            // 1284 asks, while OnAction uses "k" there for the pre-check.
            m_road.Send(CFeatureRequest(kOrder).Text(113, "5").Text(1284, "f"), kRightStateTag);
            break;
        case kPledgeRight:
            SendPledgeState(false);
            for (int id : {kHolderLabel, kHolder, kStatusLabel, kStatus, kAction})
                ShowItem(this, id, true);
            ShowItem(this, kSignOrCancel, false);
            break;
        case kSweepSigning:
            // The layout empties the status before the query goes out, so an old status is not
            // shown while the answer is awaited.
            LayOutSigning();
            SendSweepState();
            break;
        case kSweepAgreements:
            for (int id : {kStatusLabel, kStatus, kAction, kRules}) ShowItem(this, id, false);
            ShowItem(this, kList, true);
            SendSweepAgreements();
            break;
    }
    return 0;
}

LRESULT CDlg_Ktqx::OnFeatureRefresh(WPARAM, LPARAM) {
    // The holders are refilled first, because the pledge query that may follow reads the selected
    // one.
    FillHolders();
    return OnFeatureInit(0, 0);
}

void CDlg_Ktqx::OnHolderChange() {
    // The state queries of the other modes carry no holder, so a new choice does not affect them.
    if (m_nMode == kPledgeRight) SendPledgeState(true);
}

void CDlg_Ktqx::SendPledgeState(bool userAction) {
    // With no holder nothing is sent, and the status shown stays as it was.
    if (const HolderAccount* holder = SelectedHolder(userAction))
        m_road.Send(CFeatureRequest(kQuery)
                        .Text(113, "15")
                        .Text(123, holder->szCode)
                        .Int(125, holder->nMarket),
                    kPledgeStateTag);
}

void CDlg_Ktqx::SendSweepState() {
    m_road.Send(CFeatureRequest(kQuery).Channel(m_strCode).Text(113, "50"), kSweepStateTag);
}

void CDlg_Ktqx::SendSweepAgreements() {
    m_road.Send(CFeatureRequest(kQuery).Text(113, "52"), kSweepAgreementsTag);
}

// Changes the status text and the action button together, so the button is usable just when the
// caller says there is still something to open or sign. The text argument must be a Status value,
// as it is used as an index without a check.
void CDlg_Ktqx::SetStatus(UINT text, bool enableAction) {
    m_strStatus = kStatusTexts[text];
    m_btnAction.EnableWindow(enableAction);
    UpdateData(FALSE);
    ::InvalidateRect(::GetDlgItem(m_hWnd, kStatus), nullptr, TRUE);
}

// The rules under the holder row, status row and signing button.
void CDlg_Ktqx::LayOutSigning() {
    for (int id : {kHolderLabel, kHolder, kStatusLabel, kStatus, kAction, kRules})
        ShowItem(this, id, true);
    ShowItem(this, kList, false);
    if (m_lblRules.GetTyped()) m_lblRules.GetTyped()->SetTextColor(kRulesColor);
    SetDlgItemText(kStatusLabel, "签约状态");
    // The member is emptied along with the control; otherwise the next UpdateData(FALSE) would
    // write the old status back.
    m_strStatus.Empty();
    SetDlgItemText(kStatus, "");
    if (m_btnAction.GetTyped()) m_btnAction.GetTyped()->SetText("签约");
    struct Place {
        int id;
        int top;  // plus heights times the item's own height
        int ownHeights;
    };
    const Place places[] = {{kHolderLabel, 16, 0},
                            {kHolder, 12, 0},
                            {kStatusLabel, 24, 1},
                            {kStatus, 20, 1},
                            {kAction, 24, 2}};
    for (const Place& place : places) {
        // Tops are built from each item's own height, so rows move apart with larger items. A
        // status label 20 high goes to 24 + 1 * 20 = 44, and a button 25 high to 24 + 2 * 25 = 74.
        const RECT r = ItemRect(this, place.id);
        MoveItem(this, place.id, r.left, place.top + place.ownHeights * HeightOf(r), WidthOf(r),
                 HeightOf(r));
    }
    // Read after the loop, since the button has just been moved. In the example above its bottom
    // is at 99, so the rules start at 109.
    const RECT action = ItemRect(this, kAction);
    const RECT rules = ItemRect(this, kRules);
    MoveItem(this, kRules, 30, action.bottom + 10, WidthOf(rules), HeightOf(rules));
}

void CDlg_Ktqx::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // The other modes do not arrange their items by the window size.
    if (m_nMode != kSweepAgreements || !m_list.m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    const RECT label = ItemRect(this, kHolderLabel);
    const RECT combo = ItemRect(this, kHolder);
    const RECT button = ItemRect(this, kSignOrCancel);
    MoveItem(this, kHolderLabel, client.left + 3, client.top + 6, WidthOf(label), HeightOf(label));
    // The combo starts 8 pixels after the label's width: a label 60 wide puts it at 68.
    MoveItem(this, kHolder, client.left + WidthOf(label) + 8, client.top + 3, WidthOf(combo),
             HeightOf(combo));
    ShowItem(this, kSignOrCancel, true);
    EnableItem(this, kSignOrCancel, false);
    SetDlgItemText(kSignOrCancel, "解约");
    // The position comes from the button's own size: one of 75 by 23 goes to 80, 33.
    MoveItem(this, kSignOrCancel, WidthOf(button) + 5, client.top + HeightOf(button) + 10,
             WidthOf(button), HeightOf(button));
    // With a label 60 wide and a combo 120 wide, the list starts at 190. In a client area of 800
    // by 600 it is then 607 wide and 594 high, which leaves 3 pixels at the right, top and bottom.
    const int listLeft = client.left + WidthOf(label) + WidthOf(combo) + 10;
    MoveItem(this, kList, listLeft, client.top + 3, client.right - 3 - listLeft,
             client.bottom - 3 - (client.top + 3));
}

void CDlg_Ktqx::OnAction() {
    if (m_nMode == kSweepSigning) {
        // The flag is set when the user accepts the notice of ShowImportantNotice; until then a
        // press gives the reminder and sends nothing.
        if (!m_bAgreed) {
            m_road.Show(kReadAgreement);
            return;
        }
        if (const HolderAccount* holder = SelectedHolder(true))
            m_road.Send(CFeatureRequest(kOrder)
                            .Text(113, "50")
                            .Text(123, holder->szCode)
                            .Int(125, holder->nMarket),
                        kSweepSigningTag);
        return;
    }
    // Both remaining modes need a holder here: the suitability check takes its market and code
    // even where the request that follows does not carry them.
    const HolderAccount* holder = SelectedHolder(true);
    if (!holder) return;
    CString question(g_Settings.BJHGKTQXTS);
    // The configured text marks its line breaks with "[+]", so "a[+]b" is shown on two lines.
    question.Replace("[+]", "\r\n");
    // Handed to the suitability check and then sent in the pledge order as field 1284. It stays
    // empty when the check is skipped.
    CString orderText;
    const int sdxFunction = GetSdxFunctionId(m_services.m_pHost, m_strCode);
    // The ids 0 and 1 skip the check; any other id must pass it before a request is sent.
    if (sdxFunction != 0 && sdxFunction != 1) {
        CString channel;
        // The code "GPZYHG_KTQX" becomes the channel "PC.GPZYHG_KTQX".
        channel.Format("PC.%s", static_cast<const char*>(m_strCode));
        const int result = CheckAppropriateness(
            m_services.m_pGui, m_pAddin, m_services.m_pHost, m_hWnd, "", "", "", holder->nMarket,
            holder->szCode, "SDX.CHECK_RISK_PRODUCTCODE,", channel, g_nQSID, orderText, "");
        if (AppropriatenessStops(result)) return;
    }
    // The pledge right is ordered at once, with no question and no agreement pages. The general
    // right asks first and sends a pre-check, and its order follows later from SendRightOpening.
    if (m_nMode == kPledgeRight) {
        m_road.Send(CFeatureRequest(kOrder)
                        .Text(113, "15")
                        .Text(123, holder->szCode)
                        .Int(125, holder->nMarket)
                        .Text(1217, "SDX.ORDER,")
                        .Text(1284, orderText),
                    kPledgeOpenedTag);
        return;
    }
    if (m_road.Show(question, {0, 10000, kOkCancel}) == IDOK)
        m_road.Send(CFeatureRequest(kOrder).Text(113, "5").Text(1284, "k"), kPreCheckTag);
}

void CDlg_Ktqx::OnSignOrCancel() {
    // One button has two uses: with a row chosen it cancels an agreement, otherwise it opens
    // another feature.
    if (m_nMode == kSweepAgreements && m_bRowChosen) {
        AskCancellation();
        return;
    }
    if (m_services.m_pHost) m_services.m_pHost->OpenFeature("PNQDZXYQD", 0);
}

void CDlg_Ktqx::AskCancellation() {
    // Without a GUI the answer is 0, which is treated like a refusal, so no cancellation can go
    // out unasked.
    const int answer = m_services.m_pGui ? m_services.m_pGui->ConfirmBox(
                                               kCancelQuestion, GetResString(nullptr, 10000),
                                               kCancelQuestionFlags, m_hWnd, 1, nullptr)
                                         : 0;
    if (answer != 1) {
        m_road.Show(kCancelled);
        return;
    }
    if (const HolderAccount* holder = SelectedHolder(true))
        m_road.Send(CFeatureRequest(kOrder)
                        .Text(123, holder->szCode)
                        .Int(125, holder->nMarket)
                        .Text(113, "52"),
                    kCancelledTag);
}

void CDlg_Ktqx::OnListClick(NMHDR*, LRESULT* pResult) {
    // A click on empty space enables the button too, but m_bRowChosen is set just when a row is
    // selected, and OnSignOrCancel looks at that flag.
    EnableItem(this, kSignOrCancel, true);
    UpdateData(TRUE);
    if (m_list.GetSelectedRow() >= 0) m_bRowChosen = TRUE;
    *pResult = 0;
}

void CDlg_Ktqx::OnListDblClk(NMHDR*, LRESULT* pResult) {
    UpdateData(TRUE);
    // A double click goes straight to the question and does not depend on m_bRowChosen.
    if (m_list.GetSelectedRow() >= 0) AskCancellation();
    *pResult = 0;
}

LRESULT CDlg_Ktqx::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

LRESULT CDlg_Ktqx::OnQueryAnswer(IKxJob& job, LPARAM tag) {
    if (m_road.Failed(job)) return 0;
    // Puts the job before its first row, so that NextRow in the cases below lands on that row.
    job.Rewind();
    switch (tag) {
        case kPledgeStateTag: {
            // An answer without rows counts as not opened, which leaves the action button enabled.
            const bool open = job.NextRow() && ReadFieldInt(job, 1223, kStateSize) == 1;
            SetStatus(open ? kOpen : kClosed, !open);
            break;
        }
        case kSweepStateTag:
            // Without a row the status stays empty, as the layout left it.
            if (job.NextRow()) AnswerSweepState(job);
            break;
        case kSweepAgreementsTag:
            // Caching has to come first: FillAgreements reads the cached answer, not this job.
            m_services.m_pHost->CacheAnswer(kCacheKey, &job, 0);
            m_list.Invalidate();
            FillAgreements();
            break;
    }
    return 0;
}

// Reads the row the caller has already moved to. State 1 means signed and disables the action. In
// state 0, field 181 tells what is still needed: 1 means the repurchase right must be opened
// first, 2 means the notice must be read. Other values leave the status unchanged.
void CDlg_Ktqx::AnswerSweepState(IKxJob& job) {
    const int state = ReadFieldInt(job, 1223, kStateSize);
    if (state == 1) {
        SetStatus(kSigned, false);
    } else if (state == 0) {
        const int need = ReadFieldInt(job, 181, kTextSize);
        if (need == 1) {
            SetStatus(kUnsigned, true);
            // The button labels are listed in order, so result 1 is the first one and opens the
            // feature where the right is obtained.
            if (m_services.m_pGui &&
                m_services.m_pGui->ConfirmBox(kNeedRight, GetResString(nullptr, 10000), 1, m_hWnd,
                                              1, "去开通,取消,") == 1)
                m_services.m_pHost->OpenFeature("service.service8", 1);
        } else if (need == 2) {
            ShowImportantNotice(ReadField(job, 251, kTextSize));
        }
    }
    if (m_lblRules.m_hWnd) m_lblRules.Invalidate();
}

// Accepted, the signing may go; declined, it repeats the request to read.
void CDlg_Ktqx::ShowImportantNotice(const CString& text) {
    const HWND main = m_services.m_pHost ? m_services.m_pHost->GetMainHwnd() : nullptr;
    // With no main window to sit over, the notice is skipped and m_bAgreed keeps its value.
    if (!main) return;
    // The client rectangle is turned into screen coordinates; the 2 tells MapWindowPoints to treat
    // the RECT as two points.
    RECT host;
    ::GetClientRect(main, &host);
    ::MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&host), 2);
    CDlgAgreementText notice(CWnd::FromHandle(main));
    notice.m_nMode = 2;
    notice.m_strTitle = "重要提示";
    notice.m_strText = text;
    // The sides are fractions of the main window's right edge on the screen: with that edge at
    // 1000 the notice runs from 400 to 700. Its height is fixed at 250.
    notice.m_rcWindow = {static_cast<int>(host.right * 0.4), host.top,
                         static_cast<int>(host.right * 0.7), host.top + 250};
    if (notice.DoModal() == IDOK) {
        m_bAgreed = TRUE;
        SetStatus(kUnsigned, true);
    } else {
        m_btnAction.EnableWindow(TRUE);
        m_road.Show(kReadAgreement);
    }
}

LRESULT CDlg_Ktqx::OnOrderAnswer(IKxJob& job, LPARAM tag) {
    if (m_road.Failed(job)) return 0;
    job.Rewind();
    switch (tag) {
        case kRightStateTag: {
            if (!job.NextRow()) break;
            const int state = ReadFieldInt(job, 1223, kStateSize);
            if (state == 1) {
                // For this id the server's message is shown before the status changes. An empty
                // message leaves the case at once, so the status stays and no further query is
                // sent.
                if (g_nQSID == kBroker36) {
                    const CString message = ReadField(job, 149, kTextSize);
                    if (message.IsEmpty()) break;
                    m_road.Show(message, kNote);
                }
                SetStatus(kSigned, false);
                SendSweepState();
            } else if (state == 0) {
                SetStatus(kUnsigned, true);
            }
            break;
        }
        case kPreCheckTag:
            // The opening order is sent after the user has confirmed the required pages; a refusal
            // ends the chain without a message.
            if (ShowAgreementPages()) SendRightOpening();
            break;
        case kRightOpenedTag:
            m_road.Show("您已经成功开通权限", kInfo);
            SetStatus(kOpen, false);
            break;
        case kPledgeOpenedTag: {
            const HolderAccount* holder = SelectedHolder(false);
            // With no holder selected the market is -1, which matches neither branch, so the
            // status stays and nothing is shown.
            const int market = holder ? holder->nMarket : -1;
            if (market == 0) {
                SetStatus(kOpen, false);
                m_road.Show("您的请求已提交，深圳市场权限已开通", kInfo);
            } else if (market == 1) {
                // A Shanghai request still awaits the exchange, so the right is shown as closed
                // and the action stays enabled.
                SetStatus(kClosed, true);
                m_road.Show("您的请求已提交，上海市场权限需要等待交易所审核", kInfo);
            }
            break;
        }
        case kCancelledTag:
            // The list is queried again when the answer reports state 1, so that it reflects the
            // cancellation; other states leave it as it is.
            if (job.NextRow() && ReadFieldInt(job, 1223, kStateSize) == 1) {
                m_road.Show(ReadField(job, 149, kTextSize), kNote);
                SendSweepAgreements();
            }
            break;
    }
    return 0;
}

// The three pages of the right opening; the second and third must be confirmed.
bool CDlg_Ktqx::ShowAgreementPages() {
    static const AgreementPage kPages[] = {
        {"产品资料概述", &SettingsBlock::BJHGCPZLURL, 2, false},
        {"风险揭示书", &SettingsBlock::BJHGFXJJSURL, 3, true},
        {"客户协议", &SettingsBlock::BJHGKHXYURL, 3, true},
    };
    const HWND main = m_services.m_pHost ? m_services.m_pHost->GetMainHwnd() : nullptr;
    for (const AgreementPage& page : kPages) {
        CDlgContractConfirm dialog(m_pAddin, main ? CWnd::FromHandle(main) : nullptr);
        dialog.m_strTitle = page.title;
        // The dot before page.address binds more tightly than the pointer-to-member operator, so
        // the page's field is picked first and then read from g_Settings.
        dialog.m_strUrl = g_Settings.*page.address;
        dialog.m_nMode = page.kind;
        // The box text is set just for the pages that must be confirmed.
        if (page.mustConfirm) dialog.m_strCheckText = "我已阅读并同意上述协议";
        dialog.m_rcWindow = {0, 0, ::GetSystemMetrics(SM_CXSCREEN),
                             ::GetSystemMetrics(SM_CYSCREEN)};
        // DoModal stands first in the condition, so the optional page is shown too and its result
        // then ignored. The first refusal of a required page returns at once, and the pages after
        // it are not shown.
        if (dialog.DoModal() != IDOK && page.mustConfirm) return false;
    }
    return true;
}

// The holder and market are read from the combo's text ("深A 0012345678").
void CDlg_Ktqx::SendRightOpening() {
    const CString line = SelectedText(m_cmbHolder);
    // The selection is read again here because pages have been shown since the button was pressed;
    // an empty one brings the prompt to choose a holder.
    if (line.IsEmpty()) {
        m_road.Show(kChooseHolder);
        return;
    }
    // In a double-byte Chinese code page the market name and the space take four bytes, so Mid(4)
    // turns "深A 0012345678" into "0012345678". A line containing "深A" sends market "0", any other
    // line "2".
    m_road.Send(CFeatureRequest(kOrder)
                    .Text(123, line.Mid(4))
                    .Text(125, line.Find("深A") >= 0 ? "0" : "2")
                    .Text(113, "7")
                    .Text(736, "k"),
                kRightOpenedTag);
}

void CDlg_Ktqx::FillAgreements() {
    CCachedAnswer cached(m_services.m_pHost, kCacheKey);
    // A missing cached answer ends quietly, without the message that there is nothing to cancel.
    if (!cached) return;
    CKxClientPtr client(m_services.m_pHost->GetClient());
    const CString account = GetFundAccount(client.Get(), FALSE);
    // Fill gets the account column together with the current client's fund account. A result below
    // 1 means no agreement was listed, and the user is told so.
    if (m_records.Fill(*cached, kAccountColumn, account) < 1) m_road.Show(kNothingToCancel);
}
