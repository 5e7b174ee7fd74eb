// Blowfish's initial P-array and S-boxes: the fractional hexadecimal digits of pi, in order.
#pragma once

#include <cstdint>

namespace crypto_detail {

extern const std::uint32_t kBlowfishInitialP[18];
extern const std::uint32_t kBlowfishInitialS[4][256];

}  // namespace crypto_detail
