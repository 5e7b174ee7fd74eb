/*
 * Lets a window accept dragged OLE data: Register gives OLE the window and an inner IDropTarget
 * object, which passes OLE's calls on to the owner's handlers. The data object stays attached from
 * DragEnter until DragLeave or Drop, and the owner's allowed effects are set only while a handler
 * for entering, moving or dropping runs. The default handlers refuse everything, so a derived
 * class overrides them.
 */
#include "afxole.h"

// The object's IDropTarget: hands each call to the object's handlers.
class COleDropTarget::XDropTarget final : public IDropTarget {
public:
    explicit XDropTarget(COleDropTarget* owner) : m_owner(owner) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDropTarget) {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // References are counted by the owner, which also deletes this object in its destructor.
    ULONG STDMETHODCALLTYPE AddRef() override { return m_owner->InternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return m_owner->InternalRelease(); }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point,
                                        DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        m_owner->m_dataObject.Attach(data);
        *effect = within(*effect, [&] {
            return m_owner->OnDragEnter(window(), &m_owner->m_dataObject, keyState,
                                        CPoint(point.x, point.y));
        });
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        *effect = within(*effect, [&] {
            // OLE passes no data object here, so the one attached in DragEnter is used.
            return m_owner->OnDragOver(window(), &m_owner->m_dataObject, keyState,
                                       CPoint(point.x, point.y));
        });
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        m_owner->OnDragLeave(window());
        m_owner->m_dataObject.Attach(nullptr);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        m_owner->m_dataObject.Attach(data);
        const DROPEFFECT wanted = *effect;
        m_owner->m_dwAllowedEffects = wanted;
        const BOOL dropped =
            m_owner->OnDrop(window(), &m_owner->m_dataObject, wanted, CPoint(point.x, point.y));
        m_owner->m_dwAllowedEffects = 0;
        m_owner->m_dataObject.Attach(nullptr);
        // After a successful drop the effect stays as OLE passed it in; a refused one reports
        // none, so the source does not act as if the data had been taken.
        if (!dropped) *effect = DROPEFFECT_NONE;
        return S_OK;
    }

private:
    CWnd* window() const { return m_owner->m_hWnd ? CWnd::FromHandle(m_owner->m_hWnd) : nullptr; }

    template <class Handler>
    DWORD within(DWORD allowed, Handler handler) {
        m_owner->m_dwAllowedEffects = allowed;
        // Masking keeps a handler from choosing an effect that is not allowed: with copy and move
        // allowed (1 | 2), a returned link (4) becomes 0, no drop.
        const DWORD effect = handler() & allowed;
        m_owner->m_dwAllowedEffects = 0;
        return effect;
    }

    COleDropTarget* m_owner;
};

COleDropTarget::COleDropTarget() : m_xDropTarget(new XDropTarget(this)) {}

COleDropTarget::~COleDropTarget() {
    // Revoke comes first, since OLE holds m_xDropTarget for as long as the window is registered.
    Revoke();
    delete m_xDropTarget;
}

BOOL COleDropTarget::Register(CWnd* pWnd) {
    // One object serves one window at a time: a second Register fails until Revoke has cleared
    // m_hWnd.
    if (!pWnd || !pWnd->m_hWnd || m_hWnd) return FALSE;
    if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, m_xDropTarget))) return FALSE;
    m_hWnd = pWnd->m_hWnd;
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_hWnd) return;
    ::RevokeDragDrop(m_hWnd);  // lets go of the registration's reference
    m_hWnd = nullptr;
}

LPDROPTARGET COleDropTarget::GetDropTarget() {
    return m_xDropTarget;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
    return FALSE;
}
