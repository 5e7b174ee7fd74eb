// A critical section that lives and dies with its owner, so each lock of the library holds
// one by value and passes it wherever a CRITICAL_SECTION* is wanted.
#pragma once

#include "windows.h"

class CClibCriticalSection {
public:
    CClibCriticalSection() { InitializeCriticalSection(&m_section); }
    ~CClibCriticalSection() { DeleteCriticalSection(&m_section); }
    CClibCriticalSection(const CClibCriticalSection&) = delete;
    CClibCriticalSection& operator=(const CClibCriticalSection&) = delete;

    operator LPCRITICAL_SECTION() { return &m_section; }

private:
    CRITICAL_SECTION m_section;
};
