/*
 * Reads and writes dotted IPv4 text. ParseIpv4 demands four parts, while ParseIpv4Mask takes the
 * fields one by one, so that missing fields and wildcards can leave their bytes open. Both build
 * the result in locals that start at zero, which is what a null text returns.
 */
#include <cstdlib>
#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/fields.h"
#include "base/strings/split_in_place.h"
#include "base/strings/trim.h"
#include "base/url/ip_mask.h"
#include "base/url/ip_text.h"

namespace {

constexpr int kTextCopySize = 260;
constexpr int kFieldSize = 260;
constexpr int kIpv4Parts = 4;

}  // namespace

Ipv4Address ParseIpv4(const char* lpszText) {
    Ipv4Address address{};
    if (lpszText == nullptr) return address;
    char szText[kTextCopySize];
    CopyText(szText, lpszText, kTextCopySize);
    TrimSpaces(szText);
    char* ppParts[kIpv4Parts];
    if (SplitString(szText, '.', 0, ppParts, kIpv4Parts) != kIpv4Parts) return address;
    // atol stops at the first character that is no digit, and the cast keeps the low 8 bits: "300"
    // gives 44.
    for (int i = 0; i < kIpv4Parts; ++i) address.bytes[i] = static_cast<uint8_t>(atol(ppParts[i]));
    return address;
}

void ParseIpv4Mask(const char* lpszText, Ipv4Address* pAddress, Ipv4Address* pMask) {
    Ipv4Address address{};
    Ipv4Address mask{};
    if (lpszText) {
        for (int i = 0; i < kIpv4Parts; ++i) {
            char szField[kFieldSize];
            GetFieldByChar(lpszText, szField, kFieldSize, i + 1, '.');
            if (char* pSlash = strchr(szField, '/')) *pSlash = '\0';
            if (szField[0] == '\0' || strcmp(szField, "*") == 0) continue;
            address.bytes[i] = static_cast<uint8_t>(atol(szField));
            mask.bytes[i] = 0xFF;
        }
        if (const char* pSlash = strchr(lpszText, '/'))
            ApplyPrefixLength(address.bytes, mask.bytes, kIpv4Parts, atol(pSlash + 1));
    }
    if (pAddress) *pAddress = address;
    if (pMask) *pMask = mask;
}

int Ipv4Text(const Ipv4Address& address, char* lpszBuffer, int nSize) {
    const uint8_t* b = address.bytes;
    return BoundedPrintf(lpszBuffer, nSize, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

int Ipv4CommaText(const Ipv4Address& address, char* lpszBuffer, int nSize) {
    const uint8_t* b = address.bytes;
    return BoundedPrintf(lpszBuffer, nSize, "%d,%d,%d,%d", b[0], b[1], b[2], b[3]);
}

int Ipv4MaskText(const Ipv4Address& address, const Ipv4Address& mask, char* lpszBuffer, int nSize) {
    const uint8_t* b = address.bytes;
    return BoundedPrintf(lpszBuffer, nSize, "%d.%d.%d.%d/%d", b[0], b[1], b[2], b[3],
                         MaskPrefixLength(mask.bytes, kIpv4Parts));
}
