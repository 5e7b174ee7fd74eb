#include "message_entry_cache.h"

#include <atomic>
#include <cstdint>

#include "afx/cmd_target.h"

namespace mfc {
namespace {

// A slot is read without a lock: its version is odd while a writer fills it, and a reader that
// sees the version change under it looks the entry up afresh. The table holds no heap memory
// and needs no destruction.
struct Slot {
    std::atomic<unsigned> version{0};
    std::atomic<const AFX_MSGMAP*> map{nullptr};
    std::atomic<UINT> message{0};
    std::atomic<const AFX_MSGMAP_ENTRY*> entry{nullptr};
};

constexpr size_t kSlots = 256;
constinit Slot g_slots[kSlots];

Slot& slotFor(const AFX_MSGMAP* map, UINT message) {
    const auto key = (reinterpret_cast<uintptr_t>(map) >> 3) ^ (message * 0x9E3779B1u);
    return g_slots[(key ^ (key >> 8)) % kSlots];
}

}  // namespace

const AFX_MSGMAP_ENTRY* WindowMessageEntry(const AFX_MSGMAP* map, UINT message) {
    Slot& slot = slotFor(map, message);
    unsigned version = slot.version.load(std::memory_order_acquire);
    if (!(version & 1)) {
        const AFX_MSGMAP* keptMap = slot.map.load(std::memory_order_relaxed);
        const UINT keptMessage = slot.message.load(std::memory_order_relaxed);
        const AFX_MSGMAP_ENTRY* kept = slot.entry.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (slot.version.load(std::memory_order_relaxed) == version && keptMap == map &&
            keptMessage == message)
            return kept;
    }
    const AFX_MSGMAP_ENTRY* found = CCmdTarget::FindMessageEntry(map, message, 0, 0);
    if (!(version & 1) &&
        slot.version.compare_exchange_strong(version, version + 1, std::memory_order_acq_rel)) {
        slot.map.store(map, std::memory_order_relaxed);
        slot.message.store(message, std::memory_order_relaxed);
        slot.entry.store(found, std::memory_order_relaxed);
        slot.version.store(version + 2, std::memory_order_release);
    }
    return found;
}

}  // namespace mfc
