/*
 * Shows one agreement list at a time, fills the form from its rows and sends order 3306 for the
 * chosen security. The selected tab sets m_nListFunction, which gives both the query's function
 * and the cache key, so it has to be current before either is used. A list answer is cached, and
 * the security combo holds the row numbers of that cached copy; a choice in the list or the combo
 * seeks the row again and refills m_terms. OnOrder checks the form, asks the user and sends
 * through m_road, whose guard blocks a second order until the first is answered. A good order
 * answer clears the form and queries the list again.
 */
#include "features/quoted_repo_services/agreements/dlg_lcxy.h"

#include <iterator>

#include "core/feature_class.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"

namespace {

constexpr int kHolder = 3017, kSecurity = 12015, kName = 3208, kOperation = 12016, kAmount = 12007,
              kStart = 3213, kEnd = 3214, kTerm = 3046, kYield = 3219, kEarlyYield = 3210,
              kOrder = 2010, kTabs = 3215, kQuery = 3009;
constexpr UINT kListId = 100;
// The ids stand in the member order of AgreementTermItems, so swapping two of them would show one
// term in another's item.
constexpr AgreementTermItems kTermItems = {kName, kTerm, kYield, kEarlyYield, kAmount};

// Both list functions, 3308 and 3310, are sent under this one tag, so a single route takes either
// answer.
constexpr WPARAM kListTag = 0xFFFF;
constexpr WPARAM kOrderTag = 0xFFFD;

// A line's index becomes the operation code sent in field 113, so the order must match
// AgreementOrder::operation: the third entry, modify, goes out as "2".
constexpr const char* kOperations[] = {"签署", "注销", "修改"};  // item data 0, 1, 2

constexpr int kPieceSize = 100;
constexpr int kNameSize = 100;
constexpr int kCodeSize = 64;
constexpr int kOrderNumberSize = 64;
constexpr int kMessageSize = 4096;
constexpr int kTopDateYear = 2099;

// The order's fields in the order sent; the operation goes as its decimal text.
constexpr AgreementField kOrderFields[] = {
    {125, AgreementValue::kMarket},        {123, AgreementValue::kHolder},
    {140, AgreementValue::kCode},          {148, AgreementValue::kAmount},
    {126, AgreementValue::kStart},         {127, AgreementValue::kEnd},
    {113, AgreementValue::kOperationText},
};

constexpr const char* kConfirmCaption = "自动抓取协议确认";
constexpr UINT kConfirmFlags = 0x100021;
constexpr const char* kConfirmFormat =
    "操作类别: 自动抓取协议\r\n证券代码: %s\r\n证券名称: %s\r\n股东代码: %s\r\n操作类型: "
    "%s\r\n留存金额: %s\r\n开始日期: %s\r\n终止日期: %s\r\n";
constexpr const char* kFailedFormat = "您的请求申请失败，原因是: %s";
constexpr const char* kNumberedFormat = "您的请求已提交成功，委托编号:%s";
constexpr const char* kSubmitted = "您的请求已提交成功";

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kFailure = {0, 10000, MB_ICONWARNING};

// s_routes of this window holds tags instead of function numbers, so the road has to match answers
// by tag.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

// A good list answer is cached first, then the list's filters are reset before it is shown.
constexpr ListAnswerPolicy kListPolicy = {0, true, true, FALSE};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Lcxy)

IFeature* CDlg_Lcxy::CreateObject() {
    return new CDlg_Lcxy;
}

CDlg_Lcxy::CDlg_Lcxy() : m_road(*this, kTexts) {}

void CDlg_Lcxy::DoDataExchange(CDataExchange* pDX) {
    CCachedListDlg::DoDataExchange(pDX);
    IAddinPort* host = m_services.m_pHost;
    // DoDataExchange runs on every UpdateData call; the window handle test makes sure each button
    // is replaced just once.
    if (!m_btnOrder.m_hWnd) m_btnOrder.ReplaceDlgItem(host, m_hWnd, kOrder);
    if (!m_btnQuery.m_hWnd) m_btnQuery.ReplaceDlgItem(host, m_hWnd, kQuery);
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kSecurity, m_cbSecurity);
    DDX_Control(pDX, kOperation, m_cbOperation);
    DDX_Control(pDX, kStart, m_dtStart);
    DDX_Control(pDX, kEnd, m_dtEnd);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_AgreementTerms(pDX, kTermItems, m_terms);
}

const CFeatureRoad::Route<CDlg_Lcxy> CDlg_Lcxy::s_routes[2] = {
    {static_cast<int>(kListTag), &CDlg_Lcxy::OnListAnswer},
    {static_cast<int>(kOrderTag), &CDlg_Lcxy::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Lcxy, CCachedListDlg)
ON_MESSAGE(UM_JOBANSWER, &CDlg_Lcxy::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_Lcxy::OnListSelect)
ON_CBN_SELCHANGE(kSecurity, &CDlg_Lcxy::OnSecurityChange)
ON_BN_CLICKED(kOrder, &CDlg_Lcxy::OnOrder)
ON_BN_CLICKED(kQuery, &CDlg_Lcxy::OnQuery)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_Lcxy::OnTabChange)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlg_Lcxy::OnInitDialog() {
    CCachedListDlg::OnInitDialog();
    m_cbOperation.ResetContent();
    // The code is stored as item data, so OnOrder does not depend on the line's position in the
    // combo.
    for (int code = 0; code < static_cast<int>(std::size(kOperations)); ++code)
        m_cbOperation.SetItemData(m_cbOperation.AddString(kOperations[code]),
                                  static_cast<DWORD_PTR>(code));
    m_cbOperation.SetCurSel(0);
    // This selects the first tab, which agrees with the initial m_nListFunction, the signable
    // list.
    InsertAgreementTabs(m_tabs);
    LoadHolders();
    // The list window must exist before PrimeAgreementList, which passes its handle on.
    CreateList(kListId);
    PrimeAgreementList();
    m_dtStart.SetFormat("yyyy-MM-dd");
    m_dtEnd.SetFormat("yyyy-MM-dd");
    return TRUE;
}

void CDlg_Lcxy::LoadHolders() {
    LoadHolderCombo(m_services.m_pHost, m_holders, m_cbHolder,
                    ServiceHolderPolicy(ServiceHolderCombo::kEveryMarket, g_nQSID));
}

void CDlg_Lcxy::PrimeAgreementList() {
    PrimeList(m_list.m_hWnd, m_services.m_pHost, m_nListFunction, kListModeAnswer);
}

// Gives "lcxy_3308" or "lcxy_3310". Each tab has its own key, so a row number is looked up in the
// list it was taken from.
CString CDlg_Lcxy::ListKey() const {
    CString key;
    key.Format("lcxy_%d", m_nListFunction);
    return key;
}

// The list fills the client area from the tab's left edge, 5 pixels below it.
void CDlg_Lcxy::OnSize(UINT nType, int cx, int cy) {
    CCachedListDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being built, before the list and the tab exist.
    if (!m_bListCreated || !m_tabs.m_hWnd) return;
    const CRect tabs = CFormEditor(*this).Rect(kTabs);
    CRect client;
    GetClientRect(&client);
    const int top = tabs.bottom + 5;
    // With the tab's left edge at 10 and bottom at 40 in a client area of 600 by 400, the list is
    // placed at (10, 45), 590 wide and 355 high.
    m_list.MoveWindow(tabs.left, top, client.right - tabs.left, client.bottom - top);
}

void CDlg_Lcxy::ReloadSession() {
    PrimeAgreementList();
    LoadHolders();
}

void CDlg_Lcxy::OnQuery() {
    QueryList();
}

void CDlg_Lcxy::OnTabChange(NMHDR*, LRESULT* pResult) {
    UpdateData(TRUE);
    // The function has to change before QueryList, which sends it, and before the answer arrives,
    // since ListKey is built from it.
    m_nListFunction = AgreementListFunction(m_tabs);
    ClearForm();
    QueryList();
    *pResult = 0;
}

void CDlg_Lcxy::QueryList() {
    m_road.Send(CFeatureRequest(m_nListFunction), kListTag);
}

// Empties the terms, deselects the security and puts the end date at 2099-12-31. The start date,
// holder and operation stay as the user left them. SetCurSel sends no notification, so
// OnSecurityChange does not run from here.
void CDlg_Lcxy::ClearForm() {
    m_terms = {};
    m_dtEnd.SetTime(COleDateTime(kTopDateYear, 12, 31, 0, 0, 0));
    m_cbSecurity.SetCurSel(-1);
    UpdateData(FALSE);
    RepaintForm();
}

void CDlg_Lcxy::RepaintForm() {
    for (int id : {kName, kAmount, kTerm, kYield, kEarlyYield}) InvalidateDlgItem(this, id);
}

LRESULT CDlg_Lcxy::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

// Once ShowListAnswer accepts the answer, the combo is filled from the cached copy and not from
// the job, because later lookups seek their row numbers in that copy. No blank line is added, and
// no security is selected afterwards.
LRESULT CDlg_Lcxy::OnListAnswer(IKxJob& job, LPARAM) {
    if (!ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, ListKey(), kListPolicy)) return 0;
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    if (!cached) {
        m_road.Show(kCachedAnswerLost);
        return 0;
    }
    FillSecurityCombo(m_cbSecurity, *cached, false);
    return 0;
}

LRESULT CDlg_Lcxy::OnOrderAnswer(IKxJob& job, LPARAM) {
    IKxGUIUtility* gui = m_services.m_pGui;
    // A refused order returns here with the form untouched, so the user can correct it and send
    // again.
    if (job.GetErrorCode() != 0) {
        CString text;
        text.Format(kFailedFormat, job.GetErrorText());
        ShowBoxText(gui, nullptr, text, kFailure);
        return 0;
    }
    ShowBoxText(gui, nullptr,
                OrderAnswerText(job, kNumberedFormat, kSubmitted, kOrderNumberSize, kMessageSize),
                kPrompt);
    // The order may have changed the agreements, so the form is emptied and the list of the
    // current tab is fetched anew.
    ClearForm();
    QueryList();
    return 0;
}

// Finds the clicked row in the cache, selects the matching combo line and lets OnSecurityChange do
// the filling, so both ways of choosing a security end in the same code.
LRESULT CDlg_Lcxy::OnListSelect(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row == -1) return 0;
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    if (!cached) {
        m_road.Show(kCachedAnswerLost);
        return 0;
    }
    // Clearing before the seek means that a row missing from the cache leaves an empty form and
    // not the terms of the previous choice.
    ClearForm();
    if (!SeekRow(*cached, row)) return 0;
    // The line is found by its item data, the row number, and not assumed to have the same index.
    const int line = FindItemData(m_cbSecurity, static_cast<DWORD_PTR>(row));
    if (line != CB_ERR) m_cbSecurity.SetCurSel(line);
    UpdateData(FALSE);
    // Selecting a line from code raises no CBN_SELCHANGE, so the handler is called directly.
    OnSecurityChange();
    return 0;
}

// Reads the edits into m_terms first, because the UpdateData(FALSE) at the end writes every term
// back. If the row cannot be found, the form keeps what it showed.
void CDlg_Lcxy::OnSecurityChange() {
    UpdateData(TRUE);
    const int line = m_cbSecurity.GetCurSel();
    if (line == CB_ERR) return;
    const int row = static_cast<int>(m_cbSecurity.GetItemData(line));
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    if (!cached) {
        m_road.Show(kCachedAnswerLost);
        return;
    }
    if (SeekRow(*cached, row)) {
        const CString code = ReadField(*cached, 140, kCodeSize);
        // The default holder for this code supplies the market, and that market picks the line of
        // the holder combo. The user can still choose another holder, which OnOrder then reads.
        GetDefaultHolder(m_services.m_pHost, m_current, code, -1);
        SelectHolderOfMarket(m_cbHolder, m_holders.records, m_holders.count, m_current.nMarket);
        const CString name = ReadField(*cached, 141, kNameSize);
        m_terms = ReadTermPieces(*cached, kPieceSize);
        // Field 141 takes precedence for the name; the fifth piece of field 1227 stays when 141 is
        // empty.
        if (!name.IsEmpty()) m_terms.name = name;
        // An agreement not yet signed gets the far end date and leaves the start date alone; a
        // signed one shows the dates of its own row.
        if (m_nListFunction == kSignableAgreementList)
            m_dtEnd.SetTime(COleDateTime(kTopDateYear, 12, 31, 0, 0, 0));
        else
            ShowRowDates(*cached, m_dtStart, m_dtEnd, RowDateReading::kDigits);
    }
    UpdateData(FALSE);
    RepaintForm();
}

void CDlg_Lcxy::Refuse(const char* text, int focusId) {
    ShowBoxText(m_services.m_pGui, nullptr, text, kPrompt);
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

// Checks holder, security, operation and amount in that order; the first one missing is reported
// and gets the focus. Nothing is sent until the user has confirmed the summary.
void CDlg_Lcxy::OnOrder() {
    if (m_road.OrderPending()) return;
    UpdateData(TRUE);
    // m_current still holds the default holder from OnSecurityChange, so it is cleared and then
    // set to the holder chosen in the combo.
    m_current = {};
    const HolderAccount* holder = ChosenHolder(m_cbHolder, m_holders.records, m_holders.count);
    if (!holder) return Refuse("请选择“股东代码”", kHolder);
    m_current = *holder;
    const CString code = SelectedText(m_cbSecurity);
    if (code.IsEmpty()) return Refuse("请选择“证券代码”", kSecurity);
    const int operationLine = m_cbOperation.GetCurSel();
    if (operationLine == CB_ERR) return Refuse("请选择“操作类型”", kOperation);
    if (m_terms.retainedAmount.IsEmpty()) return Refuse("请输入“留存金额”", kAmount);

    // The fund account, command and context stay empty, since kOrderFields of this window does not
    // send them.
    AgreementOrder order;
    order.market = m_current.nMarket;
    order.holder = m_current.szCode;
    order.code = code;
    order.amount = m_terms.retainedAmount;
    order.start = PickerDay(m_dtStart);
    order.end = PickerDay(m_dtEnd);
    order.operation = static_cast<int>(m_cbOperation.GetItemData(operationLine));
    CString operationText;
    m_cbOperation.GetLBText(operationLine, operationText);
    CString question;
    question.Format(kConfirmFormat, static_cast<const char*>(code),
                    static_cast<const char*>(m_terms.name), static_cast<const char*>(order.holder),
                    static_cast<const char*>(operationText), static_cast<const char*>(order.amount),
                    static_cast<const char*>(order.start), static_cast<const char*>(order.end));
    IKxGUIUtility* gui = m_services.m_pGui;
    // A missing GUI service counts as a refusal, so no order leaves without an explicit yes.
    if (!gui ||
        gui->ConfirmBox(question, kConfirmCaption, kConfirmFlags, m_hWnd, 1, nullptr) != 1) {
        if (CWnd* item = GetDlgItem(kSecurity)) item->SetFocus();
        return;
    }
    // SendOrder, unlike the Send used for queries, goes with the guard that OrderPending tests at
    // the top of this method.
    m_road.SendOrder(MakeAgreementOrder(order, kOrderFields), kOrderTag);
}
