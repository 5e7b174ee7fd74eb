// The document's text buffers, inline: the reader stores every name and value through them.
#pragma once

#include <cstdint>
#include <cstring>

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
