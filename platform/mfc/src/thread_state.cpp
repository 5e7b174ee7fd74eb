#include "thread_state.h"

#include <vector>

namespace {

// What the module's last finalisers get once the slot is given back.
bool g_slotGivenBack = false;
mfc::ThreadState g_lastWords;

// The slot and every thread's block, given back with the module's statics.
class ThreadStates {
public:
    ThreadStates() : m_slot(::TlsAlloc()) { ::InitializeCriticalSection(&m_lock); }
    ~ThreadStates() {
        g_slotGivenBack = true;
        for (mfc::ThreadState* state : m_blocks) delete state;
        ::TlsFree(m_slot);
        ::DeleteCriticalSection(&m_lock);
    }

    mfc::ThreadState& Current() {
        if (auto* state = static_cast<mfc::ThreadState*>(::TlsGetValue(m_slot))) return *state;
        auto* state = new mfc::ThreadState;
        ::TlsSetValue(m_slot, state);
        ::EnterCriticalSection(&m_lock);
        m_blocks.push_back(state);
        ::LeaveCriticalSection(&m_lock);
        return *state;
    }

private:
    DWORD m_slot;
    CRITICAL_SECTION m_lock;
    std::vector<mfc::ThreadState*> m_blocks;
};

}  // namespace

namespace mfc {

ThreadState& CurrentThreadState() {
    if (g_slotGivenBack) return g_lastWords;
    static ThreadStates states;
    return states.Current();
}

}  // namespace mfc
