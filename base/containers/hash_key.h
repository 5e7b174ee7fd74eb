// How the hash containers hash and compare their keys, per key type: integers by value,
// shifted right by the container's hash shift (its low 5 bits); pointers by their address
// shifted right by 4, whatever the shift; strings by the string's own hash and byte-wise
// comparison, a NULL text counting as the empty one. Where comparing keys costs more than
// comparing hashes (strings), kKeepsHash has each association keep its key's hash.
#pragma once

#include <type_traits>

#include "windows.h"

template <class KEY>
struct CClibHashKey {
    static_assert(std::is_integral_v<KEY> && std::is_unsigned_v<KEY>);
    using ARG = KEY;

    static constexpr bool kKeepsHash = false;
    static UINT_PTR Hash(ARG key, UINT nShift) { return UINT_PTR{key} >> (nShift & 31); }
    static BOOL Equals(const KEY& stored, ARG key) { return stored == key; }
};

template <>
struct CClibHashKey<void*> {
    using ARG = void*;

    static constexpr bool kKeepsHash = false;
    static UINT_PTR Hash(ARG key, UINT /*nShift*/) { return reinterpret_cast<UINT_PTR>(key) >> 4; }
    static BOOL Equals(void* stored, ARG key) { return stored == key; }
};

// The hash an association keeps of its key, so a lookup compares keys only where the hashes
// agree; nothing for keys that compare as cheaply as their hashes.
template <class KEY, bool = CClibHashKey<KEY>::kKeepsHash>
struct CClibKeptHash {
    void Keep(UINT_PTR) {}
    bool Differs(UINT_PTR) const { return false; }
};

template <class KEY>
struct CClibKeptHash<KEY, true> {
    UINT_PTR nHash;
    void Keep(UINT_PTR nKeyHash) { nHash = nKeyHash; }
    bool Differs(UINT_PTR nKeyHash) const { return nHash != nKeyHash; }
};
