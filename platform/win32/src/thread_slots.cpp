// Thread-local slots. Windows has 1088 of them (64 and 1024 more on demand); the index space is
// the same here. A slot's allocation carries a generation, so a value a thread set before the
// slot was freed and handed out again reads as NULL, as Windows clears it on every thread.
#include <atomic>
#include <mutex>

#include "windows.h"

namespace {

constexpr DWORD kSlotCount = 1088;

// Allocation and release take the lock; a read of a slot's generation does not, as a read of
// a slot costs nothing more on Windows.
struct Slots {
    std::mutex lock;
    std::atomic<DWORD> generation[kSlotCount] = {};  // 0: free
    DWORD nextGeneration = 1;
};

Slots& slots() {
    static Slots all;
    return all;
}

struct Value {
    DWORD generation = 0;
    LPVOID value = nullptr;
};

// Trivially destructible, so that the slots still read while the program's statics are
// destroyed after the thread's own objects.
thread_local Value t_values[kSlotCount];

// The slot's generation, 0 when the index is not allocated.
DWORD generationOf(DWORD index) {
    if (index >= kSlotCount) return 0;
    return slots().generation[index].load(std::memory_order_acquire);
}

}  // namespace

extern "C" {

DWORD TlsAlloc(void) {
    Slots& all = slots();
    std::lock_guard<std::mutex> hold(all.lock);
    for (DWORD index = 0; index < kSlotCount; ++index) {
        if (all.generation[index] != 0) continue;
        all.generation[index] = all.nextGeneration++;
        if (all.nextGeneration == 0) all.nextGeneration = 1;
        return index;
    }
    SetLastError(ERROR_NO_MORE_ITEMS);
    return TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
    Slots& all = slots();
    std::lock_guard<std::mutex> hold(all.lock);
    if (index >= kSlotCount || all.generation[index] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    all.generation[index] = 0;
    return TRUE;
}

LPVOID TlsGetValue(DWORD index) {
    const DWORD generation = generationOf(index);
    if (generation == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    if (t_values[index].generation != generation) return nullptr;
    return t_values[index].value;
}

BOOL TlsSetValue(DWORD index, LPVOID value) {
    const DWORD generation = generationOf(index);
    if (generation == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    t_values[index] = Value{generation, value};
    return TRUE;
}
}
