// Sending, posting and the queue, with the pump that the host's message loop stands for.
#include <algorithm>
#include <deque>
#include <mutex>

#include "dialogs.h"
#include "input_state.h"
#include "message_loop.h"
#include "window_store.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

// A quit is kept as a flag beside the messages, which lets those already posted go first. The last
// message handed out is kept for GetMessagePos and GetMessageTime.
struct Queue {
    std::mutex lock;  // PostMessage may come from any thread
    std::deque<MSG> messages;
    bool quit = false;
    int quitCode = 0;
    MSG last{};
};

Queue& queue() {
    static Queue* q = new Queue;
    return *q;
}

struct Filters {
    std::vector<QvMessageFilter> filters;
};

// Filters belong to the code that registered them and outlive Reset.
Filters& filters() {
    static Filters* f = new Filters;
    return *f;
}

// The exit code needs no clearing, as it is read only while quit is set.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   Queue& q = queue();
                                   std::lock_guard<std::mutex> g(q.lock);
                                   q.messages.clear();
                                   q.quit = false;
                                   q.last = MSG{};
                               }),
                               true);

void post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool atFront = false) {
    POINT cursor;
    // Cursor and time are those of the posting, not of the moment the message is taken.
    GetCursorPos(&cursor);
    const MSG msg{hwnd, message, wParam, lParam, GetTickCount(), cursor};
    Queue& q = queue();
    std::lock_guard<std::mutex> g(q.lock);
    if (atFront)
        q.messages.push_front(msg);
    else
        q.messages.push_back(msg);
}

bool matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    // A window handle of -1 asks for messages that have no window. Any other handle also takes
    // those of its children, and null takes everything.
    if (hwnd == reinterpret_cast<HWND>(-1) && msg.hwnd) return false;
    if (hwnd && hwnd != reinterpret_cast<HWND>(-1) && msg.hwnd != hwnd && !IsChild(hwnd, msg.hwnd))
        return false;
    // Two zeros mean no range at all; otherwise both ends are included.
    return (filterMin == 0 && filterMax == 0) ||
           (msg.message >= filterMin && msg.message <= filterMax);
}

bool offerToFilters(MSG* msg) {
    // Iterates over a copy because a filter may add or remove filters while it runs. Such a change
    // takes effect with the next message.
    const std::vector<QvMessageFilter> copy = filters().filters;
    for (QvMessageFilter filter : copy)
        if (filter(msg)) return true;
    return false;
}

// The character a key gives with the modifiers held now; 0 for none.
char characterOf(WPARAM key) {
    // A negative key state means the key is down.
    const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    if (key >= 'A' && key <= 'Z') {
        // Control wins over shift: Ctrl+C gives 67 - 65 + 1 = 3, while plain C gives 67 - 65 + 97
        // = 99, a lower-case c.
        if (control) return static_cast<char>(key - 'A' + 1);
        return static_cast<char>(shift ? key : key - 'A' + 'a');
    }
    // A digit with shift held falls through to the default below and gives no character.
    if (key >= '0' && key <= '9' && !shift) return static_cast<char>(key);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<char>('0' + key - VK_NUMPAD0);
    switch (key) {
        case VK_SPACE:
            return ' ';
        case VK_RETURN:
            return '\r';
        case VK_ESCAPE:
            return 0x1B;
        case VK_BACK:
            return 0x08;
        case VK_TAB:
            return '\t';
        case VK_DECIMAL:
            return '.';
        case VK_SUBTRACT:
            return '-';
        case VK_ADD:
            return '+';
        case VK_MULTIPLY:
            return '*';
        case VK_DIVIDE:
            return '/';
        default:
            return 0;
    }
}

}  // namespace

bool TakeMessage(MSG* msg) {
    // False for an empty queue as well as for a quit. The quit is used up by this call, so a later
    // one can take messages again.
    return PeekMessageA(msg, nullptr, 0, 0, PM_REMOVE) && msg->message != WM_QUIT;
}

void DeliverMessage(MSG* msg, HWND modalDialog) {
    // The order matters: a message claimed by a filter never reaches the dialog, and one the
    // dialog handles is neither translated nor dispatched.
    if (offerToFilters(msg)) return;
    if (modalDialog && IsDialogMessageA(modalDialog, msg)) return;
    TranslateMessage(msg);
    DispatchMessageA(msg);
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

int PumpMessages() {
    int delivered = 0;
    MSG msg;
    while (TakeMessage(&msg)) {
        // The modal dialog is looked up for each message, since handling the one before may have
        // opened or closed it. Messages posted by handlers are delivered in the same run.
        DeliverMessage(&msg, CurrentModalDialog());
        ++delivered;
    }
    return delivered;
}

}  // namespace win32sim

extern "C" {

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto pinned = PinWindow(hwnd);  // the window may be destroyed by its own handler
    if (!pinned || !pinned->proc) return 0;
    return pinned->proc(hwnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    post(hwnd, message, wParam, lParam);
    return TRUE;
}

// One thread runs every window here, so a thread message joins the one queue.
BOOL PostThreadMessageA(DWORD, UINT message, WPARAM wParam, LPARAM lParam) {
    post(nullptr, message, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    Queue& q = queue();
    std::lock_guard<std::mutex> g(q.lock);
    q.quit = true;
    q.quitCode = exitCode;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
    if (!msg) return FALSE;
    Queue& q = queue();
    // LookupWindow and IsChild are called with this lock held, so neither may post a message.
    std::unique_lock<std::mutex> g(q.lock);
    for (auto it = q.messages.begin(); it != q.messages.end();) {
        // Messages for windows destroyed since they were posted are dropped unseen.
        if (it->hwnd && !LookupWindow(it->hwnd)) {
            // Happens even when the caller only peeks or its filter would not match. The erase
            // gives the next element, so the loop does not advance by itself.
            it = q.messages.erase(it);
            continue;
        }
        if (!matches(*it, hwnd, filterMin, filterMax)) {
            ++it;
            continue;
        }
        *msg = *it;
        if (remove & PM_REMOVE) q.messages.erase(it);
        // A peek that leaves the message queued counts too, but the quit message below does not.
        q.last = *msg;
        return TRUE;
    }
    // Reached only when no queued message matches. A range without WM_QUIT, such as the keyboard
    // messages alone, leaves the quit pending.
    if (q.quit && matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, hwnd, filterMin, filterMax)) {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount(), {}};
        if (remove & PM_REMOVE) q.quit = false;
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    // An empty queue does not block but reads as a quit with code 0, so a loop around this call
    // ends once the messages run out.
    if (!PeekMessageA(msg, hwnd, filterMin, filterMax, PM_REMOVE))
        *msg = MSG{nullptr, WM_QUIT, 0, 0, GetTickCount(), {}};
    return msg->message != WM_QUIT;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const char c = characterOf(msg->wParam);
    if (!c) return FALSE;
    // The character is the next message taken, ahead of anything queued meanwhile.
    post(msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
         static_cast<unsigned char>(c), msg->lParam, true);
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    // A timer with a callback may have no window, so this comes before the window check.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd) return 0;  // a thread message: the filters were its only readers
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

DWORD GetMessagePos(void) {
    const POINT pt = queue().last.pt;
    // The low word is x and the high word y: (300, 200) gives 200 * 65536 + 300 = 13107500.
    return static_cast<DWORD>(MAKELONG(pt.x, pt.y));
}

LONG GetMessageTime(void) {
    return static_cast<LONG>(queue().last.time);
}

void QvAddMessageFilter(QvMessageFilter filter) {
    auto& list = filters().filters;
    // A filter added twice is kept once, in its first place, so it sees each message once. Null is
    // ignored.
    if (filter && std::find(list.begin(), list.end(), filter) == list.end()) list.push_back(filter);
}

void QvRemoveMessageFilter(QvMessageFilter filter) {
    std::erase(filters().filters, filter);
}
}
