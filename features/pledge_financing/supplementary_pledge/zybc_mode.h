// What the supplementary-pledge window is for a feature code and a broker: the mode the code
// selects and the rules the form, the lists and the requests follow.
#pragma once

#include <cstdint>

enum ZybcMode : int16_t {
    kPledgeMode = 0,     // "GPZYHG_ZYBC"
    kFinancingMode = 1,  // "HMT_ZYBC": the financing functions 1872, 1884, 1886
    kQhjMode = 2,        // "QHJ_ZYBC"
    kJfrMode = 3,        // "JFR_ZYBC"
};

// The mode of the code, compared ignoring case; a code of none of the four is kPledgeMode.
int16_t ZybcModeOf(const char* featureCode);

struct ZybcWindow {
    int16_t mode = kPledgeMode;
    int broker = 0;

    bool Financing() const { return mode == kFinancingMode; }
    // Broker 25 outside the financing mode: the minimum supplementary quantity in place of fees.
    bool MinimumForm() const { return broker == 25 && !Financing(); }
    // Broker 122's plain code: two tabs and the form up to the pledge quantity.
    bool ShortForm() const { return broker == 122 && mode == kPledgeMode; }
    // The product kind of field 113 where broker 25 sends it: the plain code, then QHJ.
    int Kind() const { return mode == kJfrMode ? 2 : mode == kQhjMode ? 1 : 0; }
};
