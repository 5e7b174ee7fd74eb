// A contract row of the automatic-renewal list as its order is made of it: the texts read once
// from the cached answer, the question put to the user about it, and the order request.
#pragma once

#include <optional>

#include <afxwin.h>

#include "features/common/feature_request.h"
#include "host/kx_job.h"

// What the option pop-up chose for the contract; empty texts where it did not run.
struct RenewalChoice {
    CString renewFlag;                // field 665
    CString endDate;                  // field 127, "yyyymmdd"
    std::optional<CString> quantity;  // in place of the row's field 144 (broker 23)
};

class CRenewalContract {
public:
    // Reads the current row of the answer. Broker 42 shows its order's amount, date and number
    // (148, 142, 146) in the places of the trade's quantity, date and number (152, 150, 155).
    CRenewalContract(IKxJob& row, int broker);

    // The row's text of a field read.
    CString Field(int id) const;
    // Field 391, or 140 when that is empty.
    const CString& Product() const { return m_strProduct; }
    // Broker 42 and 98 keep the contract's renewal state in field 1227: 1 renewing, 0 not.
    int RenewalState() const;

    // "您选择的产品信息如下..." of the product, the broker's words for its quantity, date and
    // number; the amount (154) in place of a quantity that is not above 0.
    CString Confirmation(int broker) const;
    // The order of the action for the contract; steps 665 and 127 of the choice only where the
    // action renews.
    CFeatureRequest Order(int action, const RenewalChoice& choice, const char* shHolder) const;

private:
    static constexpr int kFieldCount = 12;

    CString m_strProduct;
    CString m_strFields[kFieldCount];
    CString m_strQuantity;  // the place of 152
    CString m_strDate;      // the place of 150
    CString m_strNumber;    // the place of 155
};
