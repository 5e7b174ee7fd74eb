// While alive, the next window created on the thread is attached to the given object at its
// first moment (a CBT hook), so that the object sees WM_NCCREATE, WM_CREATE and WM_INITDIALOG.
#pragma once

#include "afx/wnd.h"

namespace mfc {

struct WindowCreation {
    explicit WindowCreation(CWnd* pWnd);
    ~WindowCreation();
    WindowCreation(const WindowCreation&) = delete;
    WindowCreation& operator=(const WindowCreation&) = delete;

private:
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);
};

}  // namespace mfc
