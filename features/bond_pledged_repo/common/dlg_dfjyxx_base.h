// The base of the counterparty picker: a zoomable pop-up that works in the name of the window
// that opens it (that window's host, services and feature entry), offers every message to the
// host first, and holds the host's busy state while a request of its own is out. Closing the
// window gives a held busy state back, so a picker closed before its answer leaves no busy host.
#pragma once

#include <afxwin.h>

#include "core/feature_impl.h"
#include "core/zoom_dialog.h"

class CDlgDfjyxxBase : public CZoomDialog {
public:
    // The caller's host, services and entry are copied; none without a caller.
    CDlgDfjyxxBase(UINT templateId, CFeatureImpl* caller, CWnd* parent);
    ~CDlgDfjyxxBase() override;

    // Marks the host busy, once until the matching end.
    virtual void BeginHostModal();
    // Ends the busy state this picker holds; nothing otherwise.
    virtual void EndHostModal();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CHostServices m_hostServices;
    IFeatureEntry* m_pEntry;
    int32_t m_bHostBusy;
};
