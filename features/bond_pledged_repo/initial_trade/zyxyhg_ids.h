// The items of template 3053 that the Shenzhen initial trade and renewal window's code names.
#pragma once

namespace zyxyhg {

// The layout, the data exchange and the message map share these names, so a changed number takes
// effect in all of them and must match the template.
constexpr int kHolderLabel = 3024, kHolder = 3017;
constexpr int kCodeLabel = 1153, kCode = 3029, kName = 3208;
constexpr int kSeatLabel = 3341, kSeat = 3043;
constexpr int kQtyLabel = 3314, kQty = 3042, kQtyUnit = 3338;
constexpr int kAmountLabel = 3212, kAmount = 12007, kAmountUnit = 3339;
constexpr int kRateLabel = 12037, kRate = 3219, kRateUnit = 3342;
constexpr int kDateLabel = 3205, kDate = 3114;
constexpr int kAgreementLabel = 3320, kAgreementNo = 3312;
constexpr int kOrder = 3070;
constexpr int kNatureLabel = 3400, kNature = 3399;
constexpr int kSideLabel = 3271, kSide = 3272;
constexpr int kTabs = 3098;
// In a renewal kContractDate shows the date as text, and the picker kDate is hidden.
constexpr int kContractLabel = 3316, kContract = 3317, kContractDate = 3319;
constexpr int kTraderLabel = 3397, kTrader = 3398, kTraderNameLabel = 3340, kTraderName = 3331;
// kTrader is a typed field, while kOwnTrader is the combo bound to m_cbTrader.
constexpr int kDealerLabel = 3343, kDealer = 3332, kSubjectLabel = 3344, kOwnTrader = 3424;
constexpr int kCpTraderLabel = 3382, kCpTrader = 3334, kCpDealerLabel = 3383, kCpDealer = 3374;
constexpr int kCpSubjectLabel = 3384, kCpSubject = 3375, kCpNameLabel = 3385, kCpName = 3376;
constexpr int kInitiatorLabel = 3348, kInitiator = 3337;
// These combos take the place of the edits kCpDealer and kCpTrader in StepE, so the two kinds are
// shown in turn.
constexpr int kCpDealerComboLabel = 3447, kCpDealerCombo = 3446, kCpTraderCombo = 3448;
constexpr int kCpTypeLabel = 3455, kCpType = 3454;
constexpr int kPledgeFaceLabel = 3434, kPledgeFace = 3439, kHaircutLabel = 3431, kHaircut = 3430;
constexpr int kRemarkLabel = 3426, kRemark = 3427;
constexpr int kDaysLabel = 12029, kDays = 3220, kDaysUnit = 3450;
constexpr int kDisposalLabel = 3401, kDisposal = 3402;
constexpr int kGraceLabel = 12030, kGrace = 3044, kGraceUnit = 3449;
constexpr int kOwnerTypeLabel = 12031, kOwnerType = 3451;
constexpr int kTermsCheck = 3445, kTermsLink = 3444;
constexpr int kNotice = 3005;
// Not bound in the data exchange: OnInitDialog creates the list under this id.
constexpr int kListId = 100;

}  // namespace zyxyhg
