/*
 * Cuts a read-only text into strings held by an array or a list. One walk copies each piece into a
 * stack buffer, trims it there and hands it to a callback, which appends it to the container.
 * Small overloads for emptying and appending let one template fill pairs of arrays or pairs of
 * lists. Containers are emptied before the text is read, so the text must not be a string that one
 * of them holds.
 */
#include "base/strings/split_to_containers.h"

#include <cstring>

#include "base/strings/bounded_copy.h"
#include "base/strings/trim.h"

namespace {

constexpr int kPieceBufferSize = 4096;

// Calls onPiece with each trimmed piece, in order.
template <class OnPiece>
void ForEachPiece(const char* lpszText, const char* lpszSep, OnPiece onPiece) {
    const size_t nSepLength = strlen(lpszSep);
    for (const char* pCursor = lpszText;;) {
        // strstr finds an empty separator at the cursor itself, which would then never advance;
        // null makes the text one piece.
        const char* pFound = nSepLength != 0 ? strstr(pCursor, lpszSep) : nullptr;
        const size_t nLength = pFound != nullptr ? pFound - pCursor : strlen(pCursor);
        // Reused for the next piece, so onPiece must not keep the pointer.
        char szPiece[kPieceBufferSize];
        CopySpan(szPiece, pCursor, nLength, kPieceBufferSize);
        onPiece(static_cast<const char*>(TrimBlanks(szPiece)));
        // Leaving only after the piece is delivered is what yields the trailing one: "a,b," gives
        // "a", "b" and "".
        if (pFound == nullptr) return;
        pCursor = pFound + nSepLength;
    }
}

// The value starts after the whole pair separator, however long it is.
void CutPair(const char* lpszPiece, const char* lpszPairSep, CRcString& strKey,
             CRcString& strValue) {
    const char* pSep = strstr(lpszPiece, lpszPairSep);
    if (pSep == nullptr) {
        strKey = lpszPiece;
        strValue.Empty();
        return;
    }
    // "k => v" cut at "=>" gives the key "k " and the value " v"; the blanks stay, as only the
    // whole piece was trimmed.
    strKey = CRcString(lpszPiece, static_cast<int>(pSep - lpszPiece));
    strValue = pSep + strlen(lpszPairSep);
}

void Empty(CClibArray<CRcString>& array) {
    array.SetSize(0);
}

void Empty(CClibList<CRcString>& list) {
    list.RemoveAll();
}

void Append(CClibArray<CRcString>& array, const CRcString& element) {
    // The index one past the last element makes the array grow by one.
    array.SetAtGrow(array.GetSize(), element);
}

void Append(CClibList<CRcString>& list, const CRcString& element) {
    list.AddTail(element);
}

template <class Container>
void SplitPairs(const char* lpszText, const char* lpszItemSep, const char* lpszPairSep,
                Container& keys, Container& values) {
    Empty(keys);
    Empty(values);
    if (*lpszText == '\0') return;
    // Each piece appends to both containers, even when its value is empty, which keeps their
    // positions matched.
    ForEachPiece(lpszText, lpszItemSep, [&](const char* lpszPiece) {
        CRcString strKey;
        CRcString strValue;
        CutPair(lpszPiece, lpszPairSep, strKey, strValue);
        Append(keys, strKey);
        Append(values, strValue);
    });
}

}  // namespace

void SplitToArray(const char* lpszText, const char* lpszSep, CClibArray<CRcString>& arrPieces) {
    Empty(arrPieces);
    if (*lpszText == '\0') return;
    ForEachPiece(lpszText, lpszSep, [&](const char* lpszPiece) { Append(arrPieces, lpszPiece); });
}

void SplitToList(const char* lpszText, const char* lpszSep, CClibList<CRcString>& lstPieces) {
    Empty(lstPieces);
    // Unlike the other routines, an empty text still gives one (empty) piece.
    ForEachPiece(lpszText, lpszSep, [&](const char* lpszPiece) { Append(lstPieces, lpszPiece); });
}

void SplitPairsToArrays(const char* lpszText, const char* lpszItemSep, const char* lpszPairSep,
                        CClibArray<CRcString>& arrKeys, CClibArray<CRcString>& arrValues) {
    SplitPairs(lpszText, lpszItemSep, lpszPairSep, arrKeys, arrValues);
}

void SplitPairsToLists(const char* lpszText, const char* lpszItemSep, const char* lpszPairSep,
                       CClibList<CRcString>& lstKeys, CClibList<CRcString>& lstValues) {
    SplitPairs(lpszText, lpszItemSep, lpszPairSep, lstKeys, lstValues);
}
