/*
 * Moves one cursor forward through the text, each call of Next giving a section line, a key line
 * or the end. Names and values are pointers into the buffer itself, ended by zeros written over
 * the delimiters, so they last only as long as it does. The two line readers tell Next whether to
 * return, stop or try the following line.
 */
#include "xml/ini_text_reader.h"

#include "base/strings/ascii.h"

namespace {

bool IsLineEnd(char ch) {
    return ch == '\r' || ch == '\n';
}
bool IsWhiteSpace(char ch) {
    return IsBlankOrTab(ch) || IsLineEnd(ch);
}
bool IsCommentStart(char ch) {
    return ch == ';' || ch == '\\' || ch == '/';
}

}  // namespace

CIniTextReader::Line CIniTextReader::Next() {
    for (;;) {
        SkipWhiteSpace();
        if (*m_p == '\0') return End;
        if (IsCommentStart(*m_p)) {
            SkipToLineEnd();
            continue;
        }
        // Kept now because the readers move m_p off the bracket.
        const bool bSection = *m_p == '[';
        switch (bSection ? ReadSectionLine() : ReadKeyLine()) {
            case Read:
                return bSection ? Section : Key;
            case Ended:
                return End;
            case Skipped:
                continue;
        }
    }
}

CIniTextReader::Outcome CIniTextReader::ReadSectionLine() {
    ++m_p;
    if (*m_p == '\0') return Ended;
    SkipBlanksAndTabs();
    char* pName = m_p;
    // A lead byte just before the terminator counts as one byte, so the cursor cannot jump over
    // the zero.
    while (!AtNameEnd(']'))
        m_p += IsDBCSLeadByteEx(m_nCodePage, static_cast<BYTE>(*m_p)) && m_p[1] ? 2 : 1;
    if (*m_p == '\0') return Ended;
    char* pNameEnd = m_p;
    SkipBlanksAndTabs();
    if (*m_p != ']') {
        SkipToLineEnd();
        return Skipped;
    }
    ++m_p;
    *pNameEnd = '\0';  // "]" itself or a blank before it
    m_lpszName = pName;
    SkipToLineEnd();
    return Read;
}

CIniTextReader::Outcome CIniTextReader::ReadKeyLine() {
    char* pKey = m_p;
    while (!AtNameEnd('=')) ++m_p;
    if (*m_p == '\0') return Ended;
    // Only remembered: in "a=1" this is the "=" still to be tested, so it is cut later.
    char* pKeyEnd = m_p;
    SkipBlanksAndTabs();
    if (*m_p != '=') {
        SkipToLineEnd();
        return Skipped;
    }
    ++m_p;
    SkipBlanksAndTabs();
    char* pValue = m_p;
    for (; *m_p != '\0' && !IsLineEnd(*m_p); ++m_p) {
        if (*m_p == '"') *m_p = '\'';
    }
    // Of "\r\n" the first is cut here and the second is skipped as white space by the following
    // call.
    if (*m_p != '\0') *m_p++ = '\0';
    *pKeyEnd = '\0';
    m_lpszName = pKey;
    m_lpszValue = pValue;
    return Read;
}

bool CIniTextReader::AtNameEnd(char chStop) const {
    return *m_p == '\0' || *m_p == chStop || IsWhiteSpace(*m_p);
}

void CIniTextReader::SkipWhiteSpace() {
    while (IsWhiteSpace(*m_p)) ++m_p;
}

void CIniTextReader::SkipBlanksAndTabs() {
    while (IsBlankOrTab(*m_p)) ++m_p;
}

void CIniTextReader::SkipToLineEnd() {
    while (*m_p != '\0' && !IsLineEnd(*m_p)) ++m_p;
}
