/*
 * Hosts an in-process COM control inside a CWnd. Create builds the object, gives it this site,
 * activates it in place and subclasses the window it reports; ConnectEvents then advises the site
 * as the sink of the control's default events, which arrive at Invoke and go on to the parent
 * window. The site starts with one reference, which belongs to the creator and is given up by
 * Destroy.
 */
#include "control_site.h"

namespace mfc {

namespace {

template <class I>
I* query(IUnknown* object, REFIID iid) {
    void* found = nullptr;
    return object && SUCCEEDED(object->QueryInterface(iid, &found)) ? static_cast<I*>(found)
                                                                    : nullptr;
}

}  // namespace

ControlSite* ControlSite::Create(CWnd* pWnd, REFCLSID clsid, DWORD dwStyle, const RECT& rect,
                                 HWND parent, UINT nID) {
    auto* site = new ControlSite(pWnd, nID);
    void* object = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object))) {
        // There is nothing to close yet, so dropping the first reference is enough to delete the
        // site.
        site->Release();
        return nullptr;
    }
    site->m_pObject = static_cast<IUnknown*>(object);
    site->m_pOleObject = query<IOleObject>(site->m_pObject, IID_IOleObject);
    HWND hWnd = nullptr;
    if (site->m_pOleObject) {
        // The site is set before activation so that the control can already reach it while it
        // handles the verb.
        site->m_pOleObject->SetClientSite(site);
        if (SUCCEEDED(site->m_pOleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site, 0, parent,
                                                 &rect))) {
            if (IOleWindow* window = query<IOleWindow>(site->m_pObject, IID_IOleWindow)) {
                window->GetWindow(&hWnd);
                window->Release();
            }
        }
    }
    if (!hWnd || !pWnd->SubclassWindow(hWnd)) {
        // Destroy tests each pointer, so it can also undo a site that is only partly set up.
        site->Destroy();
        return nullptr;
    }
    ::SetWindowLongPtrA(hWnd, GWLP_ID, static_cast<LONG_PTR>(nID));
    ::SetWindowLongPtrA(hWnd, GWL_STYLE,
                        ::GetWindowLongPtrA(hWnd, GWL_STYLE) | static_cast<LONG_PTR>(dwStyle));
    site->ConnectEvents();  // a control without events is still shown
    return site;
}

bool ControlSite::ConnectEvents() {
    IProvideClassInfo2* info = query<IProvideClassInfo2>(m_pObject, IID_IProvideClassInfo2);
    GUID events{};
    const bool known = info && SUCCEEDED(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events));
    if (info) info->Release();
    IConnectionPointContainer* points =
        known ? query<IConnectionPointContainer>(m_pObject, IID_IConnectionPointContainer)
              : nullptr;
    if (!points) return false;
    if (SUCCEEDED(points->FindConnectionPoint(events, &m_pEvents)) &&
        FAILED(m_pEvents->Advise(static_cast<IDispatch*>(this), &m_dwCookie))) {
        // Clearing the pointer keeps Destroy from calling Unadvise with a cookie that was never
        // given out.
        m_pEvents->Release();
        m_pEvents = nullptr;
    }
    points->Release();
    return m_pEvents != nullptr;
}

// Events are cut off first so that closing the control fires none into the window. The control may
// still hold references afterwards, so m_pWnd is cleared for Invoke to test. The caller must not
// use the site after this call.
void ControlSite::Destroy() {
    if (m_pEvents) {
        m_pEvents->Unadvise(m_dwCookie);
        m_pEvents->Release();
        m_pEvents = nullptr;
    }
    if (m_pOleObject) {
        m_pOleObject->Close(OLECLOSE_NOSAVE);
        m_pOleObject->SetClientSite(nullptr);
        m_pOleObject->Release();
        m_pOleObject = nullptr;
    }
    if (m_pObject) {
        m_pObject->Release();
        m_pObject = nullptr;
    }
    m_pWnd = nullptr;
    Release();
}

HRESULT ControlSite::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else
        *object = nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG ControlSite::Release() {
    // The count is kept in a local because the member is gone once the site is deleted.
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
}

HRESULT ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetContainer(IOleContainer** container) {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT ControlSite::GetTypeInfoCount(UINT* count) {
    if (count) *count = 0;
    return S_OK;
}

HRESULT ControlSite::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT ControlSite::Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                            EXCEPINFO*, UINT*) {
    // The parent is looked up for each event, and only a window that already has a permanent CWnd
    // receives it.
    if (!m_pWnd || !m_pWnd->m_hWnd) return S_OK;
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_pWnd->m_hWnd));
    if (parent) parent->OnEvent(m_nID, dispid, params);
    return S_OK;  // an event nobody handles is still delivered
}

}  // namespace mfc
