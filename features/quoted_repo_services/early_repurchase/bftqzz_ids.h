// The items of the early-repurchase window's template (8045) by what they show.
#pragma once

namespace bftqzz {

// The product form.
constexpr int kProductCodeLabel = 2026, kProductCode = 3020;
// The withdrawal form and both of broker 32's reserve operations use the name row too.
constexpr int kProductNameLabel = 12026, kProductName = 12028;
// Written as label, value, unit. The unit is a control of its own and has to be shown, hidden and
// moved along with the other two.
constexpr int kAvailLabel = 12027, kAvailAmount = 12029, kAvailUnit = 1919;
// Broker 18's early repurchase stacks this row into the contract form, with the amount disabled.
constexpr int kAmountLabel = 8140, kAmount = 12007, kAmountUnit = 1920;
// Ends the product form; the contract form has kContractOrder instead, and the layout hides the
// one not in use.
constexpr int kOrder = 2010;
// The contract form.
constexpr int kDealDateLabel = 2027, kDealDate = 12030;
constexpr int kContractNoLabel = 2029, kContractNo = 12031;
constexpr int kCntrCodeLabel = 2030, kCntrCode = 12032;
constexpr int kCntrNameLabel = 2031, kCntrName = 12033;
constexpr int kYieldLabel = 2032, kYield = 12034, kYieldUnit = 3052;
constexpr int kCntrAvailLabel = 2033, kCntrAvail = 12035, kCntrAvailUnit = 3050;
constexpr int kQuantityLabel = 2034, kQuantity = 3031, kQuantityUnit = 3051;
constexpr int kRepurchaseDateLabel = 3011, kRepurchaseDate = 3012;
constexpr int kContractOrder = 2011;
// Stacked under the available quantity for broker 18's early repurchase, with the value set to 1.
constexpr int kRedeemUnitLabel = 3289, kRedeemUnit = 3290, kRedeemUnitUnit = 3053;
// Reservations, withdrawals and notices.
constexpr int kReserveDateLabel = 3013, kReserveDate = 3014;
// kWithdrawCancel belongs to mode 7; kWithdrawCancel2 is shown in broker 32's withdrawal form.
constexpr int kWithdraw = 2012, kWithdrawCancel = 2013, kWithdrawCancel2 = 2014;
constexpr int kReservedLabel = 3115, kReserved = 3116, kReservedUnit = 3117;
constexpr int kNotice = 3005, kCutoff = 3301;
// Broker 32's reserved purchase.
constexpr int kReserveOpLabel = 3111, kReserveOp = 3110;
// The dated renewal form also starts with this pair.
constexpr int kHolderLabel = 3024, kHolder = 3112;
// kProduct takes the place of kProductCode beside the same label when broker 32 purchases.
constexpr int kProduct = 3019, kProductInfo = 3161;
constexpr int kAvailBalanceLabel = 12044, kAvailBalance = 12037, kAvailBalanceUnit = 3040;
constexpr int kOrderAmountLabel = 8141, kOrderAmount = 12008, kOrderAmountSpin = 12009;
constexpr int kMinAmountLabel = 12045, kMinAmount = 12038, kMinAmountUnit = 3041;
constexpr int kTradeUnitLabel = 12046, kTradeUnit = 12039, kTradeUnitUnit = 3042;
constexpr int kTermLabel = 12047, kTerm = 12040, kTermUnit = 3036;
// Broker 36's early repurchase borrows this row for its contract form.
constexpr int kMaturityYieldLabel = 12048, kMaturityYield = 12041, kMaturityYieldUnit = 3069;
constexpr int kEarlyYieldLabel = 12049, kEarlyYield = 12042, kEarlyYieldUnit = 3081;
// Also the last row above the button in the dated renewal form.
constexpr int kValidDateLabel = 3029, kValidDate = 3114;
constexpr int kAutoRenew = 3009;
constexpr int kList = 100;

}  // namespace bftqzz

namespace bftqzz {

// The host's answer cache: every good list answer, the product list, broker 32's withdrawal.
constexpr const char* kListKey = "_ZRB_ID_FUNC_REQ_HZHGXZZZYYCX_";
constexpr const char* kProductListKey = "_CPDMCX_";
constexpr const char* kWithdrawalKey = "_YYQKCX_";

}  // namespace bftqzz
