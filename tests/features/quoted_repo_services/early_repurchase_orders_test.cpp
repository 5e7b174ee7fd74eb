// The early-repurchase window's orders, driven as the user does: a contract or product chosen
// in the list, the form filled, the order button (or Enter) pressed, the confirmation answered;
// the exact request, its confirmation and its answer's message.

#include "core/settings.h"
#include "early_repurchase_fixture.h"

namespace {

using hostsim::Answer;
using qvtest::BrokerConfig;
using qvtest::Fields;
using qvtest::FieldsOf;

// Confirmations are compared with this whole value, so a change to any bit of their style fails
// the tests. A refused order is shown with plain MB_ICONINFORMATION instead, which is how the
// quantity test tells the two kinds of box apart.
constexpr UINT kConfirmFlags = 0x100041;

// A contract of each list, with every field an order carries.
const hostsim::Row kContract = {
    {150, "20240301"}, {155, "T155"}, {391, "P391"}, {392, "七天"}, {1198, "2.10"},
    {250, "5000"},     {251, "4000"}, {154, "900"},  {118, "R118"}, {1227, "X1,Y2"},
    {125, "0"},        {123, "H123"}, {153, "F153"}, {146, "O146"}, {142, "20240228"},
    {92, "4000"},      {144, "300"},  {145, "1.5"},  {152, "A152"}};

// Shared base of the plain tests and the two parameterised suites. It scripts every answer up
// front, and a test that needs another one calls host.backend.on again before opening the window,
// because opening already queries the list.
class EarlyRepurchaseOrderTest : public qvtest::EarlyRepurchaseTest {
protected:
    // The base SetUp runs first and the answers are laid over it. The login holder L001 differs
    // from the row's H123, so an order shows which of the two filled field 123.
    void SetUp() override {
        EarlyRepurchaseTest::SetUp();
        m_loginHolder = "L001";
        // Each of these functions gives the same single row, so chooseContract finds a first row
        // whichever code it opens.
        for (int function : {2012, 2062, 2042, 2052, 2046, 2030, 2066, 2078, 2238})
            host.backend.on(function, Answer::Ok({kContract}));
        host.backend.on(2002, Answer::Ok({{{149, ""}}}));
        // This text is expected to reach the user as it stands, so a test that sees it knows the
        // message came from the answer and not from the window.
        host.backend.on(2236, Answer::Ok({{{149, "已受理"}}}));
    }
    // The window of the code with the list's contract chosen.
    void chooseContract(const char* code, int broker) {
        // It may be called several times in one test to switch code or broker. Boxes and requests
        // from the earlier window stay in the host's records, so a looping test has to count from
        // a baseline.
        openWindow(code, {.qsid = broker});
        chooseRow("0,");
    }
    // The boxes shown since the count was taken.
    std::vector<hostsim::GuiBox> boxesSince(size_t count) const {
        // The count must come from an earlier boxes().size() in the same test; a larger number
        // would put the start past the end. The result is a copy, so boxes shown later do not
        // alter it.
        const auto& all = host.gui.boxes();
        return {all.begin() + static_cast<long>(count), all.end()};
    }
};

TEST_F(EarlyRepurchaseOrderTest, AnEarlyRepurchaseIsConfirmedSentAndAnswered) {
    chooseContract("LC_TQGH_SZ", 0);
    type(3031, "200");
    // No answer is scripted here, and the host's default one accepts the confirmation. Exactly two
    // boxes must follow: the confirmation at index 0 and the outcome after it.
    click(2011);
    ASSERT_EQ(host.gui.boxes().size(), 2u);
    const hostsim::GuiBox& confirmation = host.gui.boxes()[0];
    EXPECT_EQ(
        confirmation.text,
        "成交日期:20240301\r\n成交编号:T155\r\n产品代码:P391\r\n产品名称:七天\r\n约定年收益率:2."
        "10\r\n提前购回数量:200\r\n您确定吗?");
    EXPECT_EQ(confirmation.caption, "提前购回确认");
    EXPECT_EQ(confirmation.flags, kConfirmFlags);
    EXPECT_EQ(confirmation.owner, feature()->GetHwnd());
    const hostsim::JobRecord& order = request(2002);
    // Field 144 is the typed 200 and not the row's own 300, and field 123 is the login holder and
    // not the row's H123. Fields 391, 155 and 150 are copied from the chosen row to identify the
    // contract.
    EXPECT_EQ(FieldsOf(order), (Fields{{113, "1"},
                                       {123, "L001"},
                                       {115, "1"},
                                       {362, "PC.LC_TQGH_SZ"},
                                       {144, "200"},
                                       {391, "P391"},
                                       {155, "T155"},
                                       {150, "20240301"}}));
    EXPECT_EQ(order.tag, 2002u);
    EXPECT_EQ(lastBox().text, "报价回购提前购回提交成功");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(requests(2012).size(), 2u);  // queried again
    EXPECT_EQ(text(12030), "");
}

// 150 leaves a remainder of 50, so brokers 0 and 56 are stopped by the check while the other five
// get as far as the confirmation. That is cancelled, so both paths end with one box and no order,
// and only the text and flags of the box differ.
TEST_F(EarlyRepurchaseOrderTest,
       TheEarlyRepurchaseQuantityIsAMultipleOf100UnlessTheBrokerIsExempt) {
    const struct {
        int broker;
        bool refused;
    } cases[] = {{0, true},   {56, true},  {96, false}, {132, false},
                 {23, false}, {41, false}, {27, false}};
    for (const auto& c : cases) {
        chooseContract("LC_TQGH_SZ", c.broker);
        // Both baselines are taken after the window is open, since earlier rounds of the loop have
        // left their own boxes and any requests in the records.
        const size_t boxes = host.gui.boxes().size(), sent = requests(2002).size();
        type(3031, "150");
        // The answer has to be set before the click, because the confirmation is shown and
        // answered while the click is being handled.
        host.gui.answer(IDCANCEL);
        click(2011);
        const std::vector<hostsim::GuiBox> shown = boxesSince(boxes);
        ASSERT_EQ(shown.size(), 1u) << c.broker;
        // Comparing two booleans covers both directions: the refusal must appear for the refused
        // brokers and must not appear for the exempt ones.
        EXPECT_EQ(shown[0].text == "提前购回金额需为100元的整数倍.", c.refused) << c.broker;
        EXPECT_EQ(shown[0].flags,
                  c.refused ? static_cast<UINT>(MB_ICONINFORMATION) : kConfirmFlags);
        EXPECT_EQ(requests(2002).size(), sent) << c.broker;  // refused, or not confirmed
    }
}

// The checks run in order: a chosen row first, then the multiple of 100, then a quantity that is
// present and not zero. Each step satisfies the check before it, so the next message can come up.
TEST_F(EarlyRepurchaseOrderTest, TheContractChecksSayWhatIsMissing) {
    openWindow("LC_TQGH_SZ");
    click(2011);
    EXPECT_EQ(lastBox().text, "请双击列表选择要操作的记录");
    chooseRow("0,");
    click(2011);  // empty: 0 is a multiple of 100, then the quantity is missing
    EXPECT_EQ(lastBox().text, "请输入提前购回数量");
    EXPECT_EQ(focusedId(), 3031);
    // Broker 23 is exempt from the multiple of 100, so this shows that a typed 0 counts as missing
    // under the exemption too.
    chooseContract("LC_TQGH_SZ", 23);
    type(3031, "0");
    click(2011);
    EXPECT_EQ(lastBox().text, "请输入提前购回数量");
    // The other codes make the same check but name the quantity in their own words, so the message
    // depends on the code of the window.
    chooseContract("LC_TQGHYY_SZ", 0);
    click(2011);
    EXPECT_EQ(lastBox().text, "请输入预约购回数量");
    chooseContract("LC_ZZXZSND_SZ", 0);
    click(2011);
    EXPECT_EQ(lastBox().text, "请输入续作数量");
    // Covers every click above, as the record of requests runs on through all the windows this
    // test opened.
    EXPECT_TRUE(requests(2002).empty());
}

struct ConfirmCase {
    // Becomes the suffix of the test's name, so googletest needs it to be unique within the suite
    // and made of letters, digits or underscores.
    const char* name;
    const char* code;
    int broker;
    // A std::string and not a pointer like its neighbours, because many cases build the text with
    // Contract6 and the temporary it returns would not outlive the case.
    std::string text;
    const char* caption;
};

class EarlyRepurchaseConfirmTest : public EarlyRepurchaseOrderTest,
                                   public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(EarlyRepurchaseConfirmTest, TheConfirmationShowsTheContract) {
    const ConfirmCase& c = GetParam();
    chooseContract(c.code, c.broker);
    // 300 is a multiple of 100, so the quantity check lets it through for every broker. It is
    // typed even for the cases whose confirmation shows no quantity or one taken from the row.
    type(3031, "300");
    // Declining keeps the confirmation as the last box and shows that no order leaves before the
    // user agrees.
    host.gui.answer(IDCANCEL);
    click(2011);
    EXPECT_EQ(lastBox().text, c.text);
    EXPECT_EQ(lastBox().caption, c.caption);
    EXPECT_EQ(lastBox().flags, kConfirmFlags);
    EXPECT_TRUE(requests(2002).empty());
}

// The chosen contract's confirmation with the yield and quantity labels of a broker.
std::string Contract6(const char* yieldLabel, const char* quantityLabel, const char* yield = "2.10",
                      const char* quantity = "300") {
    // Starting from a std::string makes the + operators join text; two plain literals or pointers
    // cannot be added. The defaults are field 1198's 2.10 and the typed 300. Passing X1,Y2 as the
    // yield stands for a broker that shows field 1227, and 5000 as the quantity for one that shows
    // field 250.
    return std::string("成交日期:20240301\r\n成交编号:T155\r\n产品代码:P391\r\n产品名称:七天\r\n") +
           yieldLabel + yield + "\r\n" + quantityLabel + quantity + "\r\n您确定吗?";
}

// The number in a case's name is the broker, and the code and broker together pick labels and
// source fields. On LC_TQGH_SZ, broker 78 shows order number O146 for T155 and a yield of 4000,
// broker 23 adds a percent sign to 2.10, and broker 75 drops the yield line. Renewals take the
// yield from field 250, hence 5000. Stop77 shows only the X1 of X1,Y2. The date 20240315 is
// neither typed nor in the row. Neighbouring literals are joined by the compiler, so a label may
// be split across two source lines.
INSTANTIATE_TEST_SUITE_P(
    Formats, EarlyRepurchaseConfirmTest,
    ::testing::Values(
        ConfirmCase{"Amount56", "LC_TQGH_SZ", 56,
                    Contract6("约定年收益率:", "提前购回金额:", "X1,Y2"), "提前购回确认"},
        ConfirmCase{"Amount79", "LC_TQGH_SZ", 79,
                    Contract6("提前购回年收益率:", "提前购回金额:", "X1,Y2"), "提前购回确认"},
        ConfirmCase{
            "NoYield75", "LC_TQGH_SZ", 75,
            "成交日期:20240301\r\n成交编号:T155\r\n产品代码:P391\r\n产品名称:七天\r\n提前购回"
            "金额:300\r\n您确定吗?",
            "提前购回确认"},
        ConfirmCase{
            "OrderNumber78", "LC_TQGH_SZ", 78,
            "成交日期:20240301\r\n委托编号:O146\r\n产品代码:P391\r\n产品名称:七天\r\n提前购回"
            "年收益率:4000\r\n提前购回金额:300\r\n您确定吗?",
            "提前购回确认"},
        ConfirmCase{
            "Percent23", "LC_TQGH_SZ", 23,
            "成交日期:20240301\r\n成交编号:T155\r\n产品代码:P391\r\n产品名称:七天\r\n约定年收"
            "益率:2.10%\r\n提前购回数量:300\r\n您确定吗?",
            "提前购回确认"},
        ConfirmCase{
            "RepaidAtOnce41", "LC_TQGH_SZ", 41,
            Contract6("约定年收益率:", "提前购回数量:") +
                "\r\n您所赎回的资金已实时可用，并在下一个交易日可取。所赎回资金所产生的的利"
                "\r\n息将在下一个交易日可用可取。如您签署了晴川舟朝朝悦，请注意设置保留额度，"
                "\r\n防止自动扫单占用您的可用资金。",
            "提前购回确认"},
        ConfirmCase{
            "Renewal", "LC_ZZXZ_SZ", 0,
            "产品代码:P391\r\n产品名称:七天\r\n约定年收益率:5000\r\n可续做数量:4000\r\n续做数"
            "量:300\r\n您确定吗?",
            "终止续做确认"},
        ConfirmCase{
            "RenewalChange56", "LC_ZZXZ_SZ", 56,
            "产品代码:P391\r\n产品名称:七天\r\n约定年收益率:5000\r\n展期金额:4000\r\n您确定吗?",
            "终止续做确认"},
        ConfirmCase{
            "RenewalAmount79", "LC_ZZXZ_SZ", 79,
            "产品代码:P391\r\n产品名称:七天\r\n约定年收益率:5000\r\n可续做金额:4000\r\n续做金"
            "额:300\r\n您确定吗?",
            "终止续做确认"},
        ConfirmCase{"Stop77", "LC_ZZXZ_SZ", 77,
                    "预约号:X1\r\n产品代码:P391\r\n产品名称:七天\r\n您确定吗?", "终止续做确认"},
        ConfirmCase{
            "Dated", "LC_ZZXZSND_SZ", 0,
            "产品代码:P391\r\n产品名称:七天\r\n续做数量:300\r\n有效日期:20240315\r\n您确定吗?",
            "终止续做确认"},
        ConfirmCase{
            "Dated77", "LC_ZZXZSND_SZ", 77,
            "产品代码:P391\r\n产品名称:七天\r\n不再续做数量:300\r\n有效日期:20240315\r\n您确"
            "定吗?",
            "终止续做确认"},
        ConfirmCase{"Reservation", "LC_TQGHYY_SZ", 0,
                    Contract6("提前购回年收益率:", "购回预约数量:"), "提前购回预约确认"},
        ConfirmCase{
            "ReservationNoYield81", "LC_TQGHYY_SZ", 81,
            "成交日期:20240301\r\n成交编号:T155\r\n产品代码:P391\r\n产品名称:七天\r\n购回预约"
            "数量:300\r\n您确定吗?",
            "提前购回预约确认"},
        ConfirmCase{"ReservationAmount98", "LC_TQGHYY_SZ", 98,
                    Contract6("提前购回年收益率:", "购回预约金额:", "2.10", "5000"),
                    "提前购回预约确认"},
        ConfirmCase{
            "ReservationOrder78", "LC_TQGHYY_SZ", 78,
            "成交日期:20240301\r\n委托编号:O146\r\n产品代码:P391\r\n产品名称:七天\r\n提前购回"
            "年收益率:4000\r\n购回预约数量:300\r\n您确定吗?",
            "提前购回预约确认"},
        ConfirmCase{
            "ReservationPercent23", "LC_TQGHYY_SZ", 23,
            "成交日期:20240301\r\n成交编号:T155\r\n产品代码:P391\r\n产品名称:七天\r\n提前购回"
            "年收益率:2.10%\r\n购回预约数量:300\r\n您确定吗?",
            "提前购回预约确认"}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return info.param.name; });

struct OrderCase {
    const char* name;
    const char* code;
    int broker;
    // May be empty: Stop77 and WholeReservation22 send an order without anything typed.
    const char* quantity;
    // The complete request, so an extra field fails the case as surely as a missing one. A number
    // may appear twice, as 115 and 123 do.
    Fields fields;
    const char* said;
};

class EarlyRepurchaseContractOrderTest : public EarlyRepurchaseOrderTest,
                                         public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EarlyRepurchaseContractOrderTest, SendsTheModesFields) {
    const OrderCase& c = GetParam();
    // The accounts are set before the window opens. H123 matches the row's field 123 but has type
    // 2 where the row's field 125 says 0, so the order shows which source was used:
    // DatedWithHolder expects 2, Reservation51 expects 0. H0 stands first so that simply taking
    // the first account would fail.
    settingsHolders({{"H0", 0}, {"H123", 2}});
    chooseContract(c.code, c.broker);
    type(3031, c.quantity);
    click(2011);
    // Stops the test here if nothing was sent, since the next line reads the request.
    ASSERT_EQ(requests(2002).size(), 1u);
    EXPECT_EQ(FieldsOf(request(2002)), c.fields);
    EXPECT_EQ(lastBox().text, c.said);
}

// All orders start with the login fields and end with the contract's. A second 115 marks the kind:
// 4 for LC_ZZXZ_SZ, 5 for LC_TQGHYY_SZ, 14 for LC_ZZXZSND_SZ, and none for LC_TQGH_SZ. Some values
// move between fields: Reservation51 sends the row's field 154, 900, as field 152, and
// DatedWithHolder sends field 142's 20240228 as field 150. Stop77 sends X1 as field 155 with an
// empty quantity, while WholeReservation22 fills the untyped quantity with 4000.
INSTANTIATE_TEST_SUITE_P(Fields, EarlyRepurchaseContractOrderTest,
                         ::testing::Values(OrderCase{"Renewal96",
                                                     "LC_ZZXZ_SZ",
                                                     96,
                                                     "300",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {115, "4"},
                                                      {146, "O146"},
                                                      {362, "PC.LC_ZZXZ_SZ"},
                                                      {144, "300"},
                                                      {391, "P391"},
                                                      {155, "T155"},
                                                      {150, "20240301"}},
                                                     "续做数量调整提交成功"},
                                           OrderCase{"Stop77",
                                                     "LC_ZZXZ_SZ",
                                                     77,
                                                     "",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {115, "4"},
                                                      {362, "PC.LC_ZZXZ_SZ"},
                                                      {144, ""},
                                                      {391, "P391"},
                                                      {155, "X1"},
                                                      {150, "20240301"}},
                                                     "续做数量调整提交成功"},
                                           OrderCase{"Reservation51",
                                                     "LC_TQGHYY_SZ",
                                                     51,
                                                     "300",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {115, "5"},
                                                      {127, "20240315"},
                                                      {1227, "X1,Y2"},
                                                      {125, "0"},
                                                      {123, "H123"},
                                                      {153, "F153"},
                                                      {152, "900"},
                                                      {362, "PC.LC_TQGHYY_SZ"},
                                                      {144, "300"},
                                                      {391, "P391"},
                                                      {155, "T155"},
                                                      {150, "20240301"}},
                                                     "提前购回预约已提交"},
                                           OrderCase{"EarlyRepurchase41",
                                                     "LC_TQGH_SZ",
                                                     41,
                                                     "150",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {1227, "X1,Y2"},
                                                      {125, "0"},
                                                      {123, "H123"},
                                                      {362, "PC.LC_TQGH_SZ"},
                                                      {144, "150"},
                                                      {391, "P391"},
                                                      {155, "T155"},
                                                      {150, "20240301"}},
                                                     "报价回购提前购回提交成功"},
                                           OrderCase{"EarlyRepurchase81",
                                                     "LC_TQGH_SZ",
                                                     81,
                                                     "100",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {125, "0"},
                                                      {362, "PC.LC_TQGH_SZ"},
                                                      {144, "100"},
                                                      {391, "P391"},
                                                      {155, "T155"},
                                                      {150, "20240301"}},
                                                     "报价回购提前购回提交成功"},
                                           OrderCase{"WholeReservation22",
                                                     "LC_TQGHYY_SZ",
                                                     22,
                                                     "",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {115, "5"},
                                                      {127, "20240315"},
                                                      {362, "PC.LC_TQGHYY_SZ"},
                                                      {144, "4000"},
                                                      {391, "P391"},
                                                      {155, "T155"},
                                                      {150, "20240301"}},
                                                     "提前购回预约已提交"},
                                           OrderCase{"DatedWithHolder",
                                                     "LC_ZZXZSND_SZ",
                                                     0,
                                                     "300",
                                                     {{113, "1"},
                                                      {123, "L001"},
                                                      {115, "1"},
                                                      {115, "14"},
                                                      {127, "20240315"},
                                                      {142, "20240228"},
                                                      {1227, "X1,Y2"},
                                                      {123, "H123"},
                                                      {125, "2"},
                                                      {362, "PC.LC_ZZXZSND_SZ"},
                                                      {144, "300"},
                                                      {391, "P391"},
                                                      {155, "T155"},
                                                      {150, "20240228"}},
                                                     "自动续做变更提交成功"}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             return info.param.name;
                         });

TEST_F(EarlyRepurchaseOrderTest, ADatedRenewalWithoutAHolderKeepsTheLoginHolder) {
    chooseContract("LC_ZZXZSND_SZ", 0);  // no accounts: the combo is empty
    type(3031, "300");
    click(2011);
    EXPECT_EQ(request(2002).field(123)->value, "L001");
    // field gives null for a number the request lacks. The row does carry a 125 of 0, so this
    // shows that it is not used as a fallback when no account is chosen.
    EXPECT_EQ(request(2002).field(125), nullptr);
}

TEST_F(EarlyRepurchaseOrderTest, ALongContractTextGoesBackWhole) {
    // The parentheses matter: with braces this would be a string of two characters, the one with
    // code 40 and a z, instead of forty z's.
    const std::string long1227(40, 'z');
    // A copy, because kContract is shared by all the tests and const.
    hostsim::Row row = kContract;
    row[1227] = long1227;
    host.backend.on(2046, Answer::Ok({row}));
    chooseContract("LC_ZZXZSND_SZ", 0);
    type(3031, "300");
    click(2011);
    EXPECT_EQ(request(2002).field(1227)->value, long1227);
}

TEST_F(EarlyRepurchaseOrderTest, AFailedOrderSaysWhyAndQueriesAgain) {
    // The text of the error must follow the fixed prefix in the message, so the user reads the
    // backend's own reason.
    host.backend.on(2002, Answer::Error(-1, "额度不足"));
    chooseContract("LC_TQGH_SZ", 0);
    type(3031, "100");
    click(2011);
    EXPECT_EQ(lastBox().text, "您的申请处理失败，原因是:额度不足");
    EXPECT_EQ(lastBox().caption, "提示");
    // One query from opening the window and one after the failure: the list is refreshed whether
    // or not the order succeeded.
    EXPECT_EQ(requests(2012).size(), 2u);
}

// These orders take the amount from the chosen row, as nothing is typed. Only LC_BFTQZZ_SZ with
// broker 51 sends field 622 as the amount, followed by the row's holder fields; the other two send
// field 154's 900. WY_BFTQZZ_SZ has the same broker but none of those extras, so the code counts
// as well as the broker. The first 1227 is the row's field 118.
TEST_F(EarlyRepurchaseOrderTest, AProductOrderSendsTheChosenProduct) {
    const struct {
        const char* code;
        int broker;
        Fields fields;
        const char* said;
    } cases[] = {
        {"LC_BFTQZZ_SZ",
         51,
         {{362, "PC.LC_BFTQZZ_SZ"},
          {113, "1"},
          {123, "L001"},
          {115, "1"},
          {1227, "R118"},
          {144, "622"},
          {391, "P391"},
          {155, "T155"},
          {150, "20240301"},
          {1227, "X1,Y2"},
          {125, "0"},
          {123, "H123"},
          {153, "F153"},
          {152, "622"}},
         "提前终止已提交"},
        {"WY_BFTQZZ_SZ",
         51,
         {{362, "PC.WY_BFTQZZ_SZ"},
          {113, "1"},
          {123, "L001"},
          {115, "1"},
          {1227, "R118"},
          {144, "900"},
          {391, "P391"},
          {155, "T155"},
          {150, "20240301"}},
         "提前终止已提交"},
        {"LC_DEYYZZ_SZ",
         0,
         {{362, "PC.LC_DEYYZZ_SZ"},
          {113, "1"},
          {123, "L001"},
          {115, "1"},
          {115, "5"},
          {142, "20240316"},
          {1227, "R118"},
          {144, "900"},
          {391, "P391"},
          {155, "T155"},
          {150, "20240301"}},
         "提前终止已提交"},
    };
    for (const auto& c : cases) {
        hostsim::Row row = kContract;
        // Field 622 gets a value of its own, so that it cannot be mistaken for the 900 of field
        // 154.
        row[622] = "622";
        for (int function : {2012, 2052}) host.backend.on(function, Answer::Ok({row}));
        chooseContract(c.code, c.broker);
        const size_t sent = requests(2002).size();
        click(2010);
        // Must stop the test on failure: without a new order, request(2002) would return the one
        // from the previous case.
        ASSERT_EQ(requests(2002).size(), sent + 1) << c.code;
        EXPECT_EQ(FieldsOf(request(2002)), c.fields) << c.code;
        EXPECT_EQ(lastBox().text, c.said);
    }
}

TEST_F(EarlyRepurchaseOrderTest, TheProductChecksComeFirst) {
    openWindow("LC_DETQGH_SZ");
    click(2010);
    EXPECT_EQ(lastBox().text, "请选择要操作的产品");
    chooseRow("0,");
    // Empties the amount after the row is chosen, so that the amount check and not the product
    // check refuses the second click.
    type(12007, "");
    click(2010);
    EXPECT_EQ(lastBox().text, "请正确输入金额!");
    EXPECT_TRUE(requests(2002).empty());
}

// The bound itself is refused: 0.0001 fails, while 0.00011 passes and is sent exactly as typed,
// without rounding.
TEST_F(EarlyRepurchaseOrderTest, TheReservedPurchaseNeedsAnAmountAbove00001) {
    settingsHolders({{"0001", 0}, {"0005", 2}});
    host.backend.on(2050, Answer::Ok({{{391, "P1"}}, {{391, "P2"}}}));
    // Here 2010 is a backend function, while in click(2010) below it is the order button's
    // control. The empty field 419 leaves the amount box blank, which the first refusal relies on.
    // REF2 from field 118 comes back in the order as field 1227.
    host.backend.on(2010, Answer::Ok({{{392, "二号"}, {419, ""}, {118, "REF2"}, {234, "1"}}}));
    openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
    // The second entry is chosen in each combo, so P2 and 0005 in the order prove that the choices
    // were followed and not the first entries.
    choose(3110, 1);
    choose(3019, 1);
    choose(3112, 1);
    click(2010);
    EXPECT_EQ(lastBox().text, "请输入委托金额");
    type(12008, "0.0001");
    click(2010);
    EXPECT_EQ(lastBox().text, "请输入有效的委托金额");
    EXPECT_EQ(focusedId(), 12008);
    EXPECT_TRUE(requests(2002).empty());
    type(12008, "0.00011");
    click(2010);
    EXPECT_EQ(FieldsOf(request(2002)), (Fields{{362, "PC.LC_DEYYZZ_SZ"},
                                               {144, "0.00011"},
                                               {391, "P2"},
                                               {1227, "REF2"},
                                               {121, "C1"},
                                               {123, "0005"},
                                               {113, "1"},
                                               {115, "13"},
                                               {127, "20240316"},
                                               {665, "1"}}));
    EXPECT_EQ(host.gui.boxes().back().text, "提前终止已提交");  // no confirmation before it
}

// Field 133 is the step, and without one the step is 500: 1000 goes up to 1500, and 300 goes down
// to 0 because the amount stops there instead of reaching -200. With a unit of 100, 300 goes down
// to 200.
TEST_F(EarlyRepurchaseOrderTest, TheSpinStepsTheAmountByTheTradingUnit) {
    host.backend.on(2050, Answer::Ok({{{391, "P1"}}}));
    const struct {
        const char* unit;
        const char* amount;
        bool up;
        const char* after;
    } cases[] = {{"", "1000", true, "1500"}, {"", "300", false, "0"}, {"100", "300", false, "200"}};
    for (const auto& c : cases) {
        host.backend.on(2010, Answer::Ok({{{419, c.amount}, {133, c.unit}}}));
        openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
        choose(3110, 1);
        choose(3019, 0);
        // Field 419 must have filled the box before the arrow is pressed, or the result would say
        // nothing about the step.
        ASSERT_EQ(text(12008), c.amount);
        spin(12009, c.up);
        // The up arrow proposes -1 over the spin's default range: the amount grows.
        EXPECT_EQ(text(12008), c.after) << c.amount << (c.up ? " up" : " down");
    }
}

TEST_F(EarlyRepurchaseOrderTest, AWithdrawalSendsTheAmountOfTheFundAccount) {
    openWindow("LC_YYQK_SZ");
    // Control 2012 is the withdrawal button here, not the backend function of that number. The
    // first click has no amount and must be refused.
    click(2012);
    EXPECT_EQ(lastBox().text, "请正确输入金额!");
    type(12007, "500.5");
    click(2012);
    // The amount keeps its decimals as typed. kContract has no field 121, so the account C1 does
    // not come from the list's row.
    EXPECT_EQ(FieldsOf(request(2236)), (Fields{{113, "1"}, {148, "500.5"}, {121, "C1"}}));
    EXPECT_EQ(request(2236).tag, 2236u);
    EXPECT_EQ(lastBox().text, "已受理");
    // Opening the window and the accepted withdrawal make one query each; the refused click adds
    // none.
    EXPECT_EQ(requests(2238).size(), 2u);
}

TEST_F(EarlyRepurchaseOrderTest, Broker32sWithdrawalAnswerSaysItsOwnText) {
    host.backend.on(2238, Answer::Ok({{{121, "C1"}, {303, "0"}}}));
    openWindow("LC_YYQK_SZ", {.qsid = 32});
    type(12007, "0.5");  // reads as the integer 0
    click(2012);
    // SetUp's answer still carries 已受理, so this shows that broker 32's fixed text replaces the
    // backend's.
    EXPECT_EQ(lastBox().text, "您的预约取款已提交。");
    host.backend.on(2236, Answer::Ok({{{149, ""}}}));
    openWindow("LC_YYQK_SZ");
    type(12007, "10");
    click(2012);
    EXPECT_EQ(lastBox().text, "");  // field 149 even when empty
}

TEST_F(EarlyRepurchaseOrderTest, TheEditsKeepToTheirInput) {
    chooseContract("LC_TQGH_SZ", 0);
    type(3031, "12");
    // One bad character undoes only that change, so the box returns to 12 and is not emptied.
    type(3031, "12a");
    EXPECT_EQ(text(3031), "12");
    type(3031, "1.5");  // typed key by key: the point is undone
    EXPECT_EQ(text(3031), "15");
    openWindow("LC_DETQGH_SZ");
    // The third decimal is refused as it is typed, so the amount is cut to 12.34 and not rounded
    // up to 12.35.
    type(12007, "12.345");
    EXPECT_EQ(text(12007), "12.34");
    chooseContract("LC_TQGH_SZ", 18);
    // For broker 18 the quantity also fills the amount box at 100 for each unit, so 3 gives 300.
    type(3031, "3");
    EXPECT_EQ(text(12007), "300");
}

// No row is chosen and no amount typed, so an order started by Enter ends in a refusal box. That
// box is the sign that the window took the key; otherwise the key must arrive at the host's hook.
// Each case checks both signs, so a key that is handled twice or lost fails.
TEST_F(EarlyRepurchaseOrderTest, EnterRunsTheOrderOfSixCodesAndGoesToTheHostForTheOthers) {
    int hooked = 0;
    // Returning FALSE leaves the message unhandled, so the hook only counts Enter and does not
    // change what happens to it.
    host.preTranslateHook = [&](HWND, MSG* msg, LRESULT*) {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) ++hooked;
        return FALSE;
    };
    const struct {
        const char* code;
        int edit;
        bool orders;
    } cases[] = {
        {"LC_BFTQZZ_SZ", 12007, true},  {"LC_DEYYZZ_SZ", 12007, true},
        {"LC_TQGH_SZ", 3031, true},     {"LC_ZZXZ_SZ", 3031, true},
        {"LC_TQGHYY_SZ", 3031, true},   {"LC_YYQK_SZ", 12007, true},
        {"LC_ZZXZSND_SZ", 3031, false}, {"LC_YYQKCX_SZ", 3031, false},
        {"WY_BFTQZZ_SZ", 12007, false}, {"LC_DETQGH_SZ", 12007, false},
    };
    for (const auto& c : cases) {
        openWindow(c.code);
        // Both counts are taken after the window opens and just before the key, so only the
        // effects of this Enter are measured.
        const size_t boxes = host.gui.boxes().size();
        const int hookedBefore = hooked;
        focus(c.edit);
        pressKey(VK_RETURN);
        EXPECT_EQ(host.gui.boxes().size() > boxes, c.orders) << c.code;  // a check or a box
        EXPECT_EQ(hooked > hookedBefore, !c.orders) << c.code;
    }
}

}  // namespace
