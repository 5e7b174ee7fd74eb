// Character references of the XML writer and reader.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Writes the source with the control bytes 0x01-0x1F, "&", "<", ">" and the double quote as
// decimal references ("&#60;"); the apostrophe is copied. An entity is written only while six
// bytes and a terminator fit, any other byte while it and a terminator fit; the first byte that
// does not fit ends the text. A null argument or a size below 1 is reported and nothing is
// written. Returns lpszDest.
char* XmlEscapeNumeric(char* lpszDest, int nSize, const char* lpszSource);

namespace xml_escape_internal {

// The numeric escape of each byte value: a decimal reference for the bytes that need one.
struct NumericEscape {
    bool bEscaped = false;
    char szEntity[6] = {};
    int nLength = 0;
};

constexpr NumericEscape MakeEscape(int value) {
    NumericEscape escape;
    escape.bEscaped = true;
    char digits[3] = {};
    int nDigits = 0;
    for (int v = value; v > 0; v /= 10) digits[nDigits++] = static_cast<char>('0' + v % 10);
    escape.szEntity[escape.nLength++] = '&';
    escape.szEntity[escape.nLength++] = '#';
    while (nDigits > 0) escape.szEntity[escape.nLength++] = digits[--nDigits];
    escape.szEntity[escape.nLength++] = ';';
    return escape;
}

// Built at compile time: read-only from the start, so it needs no lock.
inline constexpr std::array<NumericEscape, 256> kNumericEscapes = [] {
    std::array<NumericEscape, 256> table{};
    for (int value = 0x01; value <= 0x1F; ++value) table[value] = MakeEscape(value);
    for (const char ch : {'&', '<', '>', '"'})
        table[static_cast<unsigned char>(ch)] = MakeEscape(ch);
    return table;
}();

// The bytes a plain run stops at, for scanning: those with a reference and the terminator.
inline constexpr std::array<bool, 256> kRunStopBytes = [] {
    std::array<bool, 256> table{};
    for (int value = 0; value < 256; ++value) table[value] = kNumericEscapes[value].bEscaped;
    table[0] = true;
    return table;
}();

}  // namespace xml_escape_internal

// The same escape in pieces, for writers that escape straight into their output: the number of
// bytes from lpszText on that are copied as they stand (up to the terminator or the first byte
// with a reference), and the reference that stands for a byte (empty for a byte without one).
// Inline, as the writer asks for every name, value and text.
inline size_t XmlPlainRunLength(const char* lpszText) {
    const auto stops = [](const char* p) {
        return xml_escape_internal::kRunStopBytes[static_cast<unsigned char>(*p)];
    };
    // One test a byte, four bytes a round: no byte past the terminator is read.
    const char* p = lpszText;
    for (;; p += 4) {
        if (stops(p)) break;
        if (stops(p + 1)) return static_cast<size_t>(p + 1 - lpszText);
        if (stops(p + 2)) return static_cast<size_t>(p + 2 - lpszText);
        if (stops(p + 3)) return static_cast<size_t>(p + 3 - lpszText);
    }
    return static_cast<size_t>(p - lpszText);
}

// XmlPlainRunLength of a text whose terminator lies within the 16 readable bytes from
// lpszText (a short text in a unit of its own): the 16 bytes are tested at once, with no
// branch on the length. Bytes after the terminator may be anything.
inline size_t XmlPlainRunLengthIn16(const char* lpszText) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lpszText));
    // 0x00-0x1F; "<" and ">" are 0x3C and 0x3E, the quote and "&" 0x22 and 0x26.
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
    const __m128i angle =
        _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x02)), _mm_set1_epi8(0x3E));
    const __m128i quoteOrAmp =
        _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x04)), _mm_set1_epi8(0x26));
    const unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(angle, quoteOrAmp))));
    return static_cast<size_t>(__builtin_ctz(mask));  // the terminator stops it at the latest
#else
    return XmlPlainRunLength(lpszText);
#endif
}

inline std::string_view XmlNumericReference(char ch) {
    const auto& escape = xml_escape_internal::kNumericEscapes[static_cast<unsigned char>(ch)];
    return {escape.szEntity, static_cast<size_t>(escape.nLength)};
}

// Resolves the references of nLength source bytes (terminators included): "&#" decimal
// (written as the low 8 bits), "&#x" with exactly four hexadecimal digits (as UTF-8), and
// &lt; &gt; &amp; &apos; &quot; with case ignored; any other reference is dropped whole. An
// "&" without a later ";" ends the text, as does the first piece that does not fit. The
// destination is always terminated; returns it.
char* XmlUnescape(char* lpszDest, int nSize, const char* lpszSource, int nLength);
