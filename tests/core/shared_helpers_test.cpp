// The small routines every feature window shares.
#include "core/shared_helpers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"

#include "support/temp_drive.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

TEST(SharedHelpers, RequestKeysAndNumbersAreDecimalTexts) {
    // The number is appended as plain decimal, without padding, and a minus sign is kept.
    EXPECT_EQ(FormatRequestKey(12), "ZRB_ID_QVRZKL12");
    EXPECT_EQ(FormatRequestKey(-3), "ZRB_ID_QVRZKL-3");
    EXPECT_EQ(IntToString(-5), "-5");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(2147483647), "2147483647");
}

TEST(SharedHelpers, OnlyAnExistingDialogItemIsRepainted) {
    win32sim::Reset();
    HWND dialog = CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 100, 80, 300, 200,
                                  nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 20, 80, 22, dialog,
                    reinterpret_cast<HMENU>(1001), nullptr, nullptr);
    CWnd* form = CWnd::FromHandle(dialog);
    // Creating the windows may already have counted as repaints, so the test compares with this
    // figure and not with zero.
    const int before = win32sim::Redraws(dialog).invalidations;

    // A missing item gives FALSE and must not cause a repaint of the whole form instead.
    EXPECT_FALSE(InvalidateDlgItem(form, 1002));
    EXPECT_EQ(win32sim::Redraws(dialog).invalidations, before);

    EXPECT_TRUE(InvalidateDlgItem(form, 1001));
    EXPECT_EQ(win32sim::Redraws(dialog).invalidations, before + 1);
    EXPECT_TRUE(win32sim::Redraws(dialog).pending);
    DestroyWindow(dialog);
}

TEST(SharedHelpers, AFileExistsWhenItCanBeOpenedForReading) {
    qvtest::TempDrive drive;
    drive.write("T0002/csjyxys.txt", "agreement");
    EXPECT_TRUE(FileExists("C:\\T0002\\csjyxys.txt"));
    EXPECT_FALSE(FileExists("C:\\T0002\\missing.txt"));
    // A directory is not a file, even though the path exists.
    EXPECT_FALSE(FileExists("C:\\T0002"));

    // Another reader or writer holding the file does not hide it.
    HANDLE held = CreateFileA("C:\\T0002\\csjyxys.txt", GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The open handle has write access, so Windows lets another open succeed only if that one
    // shares writing. A check that shared reading alone would report the file as missing here.
    EXPECT_TRUE(FileExists("C:\\T0002\\csjyxys.txt"));
    CloseHandle(held);
}

// Records the busy calls a feature receives, in order.
class BusyFeature : public IFeature {
public:
    std::vector<std::string> calls;
    IFeature* GetObject() override { return this; }
    IFeatureEntry* GetEntry() override { return nullptr; }
    void SetEntry(IFeatureEntry*) override {}
    void Destroy() override {}
    HWND GetHwnd() override { return nullptr; }
    void OnEntryCommand(LPARAM, LPARAM) override {}
    BOOL CreateAsChild(HWND, UINT) override { return FALSE; }
    void BeginBusy() override { calls.push_back("begin"); }
    void EndBusy() override { calls.push_back("end"); }
    void OnEntryNotify(LPARAM a) override { calls.push_back("notify " + std::to_string(a)); }
    BOOL CheckSessionChanged() override { return FALSE; }
};

TEST(SharedHelpers, AFeatureIsMarkedBusyBeforeItsJobAndIdleAfterItsAnswer) {
    BusyFeature feature;
    // The second argument says idle, not busy: FALSE begins the busy state and tells the entry 0,
    // TRUE ends it and tells the entry 1. The feature is called before its entry is notified both
    // times.
    EXPECT_EQ(SetFeatureBusy(&feature, FALSE), TRUE);
    EXPECT_EQ(SetFeatureBusy(&feature, TRUE), TRUE);
    EXPECT_EQ(feature.calls, (std::vector<std::string>{"begin", "notify 0", "end", "notify 1"}));
    // Without a feature there is nothing to mark, and the result is still TRUE.
    EXPECT_EQ(SetFeatureBusy(nullptr, FALSE), TRUE);
}

TEST(SharedHelpers, OnlyBroker51QuotesShzyCodesUnder508) {
    auto settings = std::make_unique<SettingsObject>();
    SettingsObject* previous = g_pSettings;
    // The function reads the broker from this global, so the test puts its own settings there and
    // has to put the former ones back before its object is freed at the end.
    g_pSettings = settings.get();
    struct Case {
        int broker;
        const char* feature;
        const char* code;
        BOOL result;
    };
    // Three conditions must all hold: broker 51, the whole feature code in any case, and a code
    // whose first three characters are "508". Thus "508" itself passes, while "50" is too short
    // and " 508001" fails because blanks are not trimmed.
    const Case cases[] = {
        {51, "SHZY_BJSB", "508001", TRUE},  {51, "shzy_bjsb", "508001", TRUE},
        {51, "Shzy_Bjsb", "508", TRUE},     {51, "shzy_bjsb", "509001", FALSE},
        {51, "shzy_bjsb", "50", FALSE},     {51, "shzy_bjsb", " 508001", FALSE},
        {51, "SHZY_BJS", "508001", FALSE},  {51, "SHZY_BJSBX", "508001", FALSE},
        {52, "SHZY_BJSB", "508001", FALSE}, {0, "SHZY_BJSB", "508001", FALSE},
        {51, nullptr, "508001", FALSE},
    };
    for (const Case& c : cases) {
        settings->m_nQSID = c.broker;
        EXPECT_EQ(IsShzyQuoteCode(c.feature, c.code), c.result)
            << c.broker << " " << (c.feature ? c.feature : "null") << " " << c.code;
    }
    // Without settings the broker is unknown, so the answer is FALSE even for a pair that passed
    // above.
    g_pSettings = nullptr;
    EXPECT_FALSE(IsShzyQuoteCode("SHZY_BJSB", "508001"));
    g_pSettings = previous;
}

TEST(SharedHelpers, ShenzhenAndTheThreeBoardMarketsAreNotShanghaiType) {
    for (int market : {0, 2, 12, 13, 14}) EXPECT_FALSE(IsShanghaiType(market)) << market;
    // The Shanghai side is the default: a number that is none of the five listed above, even -1,
    // lands here.
    for (int market : {1, 3, 4, 5, 8, 9, 11, 15, -1}) EXPECT_TRUE(IsShanghaiType(market)) << market;
}

TEST(SharedHelpers, ADateTextWithBlanksIsReadAsThatDayAtMidnight) {
    // The blanks on both sides are dropped before the date is read, and the text has no time part,
    // so hour, minute and second are zero.
    const COleDateTime date = TrimCStringBlanks(" 20240131 ");
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetYear(), 2024);
    EXPECT_EQ(date.GetMonth(), 1);
    EXPECT_EQ(date.GetDay(), 31);
    EXPECT_EQ(date.GetHour(), 0);
    EXPECT_EQ(date.GetMinute(), 0);
    EXPECT_EQ(date.GetSecond(), 0);
    EXPECT_EQ(TrimCStringBlanks("20240229").GetDay(), 29);
    // The date must exist in the calendar: 2024 is a leap year, so 29 February passes and 30
    // February does not. A failure shows only in the status, which callers have to check before
    // using the date.
    for (const char* impossible : {"20240230", "20241301", "20240100", "", "abc", "2024-01-31"})
        EXPECT_EQ(TrimCStringBlanks(impossible).GetStatus(), COleDateTime::invalid) << impossible;
}

}  // namespace
