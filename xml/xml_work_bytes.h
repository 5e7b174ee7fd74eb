// Working bytes of the file operations: inside the object below 1024 bytes (most profiles and
// INI files), on the heap from there on. Always zero-filled, so what the caller does not write
// is zero.
#pragma once

#include <memory>

class CXmlWorkBytes {
public:
    CXmlWorkBytes() = default;
    CXmlWorkBytes(const CXmlWorkBytes&) = delete;
    CXmlWorkBytes& operator=(const CXmlWorkBytes&) = delete;

    // Zero-filled room for nSize bytes (none for a negative size); false when the heap has
    // none, and the object then holds nothing.
    bool Allocate(int nSize);

    // Never null, also for a size of 0.
    char* Data() { return m_pData; }
    int Size() const { return m_nSize; }

private:
    static constexpr int kInlineSize = 1024;

    char m_inline[kInlineSize] = {};
    std::unique_ptr<char[]> m_heap;
    char* m_pData = m_inline;
    int m_nSize = 0;
};
