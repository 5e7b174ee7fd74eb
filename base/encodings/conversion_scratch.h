// Scratch space of the system-based conversions: on the stack for the common short text, on
// the heap from kInlineCount elements on. A heap allocation that fails is reported with the
// caller's condition text and leaves the scratch empty (Data() is null).
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "base/debug/clib_verify.h"

template <typename T>
class ConversionScratch {
public:
    static constexpr int kInlineCount = 4096;

    ConversionScratch(int nCount, const char* lpszCondition) : m_nCount(nCount) {
        if (nCount < kInlineCount) {
            m_pData = m_inline;
            return;
        }
        m_heap.reset(new (std::nothrow) T[nCount]);
        m_pData = m_heap.get();
        if (!m_pData) {
            ClibVerify("", 0, lpszCondition);
            m_nCount = 0;
        }
    }
    ConversionScratch(const ConversionScratch&) = delete;
    ConversionScratch& operator=(const ConversionScratch&) = delete;

    T* Data() { return m_pData; }
    int Count() const { return m_nCount; }
    void ZeroFill() {
        if (m_pData) memset(m_pData, 0, sizeof(T) * m_nCount);
    }

private:
    T m_inline[kInlineCount];
    std::unique_ptr<T[]> m_heap;
    T* m_pData = nullptr;
    int m_nCount;
};
