/*
 * Reads and writes the text forms of 16-byte addresses. ParseIpv6 picks the parser by the
 * separators it finds: plain groups, groups with a dotted tail, or dotted text alone, which is
 * converted to its compatible form. The writers first empty the buffer and then append to it piece
 * by piece, returning the length of what is there at the end. AddressText and AddressMaskText
 * choose between the IPv4 and IPv6 writers.
 */
#include <cstdlib>
#include <cstring>

#include "base/formatting/append_format.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/split_in_place.h"
#include "base/strings/substring.h"
#include "base/strings/trim.h"
#include "base/url/ip_mask.h"
#include "base/url/ip_text.h"

namespace {

constexpr int kTextCopySize = 260;
constexpr int kGroups = 8;
constexpr int kBytes = 16;
constexpr int kGroupDigits = 4;
constexpr char kTailPlaceholder[] = "FFFF:FFFF";

int ReadGroup(const char* lpszPart) {
    char szDigits[kGroupDigits + 1];
    // The buffer holds four digits and the terminator, so the value stays within 16 bits and fits
    // the two bytes ParseGroups writes.
    ZeroPadLeft(szDigits, lpszPart, sizeof szDigits);
    int nValue = 0;
    for (const char* p = szDigits; *p && IsAsciiHexDigit(*p); ++p)
        nValue = nValue * 16 + LooseHexDigitValue(*p);
    return nValue;
}

// Groups only, no dotted tail.
Ipv6Address ParseGroups(const char* lpszText) {
    Ipv6Address address{};
    char szText[kTextCopySize];
    CopyText(szText, lpszText, kTextCopySize);
    char* p = szText;
    while (*p == ' ') ++p;
    if (*p == '[') ++p;
    // The first trim brings a closing bracket to the last position, where the test below looks for
    // it; the second removes blanks that stood inside the brackets, as in "[ ::1 ] ".
    TrimSpaces(p);
    const size_t nLength = strlen(p);
    if (nLength > 0 && p[nLength - 1] == ']') p[nLength - 1] = '\0';
    TrimSpaces(p);

    char* ppParts[kGroups];
    const int nCount = SplitString(p, ':', 0, ppParts, kGroups);
    if (nCount < 0) return address;
    bool bAfterGap = false;
    for (int k = 0; k < nCount; ++k) {
        // An empty part comes from "::", and the bytes it stands for are already zero. "fe80::1"
        // splits into "fe80", "" and "1": the first goes to byte 0, the last to 2 * 2 - 2 * 3 + 16
        // = 14. With at most eight parts the position stays between 0 and 14.
        if (ppParts[k][0] == '\0') {
            bAfterGap = true;
            continue;
        }
        // Behind the gap the parts are aligned to the end of the address.
        const int nAt = bAfterGap ? 2 * k - 2 * nCount + kBytes : 2 * k;
        const int nGroup = ReadGroup(ppParts[k]);
        address.bytes[nAt] = static_cast<uint8_t>(nGroup >> 8);
        address.bytes[nAt + 1] = static_cast<uint8_t>(nGroup);
    }
    return address;
}

Ipv6Address ParseWithIpv4Tail(const char* lpszText) {
    const char* pLastColon = strrchr(lpszText, ':');
    // The pointer is not null here, because ParseIpv6 calls this only for a text with a colon. A
    // closing bracket stays with the tail, where atol stops at it.
    const Ipv4Address tail = ParseIpv4(pLastColon + 1);
    char szGroups[kTextCopySize];
    const size_t nHead = pLastColon + 1 - lpszText;
    CopySpan(szGroups, lpszText, nHead, kTextCopySize);
    AppendText(szGroups, kTailPlaceholder, kTextCopySize);
    Ipv6Address address = ParseGroups(szGroups);
    memcpy(address.bytes + kBytes - sizeof tail.bytes, tail.bytes, sizeof tail.bytes);
    return address;
}

int Group(const Ipv6Address& address, int i) {
    return address.bytes[2 * i] << 8 | address.bytes[2 * i + 1];
}

// Appends groups [nFirst, nEnd) joined by ":".
void AppendGroups(const Ipv6Address& address, int nFirst, int nEnd, char* lpszBuffer, int nSize) {
    for (int i = nFirst; i < nEnd; ++i)
        AppendFormat(lpszBuffer, nSize, i == nFirst ? "%x" : ":%x", Group(address, i));
}

}  // namespace

Ipv6Address ParseIpv6(const char* lpszText) {
    const bool bDot = lpszText && strchr(lpszText, '.');
    const bool bColon = lpszText && strchr(lpszText, ':');
    // The mixed form must be tested first, since it would also satisfy either of the single tests
    // below.
    if (bDot && bColon) return ParseWithIpv4Tail(lpszText);
    if (bDot) return Ipv4ToIpv6(ParseIpv4(lpszText));
    if (bColon) return ParseGroups(lpszText);
    return Ipv6Address{};
}

void ParseIpv6Mask(const char* lpszText, Ipv6Address* pAddress, Ipv6Address* pMask) {
    Ipv6Address address{};
    Ipv6Address mask{};
    if (lpszText && strchr(lpszText, '.')) {
        Ipv4Address address4;
        Ipv4Address mask4;
        ParseIpv4Mask(lpszText, &address4, &mask4);
        address = Ipv4ToIpv6(address4);
        memset(mask.bytes, 0xFF, kBytes - sizeof mask4.bytes);
        memcpy(mask.bytes + kBytes - sizeof mask4.bytes, mask4.bytes, sizeof mask4.bytes);
    } else if (lpszText) {
        char szText[kTextCopySize];
        CopyText(szText, lpszText, kTextCopySize);
        int nPrefix = 0;
        if (char* pSlash = strchr(szText, '/')) {
            nPrefix = atol(pSlash + 1);
            *pSlash = '\0';
        }
        // The suffix has been cut off in the copy, so ParseIpv6 sees the address alone.
        address = ParseIpv6(szText);
        // A prefix above 128 sets all sixteen mask bytes to 0xFF, because each byte then ends
        // before the prefix does.
        if (nPrefix > 0) ApplyPrefixLength(address.bytes, mask.bytes, kBytes, nPrefix);
    }
    if (pAddress) *pAddress = address;
    if (pMask) *pMask = mask;
}

int Ipv6Text(const Ipv6Address& address, char* lpszBuffer, int nSize) {
    if (lpszBuffer == nullptr || nSize < 1) return 0;
    lpszBuffer[0] = '\0';
    int nRunStart = -1;
    int nRunLength = 0;
    for (int i = 0; i < kGroups;) {
        int nEnd = i;
        while (nEnd < kGroups && Group(address, nEnd) == 0) ++nEnd;
        // The strict comparison keeps the first of equal runs: 2001:db8:0:0:1:0:0:1 has runs of
        // two at groups 2 and 5 and is written "2001:db8::1:0:0:1".
        if (nEnd - i > nRunLength) {
            nRunStart = i;
            nRunLength = nEnd - i;
        }
        // Moves on by at least one group, since a nonzero group leaves nEnd at i and the loop
        // would not end.
        i = nEnd > i ? nEnd : i + 1;
    }
    if (nRunLength == 0) {
        AppendGroups(address, 0, kGroups, lpszBuffer, nSize);
    } else {
        // AppendGroups puts no colon before its first group, so "::" serves as the separator on
        // both sides. A run at the start or end leaves one of the calls with nothing to write, and
        // the zero address gives just "::".
        AppendGroups(address, 0, nRunStart, lpszBuffer, nSize);
        AppendFormat(lpszBuffer, nSize, "::");
        AppendGroups(address, nRunStart + nRunLength, kGroups, lpszBuffer, nSize);
    }
    return static_cast<int>(strlen(lpszBuffer));
}

int Ipv6DecimalText(const Ipv6Address& address, char* lpszBuffer, int nSize) {
    if (lpszBuffer == nullptr || nSize < 1) return 0;
    // The appending calls continue at the terminator, so the buffer has to be an empty string
    // first.
    lpszBuffer[0] = '\0';
    for (int i = 0; i < kBytes; ++i)
        AppendFormat(lpszBuffer, nSize, i == 0 ? "%d" : ",%d", address.bytes[i]);
    return static_cast<int>(strlen(lpszBuffer));
}

int Ipv6MaskText(const Ipv6Address& address, const Ipv6Address& mask, char* lpszBuffer, int nSize) {
    // Stops when no address text was written, so that a prefix never stands alone in the buffer.
    if (Ipv6Text(address, lpszBuffer, nSize) == 0) return 0;
    AppendFormat(lpszBuffer, nSize, "/%d", MaskPrefixLength(mask.bytes, kBytes));
    return static_cast<int>(strlen(lpszBuffer));
}

int AddressText(const Ipv6Address& address, char* lpszBuffer, int nSize) {
    if (IsIpv4Compatible(address)) return Ipv4Text(Ipv6ToIpv4(address), lpszBuffer, nSize);
    return Ipv6Text(address, lpszBuffer, nSize);
}

int AddressMaskText(const Ipv6Address& address, const Ipv6Address& mask, char* lpszBuffer,
                    int nSize) {
    if (IsIpv4Compatible(address)) {
        // The IPv4 mask is the last four bytes, whether the mask came in the compatible form
        // or, as ParseIpv6Mask builds it, behind twelve 0xFF bytes.
        Ipv4Address mask4;
        memcpy(mask4.bytes, mask.bytes + kBytes - sizeof mask4.bytes, sizeof mask4.bytes);
        return Ipv4MaskText(Ipv6ToIpv4(address), mask4, lpszBuffer, nSize);
    }
    return Ipv6MaskText(address, mask, lpszBuffer, nSize);
}
