/*
 * Puts a rectangle's edges in order and forms intersections and unions through the Win32 rectangle
 * functions.
 */
#include "afx/geometry.h"

#include <utility>

void CRect::NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

BOOL CRect::IntersectRect(LPCRECT a, LPCRECT b) {
    return ::IntersectRect(this, a, b);
}

BOOL CRect::UnionRect(LPCRECT a, LPCRECT b) {
    return ::UnionRect(this, a, b);
}
