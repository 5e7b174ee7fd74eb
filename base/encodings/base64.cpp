#include "base/encodings/base64.h"

#include <array>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';

// The 6-bit value of each byte, -1 for bytes outside the alphabet.
constexpr std::array<signed char, 256> kValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
    return values;
}();

// Writes into a sized buffer; every byte, the terminator included, needs room.
class BoundedOutput {
public:
    BoundedOutput(char* pDest, int nSize) : m_pDest(pDest), m_nSize(nSize) {}
    bool Put(char ch) {
        if (m_nCount >= m_nSize) return false;
        m_pDest[m_nCount++] = ch;
        return true;
    }
    // The terminator after the bytes; the result, or -1 when it has no room.
    int Finish() {
        if (m_nCount >= m_nSize) return -1;
        m_pDest[m_nCount] = '\0';
        return m_nCount;
    }

private:
    char* m_pDest;
    int m_nSize;
    int m_nCount = 0;
};

}  // namespace

int Base64Decode(const char* lpszSource, char* pDest, int nSize) {
    if (nSize < 0) return -1;
    if (nSize == 0) return 0;
    memset(pDest, 0, nSize);
    if (!lpszSource || !*lpszSource) return 0;
    BoundedOutput out(pDest, nSize);
    unsigned int bits = 0;
    int nBits = 0;
    for (const char* p = lpszSource; *p; ++p) {
        const int value = kValues[static_cast<unsigned char>(*p)];
        if (value < 0) continue;
        bits = (bits << 6 | value) & 0xFFFFFF;
        nBits += 6;
        if (nBits >= 8) {
            nBits -= 8;
            if (!out.Put(static_cast<char>(bits >> nBits))) return -1;
        }
    }
    return out.Finish();
}

int Base64Encode(const void* pSource, int nLength, char* lpszDest, int nSize) {
    if (nSize < 0) return -1;
    if (nSize == 0) return 0;
    memset(lpszDest, 0, nSize);
    if (!pSource) return 0;
    const auto* pBytes = static_cast<const unsigned char*>(pSource);
    if (nLength < 0) nLength = static_cast<int>(strlen(static_cast<const char*>(pSource)));
    if (nLength == 0) return 0;
    BoundedOutput out(lpszDest, nSize);
    int nChars = 0;
    for (int i = 0; i < nLength; i += 3) {
        const int nTake = nLength - i < 3 ? nLength - i : 3;
        unsigned int group = 0;
        for (int k = 0; k < 3; ++k) group = group << 8 | (k < nTake ? pBytes[i + k] : 0);
        // n source bytes carry n + 1 characters; the rest of the quantum is padding.
        for (int k = 0; k <= nTake; ++k, ++nChars)
            if (!out.Put(kAlphabet[(group >> (18 - 6 * k)) & 0x3F])) return -1;
    }
    for (; nChars % 4 != 0; ++nChars)
        if (!out.Put(kPad)) return -1;
    return out.Finish();
}
