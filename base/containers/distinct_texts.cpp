/*
 * Filters repeated texts with a linearly probed table whose slots refer to the kept texts by
 * index. Add grows the table before probing, so a free slot exists to end each search.
 */
#include "base/containers/distinct_texts.h"

#include <utility>

namespace {

uint64_t HashOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

bool CDistinctTexts::Add(std::string_view text) {
    // At most half the slots are taken: probes stay short.
    if ((m_texts.size() + 1) * 2 > m_slots.size())
        rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
    const uint64_t hash = HashOf(text);
    // Table sizes start at 16 and double, so size - 1 masks a hash to a slot. The ninth text makes
    // 18 exceed 16 and brings 32 slots.
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t taken = m_slots[slot];
        if (taken == 0) {
            m_texts.emplace_back(text);
            m_hashes.push_back(hash);
            m_slots[slot] = static_cast<uint32_t>(m_texts.size());
            return true;
        }
        if (m_hashes[taken - 1] == hash && m_texts[taken - 1] == text) return false;
    }
}

std::vector<std::string> CDistinctTexts::TakeTexts() {
    std::vector<std::string> texts = std::move(m_texts);
    m_texts.clear();
    m_hashes.clear();
    m_slots.clear();
    return texts;
}

void CDistinctTexts::rehash(size_t slots) {
    m_slots.assign(slots, 0);
    const size_t mask = slots - 1;
    // The kept texts are already distinct, so their stored hashes suffice and no text is compared.
    for (size_t i = 0; i < m_texts.size(); ++i) {
        size_t slot = m_hashes[i] & mask;
        while (m_slots[slot] != 0) slot = (slot + 1) & mask;
        m_slots[slot] = static_cast<uint32_t>(i + 1);
    }
}
