// The early-repurchase window's queries and answers: the list query of each code and broker,
// what each answer does to the list, the caches and the form, and what a chosen row fills in.

#include "core/settings.h"
#include "early_repurchase_fixture.h"
#include "support/combo_lines.h"
#include "support/date_picker.h"
#include "host/list_messages.h"
#include "win32sim/system.h"

namespace {

using hostsim::Answer;
using qvtest::BrokerConfig;
using qvtest::Fields;
using qvtest::FieldsOf;

// The host keeps cached answers per account and key, so the tests pair this with "C1". It is the
// key checked for LC_TQGH_SZ; the withdrawal at broker 32 is looked up under "_YYQKCX_" and the
// product list under "_CPDMCX_".
constexpr const char* kListKey = "_ZRB_ID_FUNC_REQ_HZHGXZZZYYCX_";

// A code and broker to open the window with, then the function and the fields its list query has
// to carry. The name becomes the suffix of the test's name, so it has to be unique in the table
// and made of letters and digits.
struct ActivationCase {
    const char* name;
    const char* code;
    int broker;
    int function;
    Fields fields;
};

class EarlyRepurchaseActivationTest : public qvtest::EarlyRepurchaseTest,
                                      public ::testing::WithParamInterface<ActivationCase> {};

// Both counts matter: one request of the expected function and one job sent altogether mean that
// the list query went out alone. LC_YYQK_SZ would not pass here, because its activation also asks
// 920 for the balance; it has its own test below.
TEST_P(EarlyRepurchaseActivationTest, SendsTheListQueryOfTheCodeAndBroker) {
    const ActivationCase& c = GetParam();
    // The same Shenzhen holder is given in every case, but only Reservation27 expects it back, as
    // field 123. The other cases thereby check that it is not sent.
    openWindow(c.code, {.qsid = c.broker, .shenzhenHolder = "0099"});
    ASSERT_EQ(requests(c.function).size(), 1u);
    const hostsim::JobRecord& job = request(c.function);
    // The comparison takes in order and repeats. LargeReservation expects 113 twice, first "1" and
    // then "2", and the Partial cases expect the same 113 "1" two times, so a lookup by field
    // number would miss a lost duplicate.
    EXPECT_EQ(FieldsOf(job), c.fields);
    // The tag is 2042 whichever function is asked, 2012 and 2238 included. It tells the window
    // that the answer is its list, so it must not be taken for the function number.
    EXPECT_EQ(job.tag, 2042u);
    EXPECT_EQ(host.backend.sent().size(), 1u);
}

// As a std::string it lets the plus in ListFields join text; two char pointers could not be added.
const std::string kPc = "PC.";
// Appends 362 last, because the queries are compared in order. ListFields("LC_TQGH_SZ", {{113,
// "1"}}) gives 113 "1", then 362 "PC.LC_TQGH_SZ". The list is taken by value, so the append
// changes a copy. The code goes in exactly as written.
Fields ListFields(const char* code, Fields first) {
    first.emplace_back(362, kPc + code);
    return first;
}

// Broker 0 gives the plain behaviour of a code and the numbered rows its exceptions. LC_TQGHYY_SZ
// asks 2030 at brokers 0 and 27, the latter adding the holder, but 2066 at broker 22. A change to
// one broker's branch should therefore move its own row and leave the zero row alone. The last two
// rows are a pair: the code is recognised in lower case too, yet 362 sends it in the case it was
// opened with.
INSTANTIATE_TEST_SUITE_P(
    Codes, EarlyRepurchaseActivationTest,
    ::testing::Values(ActivationCase{"EarlyRepurchase22", "LC_TQGH_SZ", 22, 2062,
                                     ListFields("LC_TQGH_SZ", {{113, "1"}})},
                      ActivationCase{"EarlyRepurchase", "LC_TQGH_SZ", 0, 2012,
                                     ListFields("LC_TQGH_SZ", {{113, "1"}})},
                      ActivationCase{"RenewalStop77", "LC_ZZXZ_SZ", 77, 2042,
                                     ListFields("LC_ZZXZ_SZ", {{113, "1"}})},
                      ActivationCase{"RenewalStop41", "LC_ZZXZ_SZ", 41, 2042,
                                     ListFields("LC_ZZXZ_SZ", {{113, "1"}})},
                      ActivationCase{"RenewalAdjust", "LC_ZZXZ_SZ", 0, 2052,
                                     ListFields("LC_ZZXZ_SZ", {{113, "1"}})},
                      ActivationCase{"DatedRenewal", "LC_ZZXZSND_SZ", 0, 2046,
                                     ListFields("LC_ZZXZSND_SZ", {{113, "1"}})},
                      ActivationCase{"Reservation22", "LC_TQGHYY_SZ", 22, 2066,
                                     ListFields("LC_TQGHYY_SZ", {{113, "1"}})},
                      ActivationCase{"Reservation", "LC_TQGHYY_SZ", 0, 2030,
                                     ListFields("LC_TQGHYY_SZ", {{113, "1"}})},
                      ActivationCase{"Reservation27", "LC_TQGHYY_SZ", 27, 2030,
                                     ListFields("LC_TQGHYY_SZ", {{113, "1"}, {123, "0099"}})},
                      ActivationCase{"WithdrawalCancel", "LC_YYQKCX_SZ", 0, 2238,
                                     ListFields("LC_YYQKCX_SZ", {{113, "1"}, {121, "C1"}})},
                      ActivationCase{"LargeReservation32", "LC_DEYYZZ_SZ", 32, 2078,
                                     ListFields("LC_DEYYZZ_SZ", {{113, "2"}})},
                      ActivationCase{"LargeReservation", "LC_DEYYZZ_SZ", 0, 2052,
                                     ListFields("LC_DEYYZZ_SZ", {{113, "1"}, {113, "2"}})},
                      ActivationCase{"Partial42", "LC_BFTQZZ_SZ", 42, 2012,
                                     ListFields("LC_BFTQZZ_SZ", {{113, "1"}, {113, "1"}})},
                      ActivationCase{"Partial51", "LC_BFTQZZ_SZ", 51, 2012,
                                     ListFields("LC_BFTQZZ_SZ", {{113, "1"}, {113, "1"}})},
                      ActivationCase{"Partial32", "LC_BFTQZZ_SZ", 32, 2078,
                                     ListFields("LC_BFTQZZ_SZ", {{113, "1"}, {113, "1"}})},
                      ActivationCase{"Partial", "LC_BFTQZZ_SZ", 0, 2052,
                                     ListFields("LC_BFTQZZ_SZ", {{113, "1"}, {113, "1"}})},
                      ActivationCase{"OnlinePartial42", "WY_BFTQZZ_SZ", 42, 2052,
                                     ListFields("WY_BFTQZZ_SZ", {{113, "1"}})},
                      ActivationCase{"OnlinePartial32", "WY_BFTQZZ_SZ", 32, 2078,
                                     ListFields("WY_BFTQZZ_SZ", {{113, "1"}})},
                      ActivationCase{"ProductForm", "LC_DETQGH_SZ", 0, 2052,
                                     ListFields("LC_DETQGH_SZ", {{113, "1"}})},
                      ActivationCase{"ProductFormInLowerCase", "lc_detqgh_sz", 0, 2052,
                                     ListFields("lc_detqgh_sz", {{113, "1"}})}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return info.param.name; });

class EarlyRepurchaseAnswerTest : public qvtest::EarlyRepurchaseTest {};

TEST_F(EarlyRepurchaseAnswerTest, TheWithdrawalAsksForTheListAndTheBalanceOfTheFundAccount) {
    // Set before the window opens, since the balance is asked for during activation.
    host.backend.on(920, Answer::Ok({{{302, "8800.50"}}}));
    openWindow("LC_YYQK_SZ");
    EXPECT_EQ(FieldsOf(request(2238)), (Fields{{113, "1"}, {121, "C1"}, {362, "PC.LC_YYQK_SZ"}}));
    EXPECT_EQ(FieldsOf(request(920)), (Fields{{121, "C1"}}));
    // The balance has its own tag, unlike the list query with its 2042, so the two answers of one
    // activation can be told apart whichever comes first.
    EXPECT_EQ(request(920).tag, 920u);
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));  // the list's mark only
    EXPECT_EQ(text(12028), "C1");
    // The balance is field 302 of the 920 answer, not a field of the list.
    EXPECT_EQ(text(12029), "8800.50");
}

TEST_F(EarlyRepurchaseAnswerTest, TheLargeReservationDateIsTomorrow) {
    openWindow("LC_DEYYZZ_SZ");
    // The expected day is written out, so the test relies on the fixture's clock standing at 15
    // March 2024.
    EXPECT_TRUE(qvtest::SameDay(qvtest::PickerDate(item(3014)), qvtest::Day(2024, 3, 16)));
    // The range is checked with the date because a date picker refuses a date outside its limits:
    // a row's reservation date can be shown only between these two days.
    const auto [lower, upper] = qvtest::PickerRange(item(3014));
    EXPECT_TRUE(qvtest::SameDay(lower, qvtest::Day(1983, 1, 1)));
    EXPECT_TRUE(qvtest::SameDay(upper, qvtest::Day(2037, 1, 1)));
}

// Follows one list through success and failure. The handover mode tells them apart: 16 when the
// rows are shown, 1 when the failed answer is passed to the list. Choosing a row reads the cache,
// so the form shows whether an answer was kept.
TEST_F(EarlyRepurchaseAnswerTest, AGoodListIsCachedAndShownAFailedOneIsNeither) {
    host.backend.on(2012, Answer::Ok({{{391, "P1"}, {150, "20240301"}}}));
    openWindow("LC_TQGH_SZ");
    EXPECT_TRUE(host.backend.isCached("C1", kListKey));
    EXPECT_EQ(list()->handovers().back().mode, 16);
    chooseRow("0,");
    EXPECT_EQ(text(12030), "20240301");
    // Removed by hand so that the check after the failure means something: with the first answer
    // still stored, a cached entry would not show whether the failed one had been kept.
    host.backend.dropCached("C1", kListKey);
    host.backend.on(2012, Answer::Error(-1, "查询失败"));
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);  // a refresh queries again
    host.pump();
    EXPECT_EQ(requests(2012).size(), 2u);
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_FALSE(host.backend.isCached("C1", kListKey));
    chooseRow("0,");  // nothing cached: nothing happens
    // The field held 20240301 after the first choice. Its being empty shows both that it has been
    // cleared since and that the row brought nothing back.
    EXPECT_EQ(text(12030), "");
}

// The same message serves two purposes by its first parameter: 0 queries again, as in the test
// above, while 2 zooms, here with 5 as the second parameter. The request count staying at 1 after
// both messages is what shows that neither asks the back end.
TEST_F(EarlyRepurchaseAnswerTest, TheZoomRefreshZoomsWithoutAQueryAndTheSessionNoticeDoesNothing) {
    openWindow("LC_TQGH_SZ");
    const RECT before = rectOf(12030);
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 2, 5), 1);
    EXPECT_EQ(requests(2012).size(), 1u);
    // Compares heights and asks just for growth, so the test does not depend on the exact zoom
    // factor.
    EXPECT_GT(rectOf(12030).bottom - rectOf(12030).top, before.bottom - before.top);
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_SESSIONCHANGED, 0, 0), 0);
    EXPECT_EQ(requests(2012).size(), 1u);
}

TEST_F(EarlyRepurchaseAnswerTest, AMissingAnsweredJobIsSaid) {
    openWindow("LC_TQGH_SZ");
    // The message carries the job's number and its tag. 424242 stands for a job the host cannot
    // find, while the list's tag 2042 makes the window treat it as its own answer and look the job
    // up.
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2042);
    host.pump();
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    // MB_ICONSTOP is a signed constant and the recorded flags are unsigned; the cast keeps the
    // comparison free of a sign mismatch.
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
}

// Goes through the product sub-mode of broker 32 in one window: the switch asks 2050, a product
// asks 2010, the blank line clears, a list row picks its product, and a new activation stays in
// the sub-mode. The steps build on each other, so their order cannot be changed freely.
TEST_F(EarlyRepurchaseAnswerTest, TheProductListFillsTheComboWithABlankLastLine) {
    settingsHolders({{"0001", 0}});
    host.backend.on(2050, Answer::Ok({{{391, "P1"}, {1249, "http://doc/p1"}},
                                      {{391, "P2"}, {1249, ""}},
                                      {{391, "P3"}}}));
    // This one answer serves whichever product is asked for. The texts on the form therefore do
    // not prove which product was queried; the checks of field 391 in the request do that.
    host.backend.on(2010, Answer::Ok({{{392, "二号"},
                                       {301, "5000"},
                                       {419, "1000"},
                                       {133, "100"},
                                       {1195, "7"},
                                       {1184, "2.5"},
                                       {1198, "1.1"},
                                       {118, "REF2"},
                                       {234, "1"}}}));
    openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
    choose(3110, 1);
    const hostsim::JobRecord& query = request(2050);
    EXPECT_EQ(FieldsOf(query), (Fields{{1299, "1"}}));  // no channel tag on a switch
    EXPECT_EQ(query.tag, 2042u);
    // The number after # is the item data, which is the row of the product answer. The blank line
    // has 99999 instead, a number no row here has, and it is the one selected at first, so no
    // product is queried until the user picks one.
    EXPECT_EQ(qvtest::ComboLines(item(3019)),
              (std::vector<std::string>{"P1 #0", "P2 #1", "P3 #2", " #99999"}));
    EXPECT_EQ(comboSelection(3019), 3);
    EXPECT_TRUE(host.backend.isCached("C1", "_CPDMCX_"));
    // In this sub-mode the product combo 3019 is visible and the product field 3020 is hidden.
    EXPECT_TRUE(shown(3019));
    EXPECT_FALSE(shown(3020));

    choose(3019, 1);
    EXPECT_EQ(FieldsOf(request(2010)), (Fields{{121, "C1"}, {391, "P2"}, {113, "1"}}));
    EXPECT_EQ(request(2010).tag, 2010u);
    EXPECT_EQ(text(12028), "二号");
    EXPECT_EQ(text(12037), "5000");
    EXPECT_EQ(text(12038), "1000");
    // Field 419 fills two controls: 12038 shows its 1000 and the amount 12008 starts with the same
    // value. The focus then goes to 12008, where the user can change it.
    EXPECT_EQ(text(12008), "1000");
    EXPECT_EQ(text(12039), "100");
    EXPECT_TRUE(enabled(3009));
    EXPECT_EQ(IsDlgButtonChecked(feature()->GetHwnd(), 3009), BST_CHECKED);
    EXPECT_EQ(focusedId(), 12008);

    choose(3019, 3);  // the blank line clears, without a query
    EXPECT_EQ(requests(2010).size(), 1u);
    EXPECT_EQ(text(12028), "");
    EXPECT_EQ(IsDlgButtonChecked(feature()->GetHwnd(), 3009), BST_UNCHECKED);

    chooseRow("0,");  // a list row selects its product and asks for it
    EXPECT_EQ(comboSelection(3019), 0);
    EXPECT_EQ(request(2010).field(391)->value, "P1");

    activate();  // the sub-mode lasts: the product list again, now with the channel tag
    EXPECT_EQ(FieldsOf(request(2050)), (Fields{{1299, "1"}, {362, "PC.LC_DEYYZZ_SZ"}}));
}

// The four products are the four kinds of address: a web address, a file: address, a plain path
// and none at all. The first opens, the next two are refused with a message when the button is
// clicked, and the last disables the button as soon as its row is clicked.
TEST_F(EarlyRepurchaseAnswerTest, TheProductDocumentOpensOnlyAsAWebAddress) {
    host.backend.on(2050, Answer::Ok({{{391, "P1"}, {1249, "http://doc.example/p1"}},
                                      {{391, "P2"}, {1249, "file:///C:/x.exe"}},
                                      {{391, "P3"}, {1249, "C:\\x.exe"}},
                                      {{391, "P4"}}}));
    openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
    choose(3110, 1);
    EXPECT_TRUE(shown(3161));
    click(3161);  // nothing read yet
    EXPECT_EQ(lastBox().text, "请在列表中选择一条记录，再点击“产品信息”按钮查看");
    EXPECT_EQ(lastBox().owner, nullptr);
    // Counts from here, so launches already recorded do not disturb the checks.
    const size_t opened = win32sim::ShellExecutions().size();
    // A click on the row is enough to take over its document address; the row need not be chosen.
    clickRow("0,");
    click(3161);
    ASSERT_EQ(win32sim::ShellExecutions().size(), opened + 1);
    EXPECT_EQ(win32sim::ShellExecutions().back().verb, "open");
    EXPECT_EQ(win32sim::ShellExecutions().back().file, "http://doc.example/p1");
    EXPECT_EQ(win32sim::ShellExecutions().back().owner, nullptr);
    // Both numbers are needed: the launch count stays where it was and one box more appears, so
    // the refusal is told to the user. The box count is taken inside the loop because the first
    // refusal raises it.
    for (const char* row : {"1,", "2,"}) {
        const size_t boxes = host.gui.boxes().size();
        clickRow(row);
        click(3161);
        EXPECT_EQ(win32sim::ShellExecutions().size(), opened + 1) << row;
        EXPECT_EQ(host.gui.boxes().size(), boxes + 1) << row;
    }
    clickRow("3,");
    EXPECT_FALSE(enabled(3161));
    // "-1," names no row, and the window answers the confirmation with -1.
    EXPECT_EQ(
        SendMessageA(feature()->GetHwnd(), UM_LISTCONFIRM, 0, reinterpret_cast<LPARAM>("-1,")), -1);
}

// The limit lies at 0.001 and is exclusive. With 0.001 reserved nothing counts as reserved: the
// amount 12007 and button 2012 work and 2014 does not. With 0.0011 the three are the other way
// round.
TEST_F(EarlyRepurchaseAnswerTest, Broker32sReservedWithdrawalDecidesWhichButtonWorks) {
    const struct {
        const char* reserved;
        bool exists;
    } cases[] = {{"0.001", false}, {"0.0011", true}};
    for (const auto& c : cases) {
        host.backend.on(2238, Answer::Ok({{{121, "F900"}, {303, c.reserved}}}));
        openWindow("LC_YYQK_SZ", {.qsid = 32});
        // Typed before the window is activated again, so that the empty amount checked below is
        // the work of the activation and not just the state of a new window.
        type(12007, "100");
        activate();
        EXPECT_EQ(enabled(12007), !c.exists) << c.reserved;
        EXPECT_EQ(enabled(2012), !c.exists) << c.reserved;
        EXPECT_EQ(enabled(2014), c.exists) << c.reserved;
        EXPECT_EQ(text(3116), c.reserved);
        EXPECT_EQ(text(12028), "F900");
        EXPECT_EQ(text(12007), "");
        // One answer is handed to the list twice, first with mode 16 and then with 18. The last
        // two entries are read because opening and activating have both added to the record.
        const auto& handovers = list()->handovers();
        ASSERT_GE(handovers.size(), 2u);
        EXPECT_EQ(handovers[handovers.size() - 2].mode, 16);
        EXPECT_EQ(handovers.back().mode, 18);
        EXPECT_TRUE(host.backend.isCached("C1", "_YYQKCX_"));
    }
    // The loop leaves the window of its second case open, so the button is enabled and the
    // reserved amount is 0.0011. It goes out in 1227 with its four decimals, unrounded, together
    // with the fund account F900 from the answer.
    click(2014);
    EXPECT_EQ(FieldsOf(request(2236)), (Fields{{113, "4"}, {1227, "0.0011"}, {121, "F900"}}));
    EXPECT_EQ(request(2236).tag, 2236u);
}

// LC_YYQKCX_SZ applies the same limit to button 2013: 0.001 leaves it disabled, 250 enables it.
TEST_F(EarlyRepurchaseAnswerTest, TheCancellationButtonWaitsForAReservedAmount) {
    host.backend.on(2238, Answer::Ok({{{121, "F900"}, {303, "0.001"}}}));
    openWindow("LC_YYQKCX_SZ");
    EXPECT_FALSE(enabled(2013));
    // The window stays open and asks again, which shows that the button follows the newest answer
    // and not the one it was opened with.
    host.backend.on(2238, Answer::Ok({{{121, "F900"}, {303, "250"}}}));
    activate();
    EXPECT_TRUE(enabled(2013));
    click(2013);
    // The fund account is the one the form shows, the client's.
    EXPECT_EQ(FieldsOf(request(2236)), (Fields{{113, "4"}, {1227, "250"}, {121, "C1"}}));
    // The cancellation goes out without a confirmation box.
    EXPECT_EQ(host.gui.boxes().size(), 0u);
}

}  // namespace

namespace {

// A row and what the form has to show once it is chosen, as pairs of control and text. An empty
// text is a check as well: the control must stay blank although the row may have a value for it.
// The two id lists default to empty, so a case names them only where the enabled state matters.
struct RowCase {
    const char* name;
    const char* code;
    int broker;
    hostsim::Row row;
    std::vector<std::pair<int, const char*>> shows;
    std::vector<int> disabled = {};
    std::vector<int> enabledIds = {};
};

class EarlyRepurchaseRowTest : public qvtest::EarlyRepurchaseTest,
                               public ::testing::WithParamInterface<RowCase> {};

// The list query of each code, answered with the case's row, which the user then chooses.
TEST_P(EarlyRepurchaseRowTest, TheChosenRowFillsTheForm) {
    const RowCase& c = GetParam();
    // The holders have to be known before the window opens. The second one is what DatedRenewal
    // finds through field 123 "H2" and shows as "深B H2".
    settingsHolders({{"H1", 0}, {"H2", 2}});
    // The row is set as the answer of every list function used here, so a case need not say which
    // one its code and broker ask. That choice is checked by the activation cases above.
    for (int function : {2012, 2062, 2042, 2052, 2046, 2030, 2066, 2238, 2078})
        host.backend.on(function, Answer::Ok({c.row}));
    openWindow(c.code, {.qsid = c.broker});
    chooseRow("0,");
    for (const auto& [id, expected] : c.shows) EXPECT_EQ(text(id), expected) << id;
    for (int id : c.disabled) EXPECT_FALSE(enabled(id)) << id;
    for (int id : c.enabledIds) EXPECT_TRUE(enabled(id)) << id;
}

// RowCase keeps a bare pointer to the expected text, so k31 has to live as long as the cases; the
// c_str() of a temporary would dangle. Of the 40 bytes sent, 31 are expected to remain.
const std::string k40(40, 'x'), k31(31, 'x');

// An empty field falls back to others, differently per control: with 391 empty the product takes
// 140 and the contract 510. Brokers change the source: for much the same row 12034 shows 1198 for
// EarlyRepurchase22 but 94 for Reservation22. Rows often carry a competing field, such as 155
// beside 1227 in RenewalStop77, where the first piece "R77" wins; removing it would weaken the
// case. At broker 51, 125 "1" locks the amount and "0" leaves it free.
INSTANTIATE_TEST_SUITE_P(
    Rules, EarlyRepurchaseRowTest,
    ::testing::Values(
        RowCase{"FallbacksDifferForProductAndContract",
                "LC_DETQGH_SZ",
                0,
                {{391, ""},
                 {140, "C140"},
                 {510, "C510"},
                 {392, ""},
                 {511, "N511"},
                 {141, "N141"},
                 {154, "900"},
                 {150, "D150"},
                 {155, "N155"},
                 {1198, "Y1198"},
                 {152, "A152"}},
                {{3020, "C140"},
                 {12032, "C510"},
                 {12028, "N511"},
                 {12033, "N511"},
                 {12029, "900"},
                 {12007, "900"},
                 {12030, "D150"},
                 {12031, "N155"},
                 {12034, "Y1198"},
                 {12035, "A152"}}},
        RowCase{
            "ALongFieldIsCutTo31Bytes", "LC_DETQGH_SZ", 0, {{392, k40}}, {{12028, k31.c_str()}}},
        RowCase{"Broker18KeepsTheAmount",
                "LC_TQGH_SZ",
                18,
                {{154, "900"}, {250, "A250"}},
                {{12029, ""}, {12035, "A250"}}},
        RowCase{"Broker42PartialTakes301",
                "LC_BFTQZZ_SZ",
                42,
                {{154, "900"}, {301, "301"}},
                {{12029, "301"}, {12007, "301"}}},
        RowCase{"Broker81ReservationQuantity", "LC_TQGHYY_SZ", 81, {{154, "900"}}, {{3031, "900"}}},
        RowCase{"Renewal",
                "LC_ZZXZ_SZ",
                0,
                {{250, "Y250"}, {251, "A251"}},
                {{12034, "Y250"}, {12035, "A251"}}},
        RowCase{"RenewalStop77",
                "LC_ZZXZ_SZ",
                77,
                {{155, "N155"}, {1227, "R77,b,c"}},
                {{12031, "R77"}}},
        RowCase{"Withdrawal",
                "LC_YYQK_SZ",
                0,
                {{121, "F121"}, {154, "900"}, {303, "50"}},
                {{12028, "F121"}, {12029, ""}}},
        RowCase{"EarlyRepurchase",
                "LC_TQGH_SZ",
                0,
                {{1198, "Y1198"}, {250, "A250"}, {1227, "Y1227"}},
                {{12034, "Y1198"}, {12035, "A250"}, {3031, ""}}},
        RowCase{"EarlyRepurchase56",
                "LC_TQGH_SZ",
                56,
                {{1198, "Y1198"}, {1227, "Y1227"}},
                {{12034, "Y1227"}}},
        RowCase{"EarlyRepurchase98", "LC_TQGH_SZ", 98, {{250, "A250"}}, {{3031, "A250"}}},
        RowCase{"Reservation22",
                "LC_TQGHYY_SZ",
                22,
                {{1198, "Y1198"}, {94, "Y94"}, {92, "A92"}},
                {{12034, "Y94"}, {12035, "A92"}}},
        RowCase{"EarlyRepurchase22",
                "LC_TQGH_SZ",
                22,
                {{1198, "Y1198"}, {94, "Y94"}, {92, "A92"}},
                {{12034, "Y1198"}, {12035, "A92"}}},
        RowCase{"EarlyRepurchase36",
                "LC_TQGH_SZ",
                36,
                {{251, "M251"}, {1227, "Y1227"}},
                {{12041, "M251"}, {12034, "Y1227"}}},
        RowCase{"EarlyRepurchase78",
                "LC_TQGH_SZ",
                78,
                {{146, "N146"}, {251, "Y251"}},
                {{12031, "N146"}, {12034, "Y251"}}},
        RowCase{
            "DatedRenewal",
            "LC_ZZXZSND_SZ",
            0,
            {{391, ""}, {140, "C140"}, {145, "P145"}, {142, "D142"}, {144, "A144"}, {123, "H2"}},
            {{12032, ""}, {12034, "P145"}, {12030, "D142"}, {12035, "A144"}, {3112, "深B H2"}}},
        RowCase{"DatedRenewal41",
                "LC_ZZXZSND_SZ",
                41,
                {{140, "C140"}, {141, "N141"}},
                {{12032, "C140"}, {12033, "N141"}}},
        RowCase{"PartialShanghai51",
                "LC_BFTQZZ_SZ",
                51,
                {{622, "622"}, {125, "1"}},
                {{12029, "622"}, {12007, "622"}},
                {12007}},
        RowCase{"PartialShenzhen51",
                "LC_BFTQZZ_SZ",
                51,
                {{622, "622"}, {125, "0"}},
                {{12007, "622"}},
                {},
                {12007}},
        RowCase{"ReservationShanghai51",
                "LC_TQGHYY_SZ",
                51,
                {{622, "622"}, {125, "1"}},
                {{12035, "622"}, {3031, "622"}},
                {3031}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

class EarlyRepurchaseRowDateTest : public qvtest::EarlyRepurchaseTest {};

TEST_F(EarlyRepurchaseRowDateTest, RowsCarryTheReservationAndValidityDates) {
    // Field 678 is the reservation date as year, month and day without separators: 20240405 has to
    // move the picker from its starting day to 5 April 2024.
    host.backend.on(2078, Answer::Ok({{{678, "20240405"}}}));
    openWindow("LC_DEYYZZ_SZ", {.qsid = 32});
    chooseRow("0,");
    EXPECT_TRUE(qvtest::SameDay(qvtest::PickerDate(item(3014)), qvtest::Day(2024, 4, 5)));
    // At broker 77 the validity date is the fifth comma-separated piece of 1227. The second row
    // ends in a comma, so its fifth piece is there but empty.
    host.backend.on(2046, Answer::Ok({{{1227, "a,b,c,d,20250607"}}, {{1227, "a,b,c,d,"}}}));
    openWindow("LC_ZZXZSND_SZ", {.qsid = 77});
    chooseRow("0,");
    // Chosen first, so that the picker holds a date from a row; the next two choices could not
    // otherwise be seen to leave it alone.
    EXPECT_TRUE(qvtest::SameDay(qvtest::PickerDate(item(3114)), qvtest::Day(2025, 6, 7)));
    chooseRow("1,");  // an empty piece leaves the date
    EXPECT_TRUE(qvtest::SameDay(qvtest::PickerDate(item(3114)), qvtest::Day(2025, 6, 7)));
    chooseRow("5,");  // no such row: nothing changes
    EXPECT_TRUE(qvtest::SameDay(qvtest::PickerDate(item(3114)), qvtest::Day(2025, 6, 7)));
}

}  // namespace
