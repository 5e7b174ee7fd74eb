// The part of every feature object that does not depend on its window: what the feature
// entry injects (host and services, add-in, entry, parent), busy marking through the host,
// and the check whether the host's client object changed.
#pragma once

#include "core/host_services.h"
#include "host/addin.h"

class CAddinObject;
class CFeatureEntry;

class CFeatureImpl : public IFeature {
public:
    CFeatureImpl();
    // Ends a busy marking still in force.
    ~CFeatureImpl() override;

    // Injection by the feature entry that creates the object.
    void Inject(const CHostServices& services, CAddinObject* addin, IFeatureEntry* entry,
                HWND parent);
    // Forgets the injected members alone.
    void ClearContext();
    // What was injected, for the pop-up dialogs that copy it.
    const CHostServices& GetServices() const { return m_services; }
    CAddinObject* GetAddin() const { return m_pAddin; }
    HWND GetParentHwnd() const { return m_hParent; }

    IFeature* GetObject() override { return this; }
    IFeatureEntry* GetEntry() override { return m_pEntry; }
    void SetEntry(IFeatureEntry* entry) override { m_pEntry = entry; }
    void OnEntryCommand(LPARAM, LPARAM) override {}
    void BeginBusy() override;
    void EndBusy() override;
    void OnEntryNotify(LPARAM) override {}
    // 1 when the host's client object differs from the one seen last time (or there is no
    // host); the client seen becomes the last one.
    BOOL CheckSessionChanged() override;

protected:
    CHostServices m_services;
    CAddinObject* m_pAddin;
    IFeatureEntry* m_pEntry;
    HWND m_hParent;
    int32_t m_bBusy;
    IKxClient* m_pLastClient;  // compared only, never referenced
};
