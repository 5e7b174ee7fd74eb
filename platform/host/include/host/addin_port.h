// "IAddinPort": the host object handed to the add-in's Initialize and to every feature.
// A result of 0 means no, or not handled, unless said.
#pragma once

#include "host/host_types.h"
#include "host/controls.h"
#include "host/kx_job.h"
#include "host/kx_services.h"
#include "host/xml_profile.h"

// Hands over objects the host shares, such as the browser module it loaded (object 93).
struct ISharedObjects {
    virtual BOOL GetSharedObject(int id, int reserved1, int reserved2, HMODULE* module, int* extra,
                                 int reserved3) = 0;

protected:
    ~ISharedObjects() = default;
};

// Parameters handed to the next feature opened.
struct IFeatureParams {
    virtual void SetCommand(const char* name, const char* value) = 0;
    virtual void SetParam(int fieldId, const char* text) = 0;

protected:
    ~IFeatureParams() = default;
};

// The record a feature hands over to the next one it opens, as the receiver reads it: the
// command's name and the parameters by field id (an empty text for one not given).
struct IHandover {
    virtual BOOL IsEmpty() = 0;
    virtual const char* GetName() = 0;
    virtual const char* GetItem(int fieldId) = 0;
    virtual void Clear() = 0;

protected:
    ~IHandover() = default;
};

// The host command, given to OpenUrl as a pseudo-address, that makes the host read the user's
// rights again from the rights cache.
constexpr const char* kRightsRefreshAddress = "qvhost://rights/reload";

struct IAddinPort {
    virtual ISharedObjects* GetSharedObjects(int kind) = 0;
    // 0: web addresses are opened through OpenUrl; else the system's browser is used.
    virtual int GetBrowserMode() = 0;
    virtual const char* GetHomePath() = 0;
    virtual const char* GetDocPath() = 0;
    virtual const char* GetDataPath() = 0;
    // Scramble / restore a secret text in place; return the length to keep.
    virtual int ProtectBuffer(char* text, int length) = 0;
    virtual int UnprotectBuffer(char* text, int length) = 0;
    virtual BOOL PreTranslateHook(HWND window, MSG* msg, UINT* ids, int count, LRESULT* result) = 0;
    // For windows that are not the module's.
    virtual BOOL PreTranslateForeign(HWND window, MSG* msg) = 0;
    // Sees every message of a feature window first.
    virtual BOOL WindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT* result) = 0;
    // The host's main window (may be null) and its client rectangle.
    virtual HWND GetMainHwnd() = 0;
    virtual BOOL GetMainRect(RECT* rect) = 0;
    // A web address, or a host command given as a pseudo-address.
    virtual BOOL OpenUrl(const char* address) = 0;
    virtual void OnUserActivity() = 0;
    virtual void SetBusy(BOOL busy) = 0;
    virtual BOOL IsBusy() = 0;
    virtual BOOL SelectFeature(const char* code) = 0;
    virtual BOOL ShowFeature(const char* code, BOOL show, int reserved) = 0;
    virtual BOOL OpenFeature(const char* code, int how) = 0;
    virtual BOOL ForceFeature(const char* code, int how) = 0;
    virtual BOOL ReleaseFeature(const char* code) = 0;
    // The service interface of that name (IKxGUIUtility for "KxGUIUtility", ...), or null.
    virtual void* GetService(const char* name) = 0;
    virtual IControl* CreateControl(const char* typeName, HWND parent, RECT* rect, UINT id,
                                    DWORD style, const char* text) = 0;
    virtual void DestroyControl(IControl* control) = 0;
    virtual IXMLProfile* GetUserProfile() = 0;
    virtual IXMLProfile* GetClientProfile() = 0;
    virtual IXMLProfile* GetSystemProfile() = 0;
    virtual IFeatureParams* GetFeatureParams() = 0;
    // Referenced: the caller releases the user and the client.
    virtual IKxUser* GetCurrentUser() = 0;
    virtual IKxClient* GetClient() = 0;
    // The job that answered, from the wParam of UM_JOBANSWER; null when none.
    virtual IKxJob* GetAnsweredJob(WPARAM jobId) = 0;
    virtual BOOL CacheAnswer(const char* key, IKxJob* job, int reserved) = 0;
    // The cached job or null; the caller releases it.
    virtual IKxJob* GetCachedAnswer(IKxClient* client, const char* key, BOOL remove) = 0;
    virtual UINT GetLanguage() = 0;
    virtual UINT GetLanguageCodePage() = 0;
    // A feature reports that its work is done (the host may release a feature it forced).
    virtual void FeatureFinished(const char* code) = 0;
    // The host list: "Classification" items, each with the sites of one broker classification.
    virtual IXMLProfile* GetHostListProfile() = 0;
    // The installation's broker tag and the host's number for a tag.
    virtual const char* GetBrokerTag() = 0;
    virtual int BrokerTagToNumber(const char* tag) = 0;
    // The owner of a feature's pop-ups; null when there is none to show them over.
    virtual HWND GetOwnerHwnd() = 0;
    // The hand-over record that IFeatureParams writes.
    virtual IHandover* GetHandover() = 0;
    // A page dialog is opening: its page name, kind and layout flags.
    virtual int OnPageDialogInit(const char* page, int kind, int reserved1, int reserved2,
                                 int flags, int reserved3, int reserved4) = 0;

protected:
    ~IAddinPort() = default;
};
