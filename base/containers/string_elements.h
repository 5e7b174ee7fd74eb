// CRcString as a key or value of the hash containers: passed in and handed out as its text,
// hashed and compared through the string's element helpers.
#pragma once

#include "base/containers/hash_key.h"
#include "base/containers/map_value.h"
#include "base/strings/rc_string.h"
#include "base/strings/rc_string_elements.h"

template <>
struct CClibHashKey<CRcString> {
    using ARG = const char*;

    static constexpr bool kKeepsHash = true;
    static UINT_PTR Hash(ARG key, UINT nShift) { return HashKey(key, nShift); }
    static BOOL Equals(const CRcString& stored, ARG key) { return CompareElements(&stored, &key); }
};

template <>
struct CClibMapValue<CRcString> {
    using ARG = const char*;
    using RESULT = const char*;

    static RESULT Get(const CRcString& value) { return value; }
    static RESULT Zero() { return ""; }
};
