// On Windows the system's windows and messages, and the framework's pre-translation of every
// message the thread takes from its queue (a message hook of the thread, while filters exist).
#pragma once

#include <windows.h>

// One that returns TRUE has handled the message: it is not dispatched.
typedef BOOL(CALLBACK* QvMessageFilter)(MSG* msg);
void QvAddMessageFilter(QvMessageFilter filter);
void QvRemoveMessageFilter(QvMessageFilter filter);
