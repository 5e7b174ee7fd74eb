// What the control wrappers share: a control's message with its result in the type the
// wrapper gives back.
#pragma once

#include <type_traits>

#include "afx/wnd.h"

namespace mfc {

template <class Result = LRESULT>
Result Send(const CWnd* control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    const LRESULT result = control->SendMessage(message, wParam, lParam);
    if constexpr (std::is_pointer_v<Result>)
        return reinterpret_cast<Result>(result);
    else
        return static_cast<Result>(result);
}

template <class T>
LPARAM PointerParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

}  // namespace mfc
