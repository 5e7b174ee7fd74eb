// Taking messages from the queue and handing them on: the filters (PreTranslateMessage), a
// modal dialog's keyboard interface, then translation and dispatch.
#pragma once

#include "windows.h"

namespace win32impl {

bool TakeMessage(MSG* msg);
void DeliverMessage(MSG* msg, HWND modalDialog);

}  // namespace win32impl
