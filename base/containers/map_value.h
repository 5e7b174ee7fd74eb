// How the hash map takes and hands out values, per value type: numbers and pointers by
// value; a string value (string_elements.h) is taken and handed out as its text.
#pragma once

template <class VALUE>
struct CClibMapValue {
    using ARG = VALUE;
    using RESULT = VALUE;

    static RESULT Get(const VALUE& value) { return value; }
    static RESULT Zero() { return VALUE(); }
};
