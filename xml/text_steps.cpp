/*
 * Carries out the conversion steps, mostly with the Windows text functions. The decoding, encoding
 * and script mapping steps hand a system call to Measured, which builds the result in a string of
 * its own, and Store then writes that string to the output array. Because the result is complete
 * before out is touched, in and out may be one array. SwapUtf16ByteOrder needs no system call and
 * swaps the bytes directly.
 */
#include "xml/text_steps.h"

#include <optional>
#include <string>
#include <utility>

namespace {

using WideText = std::basic_string<WCHAR>;

// The locales Windows is asked with for each direction of the script mapping.
constexpr LCID kTraditionalMappingLocale = 0x20804;
constexpr LCID kSimplifiedMappingLocale = 2052;

LPCSTR AsText(const CClibArray<BYTE>& bytes) {
    return reinterpret_cast<LPCSTR>(bytes.GetData());
}

// The system's two-call pattern: a counting call sizes the result (plus one element of slack),
// the second call converts; only what it produced is kept.
template <class Char, class Convert>
std::optional<std::basic_string<Char>> Measured(Convert convert) {
    // The callers pass explicit input lengths, so the count includes no terminator: a 3-byte UTF-8
    // Chinese character needs 1 unit, gets room for 2, and the result is cut back to 1.
    const int nNeeded = convert(nullptr, 0);
    if (nNeeded <= 0) return std::nullopt;
    std::basic_string<Char> result(nNeeded + 1, Char{});
    const int nMade = convert(result.data(), nNeeded + 1);
    if (nMade <= 0) return std::nullopt;
    result.resize(nMade);
    return result;
}

// UTF-16 in the arrays is little-endian whatever the machine's byte order.
WideText LoadUtf16(const CClibArray<BYTE>& bytes) {
    // Halving the size drops an odd last byte. The bytes 2D 4E give the unit 0x4E2D.
    WideText units(bytes.GetSize() / 2, WCHAR{});
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<WCHAR>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return units;
}

// No value means the system call failed: out is emptied and FALSE returned, whereas an empty
// string counts as success.
BOOL Store(const std::optional<WideText>& units, CClibArray<BYTE>& out) {
    const int nBytes = units ? static_cast<int>(units->size()) * 2 : 0;
    out.SetSize(nBytes);
    if (!units || out.GetSize() != nBytes) return FALSE;
    for (size_t i = 0; i < units->size(); ++i) {
        out[2 * i] = static_cast<BYTE>((*units)[i] & 0xFF);
        out[2 * i + 1] = static_cast<BYTE>((*units)[i] >> 8);
    }
    return TRUE;
}

BOOL Store(const std::optional<std::string>& bytes, CClibArray<BYTE>& out) {
    if (!bytes) {
        out.SetSize(0);
        return FALSE;
    }
    const int nBytes = static_cast<int>(bytes->size());
    out.SetData(reinterpret_cast<const BYTE*>(bytes->data()), nBytes);
    return out.GetSize() == nBytes;
}

BOOL MapScript(LCID locale, DWORD mapping, const CClibArray<BYTE>& in, CClibArray<BYTE>& out) {
    // The system functions refuse a length of 0, so empty input is answered here and does not pass
    // for a failure.
    if (in.GetSize() == 0) return Store(std::string(), out);
    return Store(Measured<char>([&](LPSTR dest, int size) {
                     return LCMapStringA(locale, mapping, AsText(in), in.GetSize(), dest, size);
                 }),
                 out);
}

}  // namespace

BOOL MultiByteToUtf16(UINT codePage, const CClibArray<BYTE>& in, CClibArray<BYTE>& out) {
    if (in.GetSize() == 0) return Store(WideText(), out);
    return Store(Measured<WCHAR>([&](LPWSTR dest, int size) {
                     return MultiByteToWideChar(codePage, 0, AsText(in), in.GetSize(), dest, size);
                 }),
                 out);
}

BOOL Utf16ToMultiByte(UINT codePage, const CClibArray<BYTE>& in, CClibArray<BYTE>& out) {
    const WideText wide = LoadUtf16(in);
    // A single byte holds no unit and also ends here, as an empty success.
    if (wide.empty()) return Store(std::string(), out);
    const int nUnits = static_cast<int>(wide.size());
    // The last two arguments must be null for UTF-7 and UTF-8.
    return Store(Measured<char>([&](LPSTR dest, int size) {
                     return WideCharToMultiByte(codePage, 0, wide.data(), nUnits, dest, size,
                                                nullptr, nullptr);
                 }),
                 out);
}

BOOL SimplifiedToTraditional(const CClibArray<BYTE>& in, CClibArray<BYTE>& out) {
    return MapScript(kTraditionalMappingLocale, LCMAP_TRADITIONAL_CHINESE, in, out);
}

BOOL TraditionalToSimplified(const CClibArray<BYTE>& in, CClibArray<BYTE>& out) {
    return MapScript(kSimplifiedMappingLocale, LCMAP_SIMPLIFIED_CHINESE, in, out);
}

BOOL SwapUtf16ByteOrder(const CClibArray<BYTE>& in, CClibArray<BYTE>& out) {
    if (&out != &in) {
        out.Copy(in);
        if (out.GetSize() != in.GetSize()) return FALSE;
    }
    // Of five bytes, 0 swaps with 1 and 2 with 3, while 4 stays.
    for (int i = 0; i + 1 < out.GetSize(); i += 2) std::swap(out[i], out[i + 1]);
    return TRUE;
}
