#include <algorithm>
#include <vector>

#include "win32/user.h"

namespace {

// The filters and the hook of the thread that added them (the user-interface thread).
struct Filters {
    std::vector<QvMessageFilter> list;
    HHOOK hook = nullptr;
};

thread_local Filters t_filters;

// A message taken off the queue that a filter handled becomes WM_NULL, which nothing acts on.
LRESULT CALLBACK filterMessage(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        MSG* msg = reinterpret_cast<MSG*>(message);
        const std::vector<QvMessageFilter> filters = t_filters.list;
        for (QvMessageFilter filter : filters) {
            if (filter(msg)) {
                msg->message = WM_NULL;
                break;
            }
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

void QvAddMessageFilter(QvMessageFilter filter) {
    auto& list = t_filters.list;
    if (!filter || std::find(list.begin(), list.end(), filter) != list.end()) return;
    list.push_back(filter);
    if (!t_filters.hook)
        t_filters.hook =
            SetWindowsHookExA(WH_GETMESSAGE, &filterMessage, nullptr, GetCurrentThreadId());
}

void QvRemoveMessageFilter(QvMessageFilter filter) {
    std::erase(t_filters.list, filter);
    if (t_filters.list.empty() && t_filters.hook) {
        UnhookWindowsHookEx(t_filters.hook);
        t_filters.hook = nullptr;
    }
}
