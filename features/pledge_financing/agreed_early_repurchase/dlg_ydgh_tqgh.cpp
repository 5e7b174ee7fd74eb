/*
 * Drives the window where a contract is chosen and its figures are asked for an applied date. A
 * contracts answer fills the host list, the cache and the combo; a combo line's item data leads
 * back to the cached row, whose record goes into the detail request. The detail answer fills the
 * texts and dates, from which the term days are counted. A chosen contract, a chosen list row, a
 * rested applied date and, except at broker 12, a good list answer lead to QueryContractDetail.
 * The broker number in g_nQSID alters several of these steps.
 */
#include "features/pledge_financing/agreed_early_repurchase/dlg_ydgh_tqgh.h"

#include <cstdlib>
#include <cstring>

#include "base/strings/trim.h"
#include "core/feature_class.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/agreed_early_repurchase/ydgh_tqgh_ids.h"
#include "features/pledge_financing/common/contract_record.h"
#include "xml/res_string_table.h"

using namespace ydgh_tqgh;

namespace {

constexpr UINT_PTR kDetailTimer = 146;
// Polling every 200 ms against a quiet time of 300 ms, the detail is asked roughly 300 to 500 ms
// after the last change.
constexpr UINT kPollMs = 200;
// The applied date has to rest this long before its detail is asked.
constexpr DWORD kQuietMs = 300;
constexpr int kRateFunction = 2090;
constexpr int kAnswerSize = 1024;
constexpr int kListGap = 5;
// Positions inside the contract record that field 1227 holds, for ContractRecordField; they are
// not field numbers of the answer itself.
constexpr int kDealNumberField = 4, kTermDaysField = 6, kInitialDateField = 9;
constexpr UINT kContractsTab = 30154, kRatesTab = 30157;
constexpr BoxText kDetailNotice = {0, 30159, MB_ICONINFORMATION};

// The back end's errors of a detail or an order say so with the stop icon under "提示信息".
const RoadTexts kRoadTexts = {
    {}, {}, {10013, 10014, MB_ICONSTOP}, {0, 30159, MB_ICONSTOP}, false,
};

// The good list answer: the filter lifted, no mode of its own, kept after the list has it.
constexpr ListAnswerPolicy kListPolicy = {0, true, false, FALSE};

// Broker 12's calendar flag: with the drop-down calendar open, every other change counts. It
// belongs to the process, as the back end's clients have always shared it.
bool g_bCalendarChangeCounts = true;

// From the contract to the applied date and back; Down keeps its meaning in the date.
constexpr FocusStep kKeySteps[] = {
    {kContract, kApplied},
    {kApplied, kContract, kStepTab},
};
constexpr int kOrderOn[] = {kApplied};
constexpr FocusChain kKeyChain{kKeySteps, kOrderOn, true};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_YDGH_TQGH)

IFeature* CDlg_YDGH_TQGH::CreateObject() {
    return new CDlg_YDGH_TQGH;
}

CDlg_YDGH_TQGH::CDlg_YDGH_TQGH() : m_cache(*this), m_road(*this, kRoadTexts) {}

CDlg_YDGH_TQGH::~CDlg_YDGH_TQGH() = default;

void CDlg_YDGH_TQGH::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnOrder, kOrder}});
    DDX_Control(pDX, kContract, m_cbContract);
    DDX_Control(pDX, kInitial, m_dtInitial);
    DDX_Control(pDX, kRepurchase, m_dtRepurchase);
    DDX_Control(pDX, kApplied, m_dtApplied);
    DDX_Control(pDX, kTabs, m_tabs);
    // Each line ties a control to its string through a pointer to member. A text added here that
    // belongs to the detail also needs its place in ClearDetail.
    const struct {
        int id;
        CString CDlg_YDGH_TQGH::*member;
    } texts[] = {
        {kCode, &CDlg_YDGH_TQGH::m_strCode},
        {kName, &CDlg_YDGH_TQGH::m_strName},
        {kRate, &CDlg_YDGH_TQGH::m_strRate},
        {kAmount, &CDlg_YDGH_TQGH::m_strAmount},
        {kTermDays, &CDlg_YDGH_TQGH::m_strTermDays},
        {kAppliedRate, &CDlg_YDGH_TQGH::m_strAppliedRate},
        {kAppliedAmount, &CDlg_YDGH_TQGH::m_strAppliedAmount},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// The three list functions share one handler, which tells them apart by the answer's function
// number.
const CFeatureRoad::Route<CDlg_YDGH_TQGH> CDlg_YDGH_TQGH::s_routes[4] = {
    {2074, &CDlg_YDGH_TQGH::OnListAnswer},
    {2076, &CDlg_YDGH_TQGH::OnListAnswer},
    {kRateFunction, &CDlg_YDGH_TQGH::OnListAnswer},
    {kAgreedFunction, &CDlg_YDGH_TQGH::OnAgreedAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_YDGH_TQGH, CZoomFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_YDGH_TQGH::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_YDGH_TQGH::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_YDGH_TQGH::OnClientChanged)
ON_MESSAGE(UM_JOBANSWER, &CDlg_YDGH_TQGH::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_YDGH_TQGH::OnListRowChosen)
ON_WM_SIZE()
ON_WM_TIMER()
ON_BN_CLICKED(kOrder, &CDlg_YDGH_TQGH::OnOrder)
ON_CBN_SELCHANGE(kContract, &CDlg_YDGH_TQGH::OnContractChanged)
ON_NOTIFY(DTN_DATETIMECHANGE, kInitial, &CDlg_YDGH_TQGH::OnFixedDateChange)
ON_NOTIFY(DTN_DATETIMECHANGE, kRepurchase, &CDlg_YDGH_TQGH::OnFixedDateChange)
ON_NOTIFY(DTN_DATETIMECHANGE, kApplied, &CDlg_YDGH_TQGH::OnApplyDateChange)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_YDGH_TQGH::OnTabChanged)
END_MESSAGE_MAP()

BOOL CDlg_YDGH_TQGH::OnInitDialog() {
    CZoomFeatureDlg::OnInitDialog();
    IAddinPort* host = m_services.m_pHost;
    // Broker 50's one tab takes half the strip.
    if (g_nQSID == 50) {
        const CRect strip = CFormEditor(*this).Rect(kTabs);
        m_tabs.MoveWindow(strip.left, strip.top, strip.Width() / 2, strip.Height());
    }
    RECT rect = {0, 0, 100, 100};
    // The rectangle is only a placeholder: OnSize puts the list under the tabs and does nothing
    // until this flag is set.
    m_bListCreated = m_list.Create(host, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    PrimeList(m_list.m_hWnd, host, ContractFunction(), kListModePending);
    // The code and these two dates come from the contract, so the user cannot edit them; the
    // applied date stays open.
    for (int id : {kCode, kInitial, kRepurchase})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(FALSE);
    m_tabs.DeleteAllItems();
    m_tabs.InsertItem(0, GetResString(nullptr, kContractsTab));
    // Without the second tab, QueryList never sees index 1 and so asks broker 50's window for
    // contracts only.
    if (g_nQSID != 50) m_tabs.InsertItem(1, GetResString(nullptr, kRatesTab));
    // Selecting a tab from code sends no TCN_SELCHANGE, so no query starts here; OnFeatureInit
    // sends the first.
    m_tabs.SetCurSel(0);
    const COleDateTime first(1983, 1, 1, 0, 0, 0), last(2037, 1, 1, 0, 0, 0);
    for (CDateTimeCtrl* picker : {&m_dtInitial, &m_dtRepurchase, &m_dtApplied}) {
        picker->SetRange(&first, &last);
        picker->SetFormat("yyyy-MM-dd");
    }
    SetTimer(kDetailTimer, kPollMs, nullptr);
    return TRUE;
}

// The client's own fund account, without the user's in its place.
CString CDlg_YDGH_TQGH::FundAccount() const {
    IAddinPort* host = m_services.m_pHost;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    return GetFundAccount(client.Get(), FALSE);
}

bool CDlg_YDGH_TQGH::Deferral() const {
    // Case is ignored. Any code but this one makes ContractFunction take 2074.
    return FeatureCodeOf(m_pEntry).CompareNoCase("YDGH_YQSQ") == 0;
}

PledgeCacheKey CDlg_YDGH_TQGH::ContractsKey() const {
    // OnListAnswer stores an answer under the function it came with, so the reader has to name the
    // same function to find it.
    return {PledgeAnswer::AgreedContracts, ContractFunction()};
}

LRESULT CDlg_YDGH_TQGH::OnFeatureInit(WPARAM, LPARAM) {
    ClearDetail();
    QueryList();
    SetUpZoom(ZoomLevels::OneAndTwo);
    return 0;
}

LRESULT CDlg_YDGH_TQGH::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // A zoom refresh carries the level in wParam and asks for no data; any other refresh queries
    // the list again.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    QueryList();
    return 0;
}

LRESULT CDlg_YDGH_TQGH::OnClientChanged(WPARAM, LPARAM) {
    return 0;
}

LRESULT CDlg_YDGH_TQGH::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

void CDlg_YDGH_TQGH::OnTabChanged(NMHDR*, LRESULT* pResult) {
    // TCN_SELCHANGE comes after the selection has moved, so QueryList already reads the new tab.
    QueryList();
    *pResult = 0;
}

void CDlg_YDGH_TQGH::QueryList() {
    UpdateData(TRUE);
    const int function = m_tabs.GetCurSel() == 1 ? kRateFunction : ContractFunction();
    m_road.Send(CFeatureRequest(function), static_cast<WPARAM>(function),
                {.pendingList = m_list.m_hWnd, .pendingMode = kListModeAnswer});
}

LRESULT CDlg_YDGH_TQGH::OnListAnswer(IKxJob& job, LPARAM) {
    const HWND list = m_list.m_hWnd;
    if (job.GetErrorCode() != 0) {
        // A failed answer goes to the list alone; the cached contracts and the combo stay as they
        // were.
        ShowListAnswer(list, m_services.m_pHost, job, nullptr, kListPolicy);
        return -1;
    }
    // Only the low 16 bits are compared with the function numbers and used in the cache key.
    const int function = job.GetFunction() & 0xffff;
    if (function == kRateFunction) {
        ShowListAnswer(list, m_services.m_pHost, job, nullptr, kListPolicy);
    } else {
        // The answer has to be in the cache before the combo is filled, for FillContractCombo
        // reads it back from there.
        m_cache.ShowAnswer(list, job, {PledgeAnswer::AgreedContracts, function}, kListPolicy);
        FillContractCombo();
    }
    // Broker 12 asks for a contract's detail only when the user chooses one.
    if (g_nQSID != 12) QueryContractDetail();
    return 0;
}

void CDlg_YDGH_TQGH::FillContractCombo() {
    // Emptied before the cache is looked at, so that no old line is left pointing at a row that is
    // gone.
    m_cbContract.ResetContent();
    CCachedAnswer contracts = m_cache.Read(ContractsKey());
    if (!contracts) return;
    contracts->Rewind();
    int row = 0;
    while (contracts->NextRow()) {
        const CString record = ReadField(*contracts, 1227, kAnswerSize);
        // The position AddString returns need not be the row number if the combo sorts its lines,
        // so the row is kept as item data.
        const int line = m_cbContract.AddString(ContractRecordField(record, kDealNumberField));
        m_cbContract.SetItemData(line, static_cast<DWORD_PTR>(row++));
    }
    if (row > 0) m_cbContract.SetCurSel(0);
}

// Builds the detail request from the cached row behind the selected line and from the applied
// date. Nothing is sent when no line is selected or no contracts are cached.
void CDlg_YDGH_TQGH::QueryContractDetail() {
    const int line = m_cbContract.GetCurSel();
    if (line == CB_ERR) return;
    const CString dealNumber = SelectedText(m_cbContract);
    CCachedAnswer contracts = m_cache.Read(ContractsKey());
    if (!contracts) return;
    m_strContractDays.Empty();
    CString record;
    // SeekRow makes the row current, and the field reads below depend on that.
    if (SeekRow(*contracts, static_cast<int>(m_cbContract.GetItemData(line)))) {
        record = ReadField(*contracts, 1227, kAnswerSize);
        char days[64] = "";
        std::strncpy(days, ContractRecordField(record, kTermDaysField), sizeof days - 1);
        // Passing through atoi settles the form of the text: " 007 " becomes "7", and an empty
        // field becomes "0".
        m_strContractDays.Format("%d", std::atoi(TrimSpaces(days)));
        CTime initial;
        // Broker 12 takes the initial date from the contract record; for the others
        // DeriveInitialDate works it out once the detail answer is in.
        if (g_nQSID == 12 && ParseYmd(ContractRecordField(record, kInitialDateField), initial))
            m_dtInitial.SetTime(&initial);
        char code[32] = "";
        std::strncpy(code, ReadField(*contracts, 140, sizeof code), sizeof code - 1);
        const int market = SecurityMarketOf(m_services.m_pHost, TrimSpaces(code));
        if (market >= 0) m_nMarket = static_cast<unsigned char>(market);
    }
    CFeatureRequest request(kAgreedFunction);
    // Field 113 says what is asked: 4 and 6 go out with a detail request, while 5 and 7 in an
    // answer mark it as an order's.
    if (FeatureCodeOf(m_pEntry).CompareNoCase("YDGH_TQGH") == 0)
        request.Text(113, "4");
    else if (Deferral())
        request.Text(113, "6");
    request.Text(125, IntToString(m_nMarket))
        .Text(142, PickerDay(m_dtApplied))
        .Text(146, dealNumber)
        .Text(1227, record)
        .Text(121, FundAccount());
    m_road.Send(request, kAgreedFunction);
}

LRESULT CDlg_YDGH_TQGH::OnAgreedAnswer(IKxJob& job, LPARAM) {
    // A failed order answer takes this path too, because the type is read only from a good one.
    if (m_road.Failed(job)) {
        m_cbContract.SetFocus();
        ClearDetail();
        return 0;
    }
    // The first row must be current before any field is read; the detail and order handlers go on
    // reading from it.
    job.Rewind();
    job.NextRow();
    const CString type = ReadField(job, 113, kAnswerSize);
    if (type == "5" || type == "7")
        OnOrderAnswer(job, std::atoi(type));
    else
        OnDetailAnswer(job);
    return 0;
}

void CDlg_YDGH_TQGH::OnDetailAnswer(IKxJob& job) {
    // Here the notice takes the place of the detail: texts and dates stay as they stand.
    if (g_nQSID == 12 && ReadFieldInt(job, 1223) == 1) {
        m_road.Show(ReadField(job, 149, kAnswerSize), kDetailNotice);
        return;
    }
    const RowMember<CDlg_YDGH_TQGH> fields[] = {
        {140, kAnswerSize, &CDlg_YDGH_TQGH::m_strCode},
        {141, kAnswerSize, &CDlg_YDGH_TQGH::m_strName},
        {1198, kAnswerSize, &CDlg_YDGH_TQGH::m_strRate},
        {154, kAnswerSize, &CDlg_YDGH_TQGH::m_strAmount},
        {351, kAnswerSize, &CDlg_YDGH_TQGH::m_strAppliedRate},
        {359, kAnswerSize, &CDlg_YDGH_TQGH::m_strAppliedAmount},
    };
    ReadRowInto(job, *this, fields);
    CTime date;
    // A day that cannot be parsed leaves its picker unchanged.
    if (ParseYmd(ReadField(job, 142, kAnswerSize), date)) m_dtRepurchase.SetTime(&date);
    if (ParseYmd(ReadField(job, 251, kAnswerSize), date)) m_dtApplied.SetTime(&date);
    // The new strings must reach the controls now: UpdateTermDays begins with UpdateData(TRUE),
    // which would overwrite them with the old control texts.
    UpdateData(FALSE);
    repaint({kCode, kName, kRate, kAmount, kAppliedRate, kAppliedAmount});
    // This needs the repurchase date set above and has to come before the term days, which are
    // counted from the initial date.
    if (g_nQSID != 12) DeriveInitialDate();
    UpdateTermDays();
}

void CDlg_YDGH_TQGH::DeriveInitialDate() {
    CTime repurchase;
    m_dtRepurchase.GetTime(repurchase);
    // A repurchase on the 20th with "7" days gives the 13th; an empty days text counts as 0 and
    // gives the repurchase date itself.
    const CTime initial = AddCalendarDays(repurchase, -std::atoi(m_strContractDays));
    m_dtInitial.SetTime(&initial);
}

void CDlg_YDGH_TQGH::UpdateTermDays() {
    // Read first because the UpdateData(FALSE) below writes every bound text back, and stale
    // members would replace what the controls show.
    UpdateData(TRUE);
    // From an initial date on the 13th to an applied date on the 18th this gives "5".
    m_strTermDays.Format("%d", PickerMidnightDays(m_dtInitial, m_dtApplied));
    UpdateData(FALSE);
    repaint({kTermDays});
}

// Empties the shown texts and sets all three pickers to the present day. A detail asked right
// afterwards is therefore for today, not for the date tried on the last contract. The contract's
// own days are left to QueryContractDetail.
void CDlg_YDGH_TQGH::ClearDetail() {
    for (CString* text : {&m_strCode, &m_strName, &m_strRate, &m_strAmount, &m_strTermDays,
                          &m_strAppliedRate, &m_strAppliedAmount})
        text->Empty();
    UpdateData(FALSE);
    repaint({kCode, kName, kRate, kAmount, kTermDays, kAppliedRate, kAppliedAmount});
    const CTime now = CTime::GetCurrentTime();
    for (CDateTimeCtrl* picker : {&m_dtInitial, &m_dtRepurchase, &m_dtApplied})
        picker->SetTime(&now);
}

void CDlg_YDGH_TQGH::OnContractChanged() {
    UpdateData(TRUE);
    ClearDetail();
    QueryContractDetail();
}

void CDlg_YDGH_TQGH::OnFixedDateChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

void CDlg_YDGH_TQGH::OnApplyDateChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (g_nQSID == 12) {
        // Starting from true, the first change with the calendar open turns the flag false and is
        // dropped; the second turns it true and is taken.
        if (m_dtApplied.GetMonthCalCtrl()) g_bCalendarChangeCounts = !g_bCalendarChangeCounts;
        if (!g_bCalendarChangeCounts) return;
    }
    // The term days need no answer from the back end and follow at once; only the detail waits for
    // the quiet time.
    UpdateTermDays();
    // The lock keeps the pending flag and its tick together, as OnTimer judges them as a pair.
    m_dateLock.Lock();
    m_bDatePending = 1;
    // Each change starts the wait again: changes at 0, 100 and 250 ms lead to one request, no
    // sooner than at 550 ms.
    m_dwLastChange = ::GetTickCount();
    m_dateLock.Unlock();
}

void CDlg_YDGH_TQGH::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kDetailTimer) {
        // Stopped for the length of the handling and started anew at the end, so no further tick
        // of this timer comes in between.
        KillTimer(kDetailTimer);
        const DWORD now = ::GetTickCount();
        m_dateLock.Lock();
        // The unsigned difference holds across the wrap of the tick count: from 0xFFFFFF00 to
        // 0x00000100 it is 512 ms.
        if (now - m_dwLastChange >= kQuietMs && m_bDatePending == 1) {
            // Cleared before the request is built, so one rest of the date asks once.
            m_bDatePending = 0;
            m_dwLastChange = now;
            QueryContractDetail();
        }
        m_dateLock.Unlock();
        SetTimer(kDetailTimer, kPollMs, nullptr);
    }
    CZoomFeatureDlg::OnTimer(nIDEvent);
}

LRESULT CDlg_YDGH_TQGH::OnListRowChosen(WPARAM, LPARAM lParam) {
    // lParam points to the list's row text: "3," gives row 3.
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    CCachedAnswer contracts = m_cache.Read(ContractsKey());
    if (!contracts || !SeekRow(*contracts, row)) return 0;
    // The line is looked up by the row number FillContractCombo stored, since position and row may
    // differ.
    const int line = FindItemData(m_cbContract, static_cast<DWORD_PTR>(row));
    if (line == CB_ERR) return 0;
    m_cbContract.SetCurSel(line);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly to clear the old detail
    // and ask for the new one.
    OnContractChanged();
    return 0;
}

void CDlg_YDGH_TQGH::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

void CDlg_YDGH_TQGH::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // Size messages can arrive while the window is still being made, before the list and the tabs
    // exist.
    if (!m_bListCreated || !m_tabs.m_hWnd) return;
    const CRect tabs = CFormEditor(*this).Rect(kTabs);
    CRect client;
    GetClientRect(&client);
    // With the tabs' left at 10 and bottom at 40 in a client area of 500 by 300, the list starts
    // at (10, 45) and is 490 wide and 255 high.
    m_list.MoveWindow(tabs.left, tabs.bottom + kListGap, client.right - tabs.left,
                      client.bottom - tabs.bottom - kListGap);
}

BOOL CDlg_YDGH_TQGH::PreTranslateMessage(MSG* pMsg) {
    // A key the chain takes ends here; the rest get the dialog's usual handling.
    if (StepFocusOrOrder(*this, *pMsg, kKeyChain, [this] { OnOrder(); })) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
