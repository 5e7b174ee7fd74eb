/*
 * Cuts text into fixed-length or separated pieces and translates coded field values into resource
 * strings, keeping the raw text when no code matches.
 */
#include "core/field_text.h"

#include <cstdlib>
#include <cstring>

#include "xml/res_string_table.h"

namespace {

struct CodedValue {
    int field;
    int value;
    UINT text;
};

// Field 130 also carries two letters, tested before its numbers.
constexpr int kDirectionField = 130;
constexpr struct {
    const char* value;
    UINT text;
} kDirectionLetters[] = {{"A", 32774}, {"V", 32775}};

constexpr CodedValue kCodedValues[] = {
    {125, 0, 32788},  {125, 1, 32789},  {125, 2, 32790}, {125, 3, 32791}, {125, 12, 32792},
    {125, 13, 32793}, {125, 14, 32794}, {130, 0, 32776}, {130, 1, 32777}, {130, 2, 32778},
    {130, 3, 32779},  {130, 4, 32780},  {130, 5, 32781}, {130, 6, 32782}, {130, 7, 32783},
    {130, 8, 32784},  {132, 0, 32785},  {132, 1, 32786}, {132, 2, 32787}, {513, 0, 32795},
    {513, 1, 32796},  {513, 2, 32797},  {514, 0, 32798}, {514, 1, 32799},
};

}  // namespace

void SplitFixed(const char* source, FixedPieceSlot* slots, int pieceLength, int slotCount) {
    // A piece must leave room for its terminator, hence the strict upper bound.
    if (!source || !slots || pieceLength < 1 || pieceLength >= kFixedPieceSlotSize) return;
    const size_t piece = static_cast<size_t>(pieceLength);
    size_t remaining = std::strlen(source);
    // Only whole pieces are copied: "ABCDEFG" with length 3 fills ABC and DEF and drops G. Slots
    // left over keep their old content.
    for (int slot = 0; slot < slotCount && remaining >= piece; ++slot, remaining -= piece) {
        std::memcpy(slots[slot], source, piece);
        slots[slot][piece] = '\0';
        source += piece;
    }
}

BOOL GetDelimitedField(const char* source, char* dest, uint16_t size, int16_t field,
                       char separator) {
    // Clearing first leaves an empty result on the failing paths.
    if (dest && size) std::memset(dest, 0, size);
    if (!source) return FALSE;
    const char* at = source;
    for (int skipped = 1; skipped < field; ++skipped) {
        at = std::strchr(at, separator);
        // strchr finds the terminator for a zero separator; stopping here keeps the step below
        // inside the string.
        if (!at || !separator) return FALSE;
        ++at;
    }
    // Without a buffer the call only tells whether the field exists.
    if (!dest || !size) return TRUE;
    const char* end = std::strchr(at, separator);
    const size_t length = end && separator ? static_cast<size_t>(end - at) : std::strlen(at);
    // Cuts to fit: "abcdef" with size 4 gives "abc".
    const size_t kept = length < size ? length : static_cast<size_t>(size - 1);
    std::memcpy(dest, at, kept);
    dest[kept] = '\0';
    return TRUE;
}

CString FormatFieldValue(int fieldId, const char* value) {
    const char* text = value ? value : "";
    if (fieldId == kDirectionField)
        for (const auto& letter : kDirectionLetters)
            if (std::strcmp(text, letter.value) == 0) return GetResString(nullptr, letter.text);
    // Letters had to come first, since atoi turns "A" into 0, a valid number for field 130. Null
    // or empty text also counts as 0.
    const int number = std::atoi(text);
    for (const CodedValue& coded : kCodedValues)
        if (coded.field == fieldId && coded.value == number)
            return GetResString(nullptr, coded.text);
    return text;
}
