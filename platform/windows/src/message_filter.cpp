#include "win32/user.h"

#include <iterator>

namespace {

// The filters and the hook of the thread that added them (the user-interface thread). Kept
// trivially destructible: a thread-local object with a destructor would hold the DLL loaded
// until the thread ends.
struct Filters {
    QvMessageFilter list[8];
    int count;
    HHOOK hook;
};

thread_local Filters t_filters;

// A message taken off the queue that a filter handled becomes WM_NULL, which nothing acts on.
LRESULT CALLBACK filterMessage(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        MSG* msg = reinterpret_cast<MSG*>(message);
        const Filters filters = t_filters;
        for (int i = 0; i < filters.count; ++i) {
            if (filters.list[i](msg)) {
                msg->message = WM_NULL;
                break;
            }
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

void QvAddMessageFilter(QvMessageFilter filter) {
    Filters& f = t_filters;
    if (!filter || f.count == static_cast<int>(std::size(f.list))) return;
    for (int i = 0; i < f.count; ++i)
        if (f.list[i] == filter) return;
    f.list[f.count++] = filter;
    if (!f.hook)
        f.hook = SetWindowsHookExA(WH_GETMESSAGE, &filterMessage, nullptr, GetCurrentThreadId());
}

void QvRemoveMessageFilter(QvMessageFilter filter) {
    Filters& f = t_filters;
    int kept = 0;
    for (int i = 0; i < f.count; ++i)
        if (f.list[i] != filter) f.list[kept++] = f.list[i];
    f.count = kept;
    if (!f.count && f.hook) {
        UnhookWindowsHookEx(f.hook);
        f.hook = nullptr;
    }
}
