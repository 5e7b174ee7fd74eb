#include <mutex>

#include "windows.h"

namespace {

std::recursive_mutex& mutexOf(LPCRITICAL_SECTION section) {
    return *static_cast<std::recursive_mutex*>(section->lock);
}

void noteEntered(LPCRITICAL_SECTION section) {
    section->owningThread = GetCurrentThreadId();
    ++section->recursionCount;
}

}  // namespace

extern "C" {

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    section->lock = new std::recursive_mutex;
    section->owningThread = 0;
    section->recursionCount = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD) {
    InitializeCriticalSection(section);
    return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    mutexOf(section).lock();
    noteEntered(section);
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    if (!mutexOf(section).try_lock()) return FALSE;
    noteEntered(section);
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    if (--section->recursionCount == 0) section->owningThread = 0;
    mutexOf(section).unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    delete &mutexOf(section);
    section->lock = nullptr;
}
}
