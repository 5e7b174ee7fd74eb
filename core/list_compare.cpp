/*
 * Orders two cells either straight from their texts or from keys converted beforehand. Both ways
 * share the same conversions and find the ascending result before turning it for a descending
 * order. A change to the trimming or conversion in one must be made in the other, or the two will
 * sort differently.
 */
#include "core/list_compare.h"

#include <cstdlib>
#include <cstring>

namespace {

enum Kind { kInteger = 1, kText = 2, kDecimal = 3 };

template <class T>
int Sign(T a, T b) {
    // Comparing instead of subtracting avoids overflow for integers far apart.
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsKnownOrder(int order) {
    return order >= 1 && order <= 4;
}

// The ascending result turned for a descending order.
int InOrder(int ascending, int order) {
    // Any order but 1 and 3 counts as descending here, so callers rule out unknown orders first.
    return order == 1 || order == 3 ? ascending : -ascending;
}

int Integer(const char* text) {
    return std::atoi(text);
}

float Decimal(const char* text) {
    // Single precision makes close large values equal: 16777216 and 16777217 both become 16777216.
    return static_cast<float>(std::atof(text));
}

// strcmp compares the bytes as unsigned values.
int Bytes(const char* a, const char* b) {
    // strcmp promises only a sign, so its result is reduced to -1, 0 or 1.
    return Sign(std::strcmp(a, b), 0);
}

// Ascending order of the two texts, or 0 for an unknown kind.
int Ascending(const char* a, const char* b, int kind) {
    switch (kind) {
        case kInteger:
            return Sign(Integer(a), Integer(b));
        case kText:
            return Bytes(a, b);
        case kDecimal:
            return Sign(Decimal(a), Decimal(b));
        default:
            return 0;
    }
}

}  // namespace

int CompareListText(CString a, CString b, int order, int kind) {
    if (!IsKnownOrder(order)) return 0;
    a.Trim();
    b.Trim();
    return InOrder(Ascending(a, b, kind), order);
}

CListSortKey::CListSortKey(CString text, int kind) : m_kind(kind) {
    text.Trim();
    // Just the member for the kind is filled; an unknown kind fills none, and such keys compare
    // equal.
    if (kind == kInteger)
        m_integer = Integer(text);
    else if (kind == kDecimal)
        m_decimal = Decimal(text);
    else if (kind == kText)
        m_text = text;
}

int CompareListKeys(const CListSortKey& a, const CListSortKey& b, int order) {
    // Keys of different kinds hold their values in different members, so there is nothing to
    // compare.
    if (!IsKnownOrder(order) || a.m_kind != b.m_kind) return 0;
    switch (a.m_kind) {
        case kInteger:
            return InOrder(Sign(a.m_integer, b.m_integer), order);
        case kText:
            return InOrder(Bytes(a.m_text, b.m_text), order);
        case kDecimal:
            return InOrder(Sign(a.m_decimal, b.m_decimal), order);
        default:
            return 0;
    }
}
