// What the module implements for the host: "IAddin" (30 operations), "IFeatureEntry" (7) and
// "IFeature" (12), in slot order, called as members in the client's convention (on 32-bit
// Windows this in ECX, the arguments on the stack, which the callee pops: the compiler's default
// for members there). tests/windows/interface_layout_test.cpp pins the slots and the calls.
#pragma once

#include "host/addin_port.h"

struct IFeature;
struct IFeatureEntry;

// One interface the module offers or expects, as handed to the host (12 bytes on the
// original platform).
struct AddinRegistration {
    const char* name;
    const char* version;
    int32_t kind;  // always 4
};

// The class record of a feature class; create() allocates one object of the class.
struct FEATURE_CLASS_RECORD {
    const char* className;
    int32_t objectSize;
    int32_t reserved;  // 0
    IFeature* (*create)();
};

struct IFeatureEntry {
    // 1 object without a window, 106 group node, 107 window created as a child.
    virtual int GetKind() = 0;
    virtual DWORD GetFlags() = 0;
    virtual const char* GetCode() = 0;
    virtual const char* GetTitle() = 0;
    virtual const FEATURE_CLASS_RECORD* GetClassRecord() = 0;
    // For an object without a window (kind 1) *out is the object's own interface for the
    // host (an IAddinFunction), not an IFeature.
    virtual BOOL CreateFeature(HWND parent, IFeature* existing, IFeature** out) = 0;
    QV_DELETING_DESTRUCTOR(IFeatureEntry)
    QV_DESTRUCTOR(IFeatureEntry)
};

struct IFeature {
    virtual IFeature* GetObject() = 0;
    virtual IFeatureEntry* GetEntry() = 0;
    virtual void SetEntry(IFeatureEntry* entry) = 0;
    virtual void Destroy() = 0;
    virtual HWND GetHwnd() = 0;
    virtual void OnEntryCommand(LPARAM a, LPARAM b) = 0;
    QV_DELETING_DESTRUCTOR(IFeature)
    virtual BOOL CreateAsChild(HWND parent, UINT dialogId) = 0;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    virtual void OnEntryNotify(LPARAM a) = 0;
    virtual BOOL CheckSessionChanged() = 0;
    QV_DESTRUCTOR(IFeature)
};

struct IAddin {
    virtual const char* GetName() = 0;
    virtual const char* GetDisplayName() = 0;
    virtual const char* GetBuildDate() = 0;
    virtual const char* GetBuildTime() = 0;
    // With a null buffer or max 0 the count; else copies the first min(max, count).
    virtual int GetInterfaces(AddinRegistration* buffer, int max) = 0;
    virtual BOOL Initialize(IAddinPort* host, LPARAM x, LPARAM y) = 0;
    virtual void Uninitialize() = 0;
    virtual IAddinPort* GetHost() = 0;
    virtual int GetFeatureEntries(IFeatureEntry** buffer, int max) = 0;
    virtual BOOL PreTranslateMessage(HWND window, MSG* msg) = 0;
    // Nonzero lets the creation go on; 0 stops it with *result as the answer.
    virtual BOOL BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature* existing,
                                     IFeature** out, int* result) = 0;
    virtual void RefreshServices(LPARAM x) = 0;
    virtual void HostNotify1(LPARAM x) = 0;
    virtual void HostNotify2(LPARAM x) = 0;
    virtual void LoadConfig(LPARAM x) = 0;
    virtual void HostNotify3(LPARAM x) = 0;
    virtual void HostNotify4(LPARAM x) = 0;
    virtual void HostNotify5(LPARAM x) = 0;
    virtual void HostNotify6(LPARAM x) = 0;
    virtual void ReloadFontSize(LPARAM x) = 0;
    virtual void HostNotify7(LPARAM x) = 0;
    virtual void HostNotify8(LPARAM x) = 0;
    virtual void HostNotify9(LPARAM x) = 0;
    virtual void HostNotify10(LPARAM x) = 0;
    virtual void RequestRightsCache(IKxUser* user) = 0;
    virtual void HostNotify11(LPARAM x) = 0;
    virtual void OnFeatureNotify(LPARAM x, IFeatureEntry* entry) = 0;
    virtual int OnHostCommand(int command, HINSTANCE resources, LPARAM a, LPARAM b, LPARAM c) = 0;
    QV_DELETING_DESTRUCTOR(IAddin)
    virtual AFX_MODULE_STATE* GetModuleState() = 0;
    QV_DESTRUCTOR(IAddin)
};

// The module's one export.
extern "C" typedef IAddin* (*AddinGetObjectProc)();
