// The declaration: the form read, its checks in order, the confirmation and request 1862, whose
// fields are one table of (field, value, condition) rows written in order; a field set again
// replaces the earlier value at the back end.
#include <cstdlib>

#include "core/control_layout.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"

using namespace shzyhg;

namespace {

constexpr BoxText kConfirmation = {0, 0, MB_OKCANCEL | MB_ICONQUESTION, nullptr, "委托确认"};
constexpr BoxText kReminder = {0, 10014, MB_ICONINFORMATION};

const char* const kRuleNotice =
    "    "
    "根据《上海证券交易所债券交易规则适用指引第4号——债券质押式协议回购风险管理》要求，自2023年2月6"
    "日起，协议回购正回购方发起新开合约\r\n及到期续作交易委托申报“备注”栏目应填报以下信息：\r\n\r\n"
    "（1）协议回购正回购方为理财产品的，应向协议回购逆回购方披露该产品的相关信息，包括产品委托人和"
    "管"
    "理人信息，并就协议回购交易违约时的风险\r\n处置和责任承担作出明确约定；\r\n\r\n"
    "（2）协议回购双方利率报价应具备合理性，回购利率在5%"
    "以上的，应在交易申报中备注偏离原因；\r\n\r\n"
    "（3）是否同意在违约情形下由质权方对该违约交易项下的质押券直接以拍卖、变卖等方式进行处置。也可"
    "以"
    "在线下补充协议约定其他违约处置方式；\r\n\r\n"
    "（4）约定违约宽限期或线下签署补充协议。";
const char* const kArticle11 =
    "上海证券交易所债券交易规则适用指引第4号——债券质押式协议回购风险管理,"
    "第十一条\r\n协议回购双方利率"
    "报价应具备合理性，回购利率在5%以上的，应在交易申报中备注偏离原因。";

// Holds seven placeholders, for code, name, direction, quantity, amount, type and repurchase date.
// OnOrder appends a tail that may hold the eighth, so a placeholder added here shifts the
// arguments of both parts.
const char* const kHead =
    "证券代码: %s %s\r\n委托方向: %s\r\n委托数量: %s\r\n委托金额: %s\r\n委托类型: %s\r\n购回日期: "
    "%s\r\n";

bool In(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace

// What the order's rows read: the form as the order took it.
struct ShzyOrderForm {
    int broker;
    bool extended;
    ShzyCode code;
    // The line selected in the declaration type combo, -1 when none is. The row conditions compare
    // it with fixed numbers, so reordering the combo's lines changes which fields go out.
    int t;
    int direction;
    int mapped;
    CString today, repoDate, rate;
    int accountType;
    CString featureCode, holder, secCode, refNo, traderCode, dealerCode, cpTraderCode, cpDealerCode;
    CString cpDealerName, qty, amount, rowAction, pledgeeName, remark, origApplyDate;
    CString origTradeNo, agreementNo, graceDays, agreementNo2, graceDays2;
    // pledgeeData and ownerData are item data, with -1 standing for no selection; the rows for
    // field 251 test for that and leave the field out.
    int declKind, typeData, disposal, pledgeeData, ownerData;
    CString disposal2;
    int termsChecked;

    bool Quotes() const { return code == ShzyCode::kBjsb; }
    bool Answers() const { return code == ShzyCode::kCjsb; }
    bool Combined() const { return Quotes() || Answers(); }
};

namespace {

using F = ShzyOrderForm;

// One row of the request table. `integer` tells which getter is set, `number` or `text`; the other
// is null and must not be called. The getters are plain function pointers, so a row's lambda
// cannot capture and has to take its data from the form.
struct OrderField {
    int id;
    bool integer;
    CString (*text)(const F&);
    int (*number)(const F&);
    bool (*when)(const F&);
};

// A lambda without captures converts to a function pointer at compile time, which lets it serve as
// the default condition of Text and Int. A row built without a condition therefore still has a
// callable `when`.
constexpr bool (*kAlways)(const F&) = [](const F&) { return true; };

OrderField Text(int id, CString (*text)(const F&), bool (*when)(const F&) = kAlways) {
    return {id, false, text, nullptr, when};
}
OrderField Int(int id, int (*number)(const F&), bool (*when)(const F&) = kAlways) {
    return {id, true, nullptr, number, when};
}

// Shared by the rows for fields 252 and 253, so the disposal flag and the grace days go out
// together or not at all. Brokers 51 and 52 send them from both forms, broker 53 from the quoting
// form alone.
bool DisposalBlock(const F& f) {
    return (f.broker == 52 && f.Combined()) || (f.broker == 53 && f.Quotes()) ||
           (f.broker == 51 && f.Combined());
}

// Moving a row can change what is declared. For broker 53 quoting with t = 5, field 142 is written
// three times: first repoDate, then today, then repoDate + "@" + origApplyDate, and the last one
// stands. General rows come first, then those narrowed by form, type or broker.
const OrderField kOrderFields[] = {
    Int(125, [](const F& f) { return f.accountType; }),
    Text(123, [](const F& f) { return f.holder; }),
    Text(113, [](const F&) { return CString("0"); }),
    Text(140, [](const F& f) { return f.secCode; }),
    Text(241, [](const F& f) { return f.refNo; }),
    Text(142, [](const F& f) { return f.repoDate; }),
    // Early termination and confirmation at maturity are declared for today.
    Text(
        142, [](const F& f) { return f.today; },
        [](const F& f) {
            return f.Quotes() && (In(f.t, {5, 6}) || (f.broker == 81 && f.t == 4));
        }),
    Text(1217, [](const F& f) { return f.rate; }),
    Int(234, [](const F& f) { return f.declKind; }),
    Int(1228, [](const F& f) { return f.t; }),
    Int(
        1228, [](const F& f) { return f.mapped; },
        [](const F& f) { return f.extended && f.Combined(); }),
    Int(
        234, [](const F& f) { return f.typeData; },
        [](const F& f) { return f.extended && f.Combined(); }),
    Text(105, [](const F& f) { return f.traderCode; }),
    Text(173, [](const F& f) { return f.dealerCode; }),
    Text(244, [](const F& f) { return f.cpTraderCode; }),
    Text(242, [](const F& f) { return f.cpDealerCode; }),
    Int(130, [](const F& f) { return f.direction; }),
    Text(144, [](const F& f) { return f.qty; }),
    Text(148, [](const F& f) { return f.amount; }),
    Text(106, [](const F& f) { return f.cpDealerName; }),
    Text(1227, [](const F& f) { return f.rowAction; }),
    Text(394, [](const F& f) { return f.pledgeeName; }),
    Text(
        250, [](const F& f) { return f.remark; },
        [](const F& f) {
            // Brokers 53 and 15 are absent here because each has its own row for field 250 below,
            // with narrower conditions.
            return In(f.broker, {56, 42, 81, 52, 51, 83}) && f.Combined();
        }),
    Text(
        250, [](const F& f) { return f.remark; },
        [](const F& f) { return f.broker == 15 && f.Quotes() && f.termsChecked != 0; }),
    Text(
        362, [](const F& f) { return "PC." + f.featureCode; },
        [](const F& f) { return f.broker == 53 && f.Combined(); }),
    Text(
        142, [](const F& f) { return f.repoDate + "@" + f.origApplyDate; },
        [](const F& f) { return f.broker == 53 && f.Combined(); }),
    Text(
        250, [](const F& f) { return f.remark; },
        [](const F& f) { return f.broker == 53 && f.Quotes(); }),
    Text(
        146, [](const F& f) { return f.origTradeNo; },
        [](const F& f) { return f.broker == 53 && f.Answers(); }),
    Text(362, [](const F& f) { return "PC." + f.featureCode; }),
    Int(
        252, [](const F& f) { return f.disposal; }, DisposalBlock),
    Text(
        241, [](const F& f) { return f.agreementNo; },
        [](const F& f) {
            // Field 241 has already been written with refNo near the top of the table. For these
            // cases the agreement number takes its place, so this row must stay below that one.
            return (f.broker == 52 && f.Combined()) || (f.broker == 53 && f.Quotes());
        }),
    Text(
        253, [](const F& f) { return f.graceDays; }, DisposalBlock),
    Int(
        251, [](const F& f) { return f.pledgeeData; },
        [](const F& f) { return f.pledgeeData >= 0; }),
    Text(
        241, [](const F& f) { return f.agreementNo2; },
        [](const F& f) { return f.broker == 15 && f.Quotes() && f.t > 0; }),
    Text(
        252, [](const F& f) { return f.disposal2; },
        [](const F& f) {
            // Narrower than the agreement number row above, which runs for every t above 0. The
            // value is not empty here: OnOrder returns before building the request when broker 15
            // quotes with t above 0 and has no disposal selection.
            return f.broker == 15 && f.Quotes() && In(f.t, {1, 2});
        }),
    Text(
        253, [](const F& f) { return f.graceDays2; },
        [](const F& f) {
            return f.broker == 15 && f.Quotes() && In(f.t, {1, 2});
        }),
    Int(
        251, [](const F& f) { return f.ownerData; },
        [](const F& f) { return f.broker == 53 && f.Combined() && f.ownerData >= 0; }),
};

}  // namespace

// Runs in fixed stages: controls to members, checks, confirmation, a snapshot of the form, then
// the request built from that snapshot. A refused check or a cancelled box returns before the
// request object exists, so nothing is sent.
void CDlgShzyhg::OnOrder() {
    // Has to come first, since the checks, the confirmation text and the snapshot read the members
    // rather than the controls.
    UpdateData(TRUE);
    const CString direction = SelectedText(m_cbDirection);
    const int t = m_cbDeclType.GetCurSel();
    const CString type = SelectedText(m_cbDeclType);
    const int broker = g_nQSID;
    const bool extended = IsShzyExtendedForm();
    const bool quotes = Is(ShzyCode::kBjsb), answers = Is(ShzyCode::kCjsb);
    // The same test stands in OnListSelect, and the two must agree. With broker 42 or the SHZQZYHG
    // setting on, types 0 and 1 count as new; for broker 81 with the setting off, only type 0
    // does.
    const bool newDeclaration =
        quotes && (((broker == 42 || g_Settings.SHZQZYHG != 0) && (t == 0 || t == 1)) ||
                   (broker == 81 && t == 0));
    // Set before the checks because OrderChecksPass reads it: with the flag on, the counterparty
    // name is not demanded and the reference number prompt keeps its default wording.
    if (newDeclaration) m_bRowChosen = 1;
    const CString today = FormatYmd(CTime::GetCurrentTime());
    const CString repoDate = PickerDay(m_dtRepoDate);
    if (!OrderChecksPass(today, repoDate, t)) return;
    // A reminder, not a refusal: the order goes on to the confirmation after the box closes. The
    // bound is exclusive, so 5.00 passes silently and 5.01 brings the box up.
    if (broker == 52 && m_edRemark.IsWindowVisible() && In(m_cbDeclType.GetCurSel(), {1, 2, 5}) &&
        std::atof(m_strYield) > 5.0 && quotes && m_strRemark.IsEmpty())
        m_road.Show("回购利率在5%以上的，应在补充条款中备注偏离原因", kReminder);

    CString confirmation;
    // Plain pointers, because Format takes variable arguments. They point into the strings' own
    // buffers, so none of these strings may change before the Format call below.
    const char* const args[] = {m_strSecCode, m_strSecName, direction, m_strQty,
                                m_strAmount,  type,         repoDate,  m_strRefNo};
    CString format = kHead;
    if (quotes)
        format += newDeclaration ? " " : "原成交编号: %s\r\n";
    else if (answers)
        format += broker == 15 && m_strRefNo.IsEmpty() ? "" : "报价编号: %s\r\n";
    else
        format += "  约定号: %s\r\n";
    // All eight arguments are passed whichever tail was chosen. When the tail has no placeholder,
    // as for a new declaration, the reference number is left over and Format ignores it.
    confirmation.Format(format, args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                        args[7]);
    if (m_road.Show(confirmation, kConfirmation) == IDCANCEL) return;

    // Comes before the snapshot, which copies the market and the holder code out of m_curAccount.
    TakeChosenAccount();
    const int chosen = m_cbDeclType.GetCurSel();
    ShzyOrderForm form{};
    form.broker = broker;
    form.extended = extended;
    form.code = Code();
    form.t = chosen;
    form.direction = m_cbDirection.GetCurSel();
    // Quoting gives 3 for one type and 0 for the rest: the type is 0 for broker 81 and 1 for other
    // brokers. The other forms alternate, so 0, 1, 2, 3 become 1, 2, 1, 2. The table sends the
    // result for the extended combined forms alone.
    form.mapped = quotes ? (chosen == (broker == 81 ? 0 : 1) ? 3 : 0) : (chosen % 2 == 0 ? 1 : 2);
    form.today = today;
    form.repoDate = repoDate;
    // The form holds a percentage and the request takes a fraction: 2.5 becomes "0.02500". Five
    // decimals keep three decimals of the percentage, so 2.3456 goes out as "0.02346". An empty
    // yield gives "0.00000".
    form.rate.Format("%.5f", std::atof(m_strYield) * 0.01);
    form.accountType = m_curAccount.nMarket;
    form.featureCode = m_strFeatureCode;
    form.holder = m_curAccount.szCode;
    form.secCode = m_strSecCode;
    form.refNo = m_strRefNo;
    form.traderCode = m_strTraderCode;
    form.dealerCode = m_strDealerCode;
    form.cpTraderCode = m_strCpTraderCode;
    form.cpDealerCode = m_strCpDealerCode;
    form.cpDealerName = m_strCpDealerName;
    form.qty = m_strQty;
    form.amount = m_strAmount;
    form.rowAction = m_strRowAction;
    form.pledgeeName = m_strPledgeeName;
    form.remark = m_strRemark;
    form.origApplyDate = m_strOrigApplyDate;
    form.origTradeNo = m_strOrigTradeNo;
    form.agreementNo = m_strAgreementNo;
    form.graceDays = m_strGraceDays;
    form.agreementNo2 = m_strAgreementNo2;
    form.graceDays2 = m_strGraceDays2;
    form.declKind = m_nDeclKind;
    form.typeData = static_cast<int>(m_cbDeclType.GetItemData(chosen));
    form.disposal = m_cbDisposalFlag.GetCurSel();
    const int pledgee = m_cbPledgeeType.GetCurSel();
    // The selection is tested before its item data is read, so an empty combo yields -1 and the
    // row for field 251 drops out.
    form.pledgeeData = pledgee >= 0 ? static_cast<int>(m_cbPledgeeType.GetItemData(pledgee)) : -1;
    const int owner = m_cbOwnerType.GetCurSel();
    form.ownerData = owner >= 0 ? static_cast<int>(m_cbOwnerType.GetItemData(owner)) : -1;
    const int disposal2 = m_cbDisposalFlag2.GetCurSel();
    if (disposal2 >= 0)
        form.disposal2 = IntToString(static_cast<int>(m_cbDisposalFlag2.GetItemData(disposal2)));
    form.termsChecked = m_bTermsChecked;
    // Broker 15's agreement block goes out only with its disposal flag.
    if (broker == 15 && quotes && chosen > 0 && disposal2 < 0) return;

    CFeatureRequest request(1862);
    // `when` is asked first, so a getter runs for the rows that apply and no others. The loop
    // keeps the table's order, on which the overriding rows depend.
    for (const OrderField& field : kOrderFields) {
        if (!field.when(form)) continue;
        if (field.integer)
            request.Int(field.id, field.number(form));
        else
            request.Text(field.id, field.text(form));
    }
    m_road.Send(request, 1862, {.busy = false});
}

// Stops at the first refusal, so the user sees one message at a time, in the order below. It
// relies on the caller having moved the controls into the members. In each test the guards stand
// before Refuse, so a check that does not apply shows no box.
bool CDlgShzyhg::OrderChecksPass(const CString& today, const CString& repoDate, int t) {
    const int broker = g_nQSID;
    const bool extended = IsShzyExtendedForm();
    const bool quotes = Is(ShzyCode::kBjsb), answers = Is(ShzyCode::kCjsb);
    const auto enabled = [this](int id) { return GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    const auto shown = [this](int id) { return GetDlgItem(id)->IsWindowVisible() != FALSE; };
    // Trims the member itself, not a copy, so the trimmed remark is also what the order later
    // sends. A remark of nothing but blanks counts as empty.
    const auto trimmedRemarkEmpty = [this] {
        m_strRemark.Trim();
        return m_strRemark.IsEmpty();
    };
    // Both days are compared as numbers, which gives calendar order as long as they are written
    // year first and without separators.
    if (broker != 42 && broker != 81 && g_Settings.SHZQZYHG == 0 &&
        Refuse(std::atoi(repoDate) < std::atoi(today), "购回日期必须晚于当前日期", 0))
        return false;
    if (Refuse(m_strQty.IsEmpty(), "请输入委托数量", kQty)) return false;
    // Needs the emptiness check above, because an empty quantity converts to 0 and would pass as a
    // multiple of ten. A quantity of 30 passes; 25 leaves 5 and is refused.
    if (extended && !IsShzyQuoteCode(m_strFeatureCode, m_strSecCode) &&
        Refuse(std::atoi(m_strQty) % 10 != 0, "委托数量必须是10的整数倍。", kQty, 9999))
        return false;
    if (!(broker == 53 && answers) && Refuse(m_strAmount.IsEmpty(), "请输入委托金额", kAmount))
        return false;
    // The number is demanded only while its control is enabled. The wording names the original
    // trade or the quote when the form is extended and no row was chosen; otherwise the default
    // prompt stays.
    if (enabled(kRefNo) && broker != 53 && broker != 15) {
        const char* text = "请输入约定号";
        if (extended && !m_bRowChosen && quotes) text = "请输入原成交编号";
        if (extended && !m_bRowChosen && answers) text = "请输入报价编号";
        if (Refuse(m_strRefNo.IsEmpty(), text, kRefNo)) return false;
    }
    if (enabled(kCpDealerName) && broker != 53 && !m_bRowChosen &&
        Refuse(m_strCpDealerName.IsEmpty(), "对方销售商名称不能为空", kCpDealerName))
        return false;
    if (broker == 42 && shown(kRemark) && Refuse(trimmedRemarkEmpty(), "请输入备注信息", 0))
        return false;
    // The setting decides how strict this is: 2 demands a remark whatever the rate, 1 demands it
    // above 5 percent, and other values let an empty remark through. The quoting types concerned
    // are 1 and 2.
    if (broker == 56 && quotes && In(m_cbDeclType.GetCurSel(), {1, 2}) && trimmedRemarkEmpty()) {
        if (Refuse(g_Settings.FATELIMITBZ == 2, kRuleNotice, 0)) return false;
        if (Refuse(g_Settings.FATELIMITBZ == 1 && std::atof(m_strYield) > 5.0, kArticle11, 0))
            return false;
    }
    // The range test on t also excludes -1, so with no type selected neither side of this
    // condition demands a remark.
    const bool remarkRequired83 = (quotes && In(t, {1, 2})) || (answers && t >= 0 && t <= 3);
    if (broker == 83 && shown(kRemark) && remarkRequired83 &&
        Refuse(trimmedRemarkEmpty(), "请输入备注信息", kRemark))
        return false;
    return true;
}
