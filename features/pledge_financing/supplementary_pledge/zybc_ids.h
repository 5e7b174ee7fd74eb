// The items of the supplementary-pledge window's template 3010 by what they hold.
#pragma once

namespace zybc {

constexpr int kContractLabel = 3025, kContract = 3072;
constexpr int kCodeLabel = 3026, kCode = 3054, kName = 3090;
constexpr int kAvailableLabel = 3027, kAvailable = 3056;
constexpr int kQuantity = 3057;
constexpr int kDayLabel = 3030, kDay = 3059;
// Label, value and unit ids, listed in the order the layout rows need.
constexpr int kPayableLabel = 12030, kPayable = 3067, kPayableUnit = 3040;
constexpr int kRatioLabel = 12037, kRatio = 3069, kRatioUnit = 3094;
constexpr int kFeeLabel = 3029, kFee = 3058, kFeeUnit = 3041;
constexpr int kNewRatioLabel = 12036, kNewRatio = 3068, kNewRatioUnit = 3045;
constexpr int kOrder = 3070, kRefill = 3203;
constexpr int kTabs = 3098;
// Not a template item: OnInitDialog creates the host's list with this id. It must differ from the
// ids above, or lookups by id become ambiguous.
constexpr int kList = 100;

}  // namespace zybc
