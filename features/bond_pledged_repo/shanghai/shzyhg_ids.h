// The controls of the Shanghai declaration window's template 3058, by what they hold.
#pragma once

namespace shzyhg {

// The form's left column.
constexpr int kHolder = 3303, kHolderLabel = 3024;
// The controls are looked up by these numbers, so each must match the template and be used only
// once. None may be 0, which ends a target list in the keyboard chain and stands there for no
// focused child.
constexpr int kSecCode = 3029, kSecCodeLabel = 1153, kSecName = 3134;
constexpr int kDirection = 3323, kDirectionLabel = 3332;
constexpr int kQty = 3324, kQtyLabel = 3314, kQtyUnit = 3353;
constexpr int kAmount = 12007, kAmountLabel = 3212;
// Its chosen index, not its text, decides which fields are open and where the rows stand.
constexpr int kDeclType = 3325, kDeclTypeLabel = 3333;
constexpr int kYield = 3219, kYieldLabel = 12037, kYieldUnit = 3342;
constexpr int kTraderCode = 3338, kTraderLabel = 3340;
constexpr int kDealerCode = 3339, kDealerLabel = 3091;

// The right column.
constexpr int kCpDealerCode = 3328, kCpDealerLabel = 3336;
constexpr int kCpDealerName = 3329, kCpDealerNameLabel = 3090;
constexpr int kCpTraderCode = 3330, kCpTraderLabel = 3337;
constexpr int kRepoDate = 3114, kRepoDateLabel = 3334;
constexpr int kOrigApplyDate = 3344, kOrigApplyDateLabel = 3343;
constexpr int kOrigTradeNo = 12008, kOrigTradeLabel = 3173;
constexpr int kRefNo = 3326, kRefLabel = 3335;
// In the extended form both pledgee rows are hidden at every type change and shown again only
// where the type needs them.
constexpr int kPledgeeType = 3327, kPledgeeTypeLabel = 3341;
constexpr int kPledgeeName = 3346, kPledgeeNameLabel = 3345;
// The order button is placed after the rows above it, since its position comes from theirs.
constexpr int kOrder = 3331, kQueryQuote = 3429;

// Remark, figures and notices.
constexpr int kRemark = 3427, kRemarkLabel = 3426;
// Holds a calculated ratio, refreshed when the quantity or amount loses the focus.
constexpr int kHaircut = 3430, kHaircutLabel = 3431, kHaircutUnit = 3347;
constexpr int kRepoInterest = 3433, kRepoInterestLabel = 3432;
constexpr int kPledgeFace = 3439, kPledgeFaceLabel = 3434;
constexpr int kActualDays = 3440, kActualDaysLabel = 3438;
constexpr int kNotice = 3005, kTip = 3006;
constexpr int kTermsCheck = 3210, kTermsLink = 3441;
constexpr int kTermsCaption = 3428, kTerms = 3460;

// The list's pages and its date-range query bar.
constexpr int kTabs = 3098;
constexpr int kStartLabel = 3436, kStart = 1132, kEndLabel = 3437, kEnd = 1131;
constexpr int kQueryBar = 3435;
constexpr int kQueryAgreementLabel = 3466, kQueryAgreementNo = 3467;

// The agreement block, its second block and the owner type.
constexpr int kAgreementLabel = 3462, kAgreementNo = 3459;
constexpr int kDisposalLabel = 3463, kDisposalFlag = 3461;
constexpr int kGraceLabel = 3465, kGraceDays = 3464;
// The second block is laid out for broker 15's quote form.
constexpr int kAgreementNo2 = 3348, kAgreement2Label = 3349;
constexpr int kDisposal2Label = 3350, kDisposalFlag2 = 3351;
constexpr int kGrace2Label = 3442, kGraceDays2 = 3443, kGrace2Unit = 3352;
// Placed together with the pledgee rows for broker 53.
constexpr int kOwnerTypeLabel = 12031, kOwnerType = 3451;

constexpr int kListId = 100;

}  // namespace shzyhg
