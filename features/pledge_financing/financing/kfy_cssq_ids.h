// The items of template 3045 by what they hold.
#pragma once

namespace kfy_cssq {

constexpr int kCreditLine = 3224, kQuota = 3223, kHolder = 3017, kPurpose = 3066, kType = 3019,
              kTerm = 3065, kProduct = 3018, kRate = 3221, kCode = 3029, kName = 3208,
              kEarlyRate = 3225, kAmount = 3063, kExtendedRate = 3226, kQuantity = 3057,
              kMaxAmount = 3064, kInterest = 3222, kMaxQuantity = 3067, kFees = 3062,
              kConversion = 3061;

}  // namespace kfy_cssq
