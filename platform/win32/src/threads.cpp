#include <atomic>
#include <thread>

#include "threads.h"
#include "windows.h"

namespace {

const std::thread::id uiThread = std::this_thread::get_id();

// Windows thread ids are multiples of four; these start where a small process's would.
constexpr DWORD kFirstThreadId = 0x1000;
std::atomic<DWORD> nextThreadId{kFirstThreadId};

thread_local DWORD lastError = 0;
thread_local DWORD currentThreadId = 0;

}  // namespace

namespace win32internal {

bool OnUiThread() {
    return std::this_thread::get_id() == uiThread;
}

DWORD NewThreadId() {
    return nextThreadId.fetch_add(4);
}

void AdoptThreadId(DWORD id) {
    currentThreadId = id;
}

}  // namespace win32internal

extern "C" {

DWORD GetCurrentThreadId(void) {
    if (currentThreadId == 0) currentThreadId = win32internal::NewThreadId();
    return currentThreadId;
}

DWORD GetLastError(void) {
    return lastError;
}

void SetLastError(DWORD code) {
    lastError = code;
}
}
