// The document's text buffers and the freeing of its records, inline: the reader stores every
// name and value through them, and a document's destruction frees every record.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/memory/mem_heap.h"
#include "xml/xml_document.h"

namespace xml_document_texts {

// Copies fewer than kXmlSmallStrSize bytes with at most two loads and two stores of its own
// bytes: the C library's copy is a call for a length known only at run time.
inline void CopyShortText(char* pDest, const char* pSource, int nCount) {
    const auto copyEnds = [&](auto word) {
        constexpr int kWord = sizeof(word);
        decltype(word) first, last;
        memcpy(&first, pSource, kWord);
        memcpy(&last, pSource + nCount - kWord, kWord);
        memcpy(pDest, &first, kWord);
        memcpy(pDest + nCount - kWord, &last, kWord);
    };
    if (nCount >= 8) {
        copyEnds(uint64_t{});
    } else if (nCount >= 4) {
        copyEnds(uint32_t{});
    } else if (nCount > 0) {
        pDest[0] = pSource[0];
        pDest[nCount / 2] = pSource[nCount / 2];
        pDest[nCount - 1] = pSource[nCount - 1];
    }
}

// Copies nCount bytes (below kXmlSmallStrSize) into a small-string unit and terminates them; the
// unit's bytes after the terminator keep their values. The 16 bytes at pSource must be
// readable: then the unit is written whole, with no branch on the length.
inline void CopyShortTextIntoUnit(char* pUnit, const char* pSource, int nCount) {
    static_assert(kXmlSmallStrSize == 16);
#if defined(__SSE2__)
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i count = _mm_set1_epi8(static_cast<char>(nCount));
    const __m128i text = _mm_cmpgt_epi8(count, index);
    const __m128i after = _mm_cmpgt_epi8(index, count);
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pSource));
    const __m128i unit = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pUnit));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pUnit),
                     _mm_or_si128(_mm_and_si128(text, source), _mm_and_si128(after, unit)));
#else
    CopyShortText(pUnit, pSource, nCount);
    pUnit[nCount] = '\0';
#endif
}

}  // namespace xml_document_texts

inline void CXmlDocument::SetXmlStr(XmlStr& str, const char* lpszText, int nCount) {
    if (lpszText == nullptr || nCount < 1) nCount = 0;
    AllocXmlStr(str, nCount + 1, nCount + 1);
    if (str.m_pStr == nullptr) return;
    if (str.m_bSmall) {
        xml_document_texts::CopyShortText(str.m_pStr, lpszText, nCount);
    } else if (nCount > 0) {
        memcpy(str.m_pStr, lpszText, nCount);
    }
    str.m_pStr[nCount] = '\0';
}

inline void CXmlDocument::AllocXmlStr(XmlStr& str, int nSize, int nWritten) {
    str.m_pStr = nullptr;
    str.m_bSmall = FALSE;
    if (nSize < 1) return;
    if (nSize > kXmlSmallStrSize) {
        AllocLongXmlStr(str, nSize, nWritten);
        return;
    }
    str.m_pStr =
        m_pheapXmlSmallStrs != nullptr ? static_cast<char*>(m_pheapXmlSmallStrs->Alloc()) : nullptr;
    if (str.m_pStr == nullptr) {
        ReportNoSmallStr();
        return;
    }
    str.m_bSmall = TRUE;
}

inline void CXmlDocument::FreeXmlStr(XmlStr& str) {
    if (str.m_pStr == nullptr) return;
    {
        CXmlUnitReturns returns = UnitReturns();
        ReleaseXmlStr(str, returns);
    }
    str.m_pStr = nullptr;
    str.m_bSmall = FALSE;
}

inline BOOL CXmlDocument::ReplaceXmlStr(XmlStr& str, const char* lpszText) {
    NoteChange();
    const int nCount = lpszText != nullptr ? static_cast<int>(strlen(lpszText)) : 0;
    // A record given its first text (the reader's every attribute) needs no copy to fall back on.
    if (str.m_pStr == nullptr) {
        SetXmlStr(str, lpszText, nCount);
        return str.m_pStr != nullptr;
    }
    XmlStr copy;
    SetXmlStr(copy, lpszText, nCount);
    if (copy.m_pStr == nullptr) return FALSE;
    FreeXmlStr(str);
    str = copy;
    return TRUE;
}

inline void CXmlDocument::ReleaseXmlStr(const XmlStr& str, CXmlUnitReturns& returns) {
    if (str.m_pStr == nullptr) return;
    if (str.m_bSmall) {
        returns.SmallStr(str.m_pStr);
    } else {
        free(str.m_pStr);
    }
}

inline void CXmlDocument::FreeAttrib(XmlAttrib* pAttrib, CXmlUnitReturns& returns) {
    ReleaseXmlStr(pAttrib->m_name, returns);
    ReleaseXmlStr(pAttrib->m_value, returns);
    returns.Attrib(pAttrib);
}

inline void CXmlDocument::FreeAttribs(XmlNode* pNode, CXmlUnitReturns& returns) {
    XmlAttrib* pAttrib = pNode->m_pFirstAttrib;
    if (pAttrib == nullptr) return;
    // Left empty, as unlinking one attribute after another leaves it; the walk is on a local.
    pNode->m_pFirstAttrib = nullptr;
    do {
        XmlAttrib* pNext = pAttrib->m_pNext;
        FreeAttrib(pAttrib, returns);
        pAttrib = pNext;
    } while (pAttrib != nullptr);
}

inline void CXmlDocument::FreeNode(XmlNode* pNode, CXmlUnitReturns& returns) {
    // In the order the reader takes them (name, then attributes), so the heaps' free units stay
    // in the order the next document of the same shape takes them again.
    ReleaseXmlStr(pNode->m_name, returns);
    FreeAttribs(pNode, returns);
    returns.Node(pNode);
}
