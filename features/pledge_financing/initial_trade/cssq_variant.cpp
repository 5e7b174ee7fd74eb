/*
 * Turns a feature code into its variant number by walking a fixed table and comparing without
 * regard to case; a null, empty or unknown code matches no row and gives kNoVariant.
 */
#include "features/pledge_financing/initial_trade/cssq_variant.h"

#include <afxwin.h>

namespace {

// In the order the codes are compared.
constexpr struct {
    const char* code;
    int16_t variant;
} kVariants[] = {
    {"GPZYHG_CSSQ", kPledgeVariant}, {"HMT_CSSQ", kFinancingVariant}, {"QHJ_CSSQ", kQhjVariant},
    {"GPZYHG_RZSG", kRzsgVariant},   {"GPZYHG_RZKQ", kRzkqVariant},   {"GPZYHG_RZKY", kRzkyVariant},
    {"JFR_CSSQ", kJfrVariant},
};

}  // namespace

int16_t CssqVariantOf(const char* featureCode) {
    const CString code(featureCode ? featureCode : "");
    for (const auto& row : kVariants)
        if (code.CompareNoCase(row.code) == 0) return row.variant;
    return kNoVariant;
}
