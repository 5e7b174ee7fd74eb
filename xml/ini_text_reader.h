// Reads a Windows-style INI text for the XML import, one line at a time: "[section]" lines and
// "key = value" lines. Lines that begin with ";", "\" or "/" are comments; lines of neither
// form are passed over. Works in place on the caller's writable, terminated copy, cutting the
// names and values out of it.
#pragma once

#include "windows.h"

class CIniTextReader {
public:
    enum Line { End, Section, Key };

    // nCodePage tells the double-byte characters, so that a trail byte is never taken for "]".
    CIniTextReader(char* lpszText, UINT nCodePage) : m_p(lpszText), m_nCodePage(nCodePage) {}

    // The next section or key line. A section name or key that runs to the end of the text
    // ends the reading.
    Line Next();

    // The section name or key of the line just read.
    const char* Name() const { return m_lpszName; }
    // The value of a key line: from after "=" and its blanks to the end of the line, trailing
    // blanks kept, double quotes turned into apostrophes (the XML attribute stays quotable).
    const char* Value() const { return m_lpszValue; }

private:
    enum Outcome { Read, Skipped, Ended };

    Outcome ReadSectionLine();
    Outcome ReadKeyLine();
    void SkipWhiteSpace();
    void SkipBlanksAndTabs();
    void SkipToLineEnd();
    bool AtNameEnd(char chStop) const;

    char* m_p;
    UINT m_nCodePage;
    const char* m_lpszName = nullptr;
    const char* m_lpszValue = nullptr;
};
