// The small routines every feature window shares.
#include "core/shared_helpers.h"

#include <gtest/gtest.h>

#include "support/temp_drive.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

TEST(SharedHelpers, RequestKeysAndNumbersAreDecimalTexts) {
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
    const int before = win32sim::Redraws(dialog).invalidations;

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
    EXPECT_FALSE(FileExists("C:\\T0002"));

    // Another reader or writer holding the file does not hide it.
    HANDLE held = CreateFileA("C:\\T0002\\csjyxys.txt", GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(FileExists("C:\\T0002\\csjyxys.txt"));
    CloseHandle(held);
}

}  // namespace
