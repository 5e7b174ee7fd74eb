// The steps of a node path ("//Gddms/Values", "ROOT / Gddms"): before a step "/", blanks and
// tabs are skipped, after it blanks and tabs are cut, so empty steps vanish. A path that
// begins, after blanks and tabs, with "//" starts at the root element. The steps are cut
// from a copy; the caller's text is left alone.
#pragma once

#include <string>

class CXmlPathSteps {
public:
    explicit CXmlPathSteps(const char* lpszPath);

    bool StartsAtRoot() const { return m_bFromRoot; }
    // The next step, NULL after the last; valid while the object lives.
    const char* Next();

private:
    std::string m_path;
    size_t m_nPos;
    bool m_bFromRoot;
};
