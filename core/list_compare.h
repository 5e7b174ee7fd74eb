// The order of two cells of a report-list column. The list's sort callback calls it column by
// column and stops at the first nonzero result.
#pragma once

#include <afxwin.h>

// Compares the texts, trimmed of blanks on both sides, as kind 1 integers, 2 plain GBK bytes
// (case counting) or 3 decimals at single precision; order 1 or 3 is ascending, 2 or 4
// descending. -1, 0 or 1; 0 for any other order or kind.
int CompareListText(CString a, CString b, int order, int kind);
