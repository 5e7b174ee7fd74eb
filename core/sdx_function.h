// Whether and when the broker wants the appropriateness check for a feature: the number its
// configuration gives the feature code (login profile "Configs", section "TOTAL_SDX": the
// count "SDX_GN" and the entries "SDX_FID_01", ... of "code;number"). 0 means no check; the gate
// checks the account for every number but 0 and 2, the order buttons the product for every
// number but 0 and 1.
#pragma once

#include "host/addin_port.h"

// Read anew on every call. The code is compared without regard to case and the first entry
// that names it counts; no client, no entry or a number that is not one give 0.
int GetSdxFunctionId(IAddinPort* host, const char* featureCode);
