/*
 * Picks a window mode by scanning a small fixed table in order without regard to case; a null code
 * is read as empty text and falls through to kPledgeMode.
 */
#include "features/pledge_financing/supplementary_pledge/zybc_mode.h"

#include <afxwin.h>

namespace {

// In the order the codes are compared.
constexpr struct {
    const char* code;
    int16_t mode;
} kModes[] = {
    {"GPZYHG_ZYBC", kPledgeMode},
    {"HMT_ZYBC", kFinancingMode},
    {"QHJ_ZYBC", kQhjMode},
    {"JFR_ZYBC", kJfrMode},
};

}  // namespace

int16_t ZybcModeOf(const char* featureCode) {
    const CString code(featureCode ? featureCode : "");
    for (const auto& row : kModes)
        if (code.CompareNoCase(row.code) == 0) return row.mode;
    return kPledgeMode;
}
