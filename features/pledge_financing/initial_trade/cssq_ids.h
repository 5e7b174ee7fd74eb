// The items of the initial-trade window's template 3009 by what they hold.
#pragma once

namespace cssq {

// Left column: label, field and unit of each row.
constexpr int kAccountLabel = 3024, kAccount = 3017;
// An int here, while kfy::kLender is the lender's name as text; using both namespaces in one file
// makes the plain name ambiguous.
constexpr int kLenderLabel = 3025, kLender = 3018, kProductAnswer = 3072;
constexpr int kProductLabel = 3033, kProduct = 3019;
constexpr int kCodeLabel = 3026, kCode = 3054, kName = 3090;
// A row's label, field and unit are separate items, so hiding or moving this row means handling
// 3027, 3056 and 3038.
constexpr int kAvailableLabel = 3027, kAvailable = 3056, kAvailableUnit = 3038;
constexpr int kQuantityLabel = 3028, kQuantity = 3057, kQuantityUnit = 3039;
constexpr int kAmountLabel = 3029, kAmount = 3058, kAmountUnit = 3040;
// Field ids cannot be computed from label ids: the amount is 29 above its label, the maximum
// amount 27.
constexpr int kMaxAmountLabel = 3032, kMaxAmount = 3059, kMaxAmountUnit = 3049;
constexpr int kDateLabel = 3030, kDate = 3091, kDateUnit = 3048;
constexpr int kDateTextLabel = 3205, kDateText = 3071;
constexpr int kPurposeLabel = 12037, kPurpose = 3023;
constexpr int kTermType = 3129;
constexpr int kTermLabel122 = 3283, kTerm122 = 3284;
constexpr int kAgentRadio = 3069, kOrder = 3070, kRefill = 3203;
constexpr int kAccountLabel76 = 3213;
constexpr int kNotice = 3246;

// Middle column of figures.
constexpr int kPriceLabel = 12031, kPrice = 3060, kPriceUnit = 3041;
constexpr int kDiscountLabel = 12029, kDiscount = 3061, kDiscountUnit = 3047;
constexpr int kFeesLabel = 12033, kFees = 3062, kFeesUnit = 3042;
// Ids belong to their template: 3063 is the amount in kfy_cssq, and 3066 below is the purpose
// there.
constexpr int kReceivableLabel = 12032, kReceivable = 3063, kReceivableUnit = 3043;
constexpr int kTermDaysLabel = 12034, kTermDays = 3064, kTermDaysUnit = 3036;
constexpr int kTermList = 3207;
constexpr int kRateLabel = 3031, kRate = 3065, kRateUnit = 3037;
constexpr int kInterestLabel = 12035, kInterest = 3066, kInterestUnit = 3044;
constexpr int kRatioLabel = 12036, kRatio = 3068, kRatioUnit = 3045;
// Ids do not follow the order of the rows: the ratio above has 3068, this one 3067.
constexpr int kPayableLabel = 12030, kPayable = 3067, kPayableUnit = 3046;
constexpr int kPurposeList = 3214, kPurposeListOther = 3215;

// The tabs and the list have the same ids as kfy::kTabs and kfy::kList.
constexpr int kTabs = 3098;
constexpr int kList = 100;

}  // namespace cssq
