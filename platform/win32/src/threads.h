// Which thread drives the virtual clock, and thread ids.
#pragma once

#include "win32/types.h"

namespace win32internal {

// The UI thread is the one that loaded the stand-in; only it moves the virtual clock.
bool OnUiThread();

// A thread's id is taken on its first GetCurrentThreadId, or handed to it when it starts.
DWORD NewThreadId();
void AdoptThreadId(DWORD id);

}  // namespace win32internal
