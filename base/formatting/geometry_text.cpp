/*
 * Reads and writes rectangles, points and sizes as comma-separated decimal numbers. The parsers
 * start from zeros and let sscanf fill them from the left, so a null or short text needs no
 * separate handling.
 */
#include "base/formatting/geometry_text.h"

#include <cstdio>

#include "base/formatting/bounded_printf.h"

namespace {

// Reads "a,b" into two ints; what the text lacks stays 0.
void ParsePair(const char* lpszText, LONG* pFirst, LONG* pSecond) {
    // The scan goes through int variables because "%d" stores an int, while the outputs are LONG.
    // "7" gives 7 and 0.
    int first = 0, second = 0;
    if (lpszText) sscanf(lpszText, "%d,%d", &first, &second);
    *pFirst = first;
    *pSecond = second;
}

}  // namespace

RECT ParseRect(const char* lpszText) {
    int left = 0, right = 0, top = 0, bottom = 0;
    if (lpszText) sscanf(lpszText, "%d,%d,%d,%d", &left, &right, &top, &bottom);
    // The order changes here: "1,2,3,4" is left 1, right 2, top 3, bottom 4.
    return RECT{left, top, right, bottom};
}

char* RectText(const RECT& rect, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%d,%d,%d,%d", rect.left, rect.right, rect.top, rect.bottom);
    return lpszDest;
}

POINT ParsePoint(const char* lpszText) {
    POINT point;
    ParsePair(lpszText, &point.x, &point.y);
    return point;
}

char* PointText(const POINT& point, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%d,%d", point.x, point.y);
    return lpszDest;
}

SIZE ParseSize(const char* lpszText) {
    SIZE size;
    ParsePair(lpszText, &size.cx, &size.cy);
    return size;
}

char* SizeText(const SIZE& size, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%d,%d", size.cx, size.cy);
    return lpszDest;
}
