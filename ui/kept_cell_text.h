// The copy of a cell's text that the report list keeps for painting, sorting and output: at most
// 255 bytes. Texts of up to 34 bytes (a list's usual cell, a whole fixed-width piece too) sit in
// place, so a list's cells need no block of their own; a longer text takes one of the largest
// size, reused as it changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class CKeptCellText {
public:
    static constexpr size_t kMaxLength = 255;

    CKeptCellText() { m_inPlace[0] = '\0'; }
    ~CKeptCellText() {
        if (onHeap()) delete[] heap();
    }
    CKeptCellText(const CKeptCellText&) = delete;
    CKeptCellText& operator=(const CKeptCellText&) = delete;

    // length is the text's, at most kMaxLength.
    void Assign(const char* text, size_t length) {
        char* to = m_inPlace;
        if (!InPlace(length)) {
            if (!onHeap()) setHeap(new char[kMaxLength + 1]);
            to = heap();
        } else if (onHeap()) {
            delete[] heap();
        }
        std::memcpy(to, text, length);
        to[length] = '\0';
        m_length = static_cast<uint8_t>(length);
    }
    // Whether a text of the length is kept in place, with no block of its own to free.
    static bool InPlace(size_t length) { return length < kInPlace; }
    const char* Text() const { return onHeap() ? heap() : m_inPlace; }
    size_t Length() const { return m_length; }
    bool Empty() const { return m_length == 0; }

private:
    static constexpr size_t kInPlace = 35;  // with the terminator; the cell stays 56 bytes

    bool onHeap() const { return !InPlace(m_length); }
    char* heap() const {
        char* block;
        std::memcpy(&block, m_inPlace, sizeof block);
        return block;
    }
    void setHeap(char* block) { std::memcpy(m_inPlace, &block, sizeof block); }

    uint8_t m_length = 0;
    char m_inPlace[kInPlace];  // the text, or the address of the block that holds it
};
