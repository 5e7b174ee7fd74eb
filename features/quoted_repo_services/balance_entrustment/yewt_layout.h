// How the balance-entrustment window's form is arranged per broker: the texts and places set
// at the start (before and after the product-code row that the configuration may insert), and
// the notices placed anew at each resize. Each broker's rule is one step of its own.
#pragma once

#include "features/common/form_editor.h"
#include "ui/host_ctrls.h"

namespace yewt {

constexpr int kHolderLabel = 3024, kHolder = 3017, kStatusLabel = 3025, kStatus = 3103,
              kSetAmountLabel = 3026, kSetAmount = 3104, kNewAmountLabel = 3027, kChange = 3106,
              kOpen = 3107, kCancel = 3108, kNewAmount = 3109, kNoticeEdit = 6181, kPause = 3291,
              kResume = 3292, kNoticeLabel = 3032, kModify = 3293, kProductCodeLabel = 1153,
              kProductCode = 12015;
// The notice label's red.
constexpr COLORREF kNoticeRed = 0x0000FF;

}  // namespace yewt

struct YewtForm {
    CFormEditor form;
    CLabel& notice;
    int broker;
    const char* featureCode;
};

// Brokers 114, 78 and 32, before the product-code row.
void ApplyYewtEarlyLayout(YewtForm& yewt);
// The product codes of the configuration value (fields split at ",", cut to 31 bytes and
// trimmed, up to the first empty one) in the combo, and the row above the status: nothing for
// an empty value.
void ApplyYewtProductCodes(YewtForm& yewt, CComboBox& combo, const char* codes);
// Brokers 56 and 48, after it.
void ApplyYewtLateLayout(YewtForm& yewt);
// The notices of brokers 114 and 32 at each resize.
void PlaceYewtNotices(YewtForm& yewt);
