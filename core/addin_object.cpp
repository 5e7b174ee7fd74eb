/*
 * Presents the module to the host: it lists interfaces and feature entries, binds to the host and
 * reacts to its notifications. The constructor fills both lists, so they can be queried before
 * Initialize, which attaches the host and resets the shared settings that later calls read. A
 * rights refresh runs in two steps: RequestRightsCache sends a job with this object as the sink,
 * and OnJobAnswer turns the answer into a file and has the host reload it.
 */
#include "core/addin_object.h"

#include <afxwin.h>

#include <cstring>

#include "base/strings/bounded_copy.h"
#include "core/host_context.h"
#include "core/messaging_client.h"
#include "core/rights_cache.h"
#include "core/settings.h"
#include "xml/res_string_table.h"

namespace {

// The interfaces the module offers the host and those it expects from it.
constexpr AddinRegistration kInterfaces[] = {
    {"IAddinPort", "6.12", 4},
    {"IXMLProfile", "6.01", 4},
    {"IGallery", "6.02", 4},
    {"IAddin", "6.03", 4},
    {"IFeatureEntry", "6.05", 4},
    {"IFeature", "6.03", 4},
    {"IHelper", "6.06", 4},
    {"IKxSkinUtility", "6.03", 4},
    {"IKxGUIUtility", "6.07", 4},
    {"IKxComm", "6.03", 4},
    {"IKxClient", "6.11", 4},
    {"IKxUser", "6.05", 4},
    {"IKxJob", "6.08", 4},
    {"IControl", "6.01", 4},
    {"IFeatureForMainView", "6.03", 4},
    {"IFeatureForPopView", "6.03", 4},
    {"IFeatureForOption", "6.02", 4},
};

// The command by which the host hands the module another resource library.
constexpr int kSwitchResourcesCommand = static_cast<int>(0xFFFF0006);

// The host's buffer protocol: the count when there is no room, else as many as fit.
template <typename T, typename Source>
int copyOut(T* buffer, int max, const Source& source) {
    // With the 17 registrations, a null buffer or a max of 0 returns 17, so a caller can size its
    // array; a max of 5 copies the first five and returns 5.
    const int count = static_cast<int>(source.size());
    if (!buffer || max == 0) return count;
    const int n = max < count ? max : count;
    for (int i = 0; i < n; ++i) buffer[i] = source[i];
    return n;
}

}  // namespace

CAddinObject::CAddinObject() {
    for (const AddinRegistration& r : kInterfaces) m_registrations.push_back(r);
    AddFeatureTable(*this);
}

CAddinObject::~CAddinObject() {
    delete g_pSettings;
    g_pSettings = nullptr;
    for (auto& entry : m_entries) entry.reset();
    m_entries.clear();
}

const char* CAddinObject::GetName() {
    return "AddinQVRZKL";
}

const char* CAddinObject::GetDisplayName() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return GetResString(nullptr, 10002);
}

const char* CAddinObject::GetBuildDate() {
    // The compiler fills this in when it compiles this source file, so a build that leaves the
    // file untouched keeps the old date.
    return __DATE__;
}

const char* CAddinObject::GetBuildTime() {
    return __TIME__;
}

int CAddinObject::GetInterfaces(AddinRegistration* buffer, int max) {
    return copyOut(buffer, max, m_registrations);
}

// Must run before LoadConfig and OnFeatureNotify can do anything, since both give up while
// g_pSettings is null.
BOOL CAddinObject::Initialize(IAddinPort* host, LPARAM, LPARAM) {
    m_services.Attach(host);
    std::memset(&g_Settings, 0, sizeof g_Settings);
    delete g_pSettings;  // a second Initialize starts from a fresh object too
    g_pSettings = new SettingsObject{};
    g_pAddinPort = host;
    CopyText(g_szHomePath, host ? host->GetHomePath() : nullptr, sizeof g_szHomePath);
    return TRUE;
}

void CAddinObject::Uninitialize() {
    ReleaseMessagingClient();
}

int CAddinObject::GetFeatureEntries(IFeatureEntry** buffer, int max) {
    // The pointers are borrowed: the add-in keeps ownership, and they stay valid until its
    // destructor resets the entries.
    std::vector<IFeatureEntry*> entries;
    for (auto& entry : m_entries) entries.push_back(entry.get());
    return copyOut(buffer, max, entries);
}

BOOL CAddinObject::PreTranslateMessage(HWND window, MSG* msg) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd* own = CWnd::FromHandlePermanent(window);
    return own ? own->PreTranslateMessage(msg) : FALSE;
}

void CAddinObject::RefreshServices(LPARAM) {
    m_services.Attach(m_services.m_pHost);
}

void CAddinObject::RequestRightsCache(IKxUser* user) {
    IAddinPort* host = m_services.m_pHost;
    CKxUserPtr current(host ? host->GetCurrentUser() : nullptr);
    if (!current || !user || !m_nRightsCache) return;
    const char* currentId = current->GetUserId();
    const char* reportedId = user->GetUserId();
    // Users are compared by id text, case included; a report about somebody other than the current
    // user sends nothing.
    if (!currentId || !reportedId || std::strcmp(currentId, reportedId) != 0) return;
    CKxClientPtr client(host->GetClient());
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) return;
    job->Reset(0);
    job->SetFunction(kRightsCacheFunction);
    // The function number also travels as user data, and OnJobAnswer uses it to recognise its own
    // answer.
    job->SendAsync(this, kRightsCacheFunction, 0);
}

void CAddinObject::OnJobAnswer(LPARAM, int userData, IKxJob* answer) {
    IAddinPort* host = m_services.m_pHost;
    if (!answer || userData != kRightsCacheFunction || !host) return;
    RightsCacheImage image;
    // An answer that yields no image leaves the existing file alone and the host untold.
    if (!BuildRightsCacheImage(answer, image)) return;
    // The host is told even when the file could not be written: it reads what there is.
    WriteRightsCache(host->GetDataPath(), image);
    host->OpenUrl(kRightsRefreshAddress);
}

void CAddinObject::OnFeatureNotify(LPARAM x, IFeatureEntry* entry) {
    if (!x || !entry || !g_pSettings || !m_services.m_pHost) return;
    const char* code = entry->GetCode();
    // Only for broker 140 does a notification about "group.LC", in any letter case, lead on to
    // LC_BUY.
    if (g_pSettings->m_nQSID == 140 && code && lstrcmpiA(code, "group.LC") == 0)
        m_services.m_pHost->OpenFeature("LC_BUY", 1);
}

int CAddinObject::OnHostCommand(int command, HINSTANCE resources, LPARAM, LPARAM, LPARAM) {
    if (command != kSwitchResourcesCommand) return 0;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // A null handle switches back to the module's own resources. Known and unknown commands alike
    // give 0, so the host cannot tell from the result whether a switch took place.
    AfxSetResourceHandle(resources ? resources : AfxGetInstanceHandle());
    ResetResStringTable(nullptr, resources);
    return 0;
}

AFX_MODULE_STATE* CAddinObject::GetModuleState() {
    return AfxGetStaticModuleState();
}

void CAddinObject::AddEntry(int kind, DWORD flags, const char* code, UINT_PTR title,
                            FeatureCreateCallback callback, int callbackAdjustment,
                            const FEATURE_CLASS_RECORD* classRecord, UINT dialogId) {
    m_entries.push_back(std::make_unique<CFeatureEntry>(this, kind, flags, code, title, callback,
                                                        callbackAdjustment, classRecord, dialogId));
}
