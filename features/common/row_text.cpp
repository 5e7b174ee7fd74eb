/*
 * Turns row texts into row numbers and keeps no state. ParseRowList has each comma-ended piece
 * checked by PieceRow, while LeadingRow scans the sign and digits itself and leaves the value to
 * atoi.
 */
#include "features/common/row_text.h"

#include <cstdlib>
#include <cstring>

namespace {

// The row a piece names, or -1.
int PieceRow(const char* begin, const char* end) {
    if (begin == end) return -1;
    int row = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p < '0' || *p > '9') return -1;
        // Checked before multiplying: the largest row let through is 100000000, and 100000000 * 10
        // + 9 = 1000000009 still fits a 32-bit int.
        if (row > 100000000) return -1;
        row = row * 10 + (*p - '0');
    }
    return row;
}

}  // namespace

std::vector<int> ParseRowList(const char* text) {
    std::vector<int> rows;
    if (!text) return rows;
    const char* begin = text;
    for (const char* comma = std::strchr(begin, ','); comma; comma = std::strchr(begin, ',')) {
        const int row = PieceRow(begin, comma);
        if (row >= 0) rows.push_back(row);
        begin = comma + 1;
    }
    return rows;
}

int CountRowPieces(const char* text) {
    int count = 0;
    for (const char* p = text; p && *p; ++p)
        if (*p == ',') ++count;
    return count;
}

int LeadingRow(const char* text) {
    if (!text) return -1;
    const char* end = text;
    if (*end == '-') ++end;
    while (*end >= '0' && *end <= '9') ++end;
    // A lone "-" has no digits and stops here; "-5" passes and becomes -1 below.
    if (end == text || (end == text + 1 && *text == '-')) return -1;
    const int row = std::atoi(text);
    return row < 0 ? -1 : row;
}
