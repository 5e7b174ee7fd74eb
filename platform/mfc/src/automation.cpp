// Automation of framework objects: the IDispatch of an object with automation enabled, and the
// event sink maps through which a window hears its embedded controls.
#include <atomic>

#include "afx/cmd_target.h"

namespace mfc {

// The object's IDispatch. It counts the object's references; it knows no names, as an object
// without a dispatch map.
class AutomationDispatch final : public IDispatch {
public:
    // The owner is kept as a plain pointer with no reference counted. The owner deletes this
    // object in its destructor, so a counted reference here would keep both alive for good.
    explicit AutomationDispatch(CCmdTarget* owner) : m_owner(owner) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        // Both interfaces get the same pointer, and the reference is taken before it is handed
        // out.
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return m_owner->InternalAddRef(); }
    // The last release ends in OnFinalRelease, which by default deletes the owner and this object
    // with it, so nothing here may be touched after the call.
    ULONG STDMETHODCALLTYPE Release() override { return m_owner->InternalRelease(); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                            DISPID* ids) override {
        // A null array skips the loop; otherwise the whole array is filled, so the caller finds no
        // stale ids beside the error.
        for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    CCmdTarget* m_owner;
};

}  // namespace mfc

CCmdTarget::~CCmdTarget() {
    delete m_pDispatch;
}

void CCmdTarget::EnableAutomation() {
    // A second call keeps the first dispatcher, so pointers already handed out stay valid.
    if (!m_pDispatch) m_pDispatch = new mfc::AutomationDispatch(this);
}

LPDISPATCH CCmdTarget::GetIDispatch(BOOL bAddRef) {
    // The reference goes to the object itself, the same count the dispatcher's Release lowers.
    // Without EnableAutomation nothing is counted and the result is null.
    if (m_pDispatch && bAddRef) InternalAddRef();
    return m_pDispatch;
}

DWORD CCmdTarget::InternalAddRef() {
    // fetch_add gives the old value, hence the + 1. Relaxed order is enough because taking a
    // reference publishes no data.
    return static_cast<DWORD>(
        std::atomic_ref<long>(m_dwRef).fetch_add(1, std::memory_order_relaxed) + 1);
}

DWORD CCmdTarget::InternalRelease() {
    // Acquire-release order makes what other threads wrote before their releases visible to the
    // thread that deletes. With a count of 1, fetch_sub gives 1 and left is 0. The result is read
    // from the local, as the object may be gone by then.
    const long left = std::atomic_ref<long>(m_dwRef).fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) OnFinalRelease();
    return static_cast<DWORD>(left);
}

void CCmdTarget::OnFinalRelease() {
    delete this;
}

const AFX_EVENTSINKMAP* CCmdTarget::GetThisEventSinkMap() {
    static const AFX_EVENTSINKMAP_ENTRY noEntries[] = {{0, 0, nullptr}};
    static const AFX_EVENTSINKMAP root = {nullptr, noEntries};
    return &root;
}

const AFX_EVENTSINKMAP* CCmdTarget::GetEventSinkMap() const {
    return GetThisEventSinkMap();
}

BOOL CCmdTarget::OnEvent(UINT idCtrl, DISPID dispid, DISPPARAMS* params) {
    // The search goes from the object's own map towards its bases and stops at the first match, so
    // a nearer entry hides a base entry for the same control and event.
    for (const AFX_EVENTSINKMAP* map = GetEventSinkMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_EVENTSINKMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nCtrlID == idCtrl && e->dispid == dispid) {
                e->pfn(this, params);
                return TRUE;
            }
        }
    }
    return FALSE;
}
