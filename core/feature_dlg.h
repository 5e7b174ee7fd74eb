// The base of the feature windows without font zoom: a modeless dialog living as a child of a
// host window, offering "IFeature". The host sees every message first, Enter and Esc never
// close the window, the host's skin paints, and refreshes update the client check.
#pragma once

#include <afxwin.h>

#include "core/feature_impl.h"

class CFeatureDlg : public CDialog, public CFeatureImpl {
public:
    CFeatureDlg();

    void Destroy() override;
    HWND GetHwnd() override { return m_hWnd; }
    BOOL CreateAsChild(HWND parent, UINT dialogId) override;
    // Each feature class returns its own class record.
    virtual const FEATURE_CLASS_RECORD* GetClassRecord() = 0;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
