// Working copies of caller data. Allocation failure is an ordinary failure of the routine that
// asked (no exception leaves the library), so these return null instead of throwing.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace crypto_detail {

inline std::unique_ptr<unsigned char[]> ZeroedScratch(std::size_t length) {
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[length]());
}

}  // namespace crypto_detail
