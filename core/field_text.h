// Texts of the back end's fields: fixed-width pieces of a long field, the n-th part of a
// delimited one, and the display text of a coded value.
#pragma once

#include <cstdint>

#include <afxwin.h>

// A slot of SplitFixed's destination: a piece of at most 33 bytes and its terminator.
constexpr int kFixedPieceSlotSize = 34;
using FixedPieceSlot = char[kFixedPieceSlotSize];

// Copies the source's full pieces of pieceLength bytes (1 to 33), each terminated, into
// consecutive slots, at most slotCount of them; a shorter remainder is dropped. A source
// shorter than one piece fills nothing.
void SplitFixed(const char* source, FixedPieceSlot* slots, int pieceLength, int slotCount);

// Copies field `field` (from 1; below 2 is the first) of the source, separated by the byte
// separator, into dest: cleared first, cut to size - 1 bytes and terminated. 1 when the field
// exists (an empty one included), 0 when the text ends before it.
BOOL GetDelimitedField(const char* source, char* dest, uint16_t size, int16_t field,
                       char separator);

// The display text of a coded value of a back-end field (market, direction, currency, open or
// close, hedging); any other value unchanged.
CString FormatFieldValue(int fieldId, const char* value);
