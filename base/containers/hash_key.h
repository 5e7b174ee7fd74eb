// How the hash containers hash and compare their keys, per key type: integers by value,
// shifted right by the container's hash shift (its low 5 bits); pointers by their address
// shifted right by 4, whatever the shift; strings by the string's own hash and byte-wise
// comparison, a NULL text counting as the empty one.
#pragma once

#include <type_traits>

#include "windows.h"

template <class KEY>
struct CClibHashKey {
    static_assert(std::is_integral_v<KEY> && std::is_unsigned_v<KEY>);
    using ARG = KEY;

    static UINT_PTR Hash(ARG key, UINT nShift) { return UINT_PTR{key} >> (nShift & 31); }
    static BOOL Equals(const KEY& stored, ARG key) { return stored == key; }
};

template <>
struct CClibHashKey<void*> {
    using ARG = void*;

    static UINT_PTR Hash(ARG key, UINT /*nShift*/) { return reinterpret_cast<UINT_PTR>(key) >> 4; }
    static BOOL Equals(void* stored, ARG key) { return stored == key; }
};
