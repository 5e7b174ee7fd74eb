// The cancel-and-operate window's request for one chosen row: the row as the cached list answer
// holds it, the confirmation text the user is shown for it, and the request's function and
// fields. Each is an ordered table of rules (a condition on the mode, the broker, the code and
// the row, and what it sets), so a broker's rule is one row; a later rule's value wins.
#pragma once

#include <afxwin.h>

#include "features/common/feature_request.h"
#include "features/quoted_repo_trading/lc_cd_modes.h"
#include "host/kx_job.h"

struct CdRow {
    CString productCode;
    CString holderCode;
    CString value448;
    CString tradeDate;
    CString tradeNumber;
    CString value153;
    CString tradedQuantity;
    CString endDate;
    CString orderDate;
    CString tradedAmount;
    CString value1227;
    CString orderAmount;
    CString orderQuantity;
    CString orderNumber;
    CString serialNumber;
    CString reservationNumber;
    CString reservationDate;
    CString relatedContract;
    CString market;
    CString securityCode;  // read in mode 20 only
    // Derived: the window's picked date "yyyymmdd", mode 20's contract number (the fifth part
    // of field 1227), and whether the product is a one-day one.
    CString pickedDate;
    CString contractNumber;
    bool oneDay = false;
};

// The current row of the cached answer, with the replacements of the mode and the broker.
// Values longer than their room are cut.
CdRow ReadCdRow(IKxJob& job, const CdState& state, const CString& pickedDate);
// Room for the traded amount the list returns for broker 85's edited cell.
constexpr int kCdValueSize = 32;

CString CdConfirmText(const CdRow& row, const CdState& state);

// Whether the market is asked of the host (mode 20, broker 85 on a Shenzhen code, broker 45 in
// early repurchase).
bool CdResolvesMarket(const CdState& state);

struct CdRequestInputs {
    bool noTime = false;     // the broker's "LC_YYCDNoTime" switch
    CString shanghaiHolder;  // the settings' holder codes
    CString shenzhenHolder;
    CString resolvedMarket;  // decimal text, where the market is asked of the host
    CString rowRef;          // field 356 of the row chosen in mode 13 by broker 32
};
CFeatureRequest CdRequest(const CdRow& row, const CdState& state, const CdRequestInputs& in);
