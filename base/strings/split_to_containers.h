// Cutting a text at every occurrence of a separator text into a string array or list. Each
// piece is at most 4095 bytes (a longer one is cut) and trimmed of blanks and tabs; a trailing
// separator gives a trailing empty piece, two adjacent ones an empty piece between them. The
// search is a plain byte search. An empty separator never separates: the text is one piece.
#pragma once

#include "base/containers/array.h"
#include "base/containers/list.h"
#include "base/strings/rc_string.h"

// The pieces replace the array's contents; an empty text leaves the array empty.
void SplitToArray(const char* lpszText, const char* lpszSep, CClibArray<CRcString>& arrPieces);
// The pieces replace the list's contents; an empty text gives one empty piece.
void SplitToList(const char* lpszText, const char* lpszSep, CClibList<CRcString>& lstPieces);

// Each piece cut once more at its first pair separator: the key is what comes before it, the
// value what follows it (not trimmed again); a piece without one is a key with an empty value.
// Element i of the keys and of the values come from the i-th piece. An empty text leaves both
// containers empty.
void SplitPairsToArrays(const char* lpszText, const char* lpszItemSep, const char* lpszPairSep,
                        CClibArray<CRcString>& arrKeys, CClibArray<CRcString>& arrValues);
void SplitPairsToLists(const char* lpszText, const char* lpszItemSep, const char* lpszPairSep,
                       CClibList<CRcString>& lstKeys, CClibList<CRcString>& lstValues);
