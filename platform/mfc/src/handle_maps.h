// The module's maps from window, GDI object, device-context and menu handles to their framework
// objects. They are built before and destroyed after every other static object of the module
// (static wrappers detach from their destructors), so unloading the module gives them back,
// temporaries and all.
#pragma once

#include "afx/gdi.h"
#include "afx/menu.h"
#include "afx/wnd.h"
#include "handle_map.h"

namespace mfc {

using WindowMap = HandleMap<CWnd, HWND, &CWnd::m_hWnd>;
using GdiObjectMap = HandleMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject>;
using DcMap = HandleMap<CDC, HDC, &CDC::m_hDC>;
using MenuMap = HandleMap<CMenu, HMENU, &CMenu::m_hMenu>;

WindowMap& WindowHandles();
GdiObjectMap& GdiObjectHandles();
DcMap& DcHandles();
MenuMap& MenuHandles();

}  // namespace mfc
