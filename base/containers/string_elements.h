// CRcString as a key or value of the hash containers: passed in and handed out as its text,
// hashed through the string's element helpers, a hit compared on the key's measured length.
#pragma once

#include <cstring>

#include "base/containers/hash_key.h"
#include "base/containers/map_value.h"
#include "base/strings/rc_string.h"
#include "base/strings/rc_string_elements.h"

// A text key is measured once: its length lets the hash take word steps and a hit be
// compared on the known length.
struct CClibTextProbe {
    const char* key;  // never NULL
    size_t nLength;
    UINT_PTR nHash;
};

template <>
struct CClibHashKey<CRcString> {
    using ARG = const char*;
    using PROBE = CClibTextProbe;

    static constexpr bool kKeepsHash = true;
    static PROBE Probe(ARG key, UINT nShift) {
        const char* lpszKey = key != nullptr ? key : "";
        const size_t nLength = strlen(lpszKey);
        return {lpszKey, nLength, HashKey(lpszKey, nLength, nShift)};
    }
    static BOOL Equals(const CRcString& stored, const PROBE& probe) {
        return static_cast<size_t>(stored.GetLength()) == probe.nLength &&
               memcmp(static_cast<const char*>(stored), probe.key, probe.nLength) == 0;
    }
};

template <>
struct CClibMapValue<CRcString> {
    using ARG = const char*;
    using RESULT = const char*;

    static RESULT Get(const CRcString& value) { return value; }
    static RESULT Zero() { return ""; }
};
