// The simulated host: loads the module, hands it the host object with its services, clients
// and jobs, and records what the module asks of it. Tests and the hostsim program drive the
// module through this class.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/addin.h"
#include "host/addin_function.h"
#include "hostsim/lib/backend.h"
#include "hostsim/lib/browser_module.h"
#include "hostsim/lib/client.h"
#include "hostsim/lib/comm.h"
#include "hostsim/lib/controls.h"
#include "hostsim/lib/handover.h"
#include "hostsim/lib/messaging_client.h"
#include "hostsim/lib/module.h"
#include "hostsim/lib/personal_data.h"
#include "hostsim/lib/profile.h"
#include "hostsim/lib/services.h"
#include "hostsim/lib/trace.h"
#include "win32sim/temporary_drive.h"
#include "win32sim/ui.h"

namespace hostsim {

// A call of the host's feature operations: "OpenFeature", "ShowFeature", "SelectFeature",
// "ForceFeature", "ReleaseFeature" or "FeatureFinished", with the code (GBK) and the numeric
// argument.
struct FeatureCall {
    std::string operation;
    std::string code;
    int argument = 0;
};

// A look into the answer cache: the key, whether the answer was to be dropped, whether one
// was there.
struct CachedAnswerCall {
    std::string key;
    bool remove = false;
    bool found = false;
};

struct WindowHookCall {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class Host;

// Virtual time as the host lets it pass: answers and timers that come due are delivered.
class HostClock {
public:
    explicit HostClock(Host& host) : m_host(host) {}
    void advance(uint32_t ms);

private:
    Host& m_host;
};

class Host final : public IAddinPort {
public:
    // Every service present, one client "C1" whose user is "U1" with account "A1".
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- The module ---
    bool load(const std::string& path = QV_MODULE_PATH);
    void unload();
    // An add-in linked into the process rather than loaded (unit tests of the module).
    void useAddin(IAddin* addin) { m_linkedAddin = addin; }
    IAddin* addin() const { return m_linkedAddin ? m_linkedAddin : m_module.addin(); }
    BOOL initialize();
    std::vector<IFeatureEntry*> entries();
    IFeatureEntry* findEntry(const std::string& code);
    // Opens an entry as the host's menu does: CreateFeature under the frame window, then the
    // posted messages are delivered. Returns what CreateFeature handed out.
    IFeature* open(const std::string& code, IFeature* existing = nullptr, BOOL* result = nullptr);
    // What the last open handed out (null when nothing opened or the entry is a function).
    IFeature* opened() const { return m_opened; }
    // Opens an entry of a function object (kind 1) as the host does: the object's function
    // interface, destroyed through it when the module goes; null when the entry makes none.
    IAddinFunction* openFunction(const std::string& code);
    // What the last openFunction (or open of a function entry) handed out.
    IAddinFunction* openedFunction() const { return m_function; }
    // Calls the personal-data function with the request built of call and reads its result.
    PersonalDataOutcome callPersonalData(IAddinFunction* function, const PersonalDataCall& call);
    // Delivers due answers and posted window messages until nothing is left.
    void pump();
    // The host's frame: the parent of feature windows.
    HWND frame();
    HostClock clock{*this};
    // Scripts the modal dialog of a template: the driver acts on it and ends it.
    void onModal(UINT templateId, win32sim::ModalDriver driver) {
        win32sim::OnModal(templateId, std::move(driver));
    }

    // --- Services: present until removed ---
    GuiService gui;
    SkinService skin;
    void removeService(const std::string& name);

    // --- Controls made by type name for the module's dialogs ---
    HostControls controls;

    // --- Clients and users ---
    SimClient& addClient(const std::string& clientId, const std::string& userId,
                         const std::string& account);
    // Null: the host has no client.
    void setCurrentClient(SimClient* client) { m_currentClient = client; }
    SimClient* currentClient() const { return m_currentClient; }
    // The client with the id; null when the host has none.
    SimClient* findClient(const std::string& clientId) const;
    // Reports a user to the add-in (RequestRightsCache), as the host does after a login, and
    // delivers what that posted.
    void reportUser(IKxUser* user);

    // --- The messaging client of the host's installation: not installed until installed ---
    MessagingClientInstall messagingClient;

    // --- Jobs ---
    Backend backend;
    // The comm service's connections of their own.
    CommService comm{backend};
    // Answers a job still waiting, out of order, and delivers the posted messages.
    bool answer(int jobId, const hostsim::Answer& answer);
    // Answers a job a second time, as a host that repeats itself would: the job, answered and
    // still held by the module, takes the new answer and its window is told again.
    bool answerAgain(int jobId, const hostsim::Answer& answer);

    // --- Profiles ---
    // The user's own profile, read and written by feature windows; starts as an empty "ROOT".
    SimProfile userProfile;
    // The profile of the logged-in clients (keyed by their ids); starts as an empty "ROOT".
    SimProfile clientProfile;
    // The host's own settings ("SysSet").
    SimProfile systemProfile;
    // The host list: "Classification" items of broker classifications and their sites.
    SimProfile hostList;
    // The installation's broker tag and the number the host gives it ("" and 0 until set).
    void setBrokerTag(std::string tag, int number) {
        m_brokerTag = std::move(tag);
        m_brokerNumber = number;
    }

    // --- The hand-over record between features ---
    Handover handover;

    // --- Host state and hooks ---
    // The host's installation on a fresh drive C: for the host's life: its home folder made
    // and the process's current directory; the drive's host folder, or "" without one.
    void useTemporaryDrive();
    std::string driveRoot() const;
    void setHomePath(std::string path) { m_homePath = std::move(path); }
    void setDataPath(std::string path) { m_dataPath = std::move(path); }
    void setDocPath(std::string path) { m_docPath = std::move(path); }
    // The host's language (the code page it displays) and its language code page (that of its
    // document files); 936 both until told otherwise.
    void setLanguage(UINT language, UINT codePage) {
        m_language = language;
        m_languageCodePage = codePage;
    }
    void setBusyState(bool busy) { m_busy = busy; }
    // 0 (the default): web pages open in the host's own browser, through OpenUrl.
    void setBrowserMode(int mode) { m_browserMode = mode; }
    // The main window the host reports from now on in place of its frame: null for none, or a
    // handle that is no longer a window.
    void setMainWindow(HWND hwnd) {
        m_mainWindow = hwnd;
        m_mainWindowSet = true;
    }
    // Whether the host gives an owner for pop-ups (the frame); it does until told otherwise.
    void setPopupOwner(bool present) { m_popupOwner = present; }
    bool busy() const { return m_busy; }
    std::function<BOOL(HWND, MSG*, LRESULT*)> preTranslateHook;
    std::function<BOOL(HWND, MSG*)> preTranslateForeign;
    std::function<BOOL(HWND, UINT, WPARAM, LPARAM, LRESULT*)> windowHook;

    // --- Records ---
    Trace trace;
    const std::vector<FeatureCall>& featureCalls() const { return m_featureCalls; }
    // Web addresses given to OpenUrl; the rights-refresh command is counted apart.
    const std::vector<std::string>& urlsOpened() const { return m_urls; }
    int rightsRefreshes() const { return m_rightsRefreshes; }
    const std::vector<BOOL>& busyCalls() const { return m_busyCalls; }
    const std::vector<WindowHookCall>& windowHookCalls() const { return m_windowHookCalls; }
    int userActivityCount() const { return m_userActivity; }
    int foreignCount() const { return m_foreignCount; }
    const std::vector<CachedAnswerCall>& cachedAnswerCalls() const { return m_cachedAnswerCalls; }

    // --- IAddinPort ---
    ISharedObjects* GetSharedObjects(int kind) override;
    int GetBrowserMode() override { return m_browserMode; }
    const char* GetHomePath() override { return m_homePath.c_str(); }
    const char* GetDocPath() override { return m_docPath.c_str(); }
    const char* GetDataPath() override { return m_dataPath.c_str(); }
    int ProtectBuffer(char* text, int length) override;
    int UnprotectBuffer(char* text, int length) override;
    BOOL PreTranslateHook(HWND window, MSG* msg, UINT* ids, int count, LRESULT* result) override;
    BOOL PreTranslateForeign(HWND window, MSG* msg) override;
    BOOL WindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    LRESULT* result) override;
    HWND GetMainHwnd() override { return m_mainWindowSet ? m_mainWindow : frame(); }
    BOOL GetMainRect(RECT* rect) override;
    BOOL OpenUrl(const char* address) override;
    void OnUserActivity() override { ++m_userActivity; }
    void SetBusy(BOOL busy) override;
    BOOL IsBusy() override { return m_busy; }
    BOOL SelectFeature(const char* code) override;
    BOOL ShowFeature(const char* code, BOOL show, int reserved) override;
    BOOL OpenFeature(const char* code, int how) override;
    BOOL ForceFeature(const char* code, int how) override;
    BOOL ReleaseFeature(const char* code) override;
    void* GetService(const char* name) override;
    IControl* CreateControl(const char* typeName, HWND parent, RECT* rect, UINT id, DWORD style,
                            const char* text) override {
        return controls.Create(typeName, parent, rect, id, style, text);
    }
    void DestroyControl(IControl* control) override { controls.Destroy(control); }
    IXMLProfile* GetUserProfile() override { return &userProfile; }
    IXMLProfile* GetClientProfile() override { return &clientProfile; }
    IXMLProfile* GetSystemProfile() override { return &systemProfile; }
    IFeatureParams* GetFeatureParams() override { return &handover; }
    IKxUser* GetCurrentUser() override;
    IKxClient* GetClient() override;
    IKxJob* GetAnsweredJob(WPARAM jobId) override;
    BOOL CacheAnswer(const char* key, IKxJob* job, int reserved) override;
    IKxJob* GetCachedAnswer(IKxClient* client, const char* key, BOOL remove) override;
    UINT GetLanguage() override { return m_language; }
    UINT GetLanguageCodePage() override { return m_languageCodePage; }
    void FeatureFinished(const char* code) override;
    IXMLProfile* GetHostListProfile() override { return &hostList; }
    const char* GetBrokerTag() override { return m_brokerTag.c_str(); }
    // The number of the installation's tag; any other tag has none (0).
    int BrokerTagToNumber(const char* tag) override;
    HWND GetOwnerHwnd() override { return m_popupOwner ? frame() : nullptr; }
    IHandover* GetHandover() override { return &handover; }
    int OnPageDialogInit(const char* page, int kind, int reserved1, int reserved2, int flags,
                         int reserved3, int reserved4) override;

    // --- The browser-window module, handed out as shared object 93 once loaded ---
    BrowserModule browserModule;
    // The arguments of each OnPageDialogInit: "page,kind,r1,r2,flags,r3,r4".
    const std::vector<std::string>& pageDialogInits() const { return m_pageDialogInits; }

private:
    void destroyFrame();
    void destroyFunctions();
    void recordFeatureCall(const char* operation, const char* code, int argument);
    void deliver(SimJob& job);
    SimJob* ownJob(IKxJob* job);

    LoadedModule m_module;
    std::unique_ptr<win32sim::TemporaryDrive> m_drive;
    IAddin* m_linkedAddin = nullptr;
    IFeature* m_opened = nullptr;
    IAddinFunction* m_function = nullptr;
    std::vector<IAddinFunction*> m_functions;
    // Every feature window the host was handed, with its window as it opened.
    std::vector<std::pair<IFeature*, HWND>> m_featureWindows;
    std::vector<std::unique_ptr<SimClient>> m_clients;
    SimClient* m_currentClient = nullptr;
    OpaqueService m_gina{"KxGina"};
    OpaqueService m_note{"KxNoteUtility"};
    std::vector<std::string> m_missingServices;
    std::string m_homePath = "C:\\qv\\";
    std::string m_dataPath = "C:\\qv\\data\\";
    std::string m_docPath = "C:\\qv\\doc\\";
    UINT m_language = 936;
    UINT m_languageCodePage = 936;
    std::string m_brokerTag;
    int m_brokerNumber = 0;
    std::vector<std::string> m_pageDialogInits;
    HWND m_frame = nullptr;
    HWND m_mainWindow = nullptr;
    bool m_mainWindowSet = false;
    bool m_busy = false;
    int m_browserMode = 0;
    bool m_popupOwner = true;
    bool m_initialized = false;
    bool m_unloaded = false;  // a module was loaded and unloaded since: its sinks are gone
    std::vector<BOOL> m_busyCalls;
    std::vector<FeatureCall> m_featureCalls;
    std::vector<std::string> m_urls;
    int m_rightsRefreshes = 0;
    std::vector<WindowHookCall> m_windowHookCalls;
    int m_userActivity = 0;
    int m_foreignCount = 0;
    std::vector<CachedAnswerCall> m_cachedAnswerCalls;
};

}  // namespace hostsim
