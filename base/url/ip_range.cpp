/*
 * Turns range texts and address/mask pairs into low and high addresses and tests IPv4 membership.
 * Both public parsers run the same template walk, with a rules struct supplying the parser, mask
 * parser and comparison of one width. The text is split at "-": one part goes to SingleRange, two
 * parts become the ends, and another count gives the zero range.
 */
#include "base/url/ip_range.h"

#include <cstring>
#include <utility>

#include "base/strings/bounded_copy.h"
#include "base/strings/split_in_place.h"
#include "base/url/ip_arithmetic.h"
#include "base/url/ip_text.h"

namespace {

constexpr int kTextCopySize = 260;
constexpr int kMaxParts = 3;

template <typename Range, typename Address>
Range NetworkRange(const Address& address, const Address& mask) {
    Range range;
    for (size_t i = 0; i < sizeof address.bytes; ++i) {
        range.low.bytes[i] = address.bytes[i] & mask.bytes[i];
        range.high.bytes[i] = address.bytes[i] | static_cast<uint8_t>(~mask.bytes[i]);
    }
    return range;
}

// One width's parsers and arithmetic, so that both range parsers share one walk.
struct Ipv4Rules {
    using Address = Ipv4Address;
    using Range = Ipv4Range;
    static Address Parse(const char* t) { return ParseIpv4(t); }
    static void ParseMask(const char* t, Address* a, Address* m) { ParseIpv4Mask(t, a, m); }
    static int Compare(const Address& a, const Address& b) { return Ipv4Compare(a, b); }
};
struct Ipv6Rules {
    using Address = Ipv6Address;
    using Range = Ipv6Range;
    static Address Parse(const char* t) { return ParseIpv6(t); }
    static void ParseMask(const char* t, Address* a, Address* m) { ParseIpv6Mask(t, a, m); }
    static int Compare(const Address& a, const Address& b) { return Ipv6Compare(a, b); }
};

// A network with "." and "/", a single dotted address, or (bIpv6) a single address without
// either; anything else is the zero range.
template <typename Rules>
typename Rules::Range SingleRange(const char* lpszText, bool bIpv6) {
    const bool bDot = strchr(lpszText, '.') != nullptr;
    const bool bSlash = strchr(lpszText, '/') != nullptr;
    if (bDot && bSlash) {
        typename Rules::Address address, mask;
        // Both mask parsers fill the two outputs on every path, so the variables need no initial
        // values.
        Rules::ParseMask(lpszText, &address, &mask);
        return NetworkRange<typename Rules::Range>(address, mask);
    }
    if (bDot || (bIpv6 && !bSlash)) {
        const typename Rules::Address address = Rules::Parse(lpszText);
        return {address, address};
    }
    return {};
}

template <typename Rules>
typename Rules::Range ParseRange(const char* lpszText, bool bIpv6) {
    if (lpszText == nullptr) return {};
    char szText[kTextCopySize];
    // SplitString cuts its input in place, so it works on a copy and the caller's text stays
    // unchanged.
    CopyText(szText, lpszText, kTextCopySize);
    char* ppParts[kMaxParts];
    const int nParts = SplitString(szText, '-', 1, ppParts, kMaxParts);
    if (nParts == 1) return SingleRange<Rules>(ppParts[0], bIpv6);
    if (nParts != 2) return {};
    typename Rules::Range range{Rules::Parse(ppParts[0]), Rules::Parse(ppParts[1])};
    if (Rules::Compare(range.low, range.high) > 0) std::swap(range.low, range.high);
    return range;
}

}  // namespace

Ipv4Range Ipv4NetworkRange(const Ipv4Address& address, const Ipv4Address& mask) {
    return NetworkRange<Ipv4Range>(address, mask);
}

Ipv6Range Ipv6NetworkRange(const Ipv6Address& address, const Ipv6Address& mask) {
    return NetworkRange<Ipv6Range>(address, mask);
}

int IsIpv4InRange(const Ipv4Address& address, const Ipv4Range& range) {
    // Both ends belong to the range, so the zero range of an unusable text still contains 0.0.0.0.
    return Ipv4Compare(range.low, address) <= 0 && Ipv4Compare(address, range.high) <= 0;
}

Ipv4Range ParseIpv4Range(const char* lpszText) {
    return ParseRange<Ipv4Rules>(lpszText, false);
}

Ipv6Range ParseAddressRange(const char* lpszText) {
    return ParseRange<Ipv6Rules>(lpszText, true);
}
