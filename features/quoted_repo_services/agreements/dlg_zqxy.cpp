/*
 * Fills a form from the signable or the signed agreements and sends order 3306 to sign, cancel or
 * modify one. The selected tab decides the list function, the operations on offer and which parts
 * of a row reach the form. List answers are cached under their function number, and later choices
 * read their rows back from that cache. Function 3306 serves two purposes told apart by tag: each
 * activation fetches the risk text into m_strRiskText, and OnConfirm sends the order. Signing
 * passes the appropriateness check, the confirmation and the risk disclosure in turn; cancelling
 * and modifying need the confirmation alone.
 */
#include "features/quoted_repo_services/agreements/dlg_zqxy.h"

#include <algorithm>
#include <cstring>

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/field_parts.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "ui/appropriateness_check.h"
#include "ui/dlg_agreement_text.h"
#include "ui/dlg_contract_confirm.h"
#include "ui/host_main_window.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kSecurity = 12015, kOperation = 12016, kAmount = 3214, kSpin = 3218, kStart = 3114,
              kEnd = 3115, kReset = 3203, kConfirm = 3070, kName = 12028, kTerm = 12029,
              kYield = 12030, kEarlyYield = 12039, kTabs = 3098;
constexpr UINT kListId = 100;
constexpr AgreementTermItems kTermItems = {kName, kTerm, kYield, kEarlyYield, kAmount};
// The focus moves along these on Tab, Down and Enter.
// A step ends the key: handled again, Tab would skip a field and Down would change the one
// left.
constexpr FocusStep kKeySteps[] = {
    {kSecurity, kOperation}, {kOperation, kAmount}, {kAmount, kStart}, {kStart, kEnd}};
// Enter on the end date, the last stop of the chain, runs OnConfirm instead of moving the focus.
constexpr int kOrderOnEnter[] = {kEnd};
constexpr FocusChain kKeyChain{kKeySteps, kOrderOnEnter, true};

// The risk text and the orders both come back as function 3306 and reach the same handler, so this
// tag must differ from kOperationTag.
constexpr WPARAM kRiskTextTag = 1;
constexpr WPARAM kOperationTag = kAgreementOrderFunction;
// Sent in field 113, where an order carries 0, 1 or 2; it asks for the risk text.
constexpr int kRiskTextOperation = 4;

constexpr int kTabWidthExtra = 33;
constexpr int kPieceSize = 32;
constexpr int kNameSize = 64;
constexpr int kCodeSize = 64;
constexpr int kOrderNumberSize = 32;
constexpr int kRiskTextSize = 10240;
constexpr LONG kSpinStep = 100;
// A multiple of kSpinStep, so stepping up in hundreds can land exactly on the limit, and small
// enough for a 32-bit LONG.
constexpr LONG kMaxAmount = 999999900;

constexpr UINT kSubmitted = 30296;     // "您的申请提交成功，委托编号是：%s"
constexpr UINT kNoAmount = 30297;      // "请输入留存金额"
constexpr UINT kNoSecurity = 30298;    // "请选择证券代码"
constexpr UINT kNoOperation = 30299;   // "请选择操作类型"
constexpr UINT kConfirmation = 30300;  // "证券代码:%s\r\n...您确定吗"
constexpr UINT kRiskTitle = 30301;     // "风险揭示书"
constexpr UINT kRiskAgreement = 30302;
constexpr UINT kSign = 30303;  // "签署"
constexpr UINT kCancel = 30304;
constexpr UINT kModify = 30305;
constexpr UINT kEndBeforeStart = 30492;  // "到期日期不得小于开始日期"

constexpr int kSignLine = 1;    // on the signable tab
constexpr int kModifyLine = 2;  // on the signed tab

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kConfirmBox = {0, 10021, MB_OKCANCEL | MB_ICONINFORMATION};

constexpr int kDisclosurePageMode = 3;
constexpr int kDisclosureTextMode = 5;

constexpr const char* kChannel = "PC.HMT_ZDZQXY";
constexpr const char* kCheckCommand = "SDX.CHECK_RISK_PRODUCTCODE,";
constexpr const char* kOrderCommand = "SDX.ORDER";

// The list is shown in mode 18 and cached after it is handed over.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, false, FALSE};

// The operation's fields in the order sent; the operation goes as a number.
constexpr AgreementField kOrderFields[] = {
    {121, AgreementValue::kFundAccount}, {140, AgreementValue::kCode},
    {1217, AgreementValue::kCommand},    {1284, AgreementValue::kContext},
    {125, AgreementValue::kMarket},      {123, AgreementValue::kHolder},
    {126, AgreementValue::kStart},       {127, AgreementValue::kEnd},
    {113, AgreementValue::kOperation},   {148, AgreementValue::kAmount},
};

// Gives "3308" or "3310", so the lists of the two tabs are cached side by side.
CString ListKey(int function) {
    CString key;
    key.Format("%d", function);
    return key;
}

// The page address of a risk text beginning with "@": what follows its second "@", or its first
// when there is no second.
CString DisclosureAddress(const CString& riskText) {
    // For "@a@b" the search from index 1 finds the second "@" at 2 and the result is "b". For "@b"
    // it finds none, and Mid(1) gives "b" as well.
    const int second = riskText.Find('@', 1);
    return riskText.Mid(second >= 0 ? second + 1 : 1);
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Zqxy)

IFeature* CDlg_Zqxy::CreateObject() {
    return new CDlg_Zqxy;
}

CDlg_Zqxy::CDlg_Zqxy() : m_road(*this, kDefaultRoadTexts) {}

void CDlg_Zqxy::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    IAddinPort* host = m_services.m_pHost;
    // Every UpdateData call comes through here, so a button that already has a window must not be
    // replaced again.
    if (!m_btnReset.m_hWnd) m_btnReset.ReplaceDlgItem(host, m_hWnd, kReset);
    if (!m_btnConfirm.m_hWnd) m_btnConfirm.ReplaceDlgItem(host, m_hWnd, kConfirm);
    DDX_Control(pDX, kSecurity, m_cbSecurity);
    DDX_Control(pDX, kOperation, m_cbOperation);
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Control(pDX, kStart, m_dtStart);
    DDX_Control(pDX, kEnd, m_dtEnd);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_AgreementTerms(pDX, kTermItems, m_terms);
}

// Both list functions share one handler, which takes the function number from the answer itself.
const CFeatureRoad::Route<CDlg_Zqxy> CDlg_Zqxy::s_routes[3] = {
    {kSignableAgreementList, &CDlg_Zqxy::OnListAnswer},
    {kSignedAgreementList, &CDlg_Zqxy::OnListAnswer},
    {kAgreementOrderFunction, &CDlg_Zqxy::OnOperationAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Zqxy, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_Zqxy::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_Zqxy::OnFeatureInit)
ON_MESSAGE(UM_JOBANSWER, &CDlg_Zqxy::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_Zqxy::OnListSelect)
ON_CBN_SELCHANGE(kSecurity, &CDlg_Zqxy::OnSecurityChange)
ON_BN_CLICKED(kReset, &CDlg_Zqxy::OnReset)
ON_BN_CLICKED(kConfirm, &CDlg_Zqxy::OnConfirm)
ON_EN_CHANGE(kAmount, &CDlg_Zqxy::OnAmountChange)
ON_NOTIFY(UDN_DELTAPOS, kSpin, &CDlg_Zqxy::OnAmountSpin)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_Zqxy::OnTabChange)
ON_WM_SIZE()
END_MESSAGE_MAP()

// The tab is as wide as its two titles side by side.
BOOL CDlg_Zqxy::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    // The tabs and the list are only set up here; the queries are sent by OnFeatureInit.
    InsertAgreementTabs(m_tabs);
    CFormEditor form(*this);
    const CRect tabs = form.Rect(kTabs);
    // Titles of 98 pixels each give 33 + 98 + 98 = 229. Only the width changes; position and
    // height are kept.
    int width = kTabWidthExtra;
    for (UINT title : kAgreementTabTitles)
        width += form.TextWidth(kTabs, GetResString(nullptr, title));
    form.Place(kTabs, tabs.left, tabs.top, width, tabs.Height());
    m_dtStart.SetFormat("yyyy-MM-dd");
    m_dtEnd.SetFormat("yyyy-MM-dd");
    return TRUE;
}

// The list fills the client area from the tab's left edge and bottom edge.
void CDlg_Zqxy::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated || !m_tabs.m_hWnd) return;
    const CRect tabs = CFormEditor(*this).Rect(kTabs);
    CRect client;
    GetClientRect(&client);
    m_list.MoveWindow(tabs.left, tabs.bottom, client.right - tabs.left,
                      client.bottom - tabs.bottom);
}

// Every activation and refresh start over on the first tab and fetch the risk text again.
LRESULT CDlg_Zqxy::OnFeatureInit(WPARAM, LPARAM) {
    // The form is emptied first. SetCurSel on the tab sends no TCN_SELCHANGE, so SetUpTab has to
    // be called explicitly to rebuild the operations and query the first list.
    OnReset();
    m_tabs.SetCurSel(0);
    SetUpTab();
    QueryRiskText();
    return 0;
}

void CDlg_Zqxy::OnTabChange(NMHDR*, LRESULT* pResult) {
    SetUpTab();
    *pResult = 0;
}

// Rebuilds the operation combo for the selected tab and requests that tab's list. The form is not
// cleared here; that happens when the answer arrives and OnListAnswer selects the blank security.
void CDlg_Zqxy::SetUpTab() {
    UpdateData(TRUE);
    m_cbOperation.ResetContent();
    m_cbOperation.AddString("");
    if (OnSignableTab()) {
        m_cbOperation.AddString(GetResString(nullptr, kSign));
    } else {
        m_cbOperation.AddString(GetResString(nullptr, kCancel));
        m_cbOperation.AddString(GetResString(nullptr, kModify));
    }
    SelectTabsOperation();
    // The list lays its columns out from the job that then goes out.
    SendOptions options;
    options.pendingList = m_list.m_hWnd;
    options.pendingMode = kListModeAnswer;
    const int function = AgreementListFunction(m_tabs);
    // The function number doubles as the tag.
    m_road.Send(CFeatureRequest(function), static_cast<WPARAM>(function), options);
}

void CDlg_Zqxy::SelectTabsOperation() {
    m_cbOperation.SetCurSel(OnSignableTab() ? kSignLine : kModifyLine);
}

// Carries no agreement, just the operation number. The answer is kept for ConfirmRiskDisclosure,
// so this has to be requested before the user signs.
void CDlg_Zqxy::QueryRiskText() {
    m_road.Send(CFeatureRequest(kAgreementOrderFunction).Int(113, kRiskTextOperation),
                kRiskTextTag);
}

LRESULT CDlg_Zqxy::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

LRESULT CDlg_Zqxy::OnListAnswer(IKxJob& job, LPARAM) {
    // The low 16 bits hold the function number: 0x10CEC would give 0x0CEC, which is 3308. Taking
    // the key from the answer and not from the tab files each list under its own function, even if
    // the tab has changed in the meantime.
    const int function = job.GetFunction() & 0xffff;
    if (!ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, ListKey(function), kListPolicy))
        return 0;
    // The blank line puts row r on line r + 1, which OnListSelect counts on. FillSecurityCombo
    // rewinds the job itself, so its position after ShowListAnswer does not matter.
    FillSecurityCombo(m_cbSecurity, job, true);
    m_cbSecurity.SetCurSel(0);
    // Selecting a line from code sends no notification; this direct call on the blank line empties
    // the terms and the operation.
    OnSecurityChange();
    return 0;
}

LRESULT CDlg_Zqxy::OnOperationAnswer(IKxJob& job, LPARAM tag) {
    // This covers both uses of 3306; after a failure the earlier risk text and the form remain as
    // they were.
    if (m_road.Failed(job)) return 0;
    job.Rewind();
    job.NextRow();
    // The risk text is stored silently. Any other tag means an order, whose number is shown before
    // the form is reset.
    if (tag == static_cast<LPARAM>(kRiskTextTag)) {
        m_strRiskText = ReadField(job, 149, kRiskTextSize);
        return 0;
    }
    CString text;
    text.Format(GetResString(nullptr, kSubmitted),
                static_cast<const char*>(ReadField(job, 146, kOrderNumberSize)));
    m_road.Show(text, kPrompt);
    OnReset();
    return 0;
}

LRESULT CDlg_Zqxy::OnListSelect(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    SelectTabsOperation();
    CCachedAnswer cached(m_services.m_pHost, ListKey(AgreementListFunction(m_tabs)));
    if (!cached || !SeekRow(*cached, row)) return 0;
    m_cbSecurity.SetCurSel(row + 1);
    // The form is filled from the row already found. Going through OnSecurityChange would search
    // by code and stop at the first match, which could be a different agreement on the same
    // security.
    FillFromRow(*cached);
    return 0;
}

void CDlg_Zqxy::OnSecurityChange() {
    UpdateData(TRUE);
    const CString code = SelectedText(m_cbSecurity);
    // The blank line empties the terms and the operation but leaves both dates as they are.
    if (code.IsEmpty()) {
        m_terms = {};
        m_cbOperation.SetCurSel(0);
        UpdateData(FALSE);
        return;
    }
    SelectTabsOperation();
    CCachedAnswer cached(m_services.m_pHost, ListKey(AgreementListFunction(m_tabs)));
    if (!cached) return;
    cached->Rewind();
    // The search goes by code, so when several rows share one, the first supplies the terms.
    while (cached->NextRow())
        if (ReadField(*cached, 140, kCodeSize) == code) {
            FillFromRow(*cached);
            return;
        }
}

// A signable agreement leaves the amount to the user; a signed one brings its own and its dates.
void CDlg_Zqxy::FillFromRow(IKxJob& row) {
    // The row must already be positioned by the caller. All five pieces are read, but the amount
    // and the name among them are used for signed agreements only; a signable one takes its name
    // from field 141 and keeps the dates in the pickers.
    const AgreementTerms pieces = ReadTermPieces(row, kPieceSize);
    m_terms.term = pieces.term;
    m_terms.yieldAtMaturity = pieces.yieldAtMaturity;
    m_terms.earlyYield = pieces.earlyYield;
    if (OnSignableTab()) {
        m_terms.retainedAmount.Empty();
        m_terms.name = ReadField(row, 141, kNameSize);
    } else {
        m_terms.retainedAmount = pieces.retainedAmount;
        m_terms.name = pieces.name;
        ShowRowDates(row, m_dtStart, m_dtEnd, RowDateReading::kNumber);
    }
    UpdateData(FALSE);
}

// Works by selecting the blank security, which makes OnSecurityChange empty the terms. The dates,
// the cached lists and the risk text survive a reset.
void CDlg_Zqxy::OnReset() {
    m_cbSecurity.SetCurSel(0);
    OnSecurityChange();
    m_cbOperation.SetCurSel(0);
}

void CDlg_Zqxy::OnAmountChange() {
    FilterEditInput(this, &m_editAmount, kInputDecimal, 2);
}

// A step moves the whole amount by 100, its decimals dropped.
void CDlg_Zqxy::OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    UpdateData(TRUE);
    // From "1250.50", an iDelta of -1 gives 1250 + 100 = 1350 and an iDelta of 1 gives 1150. An
    // empty amount counts as 0. The sum is made in long long, so a very long typed number is
    // clamped before it is narrowed to LONG.
    const long long moved =
        std::strtoll(m_terms.retainedAmount, nullptr, 10) - kSpinStep * change->iDelta;
    CString amount;
    amount.Format("%ld", static_cast<LONG>(std::clamp<long long>(moved, 0, kMaxAmount)));
    // The edit is written directly, and OnConfirm picks the new amount up through its own
    // UpdateData(TRUE).
    m_editAmount.SetWindowText(amount);
    m_editAmount.SetFocus();
    *pResult = 0;
}

BOOL CDlg_Zqxy::PreTranslateMessage(MSG* pMsg) {
    // Returning TRUE ends the key here, so the dialog does not handle it a second time.
    if (StepFocusOrOrder(*this, *pMsg, kKeyChain, [this] { OnConfirm(); })) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlg_Zqxy::Refuse(UINT text, int focusId) {
    m_road.Show(GetResString(nullptr, text), kPrompt);
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

// Validates the form, takes a signature through its checks, asks for confirmation and sends the
// order. Each early return leaves the form as it is, so the user can go on from there.
void CDlg_Zqxy::OnConfirm() {
    UpdateData(TRUE);
    const CString code = SelectedText(m_cbSecurity);
    const CString operation = SelectedText(m_cbOperation);
    if (m_terms.retainedAmount.IsEmpty()) return Refuse(kNoAmount, kAmount);
    if (code.IsEmpty()) return Refuse(kNoSecurity, kSecurity);
    if (operation.IsEmpty()) return Refuse(kNoOperation, kOperation);
    AgreementOrder order;
    // The strcmp on these texts orders days correctly as long as they have a fixed width with the
    // year first: "20240131" sorts before "20240201". Equal days pass.
    order.start = PickerDay(m_dtStart);
    order.end = PickerDay(m_dtEnd);
    // Days are compared as the order sends them, whatever time of day the pickers hold.
    if (std::strcmp(order.start, order.end) > 0) return Refuse(kEndBeforeStart, kEnd);
    order.code = code;
    order.amount = m_terms.retainedAmount;

    IAddinPort* host = m_services.m_pHost;
    // The combo was filled from the same resource string, so comparing texts identifies signing
    // whatever its wording.
    if (operation == GetResString(nullptr, kSign)) {
        // The check needs the market and holder code, so the default holder is looked up before
        // it.
        GetDefaultHolder(host, m_current, code, -1);
        CString checked;
        checked.Format("%s,%s,%s,%s,%s", static_cast<const char*>(order.start),
                       static_cast<const char*>(order.end), static_cast<const char*>(order.amount),
                       static_cast<const char*>(code), static_cast<const char*>(m_terms.name));
        // The check fills order.context, which goes out in field 1284. Cancelling and modifying
        // skip it, so their context is empty.
        const int result = CheckAppropriateness(
            m_services.m_pGui, m_pAddin, host, m_hWnd, code, "", "", m_current.nMarket,
            m_current.szCode, kCheckCommand, kChannel, g_nQSID, order.context, checked);
        if (AppropriatenessStops(result)) return;
    }
    CString question;
    question.Format(GetResString(nullptr, kConfirmation), static_cast<const char*>(code),
                    static_cast<const char*>(m_terms.name), static_cast<const char*>(operation),
                    static_cast<const char*>(order.amount), static_cast<const char*>(order.start),
                    static_cast<const char*>(order.end));
    if (m_road.Show(question, kConfirmBox) != IDOK) return;
    // The disclosure comes after the confirmation, and declining it drops the order.
    if (OnSignableTab() && !ConfirmRiskDisclosure()) return;

    {
        // The inner scope ends the client pointer's life before the holder lookup and the sending.
        // Without a host the pointer is built from null.
        CKxClientPtr client(host ? host->GetClient() : nullptr);
        order.fundAccount = GetFundAccount(client.Get(), TRUE);
    }
    // This lookup is needed for cancel and modify, which did not go through the signing branch
    // above.
    GetDefaultHolder(host, m_current, code, -1);
    order.command = kOrderCommand;
    order.market = m_current.nMarket;
    order.holder = m_current.szCode;
    // On the signable tab the sign line is 1 but its code is 0, so it is set outright; on the
    // signed tab the line number is the code.
    order.operation = OnSignableTab() ? 0 : m_cbOperation.GetCurSel();
    // The tag differs from kRiskTextTag, so OnOperationAnswer treats the answer as an order's
    // result.
    m_road.Send(MakeAgreementOrder(order, kOrderFields), kOperationTag);
}

// A risk text beginning with "@" names the disclosure's page; any other is the disclosure.
bool CDlg_Zqxy::ConfirmRiskDisclosure() {
    // The dialogs are modal to the host's main window and are given its client rectangle. Without
    // that window the answer is false, so nothing is signed undisclosed.
    const CHostMainWindow parent(m_services.m_pHost);
    if (!parent.Get()) return false;
    const RECT rect = parent.ClientOnScreen();
    const CString title = GetResString(nullptr, kRiskTitle);
    // For "@a@b" the page dialog opens "b". Either dialog has to end with IDOK for the order to go
    // on; closing it any other way counts as a refusal.
    if (m_strRiskText.Left(1) == "@") {
        CDlgContractConfirm page(m_pAddin, parent.Get());
        page.m_strUrl = DisclosureAddress(m_strRiskText);
        page.m_rcWindow = rect;
        page.m_strTitle = title;
        page.m_nMode = kDisclosurePageMode;
        page.m_strCheckText = GetResString(nullptr, kRiskAgreement);
        page.m_bCenter = TRUE;
        return page.DoModal() == IDOK;
    }
    CDlgAgreementText disclosure(parent.Get());
    disclosure.m_strText = m_strRiskText;
    disclosure.m_nMode = kDisclosureTextMode;
    disclosure.m_strTitle = title;
    disclosure.m_rcWindow = rect;
    return disclosure.DoModal() == IDOK;
}
