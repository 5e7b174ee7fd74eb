// The site of a control that a window embeds (CWnd::CreateControl): the control's client site,
// and the sink of its events, which it hands to the parent window's event sink map under the
// control's id. The window that shows the control owns the site.
#pragma once

#include <atomic>

#include "afx/wnd.h"

namespace mfc {

class ControlSite final : public IOleClientSite, public IDispatch {
public:
    // Creates the control and its window as a child of parent; null when either fails.
    static ControlSite* Create(CWnd* pWnd, REFCLSID clsid, DWORD dwStyle, const RECT& rect,
                               HWND parent, UINT nID);
    // Disconnects and closes the control and lets the site go.
    void Destroy();

    IUnknown* control() const { return m_pObject; }

    // IUnknown, IOleClientSite
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override;
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IDispatch: the control's events
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params,
                                     VARIANT*, EXCEPINFO*, UINT*) override;

private:
    ControlSite(CWnd* pWnd, UINT nID) : m_pWnd(pWnd), m_nID(nID) {}
    ~ControlSite() = default;
    bool ConnectEvents();

    CWnd* m_pWnd;
    UINT m_nID;
    IUnknown* m_pObject = nullptr;
    IOleObject* m_pOleObject = nullptr;
    IConnectionPoint* m_pEvents = nullptr;
    DWORD m_dwCookie = 0;
    std::atomic<ULONG> m_refs{1};
};

}  // namespace mfc
