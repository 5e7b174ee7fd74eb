// The items of template 3061 that the Shenzhen declaration window's code names.
#pragma once

namespace szzy {

// Names the numbers of the dialog items, so that the form code can show, hide, move, caption and
// enable them one by one. A caption's number stands beside that of its input, with the unit text
// behind where there is one. The numbers run in no useful order, so rows are built from
// written-out lists of ids and not from ranges.
constexpr int kHolderLabel = 3024, kHolder = 3303;
constexpr int kCodeLabel = 1153, kCode = 3029, kName = 3134;
constexpr int kQtyLabel = 3031, kQty = 3042, kQtyUnit = 3451;
constexpr int kAmountLabel = 3212, kAmount = 12007, kAmountUnit = 3450;
constexpr int kPriceLabel = 3377, kPrice = 3368, kValueLabel = 3378, kValue = 3369;
constexpr int kTraderLabel = 3379, kTrader = 3370, kDealerLabel = 3380, kDealer = 3371;
constexpr int kSubjectLabel = 3381, kSubject = 3372;
constexpr int kCpTraderLabel = 3382, kCpTrader = 3373, kCpDealerLabel = 3383, kCpDealer = 3374;
constexpr int kCpSubjectLabel = 3384, kCpSubject = 3375;
constexpr int kOrder = 3386, kReject = 3394;
constexpr int kDeclTypeLabel = 3388, kDeclType = 3387;
constexpr int kRenewLabel = 3390, kRenew = 3389;
constexpr int kRateLabel = 3392, kRate = 3391, kRateUnit = 3422;
constexpr int kDateLabel = 3393, kDate = 3114;
constexpr int kRemarkLabel = 3426, kRemark = 3427;
constexpr int kDaysLabel = 12029, kDays = 3220, kDaysUnit = 3452;
constexpr int kSettleLabel = 12030, kSettle = 3221;
constexpr int kActualRateLabel = 12032, kActualRate = 3058, kActualRateUnit = 3423;
constexpr int kActualAmountLabel = 12031, kActualAmount = 3222;
constexpr int kSwapInLabel = 12033, kSwapIn = 3223, kSwapInQtyLabel = 3417, kSwapInQty = 3418;
constexpr int kSwapOutLabel = 12034, kSwapOut = 3224, kSwapOutQtyLabel = 3411, kSwapOutQty = 3412;
constexpr int kNotice = 3005;
constexpr int kAgreementLabel = 3320, kAgreementNo = 3312;
constexpr int kDisposalLabel = 3401, kDisposal = 3402;
constexpr int kGraceLabel = 12035, kGrace = 3044, kGraceUnit = 3449;
constexpr int kQuery = 3429;
// Both lie on the lines of kCpDealer and kCpTrader in some forms, so whoever shows a combo there
// must see that the edit beneath it is hidden, and the other way round.
constexpr int kCpDealerCombo = 3446, kCpTraderCombo = 3448;
constexpr int kCpTypeLabel = 3458, kCpType = 3454;
constexpr int kPledgeFaceLabel = 3459, kPledgeFace = 3439, kHaircutLabel = 3431, kHaircut = 3430;
constexpr int kTabs = 3098, kContractLabel = 3316, kContract = 3225;
// Takes the rectangle or the width of kSubject in broker 53's forms, where kSubject is hidden.
constexpr int kOwnTrader = 3424;
constexpr int kInitiatorLabel = 3348, kInitiator = 3337;
constexpr int kCpNameLabel = 3385, kCpName = 3376;
constexpr int kTermsLabel = 3428, kTerms = 3460;
constexpr int kOwnNameLabel = 3461, kOwnName = 3395;
constexpr int kListId = 100;

}  // namespace szzy
