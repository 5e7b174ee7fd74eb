// The window's traffic: activation, refresh and zoom, the list queries and their answers, the
// list pages and the form reset.
#include <cstdlib>

#include "core/control_layout.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"

using namespace shzyhg;

namespace {

// Pixels kept free between the list and the window's right and bottom edges.
constexpr int kListMargin = 3;
constexpr int kDictionaryData = 182;
// Carries the list function of a dictionary page; the request itself goes out under
// kDictionaryData.
constexpr int kDictionaryKindField = 4188;
constexpr int kNameSize = 198;

constexpr HolderComboPolicy kHolderPolicy = MakeHolderComboPolicy(kShanghaiMarketLines);
// A good list answer: mode 18, then the job, then the cache.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, false, FALSE};
// Broker 42's declarations: the window sends the mode and the list's filters itself.
constexpr ListAnswerPolicy kFilteredPolicy = {0, false, false, FALSE};

constexpr BoxText kInformation = {0, 9999, MB_ICONINFORMATION};
constexpr BoxText kOrderAccepted = {0, 10014, MB_ICONINFORMATION};

// ResetForm appends this to the line naming the customer in broker 15's quotes form.
const char* const kRemarkTemplate15 =
    "【同意或不同意】在违约情形下由质权人对质押券直接以拍卖、变卖等方式进行处置。违约宽限期为X个"
    "交易日。产品委托人:X，管理人:X，违约时X回购利率超过5%,偏离原因为XXX。";

bool Broker(std::initializer_list<int> brokers) {
    for (int broker : brokers)
        if (g_nQSID == broker) return true;
    return false;
}

}  // namespace

// The four list functions share one handler. A function that kPages sends by the list road needs a
// row here to reach OnListAnswer; the 13xxx ones need none, as they travel inside a
// kDictionaryData request.
const CFeatureRoad::Route<CDlgShzyhg> CDlgShzyhg::s_routes[7] = {
    {1114, &CDlgShzyhg::OnListAnswer},
    {1290, &CDlgShzyhg::OnListAnswer},
    {1868, &CDlgShzyhg::OnListAnswer},
    {1892, &CDlgShzyhg::OnListAnswer},
    {kDictionaryData, &CDlgShzyhg::OnDictionaryAnswer},
    {1124, &CDlgShzyhg::OnBondAnswer},
    {1862, &CDlgShzyhg::OnOrderAnswer},
};

void CDlgShzyhg::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE also arrives while the window is being created, before there is a list to move or a
    // finished layout to measure.
    if (!m_bLayoutDone || !m_bListCreated) return;
    CFormEditor form(*this);
    CRect client;
    GetClientRect(&client);
    // The list fills the space to the right of the counterparty dealer box, so the layout steps
    // that move that box also move the list.
    const CRect anchor = form.Rect(kCpDealerCode);
    int x = anchor.right + (Broker({51, 52}) && Is(ShzyCode::kBjsb) ? 20 : 3);
    int y = anchor.top;
    if (g_nQSID == 53 && IsCombinedCode(Code())) {
        const CRect tab = form.Rect(kTabs);
        if (Is(ShzyCode::kBjsb)) {
            form.MoveTo(kTabs, x + 17, y);
            x = tab.left + 20;
        } else {
            form.MoveTo(kTabs, x, y);
        }
        // The list begins 4 below the tabs: an anchor top of 40 and tabs 22 high give 66.
        y += tab.Height() + 4;
    }
    // Position and margin are both taken off the client size: a client 800 wide with x at 303
    // leaves a list 494 wide.
    m_list.MoveWindow(x, y, client.right - kListMargin - x, client.bottom - kListMargin - y, TRUE);
    if (g_nQSID == 15) {
        const CRect label = form.Rect(kQueryAgreementLabel), edit = form.Rect(kQueryAgreementNo);
        form.MoveTo(kQueryAgreementLabel, x, label.top);
        // Keeps the distance between label and box: with the label at 500, the box at 580 and x at
        // 303, the box goes to 383. The button is moved last, because it reads the box's new right
        // edge.
        form.MoveTo(kQueryAgreementNo, x + edit.left - label.left, edit.top);
        form.MoveTo(kQueryBar, form.Right(kQueryAgreementNo) + 10, form.Top(kQueryBar));
    }
}

LRESULT CDlgShzyhg::OnFeatureInit(WPARAM, LPARAM) {
    // Comes first because it empties the trader code that TakeConfiguredTrader and the preset fill
    // in below.
    ResetForm();
    if (g_nQSID == 53) CFormEditor(*this).Hide({kTermsCaption, kTerms});
    if (g_nQSID == 42 && Is(ShzyCode::kCjsb)) {
        // Its list comes from the quote query alone; the window still takes the user's font.
        SetUpZoom();
        return 0;
    }
    QueryForm();
    TakeConfiguredTrader();
    // ResetForm has applied this preset already, but TakeConfiguredTrader may have replaced the
    // code since, so it is applied again before the members are written to the controls.
    if (g_nQSID == 52 && IsCombinedCode(Code()))
        ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
    UpdateData(FALSE);
    SetUpZoom();
    return 0;
}

// A zoom message carries its value in wParam and is answered with 1; any other value of lParam is
// handled as a data refresh and returns 0.
LRESULT CDlgShzyhg::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    // Broker 53's combined windows query the current page on each refresh and keep what was
    // entered in the form.
    if (g_nQSID == 53 && IsCombinedCode(Code())) {
        QueryForTab();
        return 0;
    }
    // The reset would wipe the entries, so an ordinary refresh does nothing unless OnUserChanged
    // has run since the last one.
    if (!m_bUserChanged) return 0;
    m_bUserChanged = 0;
    ResetForm();
    QueryForm();
    TakeConfiguredTrader();
    UpdateData(FALSE);
    return 0;
}

void CDlgShzyhg::QueryForm() {
    if (g_nQSID == 59) return;  // its list comes with the type reaction of the reset
    if (IsShzyExtendedForm())
        OnSelchangeDeclType();
    else
        QueryList("");
}

void CDlgShzyhg::TakeConfiguredTrader() {
    // An empty setting leaves the code as it is. Call this after ResetForm, which would clear it.
    if (g_Settings.SHZYJYYCODE[0]) m_strTraderCode = g_Settings.SHZYJYYCODE;
}

// Reloads the accounts at once but only marks the form as stale; OnFeatureRefresh does the reset
// and the new query.
LRESULT CDlgShzyhg::OnUserChanged(WPARAM, LPARAM) {
    m_bUserChanged = 1;
    LoadHolderAccounts(m_services.m_pHost, m_accounts);
    FillAccountCombo();
    return 0;
}

void CDlgShzyhg::FillAccountCombo() {
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cbHolder, kHolderPolicy);
}

// --- The list query ---

bool CDlgShzyhg::OnDictionaryPage() const {
    if (g_nQSID != 53) return false;
    const int page = m_tab.GetCurSel();
    if (Is(ShzyCode::kBjsb)) return page == 1;
    if (Is(ShzyCode::kCjsb)) return (page == 1 && !g_Settings.NewGspt) || page == 2;
    return false;
}

void CDlgShzyhg::QueryList(const char* typeText) {
    if (OnDictionaryPage()) return;
    const bool quotes = Is(ShzyCode::kBjsb), answers = Is(ShzyCode::kCjsb);
    CFeatureRequest request(m_wQueryFunc);
    if (IsShzyExtendedForm())
        request.Int(234, static_cast<int>(m_cbDeclType.GetItemData(m_cbDeclType.GetCurSel())));
    request.Channel(m_strFeatureCode).Text(1228, typeText);
    // Both date fields are sent in any case, but empty unless OnQueryByAgreementNo has raised its
    // flag.
    if (Broker({51, 52}) && quotes) {
        request.Text(127, m_bQueryByAgreementNo ? PickerDay(m_dtEnd) : CString());
        request.Text(126, m_bQueryByAgreementNo ? PickerDay(m_dtStart) : CString());
    }
    // The dates go along only while the bar is showing. QueryForTab therefore shows or hides the
    // bar before it queries.
    if (g_nQSID == 53 && (quotes || answers) && m_dtStart.IsWindowVisible())
        request.Text(127, PickerDay(m_dtEnd)).Text(126, PickerDay(m_dtStart));
    if (g_nQSID == 52 && (quotes || answers))
        request.Text(1039, m_strTraderCode).Text(241, m_strAgreementNo);
    // A return from this block drops the request unsent: a security code of five characters, say,
    // queries nothing. OnQueryQuote raises m_bQuoteQueried; a good list answer or a form reset
    // lowers it again.
    if (Broker({51, 52}) && answers) {
        // Their answers list comes from the quote query alone, for a whole code and trader.
        if (!m_bQuoteQueried || m_strSecCode.GetLength() != 6 ||
            (g_nQSID == 51 && m_strCpTraderCode.IsEmpty()))
            return;
        request.Text(140, m_strSecCode).Text(244, m_strCpTraderCode);
        // The test is on row numbers of the type list, so reordering the types for this broker
        // changes which of them send the direction.
        const int t = m_cbDeclType.GetCurSel();
        if (g_nQSID == 51 && m_wQueryFunc == 1868 && t >= 6 && t <= 9)
            request.Int(130, m_cbDirection.GetCurSel() != 0 ? 1 : 0);
    }
    if (g_nQSID == 15 && answers) {
        // Brings the typed agreement number into its member before the next line reads it.
        UpdateData(TRUE);
        request.Text(241, m_strQueryAgreementNo);
    }
    m_road.Send(request, m_wQueryFunc);
}

// Ignores the function it is given, so the lists of one feature code all share one key.
CString CDlgShzyhg::GetAnswerCacheKey(WORD) const {
    return "DLWT_" + m_strFeatureCode;
}

// --- Answers ---

LRESULT CDlgShzyhg::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlgShzyhg::OnListAnswer(IKxJob& job, LPARAM) {
    const CString key = GetAnswerCacheKey(m_wQueryFunc);
    // A failed answer is still passed on for display, but the pending quote query and the last
    // type selection stay as they were.
    if (m_road.Failed(job)) {
        ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, key, kListPolicy);
        return -1;
    }
    // Only the low word of the job's function is compared.
    const bool filtered = g_nQSID == 42 && (job.GetFunction() & 0xffff) == 1868;
    // The mode and both filters are set before the rows are shown. Field 1217 is matched with the
    // key OnQueryQuote built from the form, so the list holds only the declaration that fits the
    // entries.
    if (filtered) {
        SetListMode(m_list.m_hWnd, kListModeAnswer);
        FilterList(m_list.m_hWnd, 1217, m_strQuoteKey);
        FilterList(m_list.m_hWnd, 140, m_strSecCode);
    }
    ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, key,
                   filtered ? kFilteredPolicy : kListPolicy);
    m_nLastTypeSel = 0;
    m_bQuoteQueried = 0;
    return 0;
}

LRESULT CDlgShzyhg::OnDictionaryAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(DictionaryListError(job), {0, 10000, MB_ICONWARNING});
        return -1;
    }
    ShowDictionaryData(m_list.m_hWnd, m_services.m_pHost, job, GetAnswerCacheKey(kDictionaryData),
                       false);
    job.Rewind();
    job.NextRow();
    return 0;
}

LRESULT CDlgShzyhg::OnBondAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kInformation);
        return 0;
    }
    job.Rewind();
    if (job.NextRow()) {
        m_strSecName = ReadField(job, 141, kNameSize);
        const CString rate = ReadField(job, 983, kNameSize);
        // An empty rate in the answer keeps the one already in the form.
        if (!rate.IsEmpty()) m_strHaircutRate = rate;
    }
    UpdateData(FALSE);
    Repaint({kSecName});
    // Runs the quantity's reaction again, since the haircut rate may just have changed.
    if (g_nQSID == 52 && Is(ShzyCode::kBjsb)) OnKillFocusQty();
    return 0;
}

LRESULT CDlgShzyhg::OnOrderAnswer(IKxJob& job, LPARAM) {
    // A refused order leaves the form filled, so that the user can correct it and send again.
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kInformation);
        return 0;
    }
    job.Rewind();
    job.NextRow();
    CString text;
    text.Format("委托成功,委托编号为:%s", static_cast<const char*>(ReadField(job, 146, 32)));
    m_road.Show(text, kOrderAccepted);
    ResetForm();
    // In the extended form ResetForm does not run the type reaction itself, so the quotes window
    // does it here.
    if (Is(ShzyCode::kBjsb)) OnSelchangeDeclType();
    return 0;
}

// --- The list pages of broker 53 and the query buttons ---

void CDlgShzyhg::OnQueryQuote() {
    UpdateData(TRUE);
    m_bQuoteQueried = 1;
    if (g_nQSID == 42) {
        // The checks are joined by ||, so the first one that fails shows its message, takes the
        // focus and skips the rest. A quantity of 125 is refused because 125 % 10 is 5, while 120
        // passes; codes accepted by IsShzyQuoteCode are exempt from that rule.
        if (Refuse(m_strSecCode.IsEmpty(), "请输入证券代码", kSecCode) ||
            Refuse(m_strQty.IsEmpty(), "请输入委托数量", kQty) ||
            Refuse(
                std::atoi(m_strQty) % 10 != 0 && !IsShzyQuoteCode(m_strFeatureCode, m_strSecCode),
                "委托数量必须是10的整数倍。", kQty, 9999) ||
            Refuse(m_strAmount.IsEmpty(), "请输入委托金额", kAmount) ||
            Refuse(m_strYield.IsEmpty(), "请输入到期年收益率", kYield) ||
            Refuse(m_strCpTraderCode.IsEmpty(), "请输入对方交易员", kCpTraderCode))
            return;
        m_strQuoteKey.Format("%s@%.2f@%.3f@%s", static_cast<const char*>(m_strQty),
                             std::atof(m_strAmount), std::atof(m_strYield),
                             static_cast<const char*>(m_strCpTraderCode));
    }
    if (g_nQSID == 51 && Is(ShzyCode::kCjsb) &&
        (Refuse(m_strSecCode.IsEmpty(), "请输入证券代码", kSecCode) ||
         Refuse(m_strCpTraderCode.IsEmpty(), "请输入对方交易员", kCpTraderCode)))
        return;
    QueryList("");
}

// Returns the condition it was given, so that calls can be chained; a focus of 0 leaves the focus
// where it is.
bool CDlgShzyhg::Refuse(bool fails, const char* text, int focus, UINT caption) {
    if (!fails) return false;
    m_road.Show(text, {0, caption, MB_ICONSTOP});
    if (focus) FocusCtrl(this, focus);
    return true;
}

void CDlgShzyhg::OnQueryByAgreementNo() {
    // The flag is up only for this one call, so later queries by brokers 51 and 52 go out with
    // empty dates again.
    m_bQueryByAgreementNo = 1;
    QueryList("");
    m_bQueryByAgreementNo = 0;
}

void CDlgShzyhg::OnSelchangeTab(NMHDR*, LRESULT* pResult) {
    QueryForTab();
    *pResult = 0;
}

namespace {

enum class PageRoad { kList, kDictionary };
struct ListPage {
    ShzyCode code;
    int page;
    bool bar;
    int function;     // 0 keeps the window's
    int newFunction;  // broker 53 with "NewGspt" on; 0: the same
    PageRoad road;
    PageRoad newRoad;
};
// The page numbers follow the order in which Combined53 inserts the tabs. The answers' page 1
// normally fetches dictionary 13017, and with NewGspt on queries list 1290 instead. Where
// newFunction is 0, newRoad is not looked at.
constexpr ListPage kPages[] = {
    {ShzyCode::kBjsb, 0, false, 1114, 0, PageRoad::kList, PageRoad::kList},
    {ShzyCode::kBjsb, 1, false, 13006, 0, PageRoad::kDictionary, PageRoad::kDictionary},
    {ShzyCode::kBjsb, 2, true, 1892, 0, PageRoad::kList, PageRoad::kList},
    {ShzyCode::kCjsb, 0, true, 1892, 0, PageRoad::kList, PageRoad::kList},
    {ShzyCode::kCjsb, 1, false, 13017, 1290, PageRoad::kDictionary, PageRoad::kList},
    {ShzyCode::kCjsb, 2, false, 13018, 13066, PageRoad::kDictionary, PageRoad::kDictionary},
};

}  // namespace

void CDlgShzyhg::QueryForTab() {
    UpdateData(TRUE);
    const int page = m_tab.GetCurSel();
    const bool newQueries = g_nQSID == 53 && g_Settings.NewGspt;
    for (const ListPage& row : kPages) {
        if (row.code != Code() || row.page != page) continue;
        if (row.bar)
            ShowQueryBar();
        else
            HideQueryBar();
        const bool renewed = newQueries && row.newFunction;
        // Set before either road is taken, because QueryList and FetchDictionary both read the
        // function from this member.
        m_wQueryFunc = static_cast<WORD>(renewed ? row.newFunction : row.function);
        if ((renewed ? row.newRoad : row.road) == PageRoad::kDictionary)
            FetchDictionary();
        else
            QueryList("");
        return;
    }
    // Reached when no row fits the code and page; the query then uses the function the window
    // already has.
    QueryList("");
}

void CDlgShzyhg::ShowQueryBar() {
    CFormEditor(*this).Show({kStartLabel, kStart, kEndLabel, kEnd, kQueryBar});
}

void CDlgShzyhg::HideQueryBar() {
    CFormEditor(*this).Hide({kStartLabel, kStart, kEndLabel, kEnd, kQueryBar});
}

void CDlgShzyhg::FetchDictionary() {
    // The request is sent only when m_reactions returns true for this function.
    if (m_reactions.FetchDictionary(m_list.m_hWnd, m_wQueryFunc)) QueryDictList(m_wQueryFunc);
}

int CDlgShzyhg::QueryDictList(int listFunction) {
    UpdateData(TRUE);
    CFeatureRequest request(kDictionaryData);
    // The page's function goes along as a field, so the answer arrives under kDictionaryData and
    // is routed to OnDictionaryAnswer whichever page asked.
    request.Text(121, HostFundAccount(m_services.m_pHost))
        .Text(114, "0")
        .Channel(m_strFeatureCode)
        .Int(kDictionaryKindField, listFunction)
        .Text(1227, m_strQuoteKey);
    m_road.Send(request, kDictionaryData, {.busy = false});
    return 1;
}

// --- The form reset ---

void CDlgShzyhg::ResetForm() {
    m_bQuoteQueried = m_bQueryByAgreementNo = m_bRowIsFollowUp = 0;
    for (CString* member :
         {&m_strRefNo,        &m_strYield,         &m_strQty,          &m_strAmount,
          &m_strCpTraderCode, &m_strOrigApplyDate, &m_strCpDealerName, &m_strCpDealerCode,
          &m_strDealerCode,   &m_strTraderCode,    &m_strRowPart13,    &m_strOrigTradeNo,
          &m_strSecCode,      &m_strSecName,       &m_strRemark,       &m_strHaircut,
          &m_strRepoInterest, &m_strPledgeFace,    &m_strActualDays,   &m_strRowExtra,
          &m_strTerms,        &m_strPledgeeName,   &m_strAgreementNo,  &m_strGraceDays,
          &m_strAgreementNo2, &m_strGraceDays2})
        member->Empty();
    m_cbDisposalFlag2.SetCurSel(0);
    m_nLastTypeSel = 0;
    m_wMarket = 0xffff;
    const CTime repoDate = AddCalendarDays(CTime::GetCurrentTime(), ShzyRepoDaysAhead());
    m_dateRepo = repoDate;
    m_dtRepoDate.SetTime(&repoDate);
    CFormEditor form(*this);
    form.Enable({kDirection}, FALSE);
    // These answers come only from a quote query, so rows left from the last one would not belong
    // to the emptied form.
    if (Broker({51, 52}) && Is(ShzyCode::kCjsb)) EmptyList(m_list.m_hWnd);
    if (g_nQSID == 15) {
        if (Is(ShzyCode::kBjsb)) {
            m_strRemark.Format("正回购方为 %s。\r\n",
                               static_cast<const char*>(HostCustomerName(m_services.m_pHost)));
            m_strRemark += kRemarkTemplate15;
            m_bTermsChecked = 0;
        }
        form.Enable({kRemark}, FALSE);
    }
    if (g_nQSID == 53) m_strPledgeeName.Empty();
    // The controls hold the cleared values before the type reaction runs. The second UpdateData
    // below is needed because the preset may change the trader code after this one.
    UpdateData(FALSE);
    if (!IsShzyExtendedForm()) OnSelchangeDeclType();
    if (g_nQSID == 52 && IsCombinedCode(Code()))
        ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
    // Makes broker 52's answer fields editable again for the next entry. The original trade number
    // is not among them and stays locked, as AnswerTradeNoLocked left it.
    if (g_nQSID == 52 && Is(ShzyCode::kCjsb)) {
        constexpr int kAnswerFields[] = {kSecCode,      kQty,      kYield, kTraderCode,
                                         kCpTraderCode, kRepoDate, kRefNo, kPledgeeType,
                                         kPledgeeName,  kTerms};
        form.Enable(Ctrls(kAnswerFields), TRUE);
        Repaint({kSecCode, kQty, kYield, kTraderCode, kCpTraderCode, kRepoDate, kRefNo,
                 kPledgeeType, kPledgeeName, kTerms});
    }
    UpdateData(FALSE);
    Repaint({kOrigApplyDate, kSecName, kRemark, kHaircut, kOrigTradeNo, kAmount, kPledgeFace,
             kActualDays, kTraderCode});
}
