/*
 * Converts between code pages and UTF-16 with two system calls each way, one to count and one to
 * fill; a failure in either yields an empty vector.
 */
#include "xml/xml_unicode_text.h"

std::vector<WCHAR> CodePageToUtf16(const char* pText, int nLength, UINT nCodePage) {
    std::vector<WCHAR> units;
    if (nLength <= 0) return units;
    const int nNeeded = MultiByteToWideChar(nCodePage, 0, pText, nLength, nullptr, 0);
    if (nNeeded <= 0) return units;
    units.resize(nNeeded);
    const int nUnits = MultiByteToWideChar(nCodePage, 0, pText, nLength, units.data(), nNeeded);
    units.resize(nUnits > 0 ? nUnits : 0);
    return units;
}

std::vector<char> Utf16ToCodePage(const WCHAR* pUnits, int nUnits, UINT nCodePage) {
    std::vector<char> text;
    if (nUnits <= 0) return text;
    const int nNeeded =
        WideCharToMultiByte(nCodePage, 0, pUnits, nUnits, nullptr, 0, nullptr, nullptr);
    if (nNeeded <= 0) return text;
    // The system adds no terminator when given an explicit length, hence the extra byte: 3 bytes
    // needed make a vector of 4, with the zero at index 3.
    text.resize(nNeeded + 1);
    const int nBytes =
        WideCharToMultiByte(nCodePage, 0, pUnits, nUnits, text.data(), nNeeded, nullptr, nullptr);
    if (nBytes <= 0) return {};
    text.resize(nBytes + 1);
    text[nBytes] = '\0';
    return text;
}

void SwapUtf16Bytes(WCHAR* pUnits, int nUnits) {
    // The shifts work in int and the cast drops the excess: 0x3C00 gives 0x3C | 0x3C0000, cut to
    // 0x003C.
    for (int i = 0; i < nUnits; ++i)
        pUnits[i] = static_cast<WCHAR>((pUnits[i] >> 8) | (pUnits[i] << 8));
}
