// How the hash containers hash and compare their keys, per key type: integers by value,
// shifted right by the container's hash shift (its low 5 bits); pointers by their address
// shifted right by 4, whatever the shift; strings by the string's own hash and byte-wise
// comparison, a NULL text counting as the empty one. Where comparing keys costs more than
// comparing hashes (strings), kKeepsHash has each association keep its key's hash.
//
// An operation takes its key's PROBE once (Probe): the key and its hash, and for texts what
// hashing learnt on the way (the length), so comparing with stored keys need not learn it again.
#pragma once

#include <type_traits>

#include "windows.h"

template <class ARG>
struct CClibKeyProbe {
    ARG key;
    UINT_PTR nHash;
};

template <class KEY>
struct CClibHashKey {
    static_assert(std::is_integral_v<KEY> && std::is_unsigned_v<KEY>);
    using ARG = KEY;
    using PROBE = CClibKeyProbe<ARG>;

    static constexpr bool kKeepsHash = false;
    static UINT_PTR Hash(ARG key, UINT nShift) { return UINT_PTR{key} >> (nShift & 31); }
    static PROBE Probe(ARG key, UINT nShift) { return {key, Hash(key, nShift)}; }
    static BOOL Equals(const KEY& stored, const PROBE& probe) { return stored == probe.key; }
};

template <>
struct CClibHashKey<void*> {
    using ARG = void*;
    using PROBE = CClibKeyProbe<ARG>;

    static constexpr bool kKeepsHash = false;
    static PROBE Probe(ARG key, UINT /*nShift*/) {
        return {key, reinterpret_cast<UINT_PTR>(key) >> 4};
    }
    static BOOL Equals(void* stored, const PROBE& probe) { return stored == probe.key; }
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
