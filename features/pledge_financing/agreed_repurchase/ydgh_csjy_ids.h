// The items of template 3000 that the window's parts share.
#pragma once

namespace ydgh {

// These numbers must match the items of template 3000. Most fields have a label with its own
// number, and the layout hides or moves the two together. kPurposeList takes the place of kPurpose
// for the initial trade of brokers 12 and 40.
constexpr int kAccountLabel = 3024, kAccount = 3017, kCodeLabel = 2026, kCode = 3020, kName = 12028,
              kQuantityLabel = 2027, kQuantity = 3021, kInitialLabel = 1149, kInitial = 1132,
              kRepurchaseLabel = 1150, kRepurchase = 1131, kDiscountLabel = 2028, kDiscount = 12029,
              kAgreedLabel = 2030, kAgreed = 12031, kMarketLabel = 2035, kMarketPrice = 12035,
              kProductTermLabel = 3026, kProductTerm = 12034, kTermLabel = 2029, kTerm = 12030,
              kRateLabel = 2031, kRate = 12032, kAmountLabel = 2032, kAmount = 3022,
              kRepurchaseAmountLabel = 2033, kRepurchaseAmount = 12033, kPurposeLabel = 2034,
              kPurpose = 3023, kPurposeList = 3214, kConsent = 3029, kOrder = 2010,
              kMaxAmountLabel = 2036, kMaxAmount = 12036, kNotice = 3032, kTabs = 3025;
// OnInitDialog creates this list at run time, so its number must differ from those above.
constexpr UINT kListId = 100;

}  // namespace ydgh
