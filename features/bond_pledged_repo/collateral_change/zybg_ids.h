// The items of the collateral-change window's template 3062 by what they hold.
#pragma once

namespace zybg {

// The numbers must match the template: GetDlgItem finds nothing for an id that is not there. In
// each pair the label comes first, then the control.
constexpr int kHolderLabel = 3024, kHolder = 3303;
constexpr int kChangeTypeLabel = 3025, kChangeType = 3304;
constexpr int kSwapOutCodeLabel = 3408, kSwapOutCode = 3407;
// The two nature combos run against the order of the form: 3424 is the swap-out side and 3423 the
// swap-in side.
constexpr int kSwapOutNatureLabel = 3409, kSwapOutNature = 3424;
constexpr int kSwapOutQtyLabel = 3411, kSwapOutQty = 3412, kSwapOutUnit = 3342;
constexpr int kSwapInCodeLabel = 3413, kSwapInCode = 3414;
constexpr int kSwapInNatureLabel = 3415, kSwapInNature = 3423;
constexpr int kSwapInQtyLabel = 3417, kSwapInQty = 3418;
constexpr int kAmountLabel = 3419, kAmount = 3420, kAmountUnit = 3117;
constexpr int kTraderCodeLabel = 3397, kTraderCode = 3401;
constexpr int kTraderNameLabel = 3340, kTraderName = 3331;
constexpr int kCpTraderCodeLabel = 3382, kCpTraderCode = 3334;
constexpr int kCpTraderNameLabel = 3406, kCpTraderName = 3404;
constexpr int kOrder = 3306;
constexpr int kRemarkLabel = 3426, kRemark = 3427;
constexpr int kAgreementNoLabel = 3320, kAgreementNo = 3312;
constexpr int kNotice = 3005;
constexpr int kPositionQuery = 3432;
constexpr int kTabs = 3098;
constexpr int kContractNoLabel = 3316, kContractNo = 3225;
constexpr int kOwnSubjectLabel = 3344, kOwnSubject = 3428;
constexpr int kCpDealerLabel = 3383, kCpDealer = 3446;
constexpr int kCpSubjectCodeLabel = 3384, kCpSubjectCode = 3416;
constexpr int kCpSubjectNameLabel = 3385, kCpSubjectName = 3421;
constexpr int kCpSubjectTypeLabel = 3455, kCpSubjectType = 3422;
// Has no label of its own here. For the subject form the order takes field 244 from this combo
// instead of from kCpTraderCode.
constexpr int kCpTrader = 3448;
constexpr int kTermsLabel = 3429, kTerms = 3460;
// Never shown: the row the layout places broker 53's own subject and agreement number by.
constexpr int kAnchorLabel = 12033, kAnchor = 3233;

// Window ids of the two hosted lists, outside the 3000 range of the form's fields. A broker row
// without collateralList has no 101 beside the contracts.
constexpr int kContractList = 100, kCollateralList = 101;

}  // namespace zybg
