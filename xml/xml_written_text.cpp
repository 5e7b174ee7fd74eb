/*
 * Manages a buffer the writer fills through its own pointer: Start gives the first position, Room
 * calls Grow when space runs short, and Finish records the length.
 */
#include "xml/xml_written_text.h"

#include <algorithm>
#include <new>

char* CXmlWrittenText::Start(size_t nCapacity) {
    m_nLength = 0;
    if (m_pBegin == nullptr || static_cast<size_t>(m_pLimit - m_pBegin) < nCapacity) {
        Release();
        m_pBegin = static_cast<char*>(malloc(nCapacity + kXmlWrittenSlack));
        if (m_pBegin == nullptr) throw std::bad_alloc();
        m_pLimit = m_pBegin + nCapacity;
    }
    return m_pBegin;
}

char* CXmlWrittenText::Grow(char* p, size_t nCount) {
    const size_t nUsed = static_cast<size_t>(p - m_pBegin);
    // The sum wins for large pieces: capacity 100 with 90 used and 200 wanted gives 290, not 200.
    const size_t nCapacity = std::max(2 * static_cast<size_t>(m_pLimit - m_pBegin), nUsed + nCount);
    char* pGrown = static_cast<char*>(realloc(m_pBegin, nCapacity + kXmlWrittenSlack));
    // A failed realloc leaves the old block with m_pBegin, so the destructor still frees it.
    if (pGrown == nullptr) throw std::bad_alloc();
    m_pBegin = pGrown;
    m_pLimit = pGrown + nCapacity;
    return pGrown + nUsed;
}

void CXmlWrittenText::Release() {
    free(m_pBegin);
    m_pBegin = m_pLimit = nullptr;
    m_nLength = 0;
}
