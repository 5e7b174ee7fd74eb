// The items of the partial release window's template 3011 by what they hold.
#pragma once

namespace bfjczysq {

// The distance between this label and kCodeLabel gives the row spacing of the whole form.
constexpr int kContractLabel = 3075, kContract = 3087;
constexpr int kCodeLabel = 3026, kCode = 3054, kName = 3090;
constexpr int kTypeLabel = 3082, kType = 3089;
constexpr int kDividend = 3096;
// Label, field and unit of a row are moved together when the form is arranged.
constexpr int kQuantityLabel = 3076, kQuantity = 3077, kQuantityUnit = 3038;
constexpr int kRatioLabel = 12037, kRatio = 3069, kRatioUnit = 3094;
constexpr int kDividendsLabel = 3079, kDividends = 3080, kDividendsUnit = 3040;
constexpr int kReleasableLabel = 3078, kReleasable = 3088, kReleasableUnit = 3039;
constexpr int kNewRatioLabel = 12036, kNewRatio = 3068, kNewRatioUnit = 3045;
constexpr int kPayableLabel = 12030, kPayable = 3067, kPayableUnit = 3041;
constexpr int kOrder = 3070;
// Not in the template: the list is created under this id in OnInitDialog.
constexpr int kList = 100;

}  // namespace bfjczysq
