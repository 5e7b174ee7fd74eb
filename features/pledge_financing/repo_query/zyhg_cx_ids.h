// The items of the pledge-repo query window's template 3026, by what they are for.
#pragma once

namespace zyhg {

constexpr int kStartLabel = 1150, kStart = 1132, kEndLabel = 1149, kEnd = 1131;
constexpr int kCount = 3008, kQuery = 3009, kExport = 3101;
constexpr int kInitialDateLabel = 1151, kInitialDate = 1133;
constexpr int kContractLabel = 3075, kContract = 3125;
// QueryList sets the market filter only while kCategory is visible, and the security filter only
// while kCode is.
constexpr int kCategoryLabel = 3126, kCategory = 3127;
constexpr int kCodeLabel = 1153, kCode = 3029;
constexpr int kTickAll = 3108, kTickNone = 3109, kAction = 3110;
constexpr int kTermLabel = 3128, kTerm = 3129, kRateLabel = 3132, kRate = 3133;
constexpr int kInitialTotalLabel = 3177, kInitialTotal = 3178;
constexpr int kFeesLabel = 3150, kFees = 3023;
constexpr int kReceivableLabel = 3179, kReceivable = 3024;
constexpr int kInterestLabel = 3152, kInterest = 3025;
constexpr int kMaturityLabel = 3153, kMaturity = 3204;
constexpr int kTabs = 3258;
constexpr int kTip = 3032;
constexpr int kStatusLabel = 3452, kStatus = 3030, kTypeLabel = 3453, kType = 3451;
constexpr int kTermsLabel = 3426, kTerms = 3460;
constexpr int kListId = 100;

// Both pickers with their labels; the initial date and its label are not part of the range.
constexpr int kDateRange[] = {kStartLabel, kStart, kEndLabel, kEnd};
// The value items without their labels. The rate is left out, so code that walks this array does
// not touch it.
constexpr int kTotals[] = {kInitialTotal, kFees, kReceivable, kInterest, kMaturity};

}  // namespace zyhg
