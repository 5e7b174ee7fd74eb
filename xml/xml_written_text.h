// The text a writer builds: bytes in a C-heap buffer that grows as the text does (no memory
// throws std::bad_alloc, as the save's other work buffers do). Past the room a writer asks
// for there are always kXmlWrittenSlack more bytes, so a piece shorter than that is stored
// whole, in one move, and the bytes past its end are written over by the next.
#pragma once

#include <cstddef>
#include <cstdlib>

constexpr size_t kXmlWrittenSlack = 16;

class CXmlWrittenText {
public:
    CXmlWrittenText() = default;
    ~CXmlWrittenText() { free(m_pBegin); }
    CXmlWrittenText(const CXmlWrittenText&) = delete;
    CXmlWrittenText& operator=(const CXmlWrittenText&) = delete;

    // Empties the text, with room for at least nCapacity bytes; its first position.
    char* Start(size_t nCapacity);
    // Room for nCount more bytes from p on (p lies in the text), moving the text when it
    // grows; the position that stands for p afterwards.
    char* Room(char* p, size_t nCount) {
        return static_cast<size_t>(m_pLimit - p) >= nCount ? p : Grow(p, nCount);
    }
    // Where the text ends, for more to be appended.
    char* End() { return m_pBegin + m_nLength; }
    // The text ends at p.
    void Finish(const char* p) { m_nLength = static_cast<size_t>(p - m_pBegin); }
    void Release();

    const char* Data() const { return m_pBegin; }
    size_t Length() const { return m_nLength; }

private:
    char* Grow(char* p, size_t nCount);

    char* m_pBegin = nullptr;
    char* m_pLimit = nullptr;  // kXmlWrittenSlack bytes before the buffer's end
    size_t m_nLength = 0;
};
