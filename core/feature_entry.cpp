/*
 * Turns an item of the host's feature tree into a live feature. A request passes the owner's gate,
 * then goes to the entry's callback if it has one, and otherwise to creation by kind from the
 * class record. New features get their host services before they are used, and windows are told to
 * start through a posted message.
 */
#include "core/feature_entry.h"

#include <afxwin.h>

#include "core/addin_object.h"
#include "core/feature_impl.h"
#include "core/object_feature.h"
#include "xml/res_string_table.h"

CFeatureEntry::CFeatureEntry(CAddinObject* owner, int kind, DWORD flags, const char* code,
                             UINT_PTR title, FeatureCreateCallback callback, int callbackAdjustment,
                             const FEATURE_CLASS_RECORD* classRecord, UINT dialogId)
    : m_pOwner(owner),
      m_nKind(kind),
      m_dwFlags(flags),
      m_pszCode(code),
      m_title(title),
      m_pfnCreate(callback),
      m_nCallbackAdjustment(callbackAdjustment),
      m_pClassRecord(classRecord),
      m_nDialogId(dialogId) {}

const char* CFeatureEntry::GetTitle() {
    // Windows keeps the lowest 64 KB of addresses unmapped, so a value such as 10000 can only be a
    // string id and never a text pointer.
    if (m_title < 0x10000) return GetResString(nullptr, static_cast<UINT>(m_title));
    return reinterpret_cast<const char*>(m_title);
}

const FEATURE_CLASS_RECORD* CFeatureEntry::GetClassRecord() {
    return m_pClassRecord && m_pClassRecord->reserved != 0 ? m_pClassRecord : nullptr;
}

BOOL CFeatureEntry::CreateFeature(HWND parent, IFeature* existing, IFeature** out) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (out) *out = nullptr;
    int result = 0;
    // A refusal returns result, which stays 0 unless the gate writes to it.
    if (!m_pOwner->BeforeCreateFeature(this, parent, existing, out, &result)) return result;
    if (m_pfnCreate) {
        // The adjustment is in bytes, hence the cast to char*; 0 calls the callback on the owner
        // itself.
        auto* target = reinterpret_cast<CAddinObject*>(reinterpret_cast<char*>(m_pOwner) +
                                                       m_nCallbackAdjustment);
        return (target->*m_pfnCreate)(this, parent, existing, out);
    }
    // The reuse branch of createWindow relies on this and does not set *out itself.
    if (out) *out = existing;
    switch (m_nKind) {
        case kFeatureObject:
            return createObject(out);
        case kFeatureWindow:
            return createWindow(parent, existing, out);
        default:
            return FALSE;
    }
}

BOOL CFeatureEntry::createObject(IFeature** out) {
    if (!m_pClassRecord || !m_pClassRecord->create) return FALSE;
    IFeature* created = m_pClassRecord->create();
    // The cast also yields null for a null pointer, so one test covers a failed creation and a
    // class of the wrong kind. The latter is destroyed here, as nobody else holds it.
    auto* object = dynamic_cast<CObjectFeature*>(created);
    if (!object) {
        if (created) created->Destroy();
        return FALSE;
    }
    inject(object, nullptr);
    // The host takes the object's own interface in the place of a feature.
    if (out) *out = static_cast<IFeature*>(object->GetInterface());
    return TRUE;
}

BOOL CFeatureEntry::createWindow(HWND parent, IFeature* existing, IFeature** out) {
    if (!m_pClassRecord) return FALSE;
    // An open window is reused: it is pointed at this entry and told to initialise again. wParam
    // is 0 here and 1 for a new window, so the handler can tell them apart.
    if (existing) {
        if (existing->GetEntry() != this) existing->SetEntry(this);
        IFeature* object = existing->GetObject();
        PostMessage(existing->GetHwnd(), UM_FEATUREINIT, 0,
                    object ? object->CheckSessionChanged() : 0);
        return TRUE;
    }
    IFeature* feature = m_pClassRecord->create ? m_pClassRecord->create() : nullptr;
    if (!feature) return FALSE;
    // Injected before the window exists, so that handlers running during its creation already find
    // the host services.
    inject(feature, parent);
    feature->CreateAsChild(parent, m_nDialogId);
    if (out) *out = feature;
    feature->CheckSessionChanged();
    // Posted, so that the window runs its first queries after the host's call returned.
    PostMessage(feature->GetHwnd(), UM_FEATUREINIT, 1, 1);
    return TRUE;
}

void CFeatureEntry::inject(IFeature* feature, HWND parent) {
    auto* impl = dynamic_cast<CFeatureImpl*>(feature);
    // A feature not built on CFeatureImpl is left without services, and creation goes on.
    if (!impl) return;
    CHostServices services;
    services.Attach(m_pOwner->GetHost());
    impl->Inject(services, m_pOwner, this, parent);
}
