// The order of two cells of a report-list column. The list's sort callback calls it column by
// column and stops at the first nonzero result.
#pragma once

#include <afxwin.h>

// Compares the texts, trimmed of blanks on both sides, as kind 1 integers, 2 plain GBK bytes
// (case counting) or 3 decimals at single precision; order 1 or 3 is ascending, 2 or 4
// descending. -1, 0 or 1; 0 for any other order or kind.
int CompareListText(CString a, CString b, int order, int kind);

// A cell's text read once for a sort: two keys of one kind compare as CompareListText compares
// their texts, so a sort trims and converts each cell once instead of at every comparison. Keys
// of different kinds, and the default key (a missing cell), compare equal to any.
class CListSortKey {
public:
    CListSortKey() : m_kind(0) {}
    CListSortKey(CString text, int kind);

private:
    friend int CompareListKeys(const CListSortKey& a, const CListSortKey& b, int order);

    int m_kind;
    int m_integer = 0;
    float m_decimal = 0;
    CString m_text;  // kind 2 only
};

int CompareListKeys(const CListSortKey& a, const CListSortKey& b, int order);
