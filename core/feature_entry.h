// One item the module offers the host for its feature tree and menus, and the road by which
// opening it builds a feature object from its class record.
#pragma once

#include "host/addin.h"

class CAddinObject;
class CFeatureEntry;

// Replaces the standard creation for an entry (the group entries).
typedef BOOL (CAddinObject::*FeatureCreateCallback)(CFeatureEntry* entry, HWND parent,
                                                    IFeature* existing, IFeature** out);

enum FeatureKind {
    kFeatureObject = 1,    // an object without a window
    kFeatureGroup = 106,   // a group node of the host's feature tree
    kFeatureWindow = 107,  // a window created as a child of a host window
};

class CFeatureEntry : public IFeatureEntry {
public:
    // title: a string-table id below 0x10000, else the address of the title text.
    CFeatureEntry(CAddinObject* owner, int kind, DWORD flags, const char* code, UINT_PTR title,
                  FeatureCreateCallback callback, int callbackAdjustment,
                  const FEATURE_CLASS_RECORD* classRecord, UINT dialogId);

    int GetKind() override { return m_nKind; }
    DWORD GetFlags() override { return m_dwFlags; }
    const char* GetCode() override { return m_pszCode; }
    const char* GetTitle() override;
    const FEATURE_CLASS_RECORD* GetClassRecord() override;
    BOOL CreateFeature(HWND parent, IFeature* existing, IFeature** out) override;

private:
    BOOL createWindow(HWND parent, IFeature* existing, IFeature** out);
    BOOL createObject(IFeature** out);
    void inject(IFeature* feature, HWND parent);

    CAddinObject* m_pOwner;
    int m_nKind;
    DWORD m_dwFlags;
    const char* m_pszCode;
    UINT_PTR m_title;
    FeatureCreateCallback m_pfnCreate;
    int m_nCallbackAdjustment;
    const FEATURE_CLASS_RECORD* m_pClassRecord;
    UINT m_nDialogId;
};
