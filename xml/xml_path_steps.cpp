/*
 * Cuts a path into steps one call at a time, ending each step with a terminator written into the
 * private copy.
 */
#include "xml/xml_path_steps.h"

#include "base/strings/ascii.h"

CXmlPathSteps::CXmlPathSteps(const char* lpszPath) : m_path(lpszPath), m_nPos(0) {
    while (m_nPos < m_path.size() && IsBlankOrTab(m_path[m_nPos])) ++m_nPos;
    m_bFromRoot = m_path.compare(m_nPos, 2, "//") == 0;
}

const char* CXmlPathSteps::Next() {
    while (m_nPos < m_path.size() && (m_path[m_nPos] == '/' || IsBlankOrTab(m_path[m_nPos]))) {
        ++m_nPos;
    }
    if (m_nPos >= m_path.size()) return nullptr;
    const size_t nStart = m_nPos;
    size_t nEnd = m_path.find('/', nStart);
    if (nEnd == std::string::npos) nEnd = m_path.size();
    // Step over the slash now: in "a/b" the terminator replaces it at 1 and the next call starts
    // at 2.
    m_nPos = nEnd < m_path.size() ? nEnd + 1 : nEnd;
    while (nEnd > nStart && IsBlankOrTab(m_path[nEnd - 1])) --nEnd;
    m_path[nEnd] = '\0';
    return m_path.c_str() + nStart;
}
