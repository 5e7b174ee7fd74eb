// The buy window's amount entry, renewal checks and side pages as the user meets them.
#include <gtest/gtest.h>

#include "host/list_messages.h"
#include "lc_buy_fixture.h"
#include "res/resource.h"
#include "win32sim/system.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using hostsim::Answer;
using hostsim::Row;
using qvtest::BrokerConfig;
using qvtest::ProductListFunction;

constexpr int kAmount = 12007, kSpin = 12008, kProduct = 12015;

// Tests address these rows by index. Only the first carries a web address in field 1249; the
// others hold a local path and a file address that must be refused.
const std::vector<Row> kProducts = {
    {{391, "P1"},
     {1227, "3"},
     {250, "http://page.example/p1"},
     {251, "W1"},
     {1249, "https://x.example/p"}},
    {{391, "P2"}, {1249, "C:/x.exe"}},
    {{391, "P3"}, {1249, "file://c:/x"}},
};

class LcBuyEntryTest : public qvtest::LcBuyTest {
protected:
    void ready(const char* code, const BrokerConfig& config, const Row& detail = {}) {
        host.backend.on(ProductListFunction(code, config.qsid), Answer::Ok(kProducts));
        host.backend.on(2010, Answer::Ok({detail}));
        openBuy(code, config);
        choose(kProduct, 0);
        host.gui.Clear();
    }
    bool checked(int id) const { return SendMessageA(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// Typed key by key: a key that would make the text unfit is refused.
TEST_F(LcBuyEntryTest, TheAmountKeepsToTheBrokersNumbers) {
    // Broker 1 stops at two decimals, so the 5 of 12.345 is dropped. Brokers 45 and 52 refuse the
    // point itself. Broker 0 refuses a second point but sets no limit of two decimals.
    struct {
        int broker;
        const char* typed;
        const char* shown;
    } cases[] = {{1, "12.34", "12.34"}, {1, "12.345", "12.34"}, {45, "12.", "12"},
                 {52, "30.", "30"},     {0, "1.2.", "1.2"},     {0, "12.3456", "12.3456"}};
    for (const auto& c : cases) {
        ready("LC_BUY", {.qsid = c.broker});
        type(kAmount, c.typed);
        EXPECT_EQ(text(kAmount), c.shown) << c.broker << " " << c.typed;
    }
    // Broker 52 shows the lots.
    ready("LC_BUY", {.qsid = 52});
    type(kAmount, "2500");
    EXPECT_EQ(text(3042), "25");
}

TEST_F(LcBuyEntryTest, TheSpinStepsByTheTradingUnitOrTheBrokersStep) {
    // Broker 0 steps by the unit, or by 500 when it is zero or empty, and stops at 0 where 500
    // less 1000 would go negative. Brokers 16, 52 and 45 step by 1, 1000 and 10 whatever the unit
    // says, and 45 goes no lower than 10. Broker 1 writes two decimals: 1.5 and 1000 give 1001.50.
    struct {
        int broker;
        const char* unit;
        const char* amount;
        bool up;
        const char* result;
    } cases[] = {
        {0, "1000", "1000", true, "2000"}, {0, "0", "1000", true, "1500"},
        {0, "", "1000", false, "500"},     {0, "1000", "500", false, "0"},
        {16, "1000", "5", true, "6"},      {52, "100", "1000", true, "2000"},
        {1, "1000", "500", false, "0.00"}, {1, "1000", "1.5", true, "1001.50"},
        {45, "1000", "", true, "10"},      {45, "1000", "10", false, "10"},
        {45, "1000", "10", true, "20"},
    };
    for (const auto& c : cases) {
        // The trading unit reaches the window as field 133 of the detail row, so each case needs a
        // newly opened window.
        ready("LC_BUY", {.qsid = c.broker}, {{133, c.unit}});
        type(kAmount, c.amount);
        spin(kSpin, c.up);
        EXPECT_EQ(text(kAmount), c.result) << c.broker << " " << c.unit << " " << c.amount;
    }
}

TEST_F(LcBuyEntryTest, TheTwoMaturityChecksExcludeEachOtherAndBroker22sNoticeUnticksThem) {
    ready("LC_BUY", {.qsid = 22}, {{665, "0"}});
    click(3119);
    click(3118);
    EXPECT_FALSE(checked(3119));
    EXPECT_TRUE(checked(3118));
    click(3119);
    EXPECT_TRUE(checked(3119));
    EXPECT_FALSE(checked(3118));

    // The same window setup, now with a notice in field 149: the click shows it and leaves the box
    // unticked.
    ready("LC_BUY", {.qsid = 22}, {{665, "0"}, {149, "续作须知"}});
    click(3118);
    EXPECT_FALSE(checked(3118));
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "续作须知");
    EXPECT_EQ(lastBox().caption, "提示");
}

TEST_F(LcBuyEntryTest, RenewalOpensTheEndDateAndEndlessRenewalClearsIt) {
    ready("LC_BUY", {.qsid = 42, .bHaveZQ = 1}, {{665, "1"}});
    // The date is closed before the first click, so the check after it shows that the renewal tick
    // is what opens it.
    EXPECT_FALSE(enabled(1131));
    click(3009);
    EXPECT_TRUE(checked(3009));
    EXPECT_TRUE(enabled(1131));
    EXPECT_TRUE(enabled(1149));
    click(3307);
    EXPECT_TRUE(checked(3307));
    EXPECT_FALSE(checked(3009));
    EXPECT_FALSE(enabled(1131));
    click(3009);  // renewal again ends the endless one
    EXPECT_FALSE(checked(3307));
}

TEST_F(LcBuyEntryTest, Broker39sRenewalSetsTheEndDateFromTheDetail) {
    ready("LC_BUY", {.qsid = 39, .bHaveZQ = 1}, {{665, "1"}, {1227, "30"}});
    // The first click unticks, so the box was already ticked once the detail had arrived.
    click(3009);  // off: today
    SYSTEMTIME date = pickerDate(1131);
    EXPECT_EQ(std::make_tuple(date.wYear, date.wMonth, date.wDay), std::make_tuple(2024, 3, 15));
    // From 15 March, 16 days reach the end of the month and the other 14 lead to 14 April. The
    // number of days is field 1227 of the detail.
    click(3009);  // on: thirty days ahead
    date = pickerDate(1131);
    EXPECT_EQ(std::make_tuple(date.wYear, date.wMonth, date.wDay), std::make_tuple(2024, 4, 14));
    // The date follows from the detail, so it stays closed to the user even while renewal is on.
    EXPECT_FALSE(enabled(1131));
}

TEST_F(LcBuyEntryTest, TheCalculatorOpensOnceBesideTheWindow) {
    ready("LC_BUY", {.qsid = 27});
    // Earlier dialog records are dropped, because the loops below count by template over the whole
    // list.
    win32sim::ClearDialogs();
    click(3099);
    click(3099);
    int pages = 0;
    HWND page = nullptr;
    for (const win32sim::DialogRecord& d : win32sim::Dialogs())
        if (d.templateId == IDD_INCOME_CALC) {
            ++pages;
            page = d.hwnd;
        }
    ASSERT_EQ(pages, 1);
    EXPECT_FALSE(win32sim::Dialogs().front().modal);
    RECT client{}, placed{};
    GetClientRect(feature()->GetHwnd(), &client);
    GetWindowRect(page, &placed);
    // The page is 400 wide and 600 high, its left edge 185 short of the client's right edge.
    EXPECT_EQ(placed, (RECT{client.right - 185, 0, client.right + 215, 600}));
    DestroyWindow(page);
    click(3099);  // a closed page is made anew
    pages = 0;
    for (const win32sim::DialogRecord& d : win32sim::Dialogs())
        if (d.templateId == IDD_INCOME_CALC) {
            ++pages;
            page = d.hwnd;
        }
    // Records stay after their window is destroyed, so two means the closed page and one new one.
    EXPECT_EQ(pages, 2);
    DestroyWindow(page);  // the user closes it; the page deletes itself
}

// The page has no parent, so nothing but the window that opened it would close it: left open,
// it would outlive the module, its window procedure gone with it.
TEST_F(LcBuyEntryTest, TheCalculatorClosesWithTheWindow) {
    ready("LC_BUY", {.qsid = 27});
    win32sim::ClearDialogs();
    click(3099);
    ASSERT_EQ(win32sim::Dialogs().size(), 1u);
    const HWND page = win32sim::Dialogs().front().hwnd;
    // Without this check, a page that never came up would pass the final one.
    ASSERT_TRUE(IsWindow(page));
    close();
    EXPECT_FALSE(IsWindow(page));
}

TEST_F(LcBuyEntryTest, ProductInformationOpensOnlyAWebAddressOfTheMarkedRow) {
    ready("LC_BUY", {});
    ShowWindow(item(3161), SW_SHOW);
    // The product chosen in the combo does not count as a marked row, so this first click only
    // brings the request to choose one.
    click(3161);
    EXPECT_EQ(lastBox().text, "请在列表中选择一条记录，再点击“产品信息”按钮查看");
    EXPECT_EQ(lastBox().owner, nullptr);
    // The address of the back end's row reaches the shell only as a web address.
    const size_t before = win32sim::ShellExecutions().size();
    // The rows to be refused go first and the web address last, so a single new record whose file
    // is that address shows that neither of the others got through.
    for (int row : {1, 2, 0}) {
        // The row number travels as text. SendMessage returns only after the window has handled
        // it, so the temporary string lives long enough.
        SendMessageA(feature()->GetHwnd(), UM_LISTCONFIRM, 100,
                     reinterpret_cast<LPARAM>(std::to_string(row).c_str()));
        click(3161);
    }
    ASSERT_EQ(win32sim::ShellExecutions().size(), before + 1);
    EXPECT_EQ(win32sim::ShellExecutions().back().verb, "open");
    EXPECT_EQ(win32sim::ShellExecutions().back().file, "https://x.example/p");
    EXPECT_EQ(win32sim::ShellExecutions().back().show, SW_SHOWNORMAL);
}

TEST_F(LcBuyEntryTest, AnElementLinkOpensItsPageOnlyForTheColumnTheRowNames) {
    ready("WY_BUY_SZ", {.qsid = 32});
    win32sim::ClearDialogs();
    // Here wParam is the row and lParam the column. A column without a link still returns 0 but
    // opens nothing, while a row of -1 returns -1.
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_LISTLINK, 0, 2), 0);
    EXPECT_TRUE(win32sim::Dialogs().empty());
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_LISTLINK, 0, 3), 0);
    ASSERT_EQ(win32sim::Dialogs().size(), 1u);
    EXPECT_EQ(win32sim::Dialogs()[0].templateId, static_cast<UINT>(IDD_TRADE_WEB));
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_LISTLINK, -1, 3), -1);

    // Under this code the same row and column are turned down with -1, so the link belongs to the
    // feature code and not to the row alone.
    ready("LC_BUY", {});
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_LISTLINK, 0, 3), -1);
}

}  // namespace
