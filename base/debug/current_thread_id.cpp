#include "base/debug/current_thread_id.h"

#include <unistd.h>

DWORD CurrentThreadIdForTrace() {
    // The kernel stand-in does not offer GetCurrentThreadId yet; the system's id is the same
    // number a debugger shows.
    return static_cast<DWORD>(gettid());
}
