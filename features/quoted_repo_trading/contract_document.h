// The contract document of a quoted-repurchase product (request 322): asked for synchronously
// (10 seconds at most) and shown as HTML in the contract-confirmation dialog over the host's
// main window, sized as the answer says (480 x 330 when it says nothing usable). The buy window
// and the query window show it the same way; the result of the dialog is not used.
#pragma once

#include "features/common/feature_road.h"

struct ContractDocumentRequest {
    const char* contractParam;  // field 1227
    const char* contractCode;   // field 1262
    const char* featureCode;    // its channel, field 362
    // The buy window shows an empty document at the default size for an answer without a row;
    // the query window shows nothing then.
    bool shownWithoutRow = false;
};

// A time-out says "通讯超时" and a failed answer its error text, each under the road's failure
// caption; no client or job show nothing.
void ShowContractDocument(CFeatureRoad& road, const ContractDocumentRequest& request);
