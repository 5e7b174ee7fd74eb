// The rows' texts of one list view. A row keeps a short table of its texts in sub-item order;
// tables and texts live in large blocks the list owns, written one after the other, so a fill
// makes no allocation of its own per cell or row and emptying the list frees nothing row by row.
// Short texts live in the table itself. A text set again in no more room than it had is written
// over in place; space left behind by longer texts, grown tables and deleted rows is reclaimed
// by moving the live texts to fresh blocks once it outweighs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace win32impl {

// Hidden: its members call one another directly and inline.
class __attribute__((visibility("hidden"))) ListTexts {
public:
    // A text of up to kInline bytes lives in its slot; a longer one in the blocks, in room of
    // its length when it was written there.
    struct Slot {
        static constexpr uint32_t kInline = 8;
        const char* text() const { return length <= kInline ? chars : bytes; }
        union {
            char* bytes;
            char chars[kInline];
        };
        uint32_t length;
        int subItem;
    };
    // A row's table; its owner keeps it beside the row's other fields and hands it back here.
    class Row {
    public:
        Row() = default;
        Row(Row&&) = default;
        Row& operator=(Row&&) = default;
        Row(const Row&) = delete;  // the slots stay the list's: a copy would outlive them
        Row& operator=(const Row&) = delete;

        const Slot* begin() const { return m_slots; }
        const Slot* end() const { return m_slots + m_count; }

    private:
        friend class ListTexts;
        Slot* m_slots = nullptr;
        uint32_t m_count = 0;
        uint32_t m_capacity = 0;
    };

    ListTexts() = default;
    ListTexts(const ListTexts&) = delete;
    ListTexts& operator=(const ListTexts&) = delete;

    // Empty for a sub-item never set.
    static std::string_view At(const Row& row, int subItem);

    void Reserve(Row& row, size_t count);
    void Set(Row& row, int subItem, std::string_view text) {
        // A fill sets each row's cells in order, into the room the row was given: the next one
        // goes last.
        if (row.m_count < row.m_capacity &&
            (row.m_count == 0 || row.m_slots[row.m_count - 1].subItem < subItem)) {
            Slot& slot = row.m_slots[row.m_count++];
            slot.length = 0;
            slot.subItem = subItem;
            Write(slot, text);
            return;
        }
        SetAnywhere(row, subItem, text);
    }
    // The row is deleted: its room is left behind.
    void Release(Row& row);
    // Every row is gone; the blocks stay for the next fill.
    void Clear();

    // Moves the live texts of every row to fresh blocks once most of the room is left behind.
    template <class Rows, class TextsOf>
    void Reclaim(Rows& rows, TextsOf textsOf) {
        if (m_leftBehind <= m_live || m_leftBehind < kReclaimFloor) return;
        ListTexts fresh;
        for (auto& row : rows) fresh.Adopt(textsOf(row));
        Swap(fresh);
    }

private:
    static constexpr size_t kBlockSize = 64 * 1024;
    static constexpr size_t kOwnBlockAbove = kBlockSize / 8;  // a long text gets a block of its own
    static constexpr size_t kReclaimFloor = 4 * kBlockSize;

    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t size;
    };

    void* Allocate(size_t size, size_t alignment) {
        const size_t at = (m_used + alignment - 1) & ~(alignment - 1);
        if (size > kOwnBlockAbove || m_blocks.empty() || at + size > kBlockSize)
            return AllocateElsewhere(size);
        m_used = at + size;
        return m_blocks[m_current].bytes.get() + at;
    }
    void* AllocateElsewhere(size_t size);
    void SetAnywhere(Row& row, int subItem, std::string_view text);
    void Leave(size_t size) {
        m_live -= size;
        m_leftBehind += size;
    }
    Slot* Insert(Row& row, uint32_t at);
    void Write(Slot& slot, std::string_view text) {
        const size_t length = text.size();
        const uint32_t had = slot.length;  // its room in the blocks, past kInline
        if (length <= Slot::kInline) {
            if (had > Slot::kInline) Leave(had);
            CopyShort(slot.chars, text);
        } else if (length <= had) {
            Leave(had - length);
            std::memcpy(slot.bytes, text.data(), length);
        } else {
            if (had > Slot::kInline) Leave(had);
            slot.bytes = static_cast<char*>(Allocate(length, 1));
            m_live += length;
            std::memcpy(slot.bytes, text.data(), length);
        }
        slot.length = static_cast<uint32_t>(length);
    }
    // At most kInline bytes, in two words that overlap rather than byte by byte.
    static void CopyShort(char* to, std::string_view text) {
        const size_t n = text.size();
        if (n >= 4) {
            uint32_t head, tail;
            std::memcpy(&head, text.data(), sizeof head);
            std::memcpy(&tail, text.data() + n - 4, sizeof tail);
            std::memcpy(to, &head, sizeof head);
            std::memcpy(to + n - 4, &tail, sizeof tail);
            return;
        }
        for (size_t i = 0; i < n; ++i) to[i] = text[i];
    }
    // Copies a row of another list's blocks into these and points it at the copies.
    void Adopt(Row& row);
    void Swap(ListTexts& other);

    std::vector<Block> m_blocks;     // of kBlockSize, kept across Clear
    std::vector<Block> m_ownBlocks;  // of one long text each
    size_t m_current = 0;            // the block being written
    size_t m_used = 0;               // of the current block
    size_t m_live = 0;               // bytes held by rows
    size_t m_leftBehind = 0;         // bytes no row holds any more
};

}  // namespace win32impl
