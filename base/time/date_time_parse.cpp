/*
 * Splits date and time texts on their separators and turns the parts into numbers. The splitter
 * takes writable text, so the readers work on a copy and leave the caller's text alone.
 * ParseDateTime insists on full shapes, while the packed readers accept missing parts.
 */
#include "base/time/date_time_parse.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/strings/split_in_place.h"
#include "base/time/runtime_time.h"

namespace {

constexpr int kFieldsPerPart = 3;

struct ThreeNumbers {
    int a = 0, b = 0, c = 0;
};

int NumberOf(const char* lpszPart) {
    return static_cast<int>(atol(lpszPart));
}

// Exactly three parts separated by chSep, or nothing.
bool SplitThree(char* lpszText, char chSep, ThreeNumbers* pNumbers) {
    char* ppParts[kFieldsPerPart];
    if (SplitString(lpszText, chSep, 0, ppParts, kFieldsPerPart) != kFieldsPerPart) return false;
    *pNumbers = {NumberOf(ppParts[0]), NumberOf(ppParts[1]), NumberOf(ppParts[2])};
    return true;
}

int PackThreeParts(const char* lpszText, char chSep) {
    std::string copy = lpszText ? lpszText : "";
    // Null entries mark missing parts, which count as 0 below.
    char* ppParts[kFieldsPerPart] = {};
    if (SplitString(copy.data(), chSep, 0, ppParts, kFieldsPerPart) < 0) return 0;
    int nPacked = 0;
    for (char* pPart : ppParts) {
        // Two decimal digits per step: 2024, 1 and 2 give 2024, 202401, 20240102. A part of 65537
        // counts as 1.
        nPacked = nPacked * 100 + static_cast<uint16_t>(pPart ? NumberOf(pPart) : 0);
    }
    return nPacked;
}

}  // namespace

Time32 ParseDateTime(const char* lpszText) {
    if (lpszText == nullptr) return 0;
    std::string copy = lpszText;
    char* ppParts[2];
    if (SplitString(copy.data(), ' ', 0, ppParts, 2) != 2) return 0;
    ThreeNumbers date, time;
    // Both halves must have three parts before MakeTime is reached.
    if (!SplitThree(ppParts[0], '-', &date) || !SplitThree(ppParts[1], ':', &time)) return 0;
    return MakeTime(date.a, date.b, date.c, time.a, time.b, time.c);
}

int ParseDatePacked(const char* lpszText) {
    return PackThreeParts(lpszText, '-');
}

int ParseTimePacked(const char* lpszText) {
    return PackThreeParts(lpszText, ':');
}
