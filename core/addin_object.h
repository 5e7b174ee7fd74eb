// The add-in object the host drives: the module's identity and the host interfaces it offers
// and expects, the binding to the host, the feature entries, and the host's notifications.
#pragma once

#include <memory>
#include <vector>

#include "core/addin_base.h"
#include "core/feature_entry.h"
#include "core/host_services.h"

class CAddinObject : public CAddinBase, public IJobAnswerSink {
public:
    CAddinObject();
    ~CAddinObject() override;
    CAddinObject(const CAddinObject&) = delete;
    CAddinObject& operator=(const CAddinObject&) = delete;

    const char* GetName() override;
    const char* GetDisplayName() override;
    const char* GetBuildDate() override;
    const char* GetBuildTime() override;
    int GetInterfaces(AddinRegistration* buffer, int max) override;
    BOOL Initialize(IAddinPort* host, LPARAM x, LPARAM y) override;
    void Uninitialize() override;
    IAddinPort* GetHost() override { return m_services.m_pHost; }
    int GetFeatureEntries(IFeatureEntry** buffer, int max) override;
    BOOL PreTranslateMessage(HWND window, MSG* msg) override;
    void RefreshServices(LPARAM x) override;
    // Reads the host's profiles into the settings (settings.h) and shows or hides features;
    // the host may ask again at any time, and every load reads everything anew.
    void LoadConfig(LPARAM x) override;
    void ReloadFontSize(LPARAM x) override;
    void OnFeatureNotify(LPARAM x, IFeatureEntry* entry) override;
    // The feature-open gate (feature_gate.cpp): whether a child-window feature may be created
    // now. The broker's rules may refuse it, open an assessment in its place or ask the user
    // first; group and object entries always pass. Never writes through out or result.
    BOOL BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature* existing, IFeature** out,
                             int* result) override;
    int OnHostCommand(int command, HINSTANCE resources, LPARAM a, LPARAM b, LPARAM c) override;
    AFX_MODULE_STATE* GetModuleState() override;

    // While the rights-cache switch is on, asks the back end for the rights of the user the
    // host reports, when that is the current user; the answer comes to OnJobAnswer.
    void RequestRightsCache(IKxUser* user) override;
    // The rights cache answers here: the file is replaced and the host told to read it again.
    void OnJobAnswer(LPARAM, int userData, IKxJob* answer) override;

    // Create callbacks of the group entries. Opening "group.LC" does nothing of the module's
    // own; "HD" starts the messaging client and logs the user in (0 when it is not installed).
    BOOL OpenQuotedRepoGroup(CFeatureEntry*, HWND, IFeature*, IFeature**) { return TRUE; }
    BOOL StartMessagingClient(CFeatureEntry* entry, HWND parent, IFeature* existing,
                              IFeature** out);

    // Appends an entry owned by the add-in.
    void AddEntry(int kind, DWORD flags, const char* code, UINT_PTR title,
                  FeatureCreateCallback callback, int callbackAdjustment,
                  const FEATURE_CLASS_RECORD* classRecord, UINT dialogId);

    // Set from the broker configuration by each configuration load.
    int m_nRightsCache = 0;

private:
    CHostServices m_services;
    std::vector<std::unique_ptr<CFeatureEntry>> m_entries;
    std::vector<AddinRegistration> m_registrations;
};

// The module's feature table: appends every entry in table order.
void AddFeatureTable(CAddinObject& addin);
