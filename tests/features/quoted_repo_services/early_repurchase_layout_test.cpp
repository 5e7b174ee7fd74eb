// The early-repurchase window's form per feature code and broker: which rows show, what they
// read, the notice, and where the rows and the list go; positions as relations between items.
#include <optional>

#include "early_repurchase_fixture.h"
#include "support/combo_lines.h"
#include "support/date_picker.h"

namespace {

using qvtest::BrokerConfig;
using qvtest::ComboLines;
using Lines = std::vector<std::string>;
using qvtest::px;

// Expected for the partial-termination code under the default broker and under 32. The texts for
// 42 and 51 are spelled out in their own cases.
constexpr const char* kTemplateNotice =
    "说明:\r\n    今日可提前购回（和不再续做）的额度如超过昨日未到期余额的30%，即被认为发生巨额"
    "提前购回。发生巨额提前购回情况时，望岳证券有权利拒绝客户的提前购回（和不再续做）交易委托"
    "。";
// Items that make up the product-code form, ending with its button 2010. Contract-form cases reuse
// the list as their hidden set, so an id added here is also checked for absence there.
const std::vector<int> kProductForm = {2026, 3020, 12026, 12028, 12027, 12029, 8140, 12007, 2010};
// Items of the contract form, ending with its button 2011. Units such as 3050 and 3052 are left
// out because they vary by mode; cases that care add them through Join.
const std::vector<int> kContractForm = {2027,  2029,  2030,  2031,  2032,  2033, 2034, 12030,
                                        12031, 12032, 12033, 12034, 12035, 3031, 2011};

// One code and broker with the differences worth checking. An empty list checks nothing, so a case
// may pin a single label; an id that no list names is simply not tested.
struct FormCase {
    const char* name;
    const char* code;
    BrokerConfig config;
    std::vector<int> shown;
    std::vector<int> hidden;
    std::vector<std::pair<int, const char*>> texts;
    // Not optional in effect: leaving it empty asserts that item 3005 is hidden, while a text
    // asserts that it shows exactly that text.
    std::optional<const char*> notice;  // none: the notice is hidden
    // Last and defaulted so that cases can omit it. Omitting it does not assert that the items are
    // enabled.
    std::vector<int> disabled = {};
};

// The first list is taken by value and extended, so the shared form constants stay unchanged.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Combines the window fixture with a FormCase parameter, so each case runs as its own test with
// its own SetUp.
class EarlyRepurchaseFormTest : public qvtest::EarlyRepurchaseTest,
                                public ::testing::WithParamInterface<FormCase> {};

TEST_P(EarlyRepurchaseFormTest, ShowsNamesAndDisablesTheModesRows) {
    const FormCase& c = GetParam();
    // Fatal on purpose: the lookups below need an open window, and a null result also means the
    // code opened some other window class.
    ASSERT_NE(openWindow(c.code, c.config), nullptr);
    for (int id : c.shown) EXPECT_TRUE(shown(id)) << id;
    for (int id : c.hidden) EXPECT_FALSE(shown(id)) << id;
    // Texts are compared whether or not the item shows. Case ReservedPurchase32, for instance,
    // hides 3161 and still expects its caption.
    for (const auto& [id, expected] : c.texts) EXPECT_EQ(text(id), expected) << id;
    // Checks both directions, so a notice appearing in a mode that should have none fails as well.
    EXPECT_EQ(shown(3005), c.notice.has_value());
    if (c.notice) {
        EXPECT_EQ(text(3005), *c.notice);
        // The colour is a COLORREF, whose lowest byte is red, so 255 is pure red.
        EXPECT_TRUE(hostCalled(3005, {"SetTextColor", "255"}));
    }
    for (int id : c.disabled) EXPECT_FALSE(enabled(id)) << id;
}

// Each code has a case for the default broker, and the qsid cases mostly list only what differs
// from it. Configured notices use "[+]" as a line break, so "甲[+]乙" must read "甲\r\n乙". Some pairs
// matter together: under broker 51 the LC_ code counts a quantity and hides the units 1919 and
// 1920, while the WY_ code keeps the amount wording and shows them. The name field becomes the
// test name, so it must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, EarlyRepurchaseFormTest,
    ::testing::Values(
        FormCase{"EarlyRepurchase",
                 "LC_TQGH_SZ",
                 {},
                 kContractForm,
                 Join(kProductForm, {3289, 3290, 12048}),
                 {{2011, "提前购回"}, {2032, "提前购回收益率:"}, {3050, "张"}},
                 std::nullopt},
        FormCase{"EarlyRepurchaseInLowerCase",
                 "lc_tqgh_sz",
                 {},
                 kContractForm,
                 kProductForm,
                 {{2011, "提前购回"}},
                 std::nullopt},
        FormCase{"EarlyRepurchaseConfiguredNotice",
                 "LC_TQGH_SZ",
                 {.tqghtsxx = "第一行[+]第二行"},
                 {},
                 {},
                 {},
                 "第一行\r\n第二行"},
        FormCase{"EarlyRepurchase36",
                 "LC_TQGH_SZ",
                 {.qsid = 36},
                 {12048, 3069, 12041},
                 {},
                 {{2032, "提前终止收益率:"}, {12048, "到期收益率:"}},
                 std::nullopt},
        FormCase{"EarlyRepurchase75",
                 "LC_TQGH_SZ",
                 {.qsid = 75},
                 {2033, 12035},
                 {2032, 12034, 3052},
                 {{2033, "可提前购回金额:"}, {2034, "提前购回金额:"}, {3050, "元"}, {3051, "元"}},
                 std::nullopt},
        FormCase{"EarlyRepurchase61",
                 "LC_TQGH_SZ",
                 {.qsid = 61},
                 {},
                 {},
                 {{2033, "可提前购回金额:"}, {2034, "提前购回金额:"}, {3050, "元"}, {3051, "元"}},
                 std::nullopt},
        FormCase{"EarlyRepurchase79",
                 "LC_TQGH_SZ",
                 {.qsid = 79},
                 {2034, 3031},
                 {2033, 12035, 3050},
                 {{2034, "提前购回金额:"}, {3051, "元"}},
                 "特别提醒：提前购回金额需为100元的整数倍，到期日为非交易日的自动顺延至下一个交易日"
                 "。\r\n"},
        FormCase{"EarlyRepurchase81",
                 "LC_TQGH_SZ",
                 {.qsid = 81},
                 {2034, 3031, 3051},
                 {12034, 12035, 2032, 2033, 3052, 3050},
                 {{3051, "元"}},
                 std::nullopt},
        FormCase{"EarlyRepurchase18",
                 "LC_TQGH_SZ",
                 {.qsid = 18},
                 {3289, 3053, 3290, 8140, 1920, 12007},
                 {},
                 {{3290, "1"},
                  {2032, "提前赎回收益率:"},
                  {2033, "可提前赎回数量:"},
                  {2034, "提前赎回数量:"},
                  {8140, "提前赎回金额:"},
                  {2011, "提前赎回"}},
                 "提示：\r\n1）操作时间：9:30-11:30,13:00-15:00\r\n2）如果合约开启“到期自动续做”，"
                 "到期日本金会被冻结，续做取消后，本金可以释放。",
                 {12007}},
        FormCase{"EarlyRepurchase98",
                 "LC_TQGH_SZ",
                 {.qsid = 98},
                 {},
                 {},
                 {{2033, "可提前购回金额:"}, {3051, "元"}},
                 std::nullopt,
                 {3031}},
        FormCase{"EarlyRepurchase78",
                 "LC_TQGH_SZ",
                 {.qsid = 78},
                 {},
                 {},
                 {{3050, "元"}, {2029, "委托编号:"}, {2032, "提前购回年收益率:"}},
                 std::nullopt},
        FormCase{"RenewalAdjust",
                 "LC_ZZXZ_SZ",
                 {},
                 Join(kContractForm, {3052, 3050, 3051}),
                 kProductForm,
                 {{2032, "约定年收益率:"},
                  {2033, "可续作数量:"},
                  {2034, "续做数量:"},
                  {2011, "续做数量调整"}},
                 std::nullopt},
        FormCase{"RenewalAdjustConfiguredNotice",
                 "LC_ZZXZ_SZ",
                 {.zzxztsxx = "甲[+]乙"},
                 {},
                 {},
                 {},
                 "甲\r\n乙"},
        FormCase{"RenewalStop41",
                 "LC_ZZXZ_SZ",
                 {.qsid = 41},
                 {2029, 12031, 2030, 12032, 2031, 12033, 2011},
                 {2027, 12030, 2032, 2033, 2034, 12034, 12035, 3052, 3050, 3031, 3051},
                 {{2029, "预约号:"}, {2011, "终止续做"}},
                 std::nullopt},
        FormCase{"RenewalStop77",
                 "LC_ZZXZ_SZ",
                 {.qsid = 77},
                 {12031},
                 {12030},
                 {{2011, "终止续做"}},
                 std::nullopt},
        FormCase{"RenewalChange56",
                 "LC_ZZXZ_SZ",
                 {.qsid = 56},
                 {12035, 3050},
                 {2034, 3031, 3051},
                 {{2033, "可展期变更金额:"}, {2011, "展期变更"}, {3050, "元"}},
                 std::nullopt},
        FormCase{"RenewalAmount79",
                 "LC_ZZXZ_SZ",
                 {.qsid = 79},
                 {},
                 {},
                 {{2033, "可续作金额:"}, {2034, "续作金额:"}, {3051, "元"}},
                 std::nullopt},
        FormCase{"RenewalAdjust18",
                 "LC_ZZXZ_SZ",
                 {.qsid = 18},
                 {},
                 {},
                 {{2033, "到期自动续做数量:"}, {2034, "续做数量调整为:"}},
                 "提示：\r\n1）暂只支持将续做数量调整为0，相当于取消续做\r\n2）操作时间：9:30-14:00"
                 "，买入日次日起可操作"},
        FormCase{"DatedRenewal",
                 "LC_ZZXZSND_SZ",
                 {},
                 {3024, 3112, 2030, 12032, 2031, 12033, 2032, 12034, 2027, 12030, 2033, 3050, 12035,
                  2034, 3051, 3031, 3029, 3114, 2011},
                 Join(kProductForm, {3052, 2029, 12031}),
                 {{2032, "委托价格:"},
                  {2027, "委托日期:"},
                  {3029, "有效日期:"},
                  {2033, "可续作数量:"},
                  {2034, "续做数量:"},
                  {2011, "续做调整"}},
                 std::nullopt},
        FormCase{"DatedRenewal77",
                 "LC_ZZXZSND_SZ",
                 {.qsid = 77},
                 {},
                 {},
                 {{2034, "不再续做数量:"}},
                 std::nullopt},
        FormCase{"Reservation",
                 "LC_TQGHYY_SZ",
                 {},
                 Join(kContractForm, {3011, 3012}),
                 kProductForm,
                 {{2032, "提前购回年收益率:"}, {3052, "%"}, {2011, "购回预约"}},
                 std::nullopt},
        FormCase{"ReservationAmount56",
                 "LC_TQGHYY_SZ",
                 {.qsid = 56},
                 {},
                 {},
                 {{2032, "预约购回收益率:"},
                  {2033, "可预约购回金额:"},
                  {2034, "预约购回金额:"},
                  {2011, "预约购回"},
                  {3050, "元"}},
                 std::nullopt},
        FormCase{"WholeReservation22",
                 "LC_TQGHYY_SZ",
                 {.qsid = 22},
                 {2011},
                 {2034, 3031, 3051},
                 {},
                 std::nullopt},
        FormCase{"ReservationAmountOnly83",
                 "LC_TQGHYY_SZ",
                 {.qsid = 83},
                 {2034, 3031},
                 {12034, 12035, 2032, 2033, 3052, 3050, 3011, 3012},
                 {{3051, "元"}},
                 std::nullopt,
                 {3031}},
        FormCase{"ReservationAmountOnly81",
                 "LC_TQGHYY_SZ",
                 {.qsid = 81},
                 {3031},
                 {3011, 3012},
                 {{3051, "元"}},
                 std::nullopt},
        FormCase{"Reservation98",
                 "LC_TQGHYY_SZ",
                 {.qsid = 98},
                 {},
                 {},
                 {{2034, "提前购回金额:"}},
                 std::nullopt,
                 {3031}},
        FormCase{"Reservation78",
                 "LC_TQGHYY_SZ",
                 {.qsid = 78},
                 {},
                 {},
                 {{2029, "委托编号:"}, {3051, "元"}},
                 std::nullopt},
        FormCase{"LargeReservation",
                 "LC_DEYYZZ_SZ",
                 {},
                 {1919, 1920, 3013, 3014, 2010, 12007},
                 {2011, 3052, 3050, 3051, 3110, 3111, 3161, 3112},
                 {{12027, "可预约购回金额:"}, {8140, "预约购回金额:"}, {2026, "产品代码:"}},
                 std::nullopt},
        FormCase{"ReservedPurchase32",
                 "LC_DEYYZZ_SZ",
                 {.qsid = 32},
                 {3110, 3111, 3013, 3014},
                 {3161, 2011},
                 {{2026, "合约代码:"}, {12026, "合约名称:"}, {3161, "合约信息:"}},
                 std::nullopt},
        FormCase{"Withdrawal",
                 "LC_YYQK_SZ",
                 {},
                 {12026, 12028, 12027, 12029, 8140, 12007, 1919, 1920, 2012},
                 {2010, 2011, 3052, 3050, 3051, 2026, 3020, 3115, 2014},
                 {{12026, "资金账户:"}, {12027, "可预约取款金额:"}, {8140, "预约取款金额:"}},
                 std::nullopt},
        FormCase{"ReservedWithdrawal32",
                 "LC_YYQK_SZ",
                 {.qsid = 32},
                 {3115, 3116, 3117, 2014, 2012},
                 {2026},
                 {{12026, "资金账户:"}},
                 "请在交易日15点前操作预约取款\r\n预约成功后，您无需再操作银证转账，系统将在下一个"
                 "交易日，自动将预约款项划转到您绑定的三方存管银行卡中。若客户自身在预约当晚存在其"
                 "他资金冻结或扣费业务(如:新股中签，ETF补款，非交易过户费等)，或在次一交易日资金到"
                 "账前重复预约取款，则可能导致预约取款失败。"},
        // The mode is chosen ignoring case, the fund-account label kept for the exact code only.
        FormCase{"ReservedWithdrawal32InLowerCase",
                 "lc_yyqk_sz",
                 {.qsid = 32},
                 {12026, 2012},
                 {2026},
                 {{12026, "合约名称:"}, {12027, "可预约取款金额:"}},
                 "请在交易日15点前操作预约取款\r\n预约成功后，您无需再操作银证转账，系统将在下一个"
                 "交易日，自动将预约款项划转到您绑定的三方存管银行卡中。若客户自身在预约当晚存在其"
                 "他资金冻结或扣费业务(如:新股中签，ETF补款，非交易过户费等)，或在次一交易日资金到"
                 "账前重复预约取款，则可能导致预约取款失败。"},
        FormCase{"WithdrawalCancel",
                 "LC_YYQKCX_SZ",
                 {},
                 {2013},
                 Join(kProductForm, {3052, 3050, 3051, 2011, 2012}),
                 {},
                 std::nullopt},
        FormCase{"PartialTermination",
                 "LC_BFTQZZ_SZ",
                 {},
                 Join(kProductForm, {1919, 1920}),
                 {2011, 3052, 3050, 3051, 3301},
                 {{12027, "可提前购回金额:"}},
                 kTemplateNotice},
        FormCase{
            "PartialTermination42",
            "LC_BFTQZZ_SZ",
            {.qsid = 42},
            {},
            {},
            {},
            "提前购回委托时间：每个交易日的9:15-11:30\r\n提前购回限制：在任一交易日内，若任一固"
            "定期限回购品种的当日累计提前购回委托总金额超过该交易日该品种实时未到期余额的30%"
            "，公司有权不接受投资者提前购回委托申请。\r\n巨额提前购回限制：指投资者当日固定期"
            "限品种的提前购回委托累计金额超过人民币500万元（含500万元）的行为。如果巨额提前购"
            "回没有在前一交易日15：30之前进行预约，公司有权不接受投资者提前购回委托申请。"},
        FormCase{
            "PartialTermination51",
            "LC_BFTQZZ_SZ",
            {.qsid = 51},
            {},
            {1919, 1920},
            {{12027, "可提前回购数量:"}, {8140, "提前回购数量:"}},
            "说明:\r\n    今日可提前购回（和不再续做）的额度如超过昨日未到期余额的30%，即被认为"
            "发生巨额提前购回。发生巨额提前购回情况时，我司有权利拒绝客户的提前购回（和不再续"
            "做）交易委托。"},
        FormCase{
            "OnlinePartialTermination51",
            "WY_BFTQZZ_SZ",
            {.qsid = 51},
            {1919, 1920},
            {},
            {{12027, "可提前购回金额:"}, {8140, "提前购回金额:"}},
            "说明:\r\n    今日可提前购回（和不再续做）的额度如超过昨日未到期余额的30%，即被认为"
            "发生巨额提前购回。发生巨额提前购回情况时，我司有权利拒绝客户的提前购回（和不再续"
            "做）交易委托。"},
        FormCase{"PartialTermination32",
                 "LC_BFTQZZ_SZ",
                 {.qsid = 32},
                 {3301},
                 {},
                 {{2026, "合约代码:"}, {12026, "合约名称:"}, {3161, "合约信息:"}},
                 kTemplateNotice},
        FormCase{"ProductForm",
                 "LC_DETQGH_SZ",
                 {},
                 Join(kProductForm, {1919, 1920}),
                 {2011, 3052, 3050, 3051, 3301, 3110},
                 {{2010, "下  单"}, {1920, "元"}},
                 std::nullopt}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

}  // namespace

namespace {

// Compares positions between items, or against template rectangles built with px, in the client
// pixels that rectOf returns. Hidden items still have a rectangle, so several checks use them as
// anchors.
class EarlyRepurchaseGeometryTest : public qvtest::EarlyRepurchaseTest {
protected:
    int top(int id) const { return rectOf(id).top; }
    int bottom(int id) const { return rectOf(id).bottom; }
    int left(int id) const { return rectOf(id).left; }
    int height(int id) const { return bottom(id) - top(id); }
    // Rows stacked from y with the gap: labels and units 3 px below the row's field.
    void expectRows(int y, int gap, const std::vector<std::vector<int>>& rows) const {
        for (const std::vector<int>& row : rows) {
            // The last id in a row is its field, which sets the row's position; the ids before it
            // are labels and units. A row must not be empty, and one with a single id, such as a
            // button, has only the field check.
            const int field = row.back();
            EXPECT_EQ(top(field), y + gap) << field;
            // Written as i + 1 < size so that the field itself is skipped without an unsigned
            // subtraction.
            for (size_t i = 0; i + 1 < row.size(); ++i)
                EXPECT_EQ(top(row[i]), y + gap + 3) << row[i];
            // The next row hangs from this field's actual bottom, not from a fixed pitch. From y =
            // 100 with gap 6, a field 13 high spans 106 to 119, its labels start at 109, and the
            // next field is expected at 125.
            y = bottom(field);
        }
    }
};

// Starting rectangle of notice 3005, given as left, top, width and height. The expectations below
// are offsets from it or multiples of its height.
const RECT kNoticeTemplate = px(13, 163, 145, 53);

// Every openWindow call closes the window before it, so each group of checks reads the most
// recently opened mode.
TEST_F(EarlyRepurchaseGeometryTest, NoticesStandUnderTheirButtons) {
    openWindow("LC_TQGH_SZ", {.tqghtsxx = "a"});
    EXPECT_EQ(top(3005), bottom(2011) + 3);
    // The early-repurchase notice is three times the template's height but keeps its left edge.
    EXPECT_EQ(height(3005), 3 * (kNoticeTemplate.bottom - kNoticeTemplate.top));
    EXPECT_EQ(left(3005), kNoticeTemplate.left);
    openWindow("LC_ZZXZ_SZ", {.zzxztsxx = "a"});
    EXPECT_EQ(top(3005), bottom(2011) + 3);
    openWindow("LC_BFTQZZ_SZ");
    // Here the space between button and notice is one button height, not the 3 pixels used in the
    // contract modes.
    EXPECT_EQ(top(3005), bottom(2010) + height(2010));
    EXPECT_EQ(height(3005), kNoticeTemplate.bottom - kNoticeTemplate.top);
    openWindow("LC_BFTQZZ_SZ", {.qsid = 42});
    // Broker 42 has a much longer text, and its notice is 100 pixels taller than the template.
    EXPECT_EQ(height(3005), kNoticeTemplate.bottom - kNoticeTemplate.top + 100);
    openWindow("LC_BFTQZZ_SZ", {.qsid = 32});
    // Item 3301 shows only for broker 32 in this mode and is placed from the notice's bottom edge,
    // so a change to the notice's height moves it too.
    EXPECT_EQ(top(3301), bottom(3005) + 5);
    EXPECT_TRUE(hostCalled(3301, {"SetTextColor", "255"}));
    openWindow("LC_YYQK_SZ", {.qsid = 32});
    // Measured from the template and not from a button: the notice moves up 100 pixels and grows
    // by 20.
    EXPECT_EQ(top(3005), kNoticeTemplate.top - 100);
    EXPECT_EQ(height(3005), kNoticeTemplate.bottom - kNoticeTemplate.top + 20);
}

TEST_F(EarlyRepurchaseGeometryTest, BrokersRestackTheContractRows) {
    openWindow("LC_TQGH_SZ", {.qsid = 36});
    // The stack starts at the bottom of 12034, the last row above the restacked ones. The yield
    // row 12041 is inserted there and pushes the available amount, the quantity and the button
    // down.
    expectRows(bottom(12034), 6,
               {{12048, 3069, 12041}, {2033, 3050, 12035}, {2034, 3051, 3031}, {2011}});
    openWindow("LC_TQGH_SZ", {.qsid = 79});
    // Broker 79 hides the 12035 row, so the quantity row must close up directly under 12034, with
    // a gap of 3 instead of 6.
    expectRows(bottom(12034), 3, {{2034, 3051, 3031}, {2011}});
    openWindow("LC_TQGH_SZ", {.qsid = 18});
    // Broker 18 keeps 12035 in place and stacks below it, with two extra rows: 3290 before the
    // quantity and 12007 after it.
    expectRows(bottom(12035), 6,
               {{3289, 3053, 3290}, {2034, 3051, 3031}, {8140, 1920, 12007}, {2011}});
    EXPECT_EQ(top(3005), bottom(2011) + 3);
    openWindow("LC_ZZXZSND_SZ");
    const RECT code = px(80, 8, 78, 14), name = px(80, 26, 78, 12);
    // The gap is the distance between the template's code and name rows, from 8 + 14 = 22 to 26,
    // taken after px so that it matches the converted edges.
    const int gap = name.top - code.bottom;
    // Starting from the code row's top instead of a bottom puts the first field, 3112, one gap
    // below that top.
    expectRows(code.top, gap,
               {{3024, 3112},
                {2030, 12032},
                {2031, 12033},
                {2032, 12034},
                {2027, 12030},
                {2033, 3050, 12035},
                {2034, 3051, 3031},
                {3029, 3114}});
    // The button is not part of the stack because it gets 5 pixels more than the row gap.
    EXPECT_EQ(top(2011), bottom(3114) + gap + 5);
}

// These brokers move rows by offsets instead of restacking the form, so the expectations start
// from the template's quantity and button rows.
TEST_F(EarlyRepurchaseGeometryTest, BrokersShiftRowsByTheirOffsets) {
    const RECT quantity = px(78, 124, 78, 13), button = px(101, 142, 54, 14);
    openWindow("LC_TQGH_SZ", {.qsid = 75});
    // Broker 75 hides the 12034 row, so the quantity row rises by one row pitch, measured between
    // the bottoms of 12033 and 12034. The hidden 12034 still has a rectangle to measure.
    EXPECT_EQ(top(3031), quantity.top - (bottom(12034) - bottom(12033)));
    openWindow("LC_TQGH_SZ", {.qsid = 81});
    // Broker 81 hides both the 12034 and 12035 rows; the quantity and the button rise by the same
    // 50 pixels and so keep their distance.
    EXPECT_EQ(top(3031), quantity.top - 50);
    EXPECT_EQ(top(2011), button.top - 50);
    openWindow("LC_TQGHYY_SZ", {.qsid = 22});
    // Without the quantity row, the button rises 20 pixels.
    EXPECT_EQ(top(2011), button.top - 20);
    openWindow("LC_ZZXZ_SZ", {.qsid = 56});
    // The quantity row is hidden for broker 56, so the button follows the 12035 row directly.
    EXPECT_EQ(top(2011), bottom(12035) + 3);
    openWindow("LC_DEYYZZ_SZ");
    const RECT amount = px(78, 56, 78, 13), available = px(80, 41, 78, 12);
    // The amount moves down by the pitch between the available row and itself: in template units
    // 56 + (56 - 41) = 71.
    EXPECT_EQ(top(12007), amount.top + amount.top - available.top);
    openWindow("LC_YYQK_SZ");
    // This mode hides the code row, and the next field, 12028, takes over its top.
    EXPECT_EQ(top(12028), px(80, 8, 78, 14).top);
    // Copied before the next openWindow closes this window; broker 32's button is then checked as
    // an offset from the default broker's.
    const RECT withdraw = rectOf(2012);
    openWindow("LC_YYQK_SZ", {.qsid = 32});
    EXPECT_EQ(top(2012), withdraw.top + 25);
    EXPECT_EQ(left(2012), withdraw.left - 90);
}

TEST_F(EarlyRepurchaseGeometryTest, Broker32sLargeReservationOffersTheReservedPurchase) {
    // Set before opening, because opening fills the account combo. The entry with an empty code
    // ends the table: 0006 has the same kind as 0001 and still must not be listed.
    settingsHolders(
        {{"0001", 0}, {"0002", 1}, {"0003", 2, 5}, {"0004", 8}, {"0005", 2}, {"", 0}, {"0006", 0}});
    openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
    EXPECT_EQ(ComboLines(item(3110)), (Lines{"预约购回 #0", "预约买入 #0"}));
    EXPECT_EQ(comboSelection(3110), 0);
    // Both the combo and its label 3111 move 3 pixels right of their template places, so their
    // spacing is unchanged.
    EXPECT_EQ(left(3110), px(78, 7, 78, 91).left + 3);
    EXPECT_EQ(left(3111), px(39, 9, 37, 8).left + 3);
    // The code row moves down 23 pixels, leaving the top row to the operation combo.
    EXPECT_EQ(top(3020), px(80, 8, 78, 14).top + 23);
    const auto [lower, upper] = qvtest::PickerRange(item(3114));
    EXPECT_TRUE(qvtest::SameDay(lower, qvtest::Day(1983, 1, 1)));
    EXPECT_TRUE(qvtest::SameDay(upper, qvtest::Day(2037, 1, 1)));
    // The fixture's clock stands at 15 March 2024, so the picker is expected to start on the
    // following day.
    EXPECT_TRUE(qvtest::SameDay(qvtest::PickerDate(item(3114)), qvtest::Day(2024, 3, 16)));
    // Shenzhen A and B only, the nonzero field 281 left out, item data the table's index.
    EXPECT_EQ(ComboLines(item(3112)), (Lines{"深A 0001 #0", "深B 0005 #4"}));
    EXPECT_EQ(comboSelection(3112), 0);
    // The table is not read again: a later change shows only at the next fill.
    settingsHolders({{"0009", 0}});
    EXPECT_EQ(ComboLines(item(3112)).size(), 2u);
    dynamic_cast<DLG_BFTQZZ*>(feature())->LoadShenzhenHolderCombo();
    // Exactly one line is expected, so a refill must clear the two earlier entries before adding
    // the new one.
    EXPECT_EQ(ComboLines(item(3112)), (Lines{"深A 0009 #0"}));
}

// Counterpart of broker 32: account 0003 has a nonzero field 281 and stays listed, while 0002 is
// still dropped because of its kind.
TEST_F(EarlyRepurchaseGeometryTest, OtherBrokersKeepField281AccountsAndTheOperationComboEmpty) {
    settingsHolders({{"0003", 2, 5}, {"0002", 1}});
    DLG_BFTQZZ* window = openWindow("LC_DEYYZZ_SZ", {.qsid = 7});
    EXPECT_EQ(ComboLines(item(3110)).size(), 0u);
    // Fills the combo explicitly, so the check does not depend on whether opening did so for this
    // broker.
    window->LoadShenzhenHolderCombo();
    EXPECT_EQ(ComboLines(item(3112)), (Lines{"深B 0003 #0"}));
}

TEST_F(EarlyRepurchaseGeometryTest, ResizingAlignsTheContractRowsOnceAndPlacesTheList) {
    openWindow("LC_TQGH_SZ");
    resize(900, 600);
    const RECT dealDate = rectOf(12030);
    // Item 3020 is hidden in the contract form, yet its top is the line that the first contract
    // row is aligned with.
    EXPECT_EQ(dealDate.top, top(3020));
    // The label keeps its place beside the value.
    EXPECT_EQ(top(2027) - dealDate.top, px(16, 26, 59, 8).top - px(78, 24, 78, 12).top);
    // The list begins 20 pixels right of the first field, level with it, and runs to the client
    // area's bottom right corner.
    EXPECT_EQ(rectOf(100), (RECT{dealDate.right + 20, dealDate.top, 900, 600}));
    // Recorded after the first resize. If alignment ran again on the second one, the rows would
    // shift further and the equality below would fail.
    const RECT button = rectOf(2011);
    resize(800, 500);
    EXPECT_EQ(rectOf(2011), button);
    // Only the right and bottom edges follow the new size; the left and top stay tied to the
    // unmoved first field.
    EXPECT_EQ(rectOf(100), (RECT{dealDate.right + 20, dealDate.top, 800, 500}));

    openWindow("LC_ZZXZ_SZ", {.qsid = 41});
    resize(900, 600);
    // Broker 41 hides 12030, so 12031 is the first visible row and takes over as the one aligned
    // with 3020 and as the list's left anchor.
    EXPECT_EQ(top(12031), top(3020));
    EXPECT_EQ(top(2011), bottom(12033) + 5);
    // The notice is placed even though this mode keeps it hidden.
    EXPECT_EQ(top(3005), bottom(2011) + 5);
    EXPECT_EQ(rectOf(100).left, rectOf(12031).right + 20);

    openWindow("LC_YYQKCX_SZ");
    resize(900, 600);
    // With just a button above it, the list takes the full width and starts 3 pixels under that
    // button.
    EXPECT_EQ(rectOf(100), (RECT{0, bottom(2013) + 3, 900, 600}));

    openWindow("LC_DETQGH_SZ");
    resize(900, 600);
    // In the product form the rows already start at 3020, so the list is placed beside that field.
    EXPECT_EQ(rectOf(100), (RECT{rectOf(3020).right + 20, top(3020), 900, 600}));
}

TEST_F(EarlyRepurchaseGeometryTest, WithoutAListResizingMovesNothing) {
    // Must come before openWindow, so that the window is opened without its list control.
    host.controls.Withhold("AddinNList");
    openWindow("LC_TQGH_SZ");
    const RECT dealDate = rectOf(12030);
    resize(900, 600);
    // With a list, this same resize would have moved 12030 level with 3020, so an unchanged
    // rectangle shows that alignment is skipped too.
    EXPECT_EQ(rectOf(12030), dealDate);
    EXPECT_EQ(item(100), nullptr);
}

}  // namespace

namespace {

// Switches to the second operation and back, because each direction must move and hide what the
// other one showed.
TEST_F(EarlyRepurchaseGeometryTest, TheOperationComboRestacksTheFormForEachOperation) {
    openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
    choose(3110, 1);
    // Read after the switch and kept for both halves, so the rows of both operations are measured
    // from the same height.
    const int op = top(3111);
    EXPECT_EQ(top(3024), bottom(3111) + 10);
    EXPECT_EQ(top(3112), bottom(3110) + 5);
    // Eleven items at a pitch of 24: 3019 at op + 48, 12028 at op + 72, and the button 2010 last
    // at op + 48 + 240 = op + 288.
    for (int k = 0;
         const int id : {3019, 12028, 12037, 12008, 12038, 12039, 12040, 12041, 12042, 3114, 2010})
        EXPECT_EQ(top(id), op + 48 + 24 * k++) << id;
    // The second column uses the same start and pitch, so ids at the same place in the two lists
    // share a row, such as 2026 with 3019 and 3009 with 2010.
    for (int k = 0;
         const int id : {2026, 12026, 12044, 8141, 12045, 12046, 12047, 12048, 12049, 3029, 3009})
        EXPECT_EQ(top(id), op + 48 + 24 * k++) << id;
    // The third group has a pitch of its own, 25 from op + 125, which puts 3081 at op + 250.
    for (int k = 0; const int id : {3040, 3041, 3042, 3036, 3069, 3081})
        EXPECT_EQ(top(id), op + 125 + 25 * k++) << id;
    EXPECT_EQ(top(12009), top(12008));
    EXPECT_TRUE(shown(3161));
    EXPECT_FALSE(shown(3020));

    choose(3110, 0);
    // The first operation starts one pitch higher and has six rows, from 3020 at op + 24 to the
    // button at op + 144. Items 12028, 12007 and 2010 must therefore leave the places the other
    // operation gave them.
    for (int k = 0; const int id : {3020, 12028, 12029, 3014, 12007, 2010})
        EXPECT_EQ(top(id), op + 24 + 24 * k++) << id;
    EXPECT_EQ(top(1919), top(12029) + 3);
    EXPECT_EQ(top(1920), top(12007) + 3);
    // Items belonging to the second operation must disappear again, or they would lie over the
    // restored rows.
    EXPECT_FALSE(shown(3161));
    EXPECT_FALSE(shown(3019));
    // The reserved repurchase's list again, without the channel tag.
    ASSERT_EQ(requests(2078).size(), 2u);
    // The whole ordered field list is compared, so one extra field in the request is enough to
    // fail.
    EXPECT_EQ(qvtest::FieldsOf(request(2078)), (qvtest::Fields{{113, "2"}}));
}

}  // namespace
