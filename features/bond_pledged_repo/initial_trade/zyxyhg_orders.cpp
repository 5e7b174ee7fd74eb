// The Shenzhen initial trade and renewal window's requests and answers, the chosen row with the
// account of its security, and the order with its checks.
#include <cstdlib>

#include "base/strings/fields.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/szse_notices.h"
#include "features/bond_pledged_repo/initial_trade/dlg_zyxyhg_cs.h"
#include "features/bond_pledged_repo/initial_trade/zyxyhg_ids.h"
#include "features/common/answer_rows.h"
#include "features/common/answer_writer.h"
#include "features/common/feature_dates.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"
#include "features/common/security_holder.h"
#include "host/list_messages.h"

using namespace zyxyhg;

namespace {

constexpr BoxText kRefusal = {0, 10014, MB_ICONSTOP};
constexpr BoxText kOrderDone = {0, 10014, MB_ICONINFORMATION};
constexpr BoxText kConfirmation = {0, 0, MB_OKCANCEL | MB_ICONQUESTION, nullptr, "委托确认"};

constexpr int kRowFieldSize = 256, kCodeListSize = 256, kOrderNumberSize = 32;
constexpr int kCodeLength = 6;

bool Among(int broker, std::initializer_list<int> brokers) {
    for (int b : brokers)
        if (b == broker) return true;
    return false;
}

// GetLBText needs a valid index, so a combo with nothing chosen gives an empty string, and OnOrder
// then sends that empty text.
CString ChosenText(CComboBox& combo) {
    CString text;
    const int chosen = combo.GetCurSel();
    if (chosen != CB_ERR) combo.GetLBText(chosen, text);
    return text;
}

// Cuts one piece out of a text joined by "@", through a buffer of 256 bytes. OnListSelect takes
// pieces 1 to 4 of a renewal row's field 1227 as contract number, rate, counterparty seat and
// repurchase date.
CString Part(const CString& record, int n) {
    char part[kRowFieldSize];
    GetFieldByString(record, part, sizeof part, n, "@");
    return part;
}

}  // namespace

// Renewal is tested first, so the tab counts only for an initial trade: tab 1 gives 1868, anything
// else, no selection included, gives 1114. QueryList sends this number and OnListSelect uses it as
// the cache key, so both have to take it from here.
int CDlg_Zyxyhg_Cs::ListFunction() const {
    if (m_bRenewal) return 1866;
    return m_tab.GetCurSel() == 1 ? 1868 : 1114;
}

// The combo's item data, not its line number, is the index into the holder table. The account is
// reset first, so with no choice, no settings or an index outside the table no earlier account
// stays behind.
void CDlg_Zyxyhg_Cs::TakeChosenAccount() {
    m_account = {};
    const int chosen = m_cbHolder.GetCurSel();
    if (chosen == CB_ERR || !g_pSettings) return;
    const int index = static_cast<int>(m_cbHolder.GetItemData(chosen));
    if (index >= 0 && index < g_pSettings->m_nHolderCount)
        m_account = g_pSettings->m_Holders[index];
}

void CDlg_Zyxyhg_Cs::QueryList() {
    UpdateData(TRUE);
    const int function = ListFunction();
    CFeatureRequest request(function);
    request.Channel(m_strCode);
    SendOptions options;
    options.pendingList = ListWindow();
    options.pendingMode = kListModeAnswer;
    m_road.Send(request, function, options);
}

// One request serves two lookups: the callers raise m_bAskSecurity or m_bAskTrader, which decide
// the fields sent here and the fields OnSecurityAnswer fills. Both can be up at once. The account
// is taken again first because the request carries its market and code.
void CDlg_Zyxyhg_Cs::QuerySecurityInfo() {
    UpdateData(TRUE);
    TakeChosenAccount();
    CFeatureRequest request(1124);
    request.Int(125, m_account.nMarket).Text(123, m_account.szCode).Channel(m_strCode);
    if (m_bAskSecurity) request.Text(140, m_strSecCode);
    if (m_bAskTrader && g_nQSID != 53) request.Text(191, m_strTraderCode);
    SendOptions options;
    options.busy = false;
    m_road.Send(request, 1124, options);
}

void CDlg_Zyxyhg_Cs::OnChangeSecCode() {
    // Text the dialog writes into the edit raises the same change message as typing; without this
    // test, filling the form would start a lookup.
    if (m_writing) return;
    UpdateData(TRUE);
    // The lookup waits for a full code: five characters send nothing, the sixth sends the request.
    if (m_strSecCode.GetLength() != kCodeLength) return;
    m_bAskSecurity = 1;
    QuerySecurityInfo();
}

void CDlg_Zyxyhg_Cs::OnKillFocusTraderCode() {
    UpdateData(TRUE);
    m_bAskTrader = 1;
    // For broker 53 in this window the flag goes up but nothing is sent, so the trader part is
    // filled by the next security lookup.
    if (!(g_nQSID == 53 && Is("ZYXYHG_SQ"))) QuerySecurityInfo();
}

LRESULT CDlg_Zyxyhg_Cs::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// Every list answer goes to the list in mode 18, a failed one too; only a good one is kept.
LRESULT CDlg_Zyxyhg_Cs::OnListAnswer(IKxJob& job, LPARAM) {
    SetListMode(ListWindow(), kListModeAnswer);
    ::SendMessage(ListWindow(), NLM_SHOWJOB, reinterpret_cast<WPARAM>(&job), 0);
    if (job.GetErrorCode() != 0) return -1;
    // The key is the low 16 bits of the function as decimal text: 0x1045A gives 0x045A, that is
    // "1114", the same text OnListSelect builds from ListFunction.
    CacheAnswerOf(m_services.m_pHost, IntToString(job.GetFunction() & 0xffff), job, m_strCode);
    return 0;
}

// Fills the security part, the trader part or both, by the flags of the request. A failed answer
// or one without a row leaves those fields as they are, but still ends the lookup.
LRESULT CDlg_Zyxyhg_Cs::OnSecurityAnswer(IKxJob& job, LPARAM) {
    const bool own53 = g_nQSID == 53 && Is("ZYXYHG_SQ");
    if (job.GetErrorCode() == 0) {
        m_strUnitFace.Empty();
        if (StepToRow(job, 0)) {
            // Takes in what was typed while the request was under way; otherwise the
            // UpdateData(FALSE) below would put older text back over it.
            UpdateData(TRUE);
            if (m_bAskSecurity) {
                m_strSecName = ReadField(job, 141, kRowFieldSize);
                // Only the value 1 in field 960 leaves the nature combo open and counts in "份".
                // Any other value sets the combo to its first line, locks it and counts in "张".
                const bool shares = ReadFieldInt(job, 960) == 1;
                if (!shares) m_cbShareNature.SetCurSel(0);
                SetDlgItemText(kQtyUnit, shares ? "份" : "张");
                m_cbShareNature.EnableWindow(shares);
                const CString unitFace = ReadField(job, 983, kRowFieldSize);
                if (!unitFace.IsEmpty()) m_strUnitFace = unitFace;
            }
            if (m_bAskTrader) {
                if (own53) FillCodeMap(m_mapTraderCode, ReadField(job, 1039, kCodeListSize));
                m_strTraderName = ReadField(job, 499, kCodeListSize);
                if (own53) FillCodeMap(m_mapTraderName, m_strTraderName);
                m_strInitiatorName = own53 ? CString() : ReadField(job, 106, kRowFieldSize);
                m_strDealerCode = ReadField(job, 173, kCodeListSize);
                if (own53) FillCodeMap(m_mapDealerCode, m_strDealerCode);
                if (FillComboWithCodes(m_cbTrader, ReadField(job, 105, kCodeListSize)) > 0)
                    m_cbTrader.SetCurSel(0);
            }
            UpdateData(FALSE);
            Repaint({kName, kTraderName, kInitiator, kDealer, kQtyUnit});
        }
    }
    // Cleared after a failure too, or the next lookup would also ask for a part its caller did not
    // want.
    m_bAskTrader = m_bAskSecurity = 0;
    // Stands outside the error check, so it runs after a failed answer as well; after a good one
    // the maps and the trader combo are already filled.
    if (own53) m_reactions->OnSelChangeTrader();
    return 0;
}

LRESULT CDlg_Zyxyhg_Cs::OnCounterpartyAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kRefusal);
        return 0;
    }
    FillCounterpartyDealers(m_cbCpDealer, job);
    return 0;
}

LRESULT CDlg_Zyxyhg_Cs::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kRefusal);
        // These brokers keep the form to correct it.
        if (!Among(g_nQSID, {51, 52, 53})) ResetForm();
        return 0;
    }
    CString number;
    // A good answer without a row still reports success, with an empty order number.
    if (StepToRow(job, 0)) number = ReadField(job, 146, kOrderNumberSize);
    CString text;
    text.Format("委托成功,委托编号为:%s", static_cast<const char*>(number));
    m_road.Show(text, kOrderDone);
    ResetForm();
    return 0;
}

LRESULT CDlg_Zyxyhg_Cs::OnListSelect(WPARAM, LPARAM lParam) {
    // The list passes the row number as text; a null pointer becomes row -1.
    const int row = lParam ? std::atoi(reinterpret_cast<const char*>(lParam)) : -1;
    const CCachedAnswer answer(m_services.m_pHost, IntToString(ListFunction()), FALSE, m_strCode);
    if (!answer || !SeekRow(*answer, row)) return 0;
    // Only rows of the first tab fill the form; a row chosen on another tab changes nothing.
    if (m_tab.GetCurSel() != 0) return 0;
    IKxJob& job = *answer;
    m_strSecCode = ReadField(job, 140, kRowFieldSize);
    m_strSecName = ReadField(job, 141, kRowFieldSize);
    m_strRowPair = ReadField(job, 1227, kRowFieldSize);
    if (ReadFieldInt(job, 125) != 0) {
        m_road.Show("请选择深圳债券代码!", kRefusal);
        ResetForm();
        return 0;
    }
    TakeChosenAccount();
    // The order matters: the combo's account is the starting point, -1 lets the security's own
    // market decide, and a default holder of that market may replace the account. Its code then
    // goes into m_strHolderCode, by which the next call moves the combo.
    ApplyMarketHolder(m_account, m_strSecCode, -1);
    m_strHolderCode = m_account.szCode;
    SelectHolderForSecurity(m_account.nMarket);
    if (m_bRenewal) {
        m_strContractNo = Part(m_strRowPair, 1);
        m_strRate = Part(m_strRowPair, 2);
        // For broker 51 the row's rate is a fraction and the form shows percent: "0.035" becomes
        // "3.50".
        if (g_nQSID == 51) m_strRate.Format("%.2f", std::atof(m_strRate) * 100);
        m_strCpSeat = Part(m_strRowPair, 3);
        m_strRepoDateText = Part(m_strRowPair, 4);
        m_cbSide.SetCurSel(ReadFieldInt(job, 130));
    }
    UpdateData(FALSE);
    Repaint({kCode, kName, kContract, kRate, kSeat, kContractDate});
    m_edRate.SetFocus();
    if (Among(g_nQSID, {51, 52, 53})) {
        // The form must be written before this, since QuerySecurityInfo begins by reading the
        // controls back and would otherwise lose the row's code.
        m_bAskSecurity = 1;
        QuerySecurityInfo();
    }
    return 0;
}

int CDlg_Zyxyhg_Cs::ResolveSecurity(const char* code, char* out) {
    return out ? GetSecurityMarket(m_services.m_pHost, code, out) : 0;
}

// A market of 0 or more is used as given; a negative one is looked up from the code. The signed
// char turns a byte 0xFF into -1, which means no market. With no market, or the one the record
// already has, it returns 0 and leaves the record and m_nSecMarket alone.
int CDlg_Zyxyhg_Cs::ApplyMarketHolder(HolderAccount& record, const char* code, int market) {
    char area[kSecurityMarketAreaSize] = {};
    ResolveSecurity(code, area);
    const int resolved = market >= 0 ? market : static_cast<signed char>(area[0]);
    if (resolved == -1 || resolved == record.nMarket) return 0;
    m_nSecMarket = static_cast<int16_t>(resolved);
    return TakeDefaultHolder(record, resolved);
}

void CDlg_Zyxyhg_Cs::SelectHolderForSecurity(int accountMarket) {
    MatchHolderAccount(m_strHolderCode, m_nSecMarket, accountMarket);
}

// Finds the table entry to select, then moves the combo line whose item data is that index.
// Without a security code the first entry of either market wins; without a holder code the current
// line is kept if its market fits; otherwise code and security market must both match. The table
// ends at its count or at the first blank code.
void CDlg_Zyxyhg_Cs::MatchHolderAccount(const CString& holderCode, int securityMarket,
                                        int accountMarket) {
    if (!g_pSettings) return;
    const HolderAccount* table = g_pSettings->m_Holders;
    int count = 0;
    while (count < g_pSettings->m_nHolderCount && table[count].szCode[0]) ++count;
    const int chosenLine = m_cbHolder.GetCurSel();
    const int cur =
        chosenLine == CB_ERR ? -1 : static_cast<int>(m_cbHolder.GetItemData(chosenLine));
    auto ofMarkets = [&](int i) {
        return table[i].nMarket == accountMarket || table[i].nMarket == securityMarket;
    };
    auto firstOfMarkets = [&] {
        for (int i = 0; i < count; ++i)
            if (ofMarkets(i)) return i;
        return -1;
    };
    // The chosen line when its market fits, else the first that does.
    auto keepOrFirst = [&] {
        return cur >= 0 && cur < count && ofMarkets(cur) ? cur : firstOfMarkets();
    };
    int chosen = -1;
    if (m_strSecCode.IsEmpty() && accountMarket != -1) {
        chosen = firstOfMarkets();
    } else if (holderCode.IsEmpty()) {
        chosen = keepOrFirst();
    } else {
        for (int i = 0; i < count && chosen < 0; ++i)
            if (holderCode == table[i].szCode && table[i].nMarket == securityMarket) chosen = i;
    }
    // When the exact search finds nothing, it falls back to the current line or the first fitting
    // one. The condition keeps this from following the first branch, which has already searched
    // the same markets.
    if (chosen < 0 && !holderCode.IsEmpty() && (!m_strSecCode.IsEmpty() || accountMarket == -1))
        chosen = keepOrFirst();
    const int index = chosen >= 0 ? chosen : cur;
    g_pSettings->m_nCurHolder = index;
    // If a holder code was given and nothing fits, the combo stays where it is.
    if (chosen >= 0 || holderCode.IsEmpty())
        for (int line = 0; line < m_cbHolder.GetCount(); ++line)
            if (static_cast<int>(m_cbHolder.GetItemData(line)) == index) m_cbHolder.SetCurSel(line);
    // This has to come last: SelectHolderForSecurity passes m_strHolderCode itself by reference,
    // so emptying it also empties holderCode.
    m_strHolderCode.Empty();
}

void CDlg_Zyxyhg_Cs::Refuse(const char* text, int focusId) {
    m_road.Show(text, kRefusal);
    if (CWnd* field = GetDlgItem(focusId)) field->SetFocus();
}

// Runs the broker's checks, asks for confirmation and only then builds request 1862. Each refusal
// leaves at once with the focus on the field to correct, so nothing is sent.
void CDlg_Zyxyhg_Cs::OnOrder() {
    UpdateData(TRUE);
    const int broker = g_nQSID;
    const bool initial = !m_bRenewal;
    const bool own53 = broker == 53 && Is("ZYXYHG_SQ");
    const CString today = FormatYmd(CTime::GetCurrentTime());
    const CString day = FormatYmd(m_dateRepo);
    // The days are compared as text, which follows the calendar only while FormatYmd puts year,
    // month and day in fixed width. Today itself is refused; a renewal skips the check.
    if (initial && day <= today) return Refuse("购回日期必须晚于当前日期", kDate);
    if (initial && Among(broker, {81, 56, 15})) {
        m_strAgreementNo.Trim(' ');
        m_strGraceDays.Trim(' ');
        if (m_strGraceDays.IsEmpty()) return Refuse("请输入违约宽限期", kGrace);
        if (broker == 15 && !m_bTermsRead) return Refuse("请勾选并按要求填写补充条款", kTermsCheck);
    }
    const double rate = std::atof(m_strRate);
    if (initial && (broker == 42 || (broker == 52 && Is("ZYXYHG_SQ")))) {
        // A warning only: the order goes on to the remark check, which applies at any rate.
        // Exactly 8 does not warn.
        if (broker == 52 && rate > 8.0)
            m_road.Show("回购利率在8%以上的，应当在交易申报中备注原因", kRefusal);
        m_strRemark.Trim(' ');
        if (m_strRemark.IsEmpty()) return Refuse("请输入备注信息", kRemark);
    }
    const bool shenzhenAccount = m_account.nMarket == 0 || m_account.nMarket == 2;
    if (broker == 56 && Is("ZYXYHG_SQ") && shenzhenAccount) {
        m_strRemark.Trim(' ');
        if (m_strRemark.IsEmpty())
            if (const char* notice = SzseRemarkRuleNotice(g_Settings.FATELIMITBZ, rate))
                return Refuse(notice, kRemark);
    }
    CString rateText;
    // The form holds percent and the request a fraction: 3.456 becomes "0.0346", or "0.03456" for
    // broker 56 with an account outside markets 0 and 2. Broker 53 gets the text as typed.
    if (broker == 53)
        rateText = m_strRate;
    else
        rateText.Format(broker == 56 && !shenzhenAccount ? "%.5f" : "%.4f", rate * 0.01);

    CString confirmation;
    // The box shows the rate in percent as typed, not rateText. The casts are there because Format
    // takes variable arguments and converts nothing itself.
    if (initial)
        confirmation.Format(
            "证券代码: %s %s\r\n委托数量: %s\r\n委托金额: %s\r\n购回日期: %s\r\n年收益率: %s%%\r\n",
            static_cast<const char*>(m_strSecCode), static_cast<const char*>(m_strSecName),
            static_cast<const char*>(m_strQty), static_cast<const char*>(m_strAmount),
            static_cast<const char*>(day), static_cast<const char*>(m_strRate));
    else
        confirmation.Format(
            "合同编号: %s\r\n购回日期: %s\r\n年收益率: %s%%\r\n约定号: %s\r\n对方席位: %s",
            static_cast<const char*>(m_strContractNo), static_cast<const char*>(m_strRepoDateText),
            static_cast<const char*>(m_strRate), static_cast<const char*>(m_strAgreementNo),
            static_cast<const char*>(m_strCpSeat));
    if (m_road.Show(confirmation, kConfirmation) == IDCANCEL) return;

    const int side = m_cbSide.GetCurSel();
    const int nature = m_cbShareNature.GetCurSel();
    const CString subject = ChosenText(m_cbTrader);
    TakeChosenAccount();

    CFeatureRequest request(1862);
    // Some numbers set in this shared part, such as 234, 1217 and 1227, are set again below for
    // certain windows and brokers, so the shared values have to come first.
    request.Int(125, m_account.nMarket)
        .Text(123, m_account.szCode)
        .Text(113, "0")
        .Text(140, m_strSecCode)
        .Text(234, "1");
    if (m_bRenewal) request.Text(234, "2");
    request.Text(241, m_strAgreementNo).Text(142, day);
    if (!own53)
        request.Int(1217, nature);
    else if (nature == 0 || nature == 1)
        request.Text(1217, nature == 0 ? "00" : "01");
    request.Text(242, m_strCpDealerCode)
        .Int(130, side)
        .Text(144, m_strQty)
        .Text(148, m_strAmount)
        .Text(1227, rateText)
        .Text(173, m_strDealerCode)
        .Text(106, subject)
        .Text(394, m_strInitiatorName)
        .Text(105, m_strTraderCode)
        .Text(393, m_strCpSubjectCode)
        .Text(244, m_strCpTraderCode)
        .Channel(m_strCode);
    // Here 1227 carries the chosen row's joined text unchanged, and the rate goes in 1217 instead.
    if (m_bRenewal && Among(broker, {51, 52}))
        request.Text(1227, m_strRowPair).Text(1217, rateText);
    if (initial && Among(broker, {51, 52})) request.Text(251, m_strCpSubjectType);
    if (initial && Among(broker, {56, 42, 81, 52, 51, 15}))
        request.Text(250, m_strRemark)
            .Int(252, m_cbDisposalFlag.GetCurSel())
            .Text(253, m_strGraceDays);
    if (own53) {
        const int owner = m_cbOwnerType.GetCurSel();
        // The owner type goes as the line's item data, not its index, and as -1 without a choice.
        // Fields 244 and 242 come from the counterparty combos here rather than from the members
        // used above.
        request.Text(1195, m_strRepoDays)
            .Int(251, owner == CB_ERR ? -1 : static_cast<int>(m_cbOwnerType.GetItemData(owner)))
            .Int(252, m_cbDisposalFlag.GetCurSel())
            .Text(253, m_strGraceDays)
            .Text(250, m_strRemark)
            .Text(244, ChosenText(m_cbCpTrader))
            .Text(242, ChosenText(m_cbCpDealer));
    }
    SendOptions options;
    options.busy = false;
    m_road.Send(request, 1862, options);
}
