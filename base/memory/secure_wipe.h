// Overwrites memory that held a secret, in a way the compiler may not drop as a dead store.
#pragma once

#include <cstddef>

inline void SecureWipe(void* memory, std::size_t size) {
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(memory);
    while (size--) *bytes++ = 0;
}
