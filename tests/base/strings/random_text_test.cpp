/*
 * Checks that the generated text has the requested length, stays within letters and digits and
 * repeats for as long as the simulated tick stands still.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/strings/random_text.h"

namespace {

TEST(RandomText, DrawsLettersAndDigitsSeededByTheTick) {
    win32sim::Reset();
    // 32 characters and the terminator.
    char first[33], second[33], later[33];
    EXPECT_EQ(RandomText(first, 32), 32);
    RandomText(second, 32);
    win32sim::Advance(1);
    RandomText(later, 32);

    EXPECT_EQ(std::string(first).size(), 32u);
    EXPECT_EQ(std::string(first).find_first_not_of(
                  "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
    EXPECT_STREQ(first, second);  // same tick, same text
    EXPECT_STRNE(first, later);

    // Length 0 still writes a terminator, over the 'x'.
    char empty[] = "x";
    RandomText(empty, 0);
    EXPECT_STREQ(empty, "");
}

}  // namespace
