// The field reactions, lookups and small requests the bond-repo windows share, driven in a
// window made for the test with the row of each real window: the date a term gives, the rate's
// decimals, the pledge face and haircut, the counterparty picker's lookups and picks, the
// counterparty and dictionary requests, and the supplementary terms.
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "core/feature_entry.h"
#include "core/settings.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/common/answer_rows.h"
#include "host/list_messages.h"
#include "res/resource.h"
#include "repo_test_window.h"
#include "support/feature/feature_window_test.h"
#include "support/scoped_resources.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kSwitchResources = static_cast<int>(0xFFFF0006);
constexpr UINT kPicker = 3063, kTermsDialog = 3005;
constexpr int kPickerList = 3358, kPickerOk = 3044;

using Fields = std::vector<std::tuple<int, std::string>>;

// Opens the shared test window under a feature code and broker, with fixed answers, a fixed clock
// and its own resource module, and plays the counterparty picker's user.
class RepoReactionsTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        theApp.m_addin.OnHostCommand(kSwitchResources, resources.module(), 0, 0, 0);
        // The clock stands in the afternoon so that a date carrying the time of day would show up
        // against the expected midnight.
        win32sim::SetNowLocal(2024, 1, 20, 15, 30, 0);
        // The tests follow the five parts of a row into the window: S1 into 3375, the name into
        // 3376 or 3404, 03 as the type code and, in the SZZY_DQXZ lookup, D1 into 3374 and T9 over
        // the typed code.
        host.backend.on(1790, hostsim::Answer::Ok({{{1227, "S1,甲公司,03,D1,T9"}},
                                                   {{1227, "S2,乙公司,02,D2,T8"}}}));
        // The empty third part ends the list, so T3 must never appear among the traders.
        host.backend.on(1124, hostsim::Answer::Ok({{{4189, "T1,T2,,T3"}}}));
    }
    void TearDown() override {
        FeatureWindowTest::TearDown();
        theApp.m_addin.OnHostCommand(kSwitchResources, nullptr, 0, 0, 0);
    }

    // Closes an open window before m_entry is replaced, since that window was opened from the
    // entry. A reference from an earlier call must therefore not be used after the next one. The
    // broker is configured ahead of the opening.
    CRepoTestWindow& openAs(const char* code, int broker = 0) {
        configure({.qsid = broker});
        if (feature()) close();
        m_entry.emplace(&theApp.m_addin, kFeatureWindow, 1, code, 10000, nullptr, 0,
                        &CRepoTestWindow::classRecord, kRepoTestDialog);
        open(*m_entry);
        return *dynamic_cast<CRepoTestWindow*>(feature());
    }
    // The picker takes its list's first row as the user double-clicks it (a lookup), or clicks
    // it and presses the button (a pick by dealer); or it is cancelled.
    enum class Picker { kTakesFirstRow, kPicksFirstRow, kCancelled };
    // Registers what the user does when the picker opens, so it has to be called before the action
    // that opens it. Cancelling is simply doing nothing: neither branch runs and the modal run
    // ends without a choice.
    void pickerWill(Picker how) {
        host.onModal(kPicker, [this, how](HWND hwnd) {
            // Brings the 1790 answer in, so that the list has a first row to measure.
            host.pump();
            hostsim::Window dialog(hwnd);
            RECT rect{};
            rect.left = LVIR_BOUNDS;
            SendMessageA(dialog.item(kPickerList), LVM_GETITEMRECT, 0,
                         reinterpret_cast<LPARAM>(&rect));
            const POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            if (how == Picker::kTakesFirstRow)
                win32sim::ui::DoubleClickAt(dialog.item(kPickerList), centre);
            if (how == Picker::kPicksFirstRow) {
                win32sim::ui::ClickAt(dialog.item(kPickerList), centre);
                host.pump();
                dialog.click(kPickerOk);
            }
        });
    }
    // Counts since the records were last cleared, across closed windows too, so later expectations
    // in a test are running totals.
    static int opened(UINT templateId) {
        int count = 0;
        for (const win32sim::DialogRecord& dialog : win32sim::Dialogs())
            count += dialog.templateId == templateId;
        return count;
    }
    std::vector<std::string> comboItems(int id) const {
        std::vector<std::string> items;
        const int count = static_cast<int>(SendMessageA(item(id), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT takes no buffer size, so the items a test uses have to fit 64 bytes
            // with the terminator.
            char text[64] = "";
            SendMessageA(item(id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    void addItems(int id, const std::vector<const char*>& items) {
        for (const char* text : items)
            SendMessageA(item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    std::tuple<std::string, std::string, UINT> box() const {
        const hostsim::GuiBox& shown = lastBox();
        return {shown.text, shown.caption, shown.flags};
    }

    // As a member it exists before SetUp hands its module to the add-in and is destroyed after
    // TearDown has withdrawn it.
    qvtest::ScopedResources resources{reinterpret_cast<HINSTANCE>(0x7c200000),
                                      qvtest::ProgramStrings(),
                                      qvtest::ProgramDialogsWith(RepoTestWindowTemplate())};
    std::optional<CFeatureEntry> m_entry;
};

std::string Ymd(const SYSTEMTIME& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute);
    return text;
}

TEST_F(RepoReactionsTest, TheTermGivesTheRepurchaseDateAtMidnightInCalendarDays) {
    CRepoTestWindow& window = openAs("SZZY_DQXZ");
    // From 2024-01-20, 30 days pass the end of January after 11 and reach 19 February; 12 days
    // reach 1 February. An empty term counts as 0 and gives today.
    const struct {
        const char* term;
        const char* date;
    } cases[] = {{"30", "2024-02-19 00:00"}, {"", "2024-01-20 00:00"}, {"12", "2024-02-01 00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        ASSERT_TRUE(type(3220, c.term));
        EXPECT_EQ(Ymd(pickerDate(3114)), c.date);
        SYSTEMTIME member{};
        window.m_dateRepo.GetAsSystemTime(member);
        EXPECT_EQ(Ymd(member), c.date);
    }
    // Only digits are taken.
    type(3220, "1x");
    EXPECT_EQ(text(3220), "1");
    EXPECT_EQ(Ymd(pickerDate(3114)), "2024-01-21 00:00");
}

TEST_F(RepoReactionsTest, TheRateTakesThreeDecimalsForBroker56OffShenzhenAccounts) {
    // The third decimal needs both broker 56 and account type 1; types 0 and 2 or broker 42 stop
    // at two. Surplus digits are refused, not rounded: 3.1255 keeps 3.125, where rounding would
    // give 3.126. A second point is refused as well.
    const struct {
        int broker;
        int accountType;
        const char* typed;
        const char* kept;
    } cases[] = {
        {56, 1, "3.125", "3.125"}, {56, 1, "3.1255", "3.125"}, {56, 0, "3.125", "3.12"},
        {56, 2, "3.125", "3.12"},  {56, 2, "3.1.", "3.1"},     {42, 1, "3.125", "3.12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.broker) + " type " + std::to_string(c.accountType) + " " +
                     c.typed);
        openAs("SZZY_DQXZ", c.broker);
        // The holders are loaded after the window has opened and holder 0 is made current, so the
        // rate edit has to look the account type up while typing goes on.
        qvtest::LoadSettingsHolders({{"0000000001", c.accountType}});
        g_pSettings->m_nCurHolder = 0;
        type(3391, c.typed);
        EXPECT_EQ(text(3391), c.kept);
    }
    // The initial-trade window's rate is edit 3219.
    openAs("ZYXYHG_SQ", 42);
    type(3219, "2.5x");
    EXPECT_EQ(text(3219), "2.5");
}

TEST_F(RepoReactionsTest, ClampEditNumberRewritesTheEditWithinItsRange) {
    openAs("SZZY_DQXZ");
    // Text without a number and empty text count as 0; 120 falls to the upper bound 99.99 and -3
    // rises to the lower bound 0. The format then pads, so 7.5 becomes 7.50.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"", "0.00"}, {"120", "99.99"}, {"7.5", "7.50"}, {"abc", "0.00"}, {"-3", "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(3439, c.typed);
        ClampEditNumber(CWnd::FromHandle(item(3439)), "%.2f", 0, 99.99);
        EXPECT_EQ(text(3439), c.written);
    }
}

TEST_F(RepoReactionsTest, CodeListsStopAtTheFirstEmptyPartAndFillMapsFromEmpty) {
    std::vector<std::string> parts;
    for (const CString& part : SplitCodeList("T1,T2,,T3")) parts.push_back(part.GetString());
    EXPECT_EQ(parts, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(SplitCodeList(std::string(40, 'A').c_str())[0].GetLength(), 31);
    EXPECT_TRUE(SplitCodeList("").empty());

    // Old entries must go: key 5 would otherwise survive and make the size 3. New keys count from
    // 0, so A lands on 0 and B on 1.
    std::map<int, CString> map = {{0, "OLD0"}, {5, "OLD5"}};
    FillCodeMap(map, "A,B");
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1], "B");
}

TEST_F(RepoReactionsTest, TheOwnTraderComboChoosesFromTheWindowsMaps) {
    CRepoTestWindow& window = openAs("ZYXYHG_SQ", 53);
    FillCodeMap(window.m_mapTraderCode, "T0,T1");
    FillCodeMap(window.m_mapDealerCode, "D0,D1");
    FillCodeMap(window.m_mapTraderName, "N0");
    addItems(3424, {"S0", "S1"});
    // The chosen index is the key into the maps. Index 1 finds T1 and D1, but the name map ends at
    // 0, so the third field is left empty.
    choose(3424, 1);
    EXPECT_EQ(std::make_tuple(text(kRepoOwnCode1), text(kRepoOwnCode2), text(kRepoOwnCode3)),
              std::make_tuple("T1", "D1", ""));

    // The collateral window's combo is 3428 and it has two maps.
    CRepoTestWindow& collateral = openAs("SZZY_ZYBG", 53);
    FillCodeMap(collateral.m_mapTraderCode, "T0");
    FillCodeMap(collateral.m_mapTraderName, "N0");
    addItems(3428, {"S0"});
    choose(3428, 0);
    EXPECT_EQ(std::make_tuple(text(kRepoOwnCode1), text(kRepoOwnCode2), text(kRepoOwnCode3)),
              std::make_tuple("T0", "", ""));
}

TEST_F(RepoReactionsTest, QuantityAndAmountGiveThePledgeFaceAndHaircutForBrokers51And52) {
    CRepoTestWindow& window = openAs("SZZY_DQXZ", 51);
    window.m_strUnitFace = "100";
    // A marker: a quantity of 0 or none must leave the old pledge face, neither clearing it nor
    // writing 0.
    type(3439, "7");
    for (const char* quantity : {"0", ""}) {
        SCOPED_TRACE(quantity);
        type(3042, quantity);
        leave(3042);
        EXPECT_EQ(text(3439), "7");
    }
    // Face is quantity times unit face, 5 x 100 = 500.000; an amount of 50 against it gives a
    // haircut of 10.000.
    type(3042, "5");
    leave(3042);
    EXPECT_EQ(text(3439), "500.000");
    type(12007, "50");
    leave(12007);
    EXPECT_EQ(text(3430), "10.000");
    // No pledge face gives no haircut.
    type(3439, "");
    leave(12007);
    EXPECT_EQ(text(3430), "");

    // Another code or broker leaves both alone.
    for (const auto& [code, broker] : {std::pair{"SZZY_DQGH", 51}, std::pair{"SZZY_DQXZ", 42}}) {
        // Each pair departs from the working case SZZY_DQXZ with 51 in one respect, the code or
        // the broker.
        SCOPED_TRACE(code);
        CRepoTestWindow& other = openAs(code, broker);
        other.m_strUnitFace = "100";
        type(3042, "5");
        leave(3042);
        EXPECT_EQ(text(3439), "");
    }
    // The initial-trade window's code.
    openAs("ZYXYHG_SQ", 52).m_strUnitFace = "2";
    type(3042, "3");
    leave(3042);
    EXPECT_EQ(text(3439), "6.000");
}

TEST_F(RepoReactionsTest, TheDisposalLabelShowsItsTipAndTheHandForItsBrokers) {
    for (const auto& [broker, shown] : {std::pair{15, true}, std::pair{42, false}}) {
        SCOPED_TRACE(broker);
        CRepoTestWindow& window = openAs("SZZY_DQXZ", broker);
        SetCursor(nullptr);
        RECT label = rectOf(3401);
        // The move goes to the window itself with a point just inside the label, so the window has
        // to find the label by position.
        SendMessageA(window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(label.left + 2, label.top + 2));
        EXPECT_EQ(GetCursor() == LoadCursorA(nullptr, IDC_HAND), shown);
        EXPECT_EQ(window.m_tooltip.GetToolCount(), shown ? 1 : 0);
    }
    // Outside the label nothing is shown.
    CRepoTestWindow& window = openAs("SZZY_DQXZ", 52);
    SetCursor(nullptr);
    SendMessageA(window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(400, 300));
    EXPECT_EQ(GetCursor(), nullptr);
}

TEST_F(RepoReactionsTest, ALookupDoneOpensNoSecondPickerAndACancelledOneDoes) {
    CRepoTestWindow& window = openAs("SZZY_DQXZ", 81);
    pickerWill(Picker::kTakesFirstRow);
    type(3374, "OLD");
    type(3373, "T1");
    leave(3373);
    EXPECT_EQ(opened(kPicker), 1);
    EXPECT_EQ(fields(request(1790)), (Fields{{191, "T1"}, {362, "PC.SZZY_DQXZ"}}));
    EXPECT_EQ(std::make_tuple(text(3375), text(3374), text(3373), window.m_strCpTypeCode),
              std::make_tuple("S1", "D1", "T9", CString("03")));
    EXPECT_TRUE(enabled(3312));
    // The lookup itself rewrote 3373 from T1 to T9. Leaving the edit again must not take that
    // change for typing, so the count stays at 1.
    leave(3373);
    EXPECT_EQ(opened(kPicker), 1);
    // A change of the code is looked up again.
    type(3373, "T2");
    leave(3373);
    EXPECT_EQ(opened(kPicker), 2);

    // Cancelled: the cleared fields stay empty, the agreement number closes, and the next
    // leave looks up again.
    openAs("SZZY_DQXZ", 81);
    pickerWill(Picker::kCancelled);
    type(3375, "OLD");
    type(3312, "A1");
    type(3373, "T1");
    leave(3373);
    EXPECT_EQ(std::make_tuple(text(3375), text(3312), enabled(3312)),
              std::make_tuple("", "", false));
    leave(3373);
    // Two pickers from the first window and two here, since a cancelled lookup does not count as
    // done.
    EXPECT_EQ(opened(kPicker), 4);
}

TEST_F(RepoReactionsTest, LookupsRunForTheirWindowsBrokersAndCodes) {
    // Whether a lookup runs depends on the code and broker together: SZZY_DQXZ looks up for 52 but
    // not 42, and broker 81 does so for SZZY_ZYBG but not SZZY_DQGH.
    const struct {
        const char* code;
        int broker;
        bool looks;
    } cases[] = {
        {"SZZY_DQXZ", 52, true},  {"SZZY_JCZYWT", 15, true}, {"SZZY_DQGH", 81, false},
        {"SZZY_DQXZ", 42, false}, {"ZYXYHG_GH", 15, true},   {"ZYXYHG_SQ", 52, false},
        {"SZZY_ZYBG", 81, true},  {"SHZY_CSJY", 81, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.broker));
        win32sim::ClearDialogs();
        CRepoTestWindow& window = openAs(c.code, c.broker);
        // The test on the first and third letters also takes SHZY_CSJY, so that code uses 3373
        // with the SZZY ones. SZZY_ZYBG is excepted and joins the ZYXYHG codes on 3334.
        const int edit = c.code[0] == 'S' && c.code[2] == 'Z' && std::string(c.code) != "SZZY_ZYBG"
                             ? 3373
                             : 3334;
        pickerWill(Picker::kCancelled);
        type(edit, "T1");
        leave(edit);
        EXPECT_EQ(opened(kPicker), c.looks ? 1 : 0);
        (void)window;
    }
}

TEST_F(RepoReactionsTest, TheCollateralLookupNamesTheTraderAndLeavesTheSubjectAlone) {
    CRepoTestWindow& window = openAs("SZZY_ZYBG", 15);
    pickerWill(Picker::kTakesFirstRow);
    // 3375 must come through untouched although the row offers S1; the name replaces OLD in 3404,
    // T9 replaces the typed code, and D1 is not written to 3374.
    type(3375, "KEPT");
    type(3404, "OLD");
    type(3334, "T1");
    leave(3334);
    EXPECT_EQ(
        std::make_tuple(text(3404), text(3375), text(3334), text(3374), window.m_strCpTypeCode),
        std::make_tuple("甲公司", "KEPT", "T9", "", CString("03")));

    // Left empty: the name and the type code go, the agreement number keeps its state.
    openAs("SZZY_ZYBG", 15);
    type(3404, "OLD");
    type(3312, "A1");
    leave(3334);
    EXPECT_EQ(std::make_tuple(text(3404), text(3312), opened(kPicker)),
              std::make_tuple("", "A1", 1));
}

TEST_F(RepoReactionsTest, TheAgreementNumberIsOpenToTypes03And04Only) {
    CRepoTestWindow& window = openAs("SZZY_DQXZ");
    // Without exact the first two characters decide, so 0301 passes as 03; with exact the whole
    // code must match, so 0301 fails. An empty type closes the field, and closing also erases the
    // number.
    const struct {
        const char* type;
        bool exact;
        bool open;
    } cases[] = {{"0301", false, true}, {"04", false, true},   {"02", false, false},
                 {"", false, false},    {"0301", true, false}, {"03", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.exact ? " exact" : ""));
        type(3312, "A1");
        window.Reactions().ApplyAgreementNoRule(c.type, c.exact);
        EXPECT_EQ(enabled(3312), c.open);
        EXPECT_EQ(text(3312), c.open ? "A1" : "");
        EnableWindow(item(3312), TRUE);
    }
}

TEST_F(RepoReactionsTest, Broker53PicksTheCounterpartyByDealerAndListsItsTraders) {
    CRepoTestWindow& window = openAs("SZZY_DQXZ", 53);
    addItems(3446, {"D1", "D2"});
    type(3376, "OLD");
    pickerWill(Picker::kPicksFirstRow);
    // Index 1 is D2, and the request carries it in field 191. The row's own dealer is D1, yet 3374
    // ends as D2: the combo's choice stands.
    choose(3446, 1);
    EXPECT_EQ(fields(request(1790)), (Fields{{191, "D2"}, {362, "PC.SZZY_DQXZ"}}));
    EXPECT_EQ(std::make_tuple(text(3375), text(3376), text(3454), text(3374)),
              std::make_tuple("S1", "甲公司", "03", "D2"));
    // The combo 3448 takes the place of edit 3373, so one is hidden as the other shows.
    EXPECT_FALSE(visible(3373));
    EXPECT_TRUE(visible(3448));
    EXPECT_EQ(comboItems(3448), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(text(3448), "T1");
    choose(3448, 1);
    EXPECT_EQ(window.m_strCpTraderCode, "T2");

    // A pick without traders leaves the combo empty but in the edit's place.
    host.backend.on(1124, hostsim::Answer::Ok({{{4189, ""}}}));
    choose(3446, 0);
    EXPECT_TRUE(comboItems(3448).empty());
    EXPECT_TRUE(visible(3448));
    EXPECT_FALSE(visible(3373));
}

TEST_F(RepoReactionsTest, OtherBrokersListTheDealersTradersWithoutChoosingOne) {
    CRepoTestWindow& window = openAs("SZZY_DQXZ", 42);
    addItems(3446, {"D1"});
    pickerWill(Picker::kPicksFirstRow);
    choose(3446, 0);
    // The dealer goes in the picker's trader field.
    EXPECT_EQ(fields(request(1790)), (Fields{{191, "D1"}, {362, "PC.SZZY_DQXZ"}}));
    EXPECT_EQ(std::make_tuple(text(3375), text(3454), text(3374)),
              std::make_tuple("S1", "03", "D1"));
    EXPECT_EQ(comboItems(3448), (std::vector<std::string>{"T1", "T2"}));
    // CB_ERR means no selection: the traders are listed, but the user has to choose.
    EXPECT_EQ(SendMessageA(item(3448), CB_GETCURSEL, 0, 0), CB_ERR);
    (void)window;

    // The collateral window's dealer combo always picks, and only for broker 53.
    openAs("SZZY_ZYBG", 42);
    addItems(3446, {"D1"});
    choose(3446, 0);
    EXPECT_EQ(opened(kPicker), 1);
    openAs("SZZY_ZYBG", 53);
    addItems(3446, {"D1"});
    choose(3446, 0);
    EXPECT_EQ(opened(kPicker), 2);
    EXPECT_FALSE(visible(3334));
}

TEST_F(RepoReactionsTest, TheCounterpartyRequestCarriesEachWindowsTagAndBusyState) {
    const struct {
        const char* code;
        WPARAM tag;
        bool busy;
    } cases[] = {{"ZYXYHG_SQ", 1790, false}, {"SZZY_DQXZ", 1790, false}, {"SZZY_ZYBG", 1, true}};
    // Leaves the request unanswered, so that the busy state seen afterwards is the one the request
    // itself set.
    host.backend.on(1790, hostsim::Answer::Never());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CRepoTestWindow& window = openAs(c.code);
        // Clears what the opening may have left, so the state read below comes from this query.
        host.setBusyState(false);
        window.QueryCounterpartyInfo();
        const hostsim::JobRecord& job = request(1790);
        EXPECT_EQ(fields(job), (Fields{{1217, "DFJYSINFO"}, {362, std::string("PC.") + c.code}}));
        EXPECT_EQ(job.tag, c.tag);
        EXPECT_EQ(job.window, window.m_hWnd);
        EXPECT_EQ(host.busy(), c.busy);
    }
}

TEST_F(RepoReactionsTest, TheDictionaryIsWaitedForAndHandedToTheListBeforeItsData) {
    host.backend.on(180, hostsim::Answer::Ok({{{4190, "字典"}}}));
    host.backend.on(182, hostsim::Answer::Ok({{{140, "111111"}}}));
    CRepoTestWindow& window = openAs("SZZY_DQXZ");
    window.FetchDictionary();
    host.pump();
    const hostsim::JobRecord& dictionary = request(180);
    EXPECT_EQ(fields(dictionary), (Fields{{4188, "13010"}, {362, "PC.SZZY_DQXZ"}}));
    // The dictionary is fetched synchronously with a single wait of 10000, and its job is released
    // afterwards; the data request 182 follows.
    EXPECT_EQ(dictionary.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(dictionary.waits, (std::vector<uint32_t>{10000}));
    EXPECT_TRUE(dictionary.released());
    EXPECT_EQ(fields(request(182)), (Fields{{4188, "13010"}, {362, "PC.SZZY_DQXZ"}}));

    // Messages without a job are left out, so the comparison is on the order of the two handovers
    // and on which job each one carries.
    std::vector<std::pair<UINT, int>> handed;
    for (const hostsim::ListMessage& message : list()->messages())
        if (message.jobId) handed.emplace_back(message.message, message.jobId);
    EXPECT_EQ(handed, (std::vector<std::pair<UINT, int>>{{NLM_SETDICTIONARY, dictionary.id},
                                                         {NLM_SHOWDICTDATA, request(182).id}}));
    EXPECT_EQ(list()->dictionary().size(), 1u);
    EXPECT_TRUE(CCachedAnswer(&host, kRepoDictKey, FALSE, "SZZY_DQXZ"));
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(RepoReactionsTest, ADictionaryThatTimesOutOrFailsIsSaidAndGoesNoFurther) {
    const struct {
        const char* code;
        const char* caption;
        UINT icon;
    } cases[] = {{"SHZY_CSJY", "信息提示", MB_ICONSTOP},
                 {"SZZY_DQXZ", "提示", MB_ICONWARNING},
                 {"SZZY_ZYBG", "信息提示", MB_ICONSTOP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // No answer ever comes, so the wait runs out. Caption and icon then differ by window,
        // while the failed answer below is shown with the same caption and no flags in each.
        host.backend.on(180, hostsim::Answer::Never());
        CRepoTestWindow& window = openAs(c.code);
        window.FetchDictionary();
        EXPECT_EQ(box(),
                  std::make_tuple(std::string("获取字典超时！"), std::string(c.caption), c.icon));
        host.backend.on(180, hostsim::Answer::Error(-1, "字典错误"));
        window.FetchDictionary();
        EXPECT_EQ(box(), std::make_tuple(std::string("字典错误"), std::string("提示"), 0u));
        // Neither failure may go on to the data request or hand the list a dictionary.
        EXPECT_TRUE(requests(182).empty());
        for (const hostsim::ListMessage& message : list()->messages())
            EXPECT_NE(message.message, static_cast<UINT>(NLM_SETDICTIONARY));
    }
    // Without a job nothing goes out and nothing is said.
    const size_t boxes = host.gui.boxes().size();
    // The client gives out no job from here on, which is a silent end rather than a message.
    host.currentClient()->SetRefusesJobs(true);
    dynamic_cast<CRepoTestWindow*>(feature())->FetchDictionary();
    EXPECT_EQ(host.gui.boxes().size(), boxes);
}

class SupplementaryTermsTest : public RepoReactionsTest {
protected:
    void SetUp() override {
        RepoReactionsTest::SetUp();
        // Comes before the folders are made, so that they land on the temporary drive.
        host.useTemporaryDrive();
        host.setDocPath("C:\\qv\\doc\\");
        CreateDirectoryA("C:\\qv", nullptr);
        CreateDirectoryA("C:\\qv\\doc", nullptr);
    }
    void writeTerms(const char* name, const char* text) {
        const std::string path = std::string("C:\\qv\\doc\\") + name;
        HANDLE file =
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
        CloseHandle(file);
    }
    // The dialog's text as it opened, and its end.
    void termsWill(INT_PTR result) {
        // Title and text are copied into the fixture before EndDialog, since the controls are gone
        // once the modal run returns.
        host.onModal(kTermsDialog, [this, result](HWND hwnd) {
            char title[64] = "";
            GetWindowTextA(hwnd, title, sizeof title);
            shownTitle = title;
            shownText = hostsim::Window(hwnd).text(IDC_AGREEMENT_TEXT);
            EndDialog(hwnd, result);
        });
    }
    std::string shownTitle;
    std::string shownText;
};

TEST_F(SupplementaryTermsTest, OkOnTheTermsSetsTheFlagAndOpensTheRemark) {
    writeTerms("szzyhgbcsmtk.txt", "补充条款正文");
    CRepoTestWindow& window = openAs("ZYXYHG_SQ", 15);
    EnableWindow(item(3427), FALSE);
    termsWill(IDOK);
    click(3444);
    EXPECT_EQ(opened(kTermsDialog), 1);
    EXPECT_EQ(shownTitle, "信息提示");
    EXPECT_EQ(shownText, "补充条款正文");
    EXPECT_EQ(window.m_bTerms, 1);
    EXPECT_TRUE(enabled(3427));
    EXPECT_EQ(SendMessageA(item(3445), BM_GETCHECK, 0, 0), BST_CHECKED);

    // The check box alone opens and closes the remark.
    click(3445);
    // The OK left the box checked, so the first click clears it and disables the remark.
    EXPECT_FALSE(enabled(3427));
    click(3445);
    EXPECT_TRUE(enabled(3427));

    // Cancelled: nothing changes.
    CRepoTestWindow& shanghai = openAs("SHZY_CSJY", 15);
    writeTerms("shzyhgbcsmtk.txt", "x");
    EnableWindow(item(3427), FALSE);
    termsWill(IDCANCEL);
    click(3441);
    // A running total: the second opening shows this window found its own file, shzyhgbcsmtk.txt,
    // through its own button.
    EXPECT_EQ(opened(kTermsDialog), 2);
    EXPECT_EQ(shanghai.m_bTerms, 0);
    EXPECT_FALSE(enabled(3427));
}

TEST_F(SupplementaryTermsTest, NoFileOrNoMainWindowShowsNothing) {
    openAs("ZYXYHG_SQ", 15);
    // No terms file has been written yet; the second half has the file but no main window, so each
    // cause is tested alone.
    termsWill(IDOK);
    click(3444);
    EXPECT_EQ(opened(kTermsDialog), 0);
    writeTerms("szzyhgbcsmtk.txt", "x");
    host.setMainWindow(nullptr);
    click(3444);
    EXPECT_EQ(opened(kTermsDialog), 0);
}

TEST(PresetCodes, EveryBrokersPresetsAreEmptyAndAnEmptyOneIsNotApplied) {
    for (int broker : {42, 52, 15}) {
        EXPECT_STREQ(PresetCodesOf(broker).traderCode, "");
        EXPECT_STREQ(PresetCodesOf(broker).dealerCode, "");
    }
    // An empty preset returns false and keeps the text; one with text returns true and overwrites
    // it.
    CString trader = "KEPT";
    EXPECT_FALSE(ApplyPreset(trader, PresetCodesOf(52).traderCode));
    EXPECT_EQ(trader, "KEPT");
    EXPECT_TRUE(ApplyPreset(trader, "J001"));
    EXPECT_EQ(trader, "J001");
}

TEST_F(RepoReactionsTest, TheShenzhenAccountsOfTheLoginProfileFillTheHolderCombo) {
    // Loaded before the window opens, as the combo is filled on opening.
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><Gddms><Values>"
        "<Value F123=\"0001\" F125=\"0\"/><Value F123=\"A001\" F125=\"1\"/>"
        "<Value F123=\"0002\" F125=\"2\"/><Value F123=\"0003\" F125=\"8\"/>"
        "</Values></Gddms></ROOT>");
    CRepoTestWindow& window = openAs("SZZY_ZYBG");
    // F125 values 0 and 2 are listed, as the A and B accounts; 1 and 8 are left out of the combo
    // but still counted, hence 4 below.
    EXPECT_EQ(comboItems(kRepoHolderCombo), (std::vector<std::string>{"深A 0001", "深B 0002"}));
    EXPECT_EQ(window.m_accounts.count, 4);
}

}  // namespace
