// Splitting a text in place: separators become terminators and the parts are stored as
// pointers into the text. An empty separator text never separates.
#pragma once

// Cuts at every chSep; the end of the text closes a last part, so an empty text gives one
// empty part and a trailing separator a trailing empty one. With bBrackets, a "[...]" group
// (nested brackets counted) is kept whole and its outer brackets become blanks. Every part is
// trimmed of blanks and tabs. Returns the number of parts, or -1 for more parts than
// nCapacity and for an unclosed group (the text may then be partly cut, parts untrimmed).
int SplitString(char* lpszText, char chSep, int bBrackets, char** ppParts, int nCapacity);

// As SplitString at every occurrence of a separator text (an empty one gives 0 parts). When
// the array is full, bStrict gives -1; otherwise the parts stored so far are the result and
// the rest of the text is dropped.
int SplitByText(char* lpszText, const char* lpszSep, int bBrackets, int bStrict, char** ppParts,
                int nCapacity);
int SplitByTextStrict(char* lpszText, const char* lpszSep, int bBrackets, char** ppParts,
                      int nCapacity);

// Exactly nParts untrimmed parts: the first nParts - 1 end at a separator, the last is the
// rest of the text. Returns nParts, or -1 when a separator is missing or nParts is below 1.
int SplitByTextExact(char* lpszText, const char* lpszSep, int nParts, char** ppParts);

// Items split by lpszItemSep as SplitByText (no groups) into ppKeys; the value of an item is
// what follows its first lpszKeySep (empty without one). Keys and values are trimmed of blanks
// and tabs. Returns the number of items, or -1 from the split.
int SplitKeyValues(char* lpszText, int nCapacity, int bStrict, char** ppKeys, char** ppValues,
                   const char* lpszItemSep, const char* lpszKeySep);
int SplitKeyValuesStrict(char* lpszText, int nCapacity, char** ppKeys, char** ppValues,
                         const char* lpszItemSep, const char* lpszKeySep);

// Blocks that each begin with a title line ending in ":\r\n": the title is that line without
// the colon, the body runs to the LF before the next title line (a CR before it stays). At
// most nCapacity blocks; returns their number.
int SplitTitledBlocks(char* lpszText, int nCapacity, char** ppTitles, char** ppBodies);
