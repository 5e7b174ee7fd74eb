// The base of the module's pop-up dialogs (prompts, pickers, option, agreement and page
// dialogs): the host sees every message first, and the dialog carries the host and its services
// for its host controls and skin, and the context of the feature or add-in that opened it. It
// can hold the host's busy state while it is open: closing the window gives it back, so a dialog
// closed before the answer it waited for leaves no busy host behind.
#pragma once

#include <afxwin.h>

#include "core/feature_impl.h"

class CAddinObject;

class CSkinDialog : public CDialog {
public:
    // No host, add-in, entry or parent: the derived dialog fills what it needs.
    explicit CSkinDialog(UINT templateId, CWnd* parent = nullptr);
    // Gives back a busy state still held.
    ~CSkinDialog() override;

    // Marks the host busy, once until the matching end.
    virtual void BeginHostModal();
    // Ends the busy state this dialog holds; nothing otherwise.
    virtual void EndHostModal();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Offers the message to the host's window hook; TRUE with its result when it handled it.
    BOOL OfferToHost(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The window procedure of a pop-up painted by the skin: the host's hook first, then the
    // skin's background in place of the default erasing, then the dialog's own handling.
    LRESULT SkinnedWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Centres on the parent when it has a window, else on the host's main window, else on the
    // desktop.
    void CenterOnParentOrHost(CWnd* parent);

    // The host, services, add-in, entry and parent of the feature that opens the dialog.
    void CopyFeatureContext(CFeatureImpl* feature);
    // The add-in and the services of the host it was initialised with.
    void AttachToAddin(CAddinObject* addin);

    CHostServices m_services;
    CAddinObject* m_pAddin;
    IFeatureEntry* m_pEntry;
    HWND m_hParent;
    int32_t m_bHostModal;
};
