// The window rules every feature window shares, over the dialog class it is made of (the plain
// dialog or the zoomable one): a modeless dialog living as a child of a host window, offering
// "IFeature". The host sees every message first, Enter and Esc never close the window, the
// host's skin paints, and refreshes update the client check.
#pragma once

#include <afxwin.h>

#include "core/feature_impl.h"

template <class TDialog>
class CFeatureWindow : public TDialog, public CFeatureImpl {
public:
    void Destroy() override;
    HWND GetHwnd() override { return this->m_hWnd; }
    BOOL CreateAsChild(HWND parent, UINT dialogId) override;
    // Each feature class returns its own class record.
    virtual const FEATURE_CLASS_RECORD* GetClassRecord() = 0;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
