// Which thread drives the virtual clock.
#pragma once

namespace win32internal {

// The UI thread is the one that loaded the stand-in; only it moves the virtual clock.
bool OnUiThread();

}  // namespace win32internal
