/*
 * Converts dialog units to pixels and lets tests compare and print RECTs.
 */
#include "support/feature/form_rects.h"

namespace qvtest {

RECT px(int x, int y, int w, int h) {
    // Position and size round separately: x 7 gives 10.5, rounded to 11, and w 50 gives 75, so
    // right is 86.
    const int left = MulDiv(x, 6, 4), top = MulDiv(y, 12, 8);
    return RECT{left, top, left + MulDiv(w, 6, 4), top + MulDiv(h, 12, 8)};
}

RECT Moved(const RECT& r, int left, int top) {
    return RECT{left, top, left + r.right - r.left, top + r.bottom - r.top};
}

}  // namespace qvtest

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
