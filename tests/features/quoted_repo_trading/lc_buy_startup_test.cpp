// The buy window as it starts: its class for three feature codes, its template with the host
// controls in place, what the product list is told before any query, the renewal end date's
// first value and range, and the account combo per broker and mode.
#include <tuple>

#include "host/list_messages.h"
#include "win32sim/win32sim.h"
#include "lc_buy_fixture.h"

namespace {

using qvtest::HolderRow;
using qvtest::px;

class LcBuyStartTest : public qvtest::LcBuyTest {};

// LC_BUY comes last in the loop because the checks after it look at the window opened last.
// Passing false opens the window without activating it, which is why the backend has received
// nothing by the end.
TEST_F(LcBuyStartTest, ThreeCodesOpenTheWindowFromItsTemplateWithTheHostControlsInPlace) {
    for (const char* code : {"LC_BUY_SZ", "WY_BUY_SZ", "LC_BUY"}) {
        ASSERT_NE(openBuy(code, {}, false), nullptr) << code;
        EXPECT_STREQ(buy()->GetClassRecord()->className, "CDlg_LC_BUY");
    }
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    EXPECT_EQ(client, px(0, 0, 701, 341));
    // Control ids with the type of host control that has to stand in each place.
    const std::pair<int, const char*> hostItems[] = {{2010, "ButtonEx"}, {3014, "Label"},
                                                     {3015, "Label"},    {12031, "Label"},
                                                     {3161, "ButtonEx"}, {100, "AddinNList"}};
    for (auto [id, type] : hostItems) {
        ASSERT_NE(hostControl(id), nullptr) << id;
        EXPECT_EQ(hostControl(id)->type(), type) << id;
    }
    EXPECT_EQ(text(2010), "下  单");
    EXPECT_EQ(rectOf(2010), px(109, 140, 43, 14));
    for (int id : {3014, 3015}) EXPECT_TRUE(hostCalled(id, {"SetTextColor", "255"})) << id;
    // The calculator's face gives it its size; only broker 27 shows it.
    const RECT calculator = rectOf(3099);
    EXPECT_EQ(calculator.right - calculator.left, 102);
    EXPECT_EQ(calculator.bottom - calculator.top, 43);
    EXPECT_FALSE(visible(3099));
    for (int id : {2027, 12016}) EXPECT_FALSE(visible(id)) << id;
    EXPECT_TRUE(host.backend.sent().empty());

    // A second window is opened because the broker is read when the window starts.
    openBuy("LC_BUY", {.qsid = 27});
    EXPECT_TRUE(visible(3099));
}

// The comparison is case-sensitive: lc_buy_sz still opens the window, but in the ordinary mode.
TEST_F(LcBuyStartTest, ShenzhenModeIsSetByTheTwoShenzhenCodesAsWritten) {
    const std::pair<const char*, bool> cases[] = {
        {"LC_BUY", false}, {"LC_BUY_SZ", true}, {"WY_BUY_SZ", true}, {"lc_buy_sz", false}};
    for (auto [code, shenzhen] : cases) EXPECT_EQ(openBuy(code)->IsShenzhen(), shenzhen) << code;
}

struct ListStartCase {
    const char* code;
    int broker;
    // Function of the job handed to the list, which is the one the later query uses for the same
    // code and broker.
    int function;
    std::vector<std::pair<UINT, WPARAM>> messages;  // with lParam 1, but 0x2340's 0
};

class LcBuyListStartTest : public qvtest::LcBuyTest,
                           public ::testing::WithParamInterface<ListStartCase> {};

// At the start a job is built only to tell the list which function its rows will come from. It is
// handed over and not sent, so the backend stays empty until activation.
TEST_P(LcBuyListStartTest, TheListLearnsItsProductFunctionFromAnUnsentJob) {
    const ListStartCase& c = GetParam();
    openBuy(c.code, {.qsid = c.broker}, false);
    std::vector<std::pair<UINT, WPARAM>> messages;
    for (const hostsim::ListMessage& m : list()->messages()) {
        // The wParam of NLM_SHOWJOB differs from run to run, so it is set to 0 before the
        // comparison; the other messages keep theirs.
        messages.emplace_back(m.message, m.message == NLM_SHOWJOB ? 0 : m.wParam);
        EXPECT_EQ(m.lParam, m.message == NLM_SHOWJOB ? 0 : 1) << m.message;
    }
    EXPECT_EQ(messages, c.messages);
    ASSERT_EQ(list()->handovers().size(), 1u);
    EXPECT_EQ(list()->handovers()[0].function, c.function);
    EXPECT_FALSE(list()->handovers()[0].sent);
    EXPECT_TRUE(host.backend.sent().empty());
    // Every reference to the client taken along the way has been given back, even though the job
    // was not sent.
    EXPECT_EQ(host.currentClient()->refs(), 0);
}

constexpr UINT kMode = NLM_SETMODE, kShow = NLM_SHOWJOB;

// Order counts here. Each window sends mode 16 first; broker 32's LC_BUY_SZ adds mode 34 before
// the job, and broker 49 sends mode 4 after it.
INSTANTIATE_TEST_SUITE_P(
    CodesAndBrokers, LcBuyListStartTest,
    ::testing::Values(ListStartCase{"LC_BUY", 0, 2008, {{kMode, 16}, {kShow, 0}}},
                      ListStartCase{"LC_BUY_SZ", 0, 2050, {{kMode, 16}, {kShow, 0}}},
                      ListStartCase{"WY_BUY_SZ", 7, 2050, {{kMode, 16}, {kShow, 0}}},
                      ListStartCase{"LC_BUY_SZ", 32, 2076, {{kMode, 16}, {kMode, 34}, {kShow, 0}}},
                      ListStartCase{"WY_BUY_SZ", 32, 2294, {{kMode, 16}, {kShow, 0}}},
                      // Not Shenzhen mode, yet the list mode for broker 32's code goes out.
                      ListStartCase{"lc_buy_sz", 32, 2008, {{kMode, 16}, {kMode, 34}, {kShow, 0}}},
                      ListStartCase{"LC_BUY", 49, 2008, {{kMode, 16}, {kShow, 0}, {kMode, 4}}}));

// Control 3015 is visible in the LC_BUY window and hidden in the LC_BUY_SZ one.
TEST_F(LcBuyStartTest, TheShenzhenHintIsHiddenWhateverTheBroker) {
    openBuy("LC_BUY", {.qsid = 32});
    EXPECT_TRUE(visible(3015));
    openBuy("LC_BUY_SZ", {.qsid = 84});
    EXPECT_FALSE(visible(3015));
}

struct Ymd {
    int year, month, day;
};

struct EndDateCase {
    const char* name;
    // The test writes this over config.qsid, so a qsid given inside config would have no effect.
    int broker;
    const char* code;
    qvtest::BrokerConfig config;
    Ymd now;
    Ymd shown;
    // Latest date allowed. The earliest needs no column, because it is the current day in every
    // case.
    Ymd upper;
};

class LcBuyEndDateTest : public qvtest::LcBuyTest,
                         public ::testing::WithParamInterface<EndDateCase> {};

// The window is opened without activation, so the date seen is the start value and no product
// detail can have moved it.
TEST_P(LcBuyEndDateTest, ThePickerShowsItsFirstDateWithinARangeFromNow) {
    const EndDateCase& c = GetParam();
    win32sim::SetNowLocal(c.now.year, c.now.month, c.now.day);
    qvtest::BrokerConfig config = c.config;
    config.qsid = c.broker;
    openBuy(c.code, config, false);
    const SYSTEMTIME shown = pickerDate(1131);
    EXPECT_EQ(std::make_tuple(shown.wYear, shown.wMonth, shown.wDay),
              std::make_tuple(c.shown.year, c.shown.month, c.shown.day));
    const auto [lower, upper] = pickerRange(1131);
    EXPECT_EQ(std::make_tuple(lower.wYear, lower.wMonth, lower.wDay),
              std::make_tuple(c.now.year, c.now.month, c.now.day));
    EXPECT_EQ(std::make_tuple(upper.wYear, upper.wMonth, upper.wDay),
              std::make_tuple(c.upper.year, c.upper.month, c.upper.day));
}

constexpr Ymd kFriday = {2024, 3, 15}, kThursday = {2024, 3, 14};
constexpr Ymd kTomorrow = {2024, 3, 16}, kUsualUpper = {2037, 1, 1};

// Counted from 15 March 2024: the default is the next day, 30 days give 14 April, broker 84's 365
// days give 15 March 2025 and broker 1's 366 the day after. Broker 49 adds four days on Friday and
// two on Thursday. Broker 18 adds zzrqjg less one, so 7 gives the 21st and an unset 0 gives
// yesterday. Broker 39's upper end lies a thousand years after tomorrow's year, hence 3025 on New
// Year's Eve.
INSTANTIATE_TEST_SUITE_P(
    Brokers, LcBuyEndDateTest,
    ::testing::Values(
        EndDateCase{"Default", 0, "LC_BUY", {}, kFriday, kTomorrow, kUsualUpper},
        EndDateCase{"Accounts", 0, "LC_BUY", {.bHaveGDDM = 1}, kFriday, {2024, 4, 14}, kUsualUpper},
        EndDateCase{"Shenzhen", 0, "LC_BUY_SZ", {}, kFriday, {2024, 4, 14}, kUsualUpper},
        EndDateCase{"Broker27", 27, "LC_BUY", {}, kFriday, {2024, 4, 14}, kUsualUpper},
        EndDateCase{"Broker42KeepsTomorrow",
                    42,
                    "LC_BUY",
                    {.bHaveGDDM = 1},
                    kFriday,
                    kTomorrow,
                    kUsualUpper},
        EndDateCase{
            "Broker47Shenzhen", 47, "LC_BUY_SZ", {}, kFriday, {2099, 12, 31}, {2123, 12, 31}},
        EndDateCase{"Broker1", 1, "LC_BUY", {}, kFriday, {2025, 3, 16}, kUsualUpper},
        EndDateCase{"Broker84", 84, "LC_BUY", {}, kFriday, {2025, 3, 15}, kUsualUpper},
        EndDateCase{"Broker21", 21, "LC_BUY", {}, kFriday, {2099, 12, 31}, {2123, 12, 31}},
        EndDateCase{"Broker45", 45, "LC_BUY", {}, kFriday, {2099, 12, 31}, {2123, 12, 31}},
        EndDateCase{"Broker49Friday", 49, "LC_BUY", {}, kFriday, {2024, 3, 19}, kUsualUpper},
        EndDateCase{"Broker49Thursday", 49, "LC_BUY", {}, kThursday, {2024, 3, 16}, kUsualUpper},
        // The picker keeps the date it was made with.
        EndDateCase{"Broker39", 39, "LC_BUY", {}, kFriday, kFriday, {3024, 12, 31}},
        EndDateCase{"Broker39OnNewYearsEve",
                    39,
                    "LC_BUY",
                    {},
                    {2024, 12, 31},
                    {2024, 12, 31},
                    {3025, 12, 31}},
        EndDateCase{
            "Broker18", 18, "LC_BUY", {.zzrqjg = 7}, kFriday, {2024, 3, 21}, {2123, 12, 31}},
        // Yesterday lies before the range, which keeps the picker at its lower end.
        EndDateCase{"Broker18Unset", 18, "LC_BUY", {}, kFriday, kFriday, {2123, 12, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row is a code and a market type; C0 also has field 281 set. The row without a code ends the
// combo, and AFTER, of a type that would otherwise be listed, shows that nothing behind it gets
// in.
const std::vector<HolderRow> kHolders = {{"S0", 0},   {"H1", 1},    {"S2", 2},   {"H3", 3},
                                         {"T12", 12}, {"T13", 13},  {"T14", 14}, {"X8", 8},
                                         {"X9", 9},   {"C0", 0, 1}, {"", 1},     {"AFTER", 1}};

struct AccountComboCase {
    int broker;
    const char* code;
    std::vector<std::pair<std::string, long>> lines;
};

class LcBuyAccountComboTest : public qvtest::LcBuyTest,
                              public ::testing::WithParamInterface<AccountComboCase> {};

// The filter applies to the combo only. The item data stays the account's index among all the
// holders, so C0 keeps 9 although three accounts before it are left out.
TEST_P(LcBuyAccountComboTest, TheComboListsTheBrokersMarketsUpToTheFirstAccountWithoutCode) {
    const AccountComboCase& c = GetParam();
    holders(kHolders);
    openBuy(c.code, {.qsid = c.broker, .bHaveGDDM = 1});
    EXPECT_EQ(comboLines(3017), c.lines);
    EXPECT_EQ(SendMessageA(item(3017), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(item(3017), CB_GETITEMHEIGHT, 0, 0), 16);
    // An index of -1 asks for the height of the closed combo's selection field; 0 asks for that of
    // the list items.
    EXPECT_EQ(SendMessageA(item(3017), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 16);
    // All twelve accounts are kept, including the one without a code and the one behind it.
    EXPECT_EQ(buy()->Accounts().count, static_cast<int>(kHolders.size()));
}

// In the ordinary mode the default lists types 0 to 3, 12 and 13, brokers 27 and 53 only types 1
// and 3, and brokers 12 and 42 types 0 and 1. Shenzhen mode narrows the default to type 0, while
// broker 47 also keeps type 2 and broker 42 type 1.
INSTANTIATE_TEST_SUITE_P(
    BrokersAndModes, LcBuyAccountComboTest,
    ::testing::Values(AccountComboCase{0,
                                       "LC_BUY",
                                       {{"深A S0", 0},
                                        {"沪A H1", 1},
                                        {"深B S2", 2},
                                        {"沪B H3", 3},
                                        {"三板 T12", 4},
                                        {"三板B T13", 5},
                                        {"深A C0", 9}}},
                      AccountComboCase{27, "LC_BUY", {{"沪A H1", 1}, {"沪B H3", 3}}},
                      AccountComboCase{53, "LC_BUY", {{"沪A H1", 1}, {"沪B H3", 3}}},
                      AccountComboCase{12, "LC_BUY", {{"深A S0", 0}, {"沪A H1", 1}, {"深A C0", 9}}},
                      AccountComboCase{42, "LC_BUY", {{"深A S0", 0}, {"沪A H1", 1}, {"深A C0", 9}}},
                      // Shenzhen mode leaves out the accounts whose field 281 is set.
                      AccountComboCase{0, "LC_BUY_SZ", {{"深A S0", 0}}},
                      AccountComboCase{47, "WY_BUY_SZ", {{"深A S0", 0}, {"深B S2", 2}}},
                      AccountComboCase{42, "LC_BUY_SZ", {{"深A S0", 0}, {"沪A H1", 1}}}));

TEST_F(LcBuyStartTest, WithoutAccountSwitchOrForBroker18TheComboStaysEmpty) {
    holders(kHolders);
    openBuy("LC_BUY");
    EXPECT_TRUE(comboLines(3017).empty());
    // Without bHaveGDDM the accounts are not read at all, so the stored count is 0 as well and not
    // just the combo empty.
    EXPECT_EQ(buy()->Accounts().count, 0);
    // Broker 18's own end date comes first, so its Shenzhen window fills no combo.
    openBuy("LC_BUY_SZ", {.qsid = 18});
    EXPECT_TRUE(comboLines(3017).empty());
}

// One account more than the limit is offered, and both the combo and the stored count stop at 500.
TEST_F(LcBuyStartTest, AtMost500AccountsAreListed) {
    std::vector<HolderRow> many;
    for (int i = 0; i < 501; ++i) many.push_back({"A" + std::to_string(i), 1});
    holders(many);
    openBuy("LC_BUY", {.bHaveGDDM = 1});
    EXPECT_EQ(comboLines(3017).size(), 500u);
    EXPECT_EQ(buy()->Accounts().count, 500);
}

}  // namespace
