#include "core/list_compare.h"

#include <cstdlib>
#include <cstring>

namespace {

enum Kind { kInteger = 1, kText = 2, kDecimal = 3 };

template <class T>
int Sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Ascending order of the two texts, or 0 for an unknown kind.
int Ascending(const char* a, const char* b, int kind) {
    switch (kind) {
        case kInteger:
            return Sign(std::atoi(a), std::atoi(b));
        case kText:
            // strcmp compares the bytes as unsigned values.
            return Sign(std::strcmp(a, b), 0);
        case kDecimal:
            return Sign(static_cast<float>(std::atof(a)), static_cast<float>(std::atof(b)));
        default:
            return 0;
    }
}

}  // namespace

int CompareListText(CString a, CString b, int order, int kind) {
    const bool ascending = order == 1 || order == 3;
    const bool descending = order == 2 || order == 4;
    if (!ascending && !descending) return 0;
    a.Trim();
    b.Trim();
    const int result = Ascending(a, b, kind);
    return ascending ? result : -result;
}
