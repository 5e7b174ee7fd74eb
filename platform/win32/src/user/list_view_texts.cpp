/*
 * Every change to a row goes through here or Write, and each keeps m_live and m_leftBehind
 * current, since Reclaim weighs the two against each other. Set appends by itself and leaves the
 * rest to SetAnywhere, which finds the slot or opens one through Insert and Reserve before Write
 * stores the text. Reclaim has a fresh list Adopt each row before it swaps, so the old blocks last
 * until the copying is done.
 */
#include "list_view_texts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace win32impl {

std::string_view ListTexts::At(const Row& row, int subItem) {
    for (const Slot& slot : row)
        if (slot.subItem >= subItem)
            return slot.subItem == subItem ? std::string_view(slot.text(), slot.length)
                                           : std::string_view();
    return {};
}

void ListTexts::Reserve(Row& row, size_t count) {
    if (count <= row.m_capacity) return;
    auto* slots = static_cast<Slot*>(Allocate(count * sizeof(Slot), alignof(Slot)));
    if (row.m_count) std::memcpy(slots, row.m_slots, row.m_count * sizeof(Slot));
    Leave(row.m_capacity * sizeof(Slot));
    m_live += count * sizeof(Slot);
    row.m_slots = slots;
    row.m_capacity = static_cast<uint32_t>(count);
}

ListTexts::Slot* ListTexts::Insert(Row& row, uint32_t at) {
    // Room doubles from a minimum of four: a row reserved for 3 grows to 6, an empty one to 4. The
    // slot's address is taken afterwards because Reserve moves the table.
    if (row.m_count == row.m_capacity) Reserve(row, std::max<size_t>(4, 2 * row.m_capacity));
    Slot* slot = row.m_slots + at;
    if (at < row.m_count) std::memmove(slot + 1, slot, (row.m_count - at) * sizeof(Slot));
    ++row.m_count;
    return slot;
}

void ListTexts::SetAnywhere(Row& row, int subItem, std::string_view text) {
    uint32_t at = 0;
    while (at < row.m_count && row.m_slots[at].subItem < subItem) ++at;
    Slot* slot = row.m_slots + at;
    if (at == row.m_count || slot->subItem != subItem) {
        slot = Insert(row, at);
        // After Insert this slot still holds a copy of its neighbour's length and pointer; without
        // the zero, Write could overwrite the neighbour's text.
        slot->length = 0;
        slot->subItem = subItem;
    }
    Write(*slot, text);
}

void ListTexts::Release(Row& row) {
    size_t held = row.m_capacity * sizeof(Slot);
    for (const Slot& slot : row)
        if (slot.length > Slot::kInline) held += slot.length;
    Leave(held);
    row = Row();
}

void ListTexts::Clear() {
    m_ownBlocks.clear();
    m_current = 0;
    m_used = 0;
    m_live = 0;
    m_leftBehind = 0;
}

void* ListTexts::AllocateElsewhere(size_t size) {
    if (size > kOwnBlockAbove) {
        m_ownBlocks.push_back(Block{std::make_unique_for_overwrite<char[]>(size), size});
        return m_ownBlocks.back().bytes.get();
    }
    // After Clear this walks through the kept blocks again before a new one is added.
    if (!m_blocks.empty()) ++m_current;
    if (m_current == m_blocks.size())
        m_blocks.push_back(Block{std::make_unique_for_overwrite<char[]>(kBlockSize), kBlockSize});
    m_used = size;
    return m_blocks[m_current].bytes.get();
}

void ListTexts::Adopt(Row& row) {
    const Slot* old = row.m_slots;
    const uint32_t count = row.m_count;
    // Reset first, or Reserve would subtract the other list's table from this list's m_live.
    row = Row();
    if (!count) return;
    Reserve(row, count);
    for (uint32_t i = 0; i < count; ++i) {
        Slot& slot = row.m_slots[i];
        slot.length = 0;
        slot.subItem = old[i].subItem;
        Write(slot, std::string_view(old[i].text(), old[i].length));
    }
    row.m_count = count;
}

void ListTexts::Swap(ListTexts& other) {
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_ownBlocks, other.m_ownBlocks);
    std::swap(m_current, other.m_current);
    std::swap(m_used, other.m_used);
    std::swap(m_live, other.m_live);
    std::swap(m_leftBehind, other.m_leftBehind);
}

}  // namespace win32impl
