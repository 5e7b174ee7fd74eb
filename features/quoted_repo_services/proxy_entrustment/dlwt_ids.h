// The items of the proxy-entrustment window's template (3002), its four modes and the box of
// the back end's failures.
#pragma once

#include <cstdint>

#include "features/common/box_text.h"

namespace dlwt {

// Buttons.
constexpr int kOpenEntrust = 3034, kCancelEntrust = 3035, kCancelOrders = 3036, kSetReserve = 3037,
              kRefresh = 1155, kReset = 1177, kRegister = 2010;
// The entrustment row and the plans' heading.
constexpr int kReserveLabel = 3038, kReserve = 3039, kTabs = 1160, kListTitle = 1179;
// The plan form, label then field.
constexpr int kFundAccountLabel = 1161, kFundAccount = 1162, kTransferTypeLabel = 1163,
              kTransferType = 1164, kBankAccountLabel = 1166, kBankAccount = 1165,
              kCurrencyLabel = 1168, kCurrency = 1167, kAvailLabel = 1170, kAvail = 1169,
              kAmountLabel = 3041, kAmount = 3042, kAmountSpin = 1174, kAmountUnit = 1171,
              kPasswordLabel = 1156, kPassword = 1157, kStartLabel = 1158, kStart = 1172,
              kEndLabel = 1159, kEnd = 1173, kTriggerLabel = 1176, kTrigger = 1175,
              kCodeLabel = 1153, kCode = 3029, kNameLabel = 12028, kName = 1178;
// The retained-amount form.
constexpr int kOpenRadio = 3281, kCloseRadio = 3282, kRetainedLabel = 3283, kRetained = 3214,
              kRetainedUnit = 3284, kHolderLabel = 3024, kHolder = 3303, kNotice = 3005;
constexpr unsigned kListId = 100;

// The back end's error texts: "信息提示" with the stop icon.
constexpr BoxText kFailureBox = {0, 10014, MB_ICONSTOP};
// A plan that the broker's setting does not let the user cancel here.
constexpr BoxText kPlanCancelRefused = {30479, 10014, MB_ICONINFORMATION};

enum class Mode : uint8_t { kEntrust, kRetained, kSecuritiesPlan, kBankTransfer };

}  // namespace dlwt
