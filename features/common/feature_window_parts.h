// What every feature window reads of its entry and does with its template's host items.
#pragma once

#include <initializer_list>

#include <afxwin.h>

#include "host/addin.h"
#include "ui/host_ctrl_wnd.h"

// The feature code of the window's entry; empty without an entry or code.
CString FeatureCodeOf(IFeatureEntry* entry);

// A placeholder of the template and the host control that takes its place.
struct HostItem {
    CHostCtrlWnd& control;
    UINT id;
};

// Replaces each placeholder whose host control does not exist yet, in the order given, so
// that a data exchange run again leaves the controls as they are.
void ReplaceHostItems(IAddinPort* host, HWND dialog, std::initializer_list<HostItem> items);
