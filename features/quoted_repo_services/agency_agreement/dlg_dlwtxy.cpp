/*
 * Runs one dialog in two forms, chosen in OnInitDialog by the feature code: placing agreement
 * orders, or reserving an amount up to a date. The forms share the amount box, the holder combo
 * and the confirm button, and OnConfirm branches on the mode. Requests leave through m_road tagged
 * with their function number, and OnJobAnswer routes each answer by the table of routes. A good
 * list answer is cached on the host first; the report list is filled from that cache, and a row
 * chosen in the agreement list is looked up there.
 */
#include "features/quoted_repo_services/agency_agreement/dlg_dlwtxy.h"

#include <cstdlib>

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_code.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "ui/dialog_items.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kAmount = 3042, kDate = 3360, kReportList = 3358, kHolder = 3303, kOperation = 3304,
              kFundAccount = 1161, kSecurityCode = 1153, kNotice = 3361, kConfirm = 3306,
              kHolderLabel = 3024, kFundAccountLabel = 3212, kCodeLabel = 3020,
              kOperationLabel = 3363, kAmountLabel = 3362;
constexpr UINT kListId = 100;
constexpr UINT kFirstColumnTitle = 30547;
constexpr int kColumns = 9;
constexpr int kAmountColumn = 4;
constexpr int kEndDateColumn = 6;

constexpr int kAgreementOrderFunction = 2002;
constexpr int kReserveSettingFunction = 170;
constexpr const char* kReserveCode = "YLJESZ";
constexpr const char* kAgreementCacheKey = "DLWT";
constexpr int kCancelOperation = 2;  // "注销", the combo's third line

// The operations of the agreement order, with field 234's value.
struct Operation {
    const char* text;
    int code;
};
// The combo lines must keep this order, because kCancelOperation is an index into it. The code
// travels as item data, so choosing the second line sends 13.
constexpr Operation kOperations[] = {{"登记", 12}, {"修改", 13}, {"注销", 14}};

// A whole day in seconds of the local time: the setting is taken strictly inside 09:00-15:00.
constexpr int kSettingOpens = 9 * 3600;
constexpr int kSettingCloses = 15 * 3600;
constexpr UINT kReserveQuestionFlags = 0x1100027;
constexpr COLORREF kNoticeColor = 0x0000FF;
constexpr int kNoticeRaise = 30;

constexpr BoxText kJobLost = {9998, 9999, MB_ICONSTOP};
constexpr BoxText kInfo = {0, 9999, MB_ICONINFORMATION};
constexpr BoxText kNote = {0, 10000, 0};
constexpr BoxText kChooseCode = {0, 10000, MB_ICONQUESTION, "请双击列表填入证券代码!"};
constexpr BoxText kChooseHolder = {0, 10000, MB_ICONINFORMATION, "请选择“股东代码”"};
constexpr BoxText kOutsideHours = {0, 10000, 0, "请在9:00-15:00进行预留金额设置"};
constexpr BoxText kNoAmount = {0, 10000, 0, "请输入预留金额"};
constexpr BoxText kBadDate = {10033, 10000, 0};
constexpr BoxText kSettingCancelled = {0, 10000, 0, "额度设置已取消"};
constexpr BoxText kSettingDone = {0, 10000, 0,
                                  "您的预留设置修改成功。交易日15:00前设置，当日生效。"};

// Copies the default texts and replaces just the one for a missing answer job.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {9997, 9999, MB_ICONSTOP};
    return texts;
}();

// Packs a date so that comparing integers compares days: 5 March 2024 becomes 20240305, which is
// below 20240401.
int DateNumber(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

// Zero padding keeps the text at eight characters for four-digit years, as in 20240305, the layout
// OnReserveListDblClk takes apart.
CString DateText(const COleDateTime& date) {
    CString text;
    text.Format("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlgDLWTXY)

IFeature* CDlgDLWTXY::CreateObject() {
    return new CDlgDLWTXY;
}

CDlgDLWTXY::CDlgDLWTXY() : m_dateReserve(COleDateTime::GetCurrentTime()), m_road(*this, kTexts) {}

void CDlgDLWTXY::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Control(pDX, kDate, m_dtReserve);
    DDX_Control(pDX, kReportList, m_reportList);
    DDX_Control(pDX, kHolder, m_cmbHolder);
    DDX_Control(pDX, kOperation, m_cmbOperation);
    DDX_Text(pDX, kFundAccount, m_strFundAccount);
    DDX_Text(pDX, kSecurityCode, m_strSecurityCode);
    // The amount goes last: its change filter reads every control back into the members.
    DDX_DateTimeCtrl(pDX, kDate, m_dateReserve);
    DDX_Text(pDX, kAmount, m_strAmount);
    // This exchange runs again on every UpdateData, so the window test makes sure the notice label
    // is replaced once.
    if (!m_lblNotice.m_hWnd) m_lblNotice.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kNotice);
}

// Matching by function number works because every Send in this dialog uses the function number as
// its tag; a new request needs a row here, and the array size raised.
const CFeatureRoad::Route<CDlgDLWTXY> CDlgDLWTXY::s_routes[4] = {
    {kAgreementListFunction, &CDlgDLWTXY::OnAgreementListAnswer},
    {kReserveListFunction, &CDlgDLWTXY::OnReserveListAnswer},
    {kAgreementOrderFunction, &CDlgDLWTXY::OnAgreementOrderAnswer},
    {kReserveSettingFunction, &CDlgDLWTXY::OnReserveSettingAnswer},
};

BEGIN_MESSAGE_MAP(CDlgDLWTXY, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlgDLWTXY::OnActivate)
ON_MESSAGE(UM_JOBANSWER, &CDlgDLWTXY::OnJobAnswer)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlgDLWTXY::OnRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlgDLWTXY::OnClientChanged)
ON_MESSAGE(UM_LISTSELECT, &CDlgDLWTXY::OnListRowChosen)
ON_BN_CLICKED(kConfirm, &CDlgDLWTXY::OnConfirm)
ON_CBN_SELCHANGE(kOperation, &CDlgDLWTXY::OnOperationChanged)
ON_EN_CHANGE(kAmount, &CDlgDLWTXY::OnAmountChange)
ON_NOTIFY(NM_DBLCLK, kReportList, &CDlgDLWTXY::OnReserveListDblClk)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlgDLWTXY::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_strFeatureCode = FeatureCodeOf(m_pEntry);
    const bool reserveMode = m_strFeatureCode.CompareNoCase(kReserveCode) == 0;
    if (reserveMode) LayoutReserveMode();
    LoadHolderCombo(m_services.m_pHost, m_holders, m_cmbHolder,
                    ServiceHolderPolicy(ServiceHolderCombo::kAgencyAgreement, g_nQSID));
    m_nListFunction = kAgreementListFunction;
    // The reserve form creates no agreement list and leaves the operation combo unfilled, so
    // set-up ends early with its own first query.
    if (reserveMode) {
        m_bListCreated = 0;
        m_nListFunction = kReserveListFunction;
        QueryReserveList();
        return TRUE;
    }
    // A placeholder size; OnSize gives the list its real place once both list flags are set.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    PrimeList(m_list.m_hWnd, m_services.m_pHost, kAgreementListFunction, kListModeAnswer);
    m_bAgreementList = 1;
    m_cmbOperation.ResetContent();
    // AddString returns the line it used, so the code lands on the right line.
    for (const Operation& operation : kOperations)
        m_cmbOperation.SetItemData(m_cmbOperation.AddString(operation.text), operation.code);
    m_cmbOperation.SetCurSel(0);
    return TRUE;
}

// The amount, date and button rows close up under the holder row; the agreement's rows go.
void CDlgDLWTXY::LayoutReserveMode() {
    m_dtReserve.SetFormat("yyyy-MM-dd");
    m_reportList.DisableExport(TRUE);
    for (int id : {kFundAccountLabel, kFundAccount, kSecurityCode, kOperationLabel, kOperation})
        ShowItem(this, id, false);
    SetDlgItemText(kCodeLabel, "预留至:");
    ShowItem(this, kDate, true);
    const RECT holderRow = ItemRect(this, kHolderLabel);
    // The distance between two template rows, measured from items this method doesn't move. With
    // the holder label at 20 and the fund account label at 44 the pitch is 24, and the three rows
    // land at 44, 68 and 92.
    const int pitch = ItemRect(this, kFundAccountLabel).top - holderRow.top;
    struct Row {
        int lead;  // the item whose top the row is placed by
        int items[2];
    };
    const Row rows[] = {{kAmountLabel, {kAmountLabel, kAmount}},
                        {kCodeLabel, {kCodeLabel, kDate}},
                        {kConfirm, {kConfirm, 0}}};
    int top = holderRow.top;
    for (const Row& row : rows) {
        top += pitch;
        // The whole row moves by its lead item's shift, which keeps small offsets inside the row.
        // A label at 116 bound for 44 shifts by -72, so an edit box at 113 goes to 41.
        const int shift = top - ItemRect(this, row.lead).top;
        for (int id : row.items) {
            // The button row has a single item; 0 pads its second place.
            if (!id) continue;
            const RECT r = ItemRect(this, id);
            MoveItem(this, id, r.left, r.top + shift, WidthOf(r), HeightOf(r));
        }
    }
    const RECT notice = ItemRect(this, kNotice);
    MoveItem(this, kNotice, notice.left, notice.top - kNoticeRaise, WidthOf(notice),
             HeightOf(notice));
    ShowItem(this, kNotice, true);
    if (m_lblNotice.GetTyped()) m_lblNotice.GetTyped()->SetTextColor(kNoticeColor);
    ShowItem(this, kReportList, true);
    m_records.SetUp(*this, kFirstColumnTitle, kColumns);
}

void CDlgDLWTXY::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    const bool agreementList = m_bAgreementList && m_bListCreated;
    // Size messages can arrive before the controls exist, so nothing is moved until the list of
    // the current mode is there.
    if (!agreementList && !(IsReserveMode() && m_reportList.m_hWnd)) return;
    const RECT combo = ItemRect(this, kHolder);
    CRect client;
    GetClientRect(&client);
    // The list fills the space right of the holder combo with a margin of 3. With the combo's
    // right edge at 200 and top at 10 in a 600 by 400 client area, it starts at 203 and measures
    // 394 by 387.
    const int left = combo.right + 3;
    const CRect area(left, combo.top, client.right - 3, client.bottom - 3);
    if (agreementList)
        m_list.MoveWindow(area.left, area.top, area.Width(), area.Height());
    else
        m_reportList.MoveWindow(area.left, area.top, area.Width(), area.Height());
}

LRESULT CDlgDLWTXY::OnActivate(WPARAM, LPARAM) {
    ResetForm();
    QueryList();
    ShowFundAccount();
    return 0;
}

LRESULT CDlgDLWTXY::OnRefresh(WPARAM, LPARAM) {
    // Starts as TRUE so that a refresh without a client change still reloads the reserve form.
    // After a client change, a failed account read holds that reload back; the agreement form
    // reloads on a client change alone.
    BOOL accountRead = TRUE;
    if (m_bClientChanged) {
        m_bClientChanged = 0;
        ResetForm();
        QueryList();
        accountRead = ShowFundAccount();
    }
    if (IsReserveMode() && accountRead) OnActivate(0, 0);
    return 0;
}

// Just sets the flag; the reload waits for the next OnRefresh, which clears it.
LRESULT CDlgDLWTXY::OnClientChanged(WPARAM, LPARAM) {
    m_bClientChanged = 1;
    return 0;
}

// Writes straight to the one control, so entries in the others aren't overwritten as
// UpdateData(FALSE) would do. If the account can't be read, the box keeps its text.
BOOL CDlgDLWTXY::ShowFundAccount() {
    if (!ReadLoginUid(m_services.m_pHost, m_strFundAccount)) return FALSE;
    SetDlgItemText(kFundAccount, m_strFundAccount);
    return TRUE;
}

// The writer in OnReserveListAnswer and the reader in FillReserveList both build the key here, so
// they can't drift apart.
CString CDlgDLWTXY::MakeCacheKey() const {
    CString key;
    key.Format("YLJESZ_%d", kReserveListFunction);
    return key;
}

// m_nListFunction, set in OnInitDialog, serves as both function and tag, so the answer finds its
// route in either mode.
void CDlgDLWTXY::QueryList() {
    CFeatureRequest request(m_nListFunction);
    if (IsReserveMode()) request.Text(113, "54");
    m_road.Send(request.Channel(m_strFeatureCode), m_nListFunction);
}

// Used for the first load and after a saved setting; unlike QueryList it names no channel and
// turns the busy option off.
void CDlgDLWTXY::QueryReserveList() {
    m_road.Send(CFeatureRequest(kReserveListFunction).Text(113, "54"), kReserveListFunction,
                {.busy = false});
}

void CDlgDLWTXY::ResetForm() {
    m_cmbOperation.SetCurSel(0);
    m_strSecurityCode.Empty();
    m_strAmount.Empty();
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // The time of day is dropped, leaving the start of today.
    m_dateReserve.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    UpdateData(FALSE);
    // Setting the combo from code sends no change notification, so OnOperationChanged won't run; a
    // box disabled for a cancellation has to be enabled here.
    m_editAmount.EnableWindow(TRUE);
    for (int id : {kSecurityCode, kFundAccount, kAmount})
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
}

LRESULT CDlgDLWTXY::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

// An error is shown in the list itself and leaves the cached answer alone. A good answer is cached
// before it is shown, because OnListRowChosen looks up the chosen row there.
LRESULT CDlgDLWTXY::OnAgreementListAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, nullptr, {});
        return 0;
    }
    m_services.m_pHost->CacheAnswer(kAgreementCacheKey, &job, 0);
    FilterList(m_list.m_hWnd, 1227, "1");
    ::SendMessageA(m_list.m_hWnd, NLM_SHOWJOB, reinterpret_cast<WPARAM>(&job), 0);
    return 0;
}

// An error passes silently and the list keeps its rows.
LRESULT CDlgDLWTXY::OnReserveListAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) return 0;
    m_services.m_pHost->CacheAnswer(MakeCacheKey(), &job, 0);
    FillReserveList();
    m_editAmount.SetFocus();
    return 0;
}

LRESULT CDlgDLWTXY::OnAgreementOrderAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kInfo);
        return 0;
    }
    // Moves to the first row before the contract number in field 146 is read. The error path above
    // returns without a reset, so the user's entries stay.
    job.Rewind();
    job.NextRow();
    CString text;
    text.Format("申请已提交,合同号为: %s", static_cast<const char*>(ReadField(job, 146, 200)));
    m_road.Show(text, kInfo);
    ResetForm();
    return 0;
}

LRESULT CDlgDLWTXY::OnReserveSettingAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kNote);
        return 0;
    }
    m_road.Show(kSettingDone);
    ResetForm();
    // Reloads so that the list shows the saved setting; the next submission also depends on it,
    // since field 114 is set by whether the list has rows.
    QueryReserveList();
    return 0;
}

void CDlgDLWTXY::FillReserveList() {
    CCachedAnswer cached(m_services.m_pHost, MakeCacheKey());
    if (cached) m_records.Fill(*cached);
}

// The list passes the row number as text, and a null text counts as no row. The number indexes the
// cached answer, so a lost cache is reported and a row that can't be reached is ignored; in both
// cases the form stays as it was.
LRESULT CDlgDLWTXY::OnListRowChosen(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    const int row = rowText ? std::atoi(rowText) : -1;
    if (row == -1) return 0;
    CCachedAnswer cached(m_services.m_pHost, kAgreementCacheKey);
    if (!cached) {
        m_road.Show(kJobLost);
        return 0;
    }
    if (!StepToRow(*cached, row)) return 0;
    m_strSecurityCode = ReadField(*cached, 391, 256);
    CString market = ReadField(*cached, 125, 256);
    // Field 100 stands in when the row carries no market in field 125.
    if (market.IsEmpty()) market = ReadField(*cached, 100, 256);
    const HolderAccounts accounts = ListedAccounts(
        m_holders, ServiceHolderPolicy(ServiceHolderCombo::kAgencyAgreement, g_nQSID));
    // Item data, not the line number, points into the accounts, and the range test skips a line
    // whose data names none. The first account in the row's market wins: for "1" that is the first
    // line with nMarket 1. With no match the selection stays.
    for (int line = 0; line < m_cmbHolder.GetCount(); ++line) {
        const auto index = static_cast<int>(m_cmbHolder.GetItemData(line));
        if (index >= 0 && index < accounts.count &&
            accounts.records[index].nMarket == std::atoi(market)) {
            m_cmbHolder.SetCurSel(line);
            break;
        }
    }
    UpdateData(FALSE);
    ::InvalidateRect(::GetDlgItem(m_hWnd, kSecurityCode), nullptr, TRUE);
    return 0;
}

void CDlgDLWTXY::OnOperationChanged() {
    // Reads the controls first, or the UpdateData(FALSE) below would put old member values over
    // what the user typed. A cancellation takes no amount, so the box is emptied and disabled.
    UpdateData(TRUE);
    const bool cancel = m_cmbOperation.GetCurSel() == kCancelOperation;
    if (cancel) m_strAmount.Empty();
    m_editAmount.EnableWindow(!cancel);
    UpdateData(FALSE);
    m_editAmount.Invalidate();
}

void CDlgDLWTXY::OnAmountChange() {
    FilterEditInput(this, &m_editAmount, kInputDecimal, 2);
}

void CDlgDLWTXY::OnReserveListDblClk(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // Brings the members up to date first, so that writing them back changes just the amount and
    // the date.
    UpdateData(TRUE);
    const int row = m_reportList.GetSelectedRow();
    if (row < 0) return;
    m_strAmount = m_reportList.GetCellText(row, kAmountColumn);
    CString date = m_reportList.GetCellText(row, kEndDateColumn);
    // Trimming matters because the parts are cut by position, the day from the right end: 20240305
    // gives 2024, 03 and 05.
    date.TrimLeft();
    date.TrimRight();
    m_dateReserve.SetDateTime(std::atoi(date.Left(4)), std::atoi(date.Mid(4, 2)),
                              std::atoi(date.Right(2)), 0, 0, 0);
    UpdateData(FALSE);
}

// Shows the prompt itself, so callers simply return on null. The holder policy must match the one
// LoadHolderCombo was given, or the combo's lines would point at other accounts.
const HolderAccount* CDlgDLWTXY::SelectedHolder() {
    const HolderAccounts accounts = ListedAccounts(
        m_holders, ServiceHolderPolicy(ServiceHolderCombo::kAgencyAgreement, g_nQSID));
    const HolderAccount* holder = ChosenHolder(m_cmbHolder, accounts.records, accounts.count);
    if (!holder) m_road.Show(kChooseHolder);
    return holder;
}

void CDlgDLWTXY::OnConfirm() {
    if (IsReserveMode())
        SubmitReservedAmount();
    else
        SubmitAgreement();
}

void CDlgDLWTXY::SubmitAgreement() {
    UpdateData(TRUE);
    const int line = m_cmbOperation.GetCurSel();
    CString operation;
    if (line != CB_ERR) m_cmbOperation.GetLBText(line, operation);
    // With no operation selected the text stays empty and the code is 0, so neither combo call is
    // made with CB_ERR.
    const int code = line != CB_ERR ? static_cast<int>(m_cmbOperation.GetItemData(line)) : 0;
    if (m_strSecurityCode.IsEmpty()) {
        m_road.Show(kChooseCode);
        return;
    }
    const bool cancel = line == kCancelOperation;
    CString question;
    if (cancel)
        question.Format("证券代码: %s\r\n操作类型: %s\r\n",
                        static_cast<const char*>(m_strSecurityCode),
                        static_cast<const char*>(operation));
    else
        question.Format("证券代码: %s\r\n操作类型: %s\r\n预留金额: %s 元",
                        static_cast<const char*>(m_strSecurityCode),
                        static_cast<const char*>(operation), static_cast<const char*>(m_strAmount));
    // Without a GUI service nothing can be confirmed, so nothing is sent.
    if (!m_services.m_pGui ||
        m_services.m_pGui->MessageBox(question, "代理委托协议", MB_OKCANCEL | MB_ICONQUESTION,
                                      m_hWnd, nullptr) != IDOK)
        return;
    const HolderAccount* holder = SelectedHolder();
    if (!holder) return;
    // A cancellation sends field 144 blank, in line with the question, which leaves the amount
    // out.
    m_road.Send(CFeatureRequest(kAgreementOrderFunction)
                    .Text(115, "100")
                    .Int(234, code)
                    .Text(391, m_strSecurityCode)
                    .Text(144, cancel ? "" : static_cast<const char*>(m_strAmount))
                    .Int(125, holder->nMarket)
                    .Text(123, holder->szCode),
                kAgreementOrderFunction);
}

void CDlgDLWTXY::SubmitReservedAmount() {
    UpdateData(TRUE);
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    const int seconds = now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
    // Both ends are shut out: 09:00:00 is 32400 and refused, 09:00:01 passes, 14:59:59 is 53999
    // and passes, 15:00:00 is 54000 and refused.
    if (seconds <= kSettingOpens || seconds >= kSettingCloses) {
        m_road.Show(kOutsideHours);
        return;
    }
    if (m_strAmount.IsEmpty()) {
        m_road.Show(kNoAmount);
        return;
    }
    COleDateTime chosen;
    m_dtReserve.GetTime(chosen);
    // Today is accepted and an earlier day refused. Comparing day numbers keeps the picker's time
    // of day out of it.
    if (DateNumber(chosen.GetYear(), chosen.GetMonth(), chosen.GetDay()) <
        DateNumber(now.wYear, now.wMonth, now.wDay)) {
        m_road.Show(kBadDate);
        return;
    }
    const CString date = DateText(chosen);
    CString question;
    question.Format("操作类别: 报价回购预留金额设置\r\n预留额度: %s 元\r\n预留期限: %s",
                    static_cast<const char*>(m_strAmount), static_cast<const char*>(date));
    // A missing GUI service gives 0, which the test below treats like a refusal, so the user is
    // told the setting was cancelled and nothing is sent.
    const int answer =
        m_services.m_pGui ? m_services.m_pGui->ConfirmBox(question, GetResString(nullptr, 10000),
                                                          kReserveQuestionFlags, m_hWnd, 1, nullptr)
                          : 0;
    if (answer != 1) {
        m_road.Show(kSettingCancelled);
        return;
    }
    const HolderAccount* holder = SelectedHolder();
    if (!holder) return;
    CString setting;
    // Amount and end date share one field, each followed by a comma: 5000 up to 5 March 2024
    // becomes "5000,20240305,".
    setting.Format("%s,%s,", static_cast<const char*>(m_strAmount), static_cast<const char*>(date));
    // Field 114 is "1" when the report list already has rows and "0" when it is empty, so it
    // reflects the last list that was filled.
    m_road.Send(CFeatureRequest(kReserveSettingFunction)
                    .Text(114, m_reportList.GetItemCount() > 0 ? "1" : "0")
                    .Int(125, holder->nMarket)
                    .Text(123, holder->szCode)
                    .Text(113, "54")
                    .Text(1227, setting),
                kReserveSettingFunction);
}
