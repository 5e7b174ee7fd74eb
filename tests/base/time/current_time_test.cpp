/*
 * Checks that CurrentTimeSeconds returns the runtime's time as a Time32 and writes nothing through
 * its pointer, which may be null.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "base/time/current_time.h"
#include "win32sim/win32sim.h"

namespace {

TEST(CurrentTimeSeconds, GivesTheRuntimeTimeAndLeavesThePointerAlone) {
    win32sim::SetNowLocal(2024, 3, 1, 9, 30, 0);
    Time32 untouched = 12345;
    EXPECT_EQ(CurrentTimeSeconds(&untouched), static_cast<Time32>(time(nullptr)));
    EXPECT_EQ(untouched, 12345);
    EXPECT_EQ(CurrentTimeSeconds(nullptr), static_cast<Time32>(time(nullptr)));
}

}  // namespace
