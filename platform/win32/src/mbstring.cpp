/*
 * Implements multibyte string functions over text that mixes single bytes and two-byte characters.
 * CharNextA alone decides where a character ends, and the searches, spans and case changes step
 * through the text with it, so that a trail byte is not mistaken for a character. A pair is
 * handled as one number, lead byte first.
 */
#include "win32/mbstring.h"

#include <algorithm>
#include <cstring>

#include "windows.h"

namespace {

using Text = const unsigned char*;

Text Next(Text p) {
    return reinterpret_cast<Text>(CharNextA(reinterpret_cast<LPCSTR>(p)));
}

bool InSet(Text set, unsigned int c) {
    // Zero is kept out because _mbschr finds the terminator for it, which would make zero a member
    // of every set.
    return c != 0 && _mbschr(set, c) != nullptr;
}

template <typename Stop>
Text FirstWhere(Text str, Stop stop) {
    for (Text p = str; *p != 0; p = Next(p)) {
        if (stop(_mbsnextc(p))) return p;
    }
    return nullptr;
}

template <typename Change>
unsigned char* ChangeSingleBytes(unsigned char* str, Change change) {
    for (unsigned char* p = str; *p != 0; p = const_cast<unsigned char*>(Next(p))) {
        // Pairs are left alone: a trail byte can have the value of an ASCII letter, and changing
        // it would make another character.
        if (Next(p) == p + 1) *p = static_cast<unsigned char>(change(*p));
    }
    return str;
}

}  // namespace

extern "C" {

unsigned char* _mbsinc(const unsigned char* current) {
    return const_cast<unsigned char*>(Next(current));
}

unsigned int _mbsnextc(const unsigned char* str) {
    // The bytes 0xB0 0xA1 give 0xB0A1. At the terminator Next does not advance, so the result is
    // 0.
    return Next(str) == str + 2 ? str[0] * 256u + str[1] : str[0];
}

unsigned char* _mbschr(const unsigned char* str, unsigned int c) {
    Text found = FirstWhere(str, [c](unsigned int ch) { return ch == c; });
    // The scan stops before the terminator, so a search for 0 is answered here, as strchr does.
    if (found == nullptr && c == 0) found = str + strlen(reinterpret_cast<const char*>(str));
    return const_cast<unsigned char*>(found);
}

unsigned char* _mbsrchr(const unsigned char* str, unsigned int c) {
    Text last = nullptr;
    Text p = str;
    for (; *p != 0; p = Next(p)) {
        if (_mbsnextc(p) == c) last = p;
    }
    // After the loop p stands on the terminator, which is the match for 0.
    return const_cast<unsigned char*>(c == 0 ? p : last);
}

unsigned char* _mbsstr(const unsigned char* str, const unsigned char* search) {
    const size_t length = strlen(reinterpret_cast<const char*>(search));
    if (length == 0) return const_cast<unsigned char*>(str);
    // Matches are tried at character starts only, so the search text cannot match from the middle
    // of a pair.
    for (Text p = str; *p != 0; p = Next(p)) {
        if (strncmp(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(search),
                    length) == 0)
            return const_cast<unsigned char*>(p);
    }
    return nullptr;
}

unsigned char* _mbspbrk(const unsigned char* str, const unsigned char* set) {
    return const_cast<unsigned char*>(
        FirstWhere(str, [set](unsigned int ch) { return InSet(set, ch); }));
}

size_t _mbsspn(const unsigned char* str, const unsigned char* set) {
    Text stop = FirstWhere(str, [set](unsigned int ch) { return !InSet(set, ch); });
    // The result counts bytes, not characters; with no stopping character it is the whole length.
    return stop != nullptr ? stop - str : strlen(reinterpret_cast<const char*>(str));
}

size_t _mbscspn(const unsigned char* str, const unsigned char* set) {
    Text stop = _mbspbrk(str, set);
    return stop != nullptr ? stop - str : strlen(reinterpret_cast<const char*>(str));
}

unsigned char* _mbsupr(unsigned char* str) {
    return ChangeSingleBytes(
        str, [](unsigned char ch) { return ch >= 'a' && ch <= 'z' ? ch - 32 : ch; });
}

unsigned char* _mbslwr(unsigned char* str) {
    return ChangeSingleBytes(
        str, [](unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch; });
}

// Swapping each pair first makes the pairs come out in order when the whole text is reversed.
unsigned char* _mbsrev(unsigned char* str) {
    unsigned char* p = str;
    while (*p != 0) {
        unsigned char* next = const_cast<unsigned char*>(Next(p));
        // "a" 0xB0 0xA1 becomes "a" 0xA1 0xB0 here, and the reversal below turns that into 0xB0
        // 0xA1 "a".
        if (next == p + 2) std::swap(p[0], p[1]);
        p = next;
    }
    std::reverse(str, p);
    return str;
}
}
