// The thunks of the message-map entries: each unpacks one kind of message into the handler's
// arguments (as the framework's documented handler signatures give them) and stores the result.
#pragma once

#include <type_traits>

#include "afx/gdi.h"
#include "afx/wnd.h"

namespace afx::msg {

template <class Result>
LRESULT toResult(Result value) {
    if constexpr (std::is_pointer_v<Result>)
        return reinterpret_cast<LRESULT>(value);
    else
        return static_cast<LRESULT>(value);
}

// Calls the handler on the target as the map's class and stores what it returns; a void
// handler leaves the result as it is (a notification handler writes it through its argument).
template <class T, auto Handler, class... Args>
void call(CCmdTarget* target, LRESULT* result, Args... args) {
    T* self = static_cast<T*>(target);
    if constexpr (std::is_void_v<decltype((self->*Handler)(args...))>) {
        (self->*Handler)(args...);
    } else {
        *result = toResult((self->*Handler)(args...));
    }
}

inline CPoint pointOf(LPARAM l) {
    return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l));
}
inline CWnd* windowOf(WPARAM w) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(w));
}

#define AFX_THUNK(name)        \
    template <class T, auto F> \
    void name(CCmdTarget* t, [[maybe_unused]] WPARAM w, [[maybe_unused]] LPARAM l, LRESULT* r)

AFX_THUNK(Plain) {
    call<T, F>(t, r);
}
AFX_THUNK(Command) {
    call<T, F>(t, r);
}
AFX_THUNK(CommandRange) {
    call<T, F>(t, r, static_cast<UINT>(LOWORD(w)));
}
AFX_THUNK(Notify) {
    call<T, F>(t, r, reinterpret_cast<NMHDR*>(l), r);
}
AFX_THUNK(NotifyRange) {
    NMHDR* header = reinterpret_cast<NMHDR*>(l);
    call<T, F>(t, r, static_cast<UINT>(header->idFrom), header, r);
}
AFX_THUNK(Message) {
    call<T, F>(t, r, w, l);
}
AFX_THUNK(Create) {
    call<T, F>(t, r, reinterpret_cast<LPCREATESTRUCT>(l));
}
AFX_THUNK(EraseBkgnd) {
    call<T, F>(t, r, CDC::FromHandle(reinterpret_cast<HDC>(w)));
}
AFX_THUNK(CtlColor) {
    const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(l);
    call<T, F>(t, r, CDC::FromHandle(request->hDC), CWnd::FromHandle(request->hWnd),
               request->nCtlType);
}
AFX_THUNK(CtlColorReflect) {
    const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(l);
    call<T, F>(t, r, CDC::FromHandle(request->hDC), request->nCtlType);
}
// Sizes travel as 16-bit words; a negative size the window keeps comes back negative.
AFX_THUNK(Size) {
    call<T, F>(t, r, static_cast<UINT>(w), int(SHORT(LOWORD(l))), int(SHORT(HIWORD(l))));
}
AFX_THUNK(Move) {
    call<T, F>(t, r, GET_X_LPARAM(l), GET_Y_LPARAM(l));
}
AFX_THUNK(Sizing) {
    call<T, F>(t, r, static_cast<UINT>(w), reinterpret_cast<LPRECT>(l));
}
AFX_THUNK(WindowPos) {
    call<T, F>(t, r, reinterpret_cast<WINDOWPOS*>(l));
}
AFX_THUNK(MinMaxInfo) {
    call<T, F>(t, r, reinterpret_cast<MINMAXINFO*>(l));
}
AFX_THUNK(Timer) {
    call<T, F>(t, r, static_cast<UINT_PTR>(w));
}
AFX_THUNK(ShowWindow) {
    call<T, F>(t, r, static_cast<BOOL>(w), static_cast<UINT>(l));
}
AFX_THUNK(Enable) {
    call<T, F>(t, r, static_cast<BOOL>(w));
}
AFX_THUNK(Activate) {
    call<T, F>(t, r, static_cast<UINT>(LOWORD(w)), CWnd::FromHandle(reinterpret_cast<HWND>(l)),
               static_cast<BOOL>(HIWORD(w)));
}
AFX_THUNK(Focus) {
    call<T, F>(t, r, windowOf(w));
}
AFX_THUNK(WindowArg) {
    call<T, F>(t, r, CWnd::FromHandle(reinterpret_cast<HWND>(l)));
}
AFX_THUNK(Mouse) {
    call<T, F>(t, r, static_cast<UINT>(w), pointOf(l));
}
AFX_THUNK(MouseActivate) {
    call<T, F>(t, r, windowOf(w), static_cast<UINT>(LOWORD(l)), static_cast<UINT>(HIWORD(l)));
}
AFX_THUNK(SetCursor) {
    call<T, F>(t, r, windowOf(w), static_cast<UINT>(LOWORD(l)), static_cast<UINT>(HIWORD(l)));
}
AFX_THUNK(HitTest) {
    call<T, F>(t, r, pointOf(l));
}
AFX_THUNK(ContextMenu) {
    call<T, F>(t, r, windowOf(w), pointOf(l));
}
AFX_THUNK(Key) {
    call<T, F>(t, r, static_cast<UINT>(w), static_cast<UINT>(LOWORD(l)),
               static_cast<UINT>(HIWORD(l)));
}
AFX_THUNK(SysCommand) {
    call<T, F>(t, r, static_cast<UINT>(w), l);
}
AFX_THUNK(GetDlgCode) {
    call<T, F>(t, r);
}

#undef AFX_THUNK

}  // namespace afx::msg
