// The distinct texts of a sequence, each kept once in the order of its first coming: an
// open-addressed table of indices into the kept texts, with their hashes beside them, so a
// repeated text costs one hash and one comparison.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDistinctTexts {
public:
    // true when the text was new and is now kept.
    bool Add(std::string_view text);
    const std::vector<std::string>& Texts() const { return m_texts; }
    // The texts handed over; the set is empty after.
    std::vector<std::string> TakeTexts();

private:
    void rehash(size_t slots);

    std::vector<std::string> m_texts;
    std::vector<uint64_t> m_hashes;  // of m_texts, index by index
    std::vector<uint32_t> m_slots;   // index + 1 into m_texts; 0 for a free slot
};
