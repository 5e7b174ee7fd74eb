// The host controls a feature window puts in place of its template's placeholders (buttons,
// labels) in its first data exchange; a later exchange finds them made and leaves them.
#pragma once

#include <initializer_list>

#include "host/addin_port.h"
#include "ui/host_ctrl_wnd.h"

struct HostItem {
    CHostCtrlWnd& control;
    UINT id;
};

void ReplaceHostItems(IAddinPort* host, HWND dialog, std::initializer_list<HostItem> items);
