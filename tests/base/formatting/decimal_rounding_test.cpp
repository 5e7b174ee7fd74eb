/*
 * Checks rounding to a number of decimals, where negative digits work left of the point: -2 turns
 * 1234.5 into 1200.
 */
#include <gtest/gtest.h>

#include "base/formatting/decimal_rounding.h"

namespace {

TEST(DecimalRounding, RoundsFloorsAndCeilsToDigits) {
    EXPECT_DOUBLE_EQ(RoundToDigits(2.346, 2), 2.35);
    EXPECT_DOUBLE_EQ(RoundToDigits(2.344, 2), 2.34);
    EXPECT_DOUBLE_EQ(RoundToDigits(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundToDigits(-1.6, 0), -2.0);
    EXPECT_DOUBLE_EQ(RoundToDigits(-2.346, 2), -2.35);
    EXPECT_DOUBLE_EQ(RoundToDigits(-2.344, 2), -2.34);
    EXPECT_DOUBLE_EQ(RoundToDigits(1234.5, -2), 1200.0);
    EXPECT_DOUBLE_EQ(FloorTo(2.349, 2), 2.34);
    EXPECT_DOUBLE_EQ(CeilTo(2.341, 2), 2.35);
    // Floor goes towards minus infinity, not towards zero.
    EXPECT_DOUBLE_EQ(FloorTo(-2.341, 2), -2.35);
}

TEST(DecimalRounding, AdjustsByRatioUpOnlyAboveTheThreshold) {
    EXPECT_DOUBLE_EQ(AdjustByRatio(10.0, 0.1, 2), 11.0);
    EXPECT_DOUBLE_EQ(AdjustByRatio(10.0, -0.1, 2), 9.0);
    EXPECT_DOUBLE_EQ(AdjustByRatio(3.33, 0.0, 2), 3.33);
    // So small a ratio counts as no change; the price-like value is not lifted to 10.01.
    EXPECT_DOUBLE_EQ(AdjustByRatio(10.0, 0.000005, 2), 10.0);
    EXPECT_DOUBLE_EQ(AdjustByRatio(3.33, 0.1, 2), 3.66);
}

}  // namespace
