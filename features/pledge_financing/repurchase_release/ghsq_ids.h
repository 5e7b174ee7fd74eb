// The items of the repurchase application window's template 3012 by what they hold.
#pragma once

namespace ghsq {

constexpr int kContractLabel = 3071, kContract = 3072;
constexpr int kCodeLabel = 3026, kCode = 3054, kName = 3090;
constexpr int kDayLabel = 3030, kDay = 3059;
constexpr int kApplyDayLabel = 3083, kApplyDay = 3097;
constexpr int kCategoryLabel = 3084, kCategory = 3073;
constexpr int kTermLabel = 12034, kTerm = 3064, kTermUnit = 3036;
constexpr int kRateLabel = 12032, kRate = 3058, kRateUnit = 3094;
constexpr int kPayableLabel = 12030, kPayable = 3067, kPayableUnit = 3040;
constexpr int kRatioLabel = 12036, kRatio = 3068, kRatioUnit = 3045;
constexpr int kOrder = 3070;
constexpr int kTabs = 3098;
constexpr int kList = 100;

}  // namespace ghsq
