#include "hostsim/lib/host.h"

#include <cstring>

#include "hostsim/lib/text.h"

namespace hostsim {

Host::Host() {
    m_currentClient = &addClient("C1", "U1", "A1");
    backend.setDelivery([this](SimJob& job) { deliver(job); });
    backend.setObservers(
        [this](const SimJob& job) {
            trace.Add("send job #" + std::to_string(job.record().id) + ": " +
                      DescribeRequest(job.record()));
        },
        [this](const SimJob& job) {
            trace.Add("answer job #" + std::to_string(job.record().id) + ": " +
                      DescribeAnswer(job.answer()));
        });
    messagingClient.SetLoginObserver([this](const MessagingLogin& login) {
        // The login text is the user's credential for the client: never printed.
        trace.Add("messaging client login: account " + Quoted(login.account) + ", login text " +
                  (login.loginText.empty() ? "empty" : "****") + ", mode " +
                  std::to_string(login.mode));
    });
    gui.SetObserver([this](const GuiBox& box) {
        trace.Add(std::string(box.confirm ? "confirm box " : "message box ") + Quoted(box.caption) +
                  " " + Quoted(box.text) + " -> " + std::to_string(box.result));
    });
    controls.SetObserver([this](const std::string& line) { trace.Add(line); });
    handover.SetObserver([this](const std::string& line) { trace.Add(line); });
    comm.SetObserver([this](const std::string& line) { trace.Add(line); });
}

Host::~Host() {
    // The module's windows go while their code is still loaded.
    destroyFrame();
    // An add-in linked into the program outlives this host: leave it holding no host, as
    // unloading the module would.
    if (m_linkedAddin && m_initialized) m_linkedAddin->Initialize(nullptr, 0, 0);
    unload();
    m_drive.reset();
}

void Host::useTemporaryDrive() {
    m_drive.reset();
    m_drive = std::make_unique<win32sim::TemporaryDrive>('C');
    CreateDirectoryA(m_homePath.c_str(), nullptr);
    // The host keeps its document folder, where windows leave their small files.
    CreateDirectoryA(m_docPath.c_str(), nullptr);
    SetCurrentDirectoryA(m_homePath.c_str());
    trace.Add("drive C: at a temporary folder, current directory " + Quoted(m_homePath));
}

std::string Host::driveRoot() const {
    return m_drive ? m_drive->root() : std::string();
}

bool Host::load(const std::string& path) {
    if (!m_module.Load(path)) {
        trace.Add("load failed: " + m_module.error());
        return false;
    }
    trace.Add("loaded " + path.substr(path.find_last_of('/') + 1));
    m_unloaded = false;
    return true;
}

void Host::unload() {
    if (!m_module.loaded()) return;
    destroyFrame();
    m_module.Unload();
    m_unloaded = true;
    trace.Add("unloaded");
}

BOOL Host::initialize() {
    const BOOL result = addin() ? addin()->Initialize(this, 0, 0) : FALSE;
    m_initialized = m_initialized || result;
    trace.Add("Initialize: " + std::to_string(result));
    return result;
}

std::vector<IFeatureEntry*> Host::entries() {
    if (!addin()) return {};
    std::vector<IFeatureEntry*> entries(addin()->GetFeatureEntries(nullptr, 0));
    if (entries.empty()) return entries;
    entries.resize(addin()->GetFeatureEntries(entries.data(), static_cast<int>(entries.size())));
    return entries;
}

IFeatureEntry* Host::findEntry(const std::string& code) {
    for (IFeatureEntry* entry : entries())
        if (OrEmpty(entry->GetCode()) == code) return entry;
    return nullptr;
}

IFeature* Host::open(const std::string& code, IFeature* existing, BOOL* result) {
    IFeature* feature = nullptr;
    BOOL created = FALSE;
    IFeatureEntry* entry = findEntry(code);
    if (entry) created = entry->CreateFeature(frame(), existing, &feature);
    trace.Add("open " + GbkToUtf8(code) + ": " + std::to_string(created));
    if (result) *result = created;
    // An object entry hands out the object's function interface, not a feature.
    if (entry && entry->GetKind() == 1) {
        m_opened = nullptr;
        m_function = reinterpret_cast<IAddinFunction*>(feature);
        if (m_function) m_functions.push_back(m_function);
        return nullptr;
    }
    m_opened = feature;
    if (feature && feature != existing && feature->GetHwnd())
        m_featureWindows.emplace_back(feature, feature->GetHwnd());
    // The host shows the window it placed in its frame, whatever its template's style.
    if (feature && feature->GetHwnd()) ShowWindow(feature->GetHwnd(), SW_SHOW);
    pump();
    return feature;
}

IAddinFunction* Host::openFunction(const std::string& code) {
    m_function = nullptr;
    open(code);
    return m_function;
}

PersonalDataOutcome Host::callPersonalData(IAddinFunction* function, const PersonalDataCall& call) {
    PersonalDataOutcome outcome;
    if (!function) return outcome;
    PERSONAL_DATA_REQUEST request = MakePersonalDataRequest(call);
    PERSONAL_DATA_RESULT result{};
    trace.Add("call " + DescribePersonalDataCall(call));
    outcome.returned = function->Call(&request, 0, &result, 0, 0);
    outcome.code = result.nCode;
    outcome.message.assign(result.szMessage, strnlen(result.szMessage, sizeof result.szMessage));
    trace.Add("result " + std::to_string(outcome.code) + " " + Quoted(outcome.message));
    pump();
    return outcome;
}

void Host::destroyFunctions() {
    for (IAddinFunction* function : m_functions) function->Destroy();
    m_functions.clear();
    m_function = nullptr;
}

int Host::BrokerTagToNumber(const char* tag) {
    return !m_brokerTag.empty() && OrEmpty(tag) == m_brokerTag ? m_brokerNumber : 0;
}

bool Host::answer(int jobId, const hostsim::Answer& answer) {
    const bool answered = backend.answerNow(jobId, answer);
    pump();
    return answered;
}

bool Host::answerAgain(int jobId, const hostsim::Answer& answer) {
    SimJob* job = backend.find(jobId);
    if (!job || !job->record().answered || job->record().released()) return false;
    job->Complete(answer);
    deliver(*job);
    pump();
    return true;
}

void Host::removeService(const std::string& name) {
    m_missingServices.push_back(name);
}

SimClient& Host::addClient(const std::string& clientId, const std::string& userId,
                           const std::string& account) {
    m_clients.push_back(std::make_unique<SimClient>(backend, clientId, userId, account));
    return *m_clients.back();
}

SimClient* Host::findClient(const std::string& clientId) const {
    for (const auto& client : m_clients)
        if (clientId == client->GetClientId()) return client.get();
    return nullptr;
}

void Host::reportUser(IKxUser* user) {
    trace.Add("report user " + Quoted(user ? OrEmpty(user->GetUserId()) : ""));
    if (addin()) addin()->RequestRightsCache(user);
    pump();
}

SimJob* Host::ownJob(IKxJob* job) {
    // Only jobs of this host reach it; a cast back is safe because every IKxJob the host
    // hands out is a SimJob.
    return static_cast<SimJob*>(job);
}

ISharedObjects* Host::GetSharedObjects(int kind) {
    return kind == 2 ? &browserModule : nullptr;
}

int Host::OnPageDialogInit(const char* page, int kind, int reserved1, int reserved2, int flags,
                           int reserved3, int reserved4) {
    m_pageDialogInits.push_back(std::string(page ? page : "") + "," + std::to_string(kind) + "," +
                                std::to_string(reserved1) + "," + std::to_string(reserved2) + "," +
                                std::to_string(flags) + "," + std::to_string(reserved3) + "," +
                                std::to_string(reserved4));
    return 0;
}

// A reversible scramble: enough to show that the module never keeps a secret in the clear.
int Host::ProtectBuffer(char* text, int length) {
    for (int i = 0; text && i < length; ++i) text[i] = static_cast<char>(text[i] ^ 0x5A);
    return length;
}

int Host::UnprotectBuffer(char* text, int length) {
    return ProtectBuffer(text, length);
}

BOOL Host::PreTranslateHook(HWND window, MSG* msg, UINT*, int, LRESULT* result) {
    return preTranslateHook ? preTranslateHook(window, msg, result) : FALSE;
}

BOOL Host::PreTranslateForeign(HWND window, MSG* msg) {
    ++m_foreignCount;
    return preTranslateForeign ? preTranslateForeign(window, msg) : FALSE;
}

BOOL Host::WindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    m_windowHookCalls.push_back({window, message, wParam, lParam});
    return windowHook ? windowHook(window, message, wParam, lParam, result) : FALSE;
}

BOOL Host::OpenUrl(const char* address) {
    if (OrEmpty(address) == kRightsRefreshAddress) {
        ++m_rightsRefreshes;
        trace.Add("rights refresh");
        return TRUE;
    }
    m_urls.push_back(OrEmpty(address));
    trace.Add("OpenUrl " + Quoted(OrEmpty(address)));
    return TRUE;
}

void Host::SetBusy(BOOL busy) {
    m_busyCalls.push_back(busy);
    m_busy = busy != FALSE;
    trace.Add(busy ? "busy" : "not busy");
}

void Host::recordFeatureCall(const char* operation, const char* code, int argument) {
    m_featureCalls.push_back({operation, OrEmpty(code), argument});
    trace.Add(std::string(operation) + " " + Quoted(OrEmpty(code)) + " " +
              std::to_string(argument));
}

BOOL Host::SelectFeature(const char* code) {
    recordFeatureCall("SelectFeature", code, 0);
    return TRUE;
}

BOOL Host::ShowFeature(const char* code, BOOL show, int) {
    recordFeatureCall("ShowFeature", code, show);
    return TRUE;
}

BOOL Host::OpenFeature(const char* code, int how) {
    recordFeatureCall("OpenFeature", code, how);
    return TRUE;
}

BOOL Host::ForceFeature(const char* code, int how) {
    recordFeatureCall("ForceFeature", code, how);
    return TRUE;
}

BOOL Host::ReleaseFeature(const char* code) {
    recordFeatureCall("ReleaseFeature", code, 0);
    return TRUE;
}

void Host::FeatureFinished(const char* code) {
    recordFeatureCall("FeatureFinished", code, 0);
}

void* Host::GetService(const char* name) {
    const std::string wanted = OrEmpty(name);
    for (const std::string& missing : m_missingServices)
        if (missing == wanted) return nullptr;
    if (wanted == "KxGUIUtility") return static_cast<IKxGUIUtility*>(&gui);
    if (wanted == "KxSkinUtility") return static_cast<IKxSkinUtility*>(&skin);
    if (wanted == "KxComm") return static_cast<IKxComm*>(&comm);
    if (wanted == m_gina.name) return &m_gina;
    if (wanted == m_note.name) return &m_note;
    return nullptr;
}

IKxUser* Host::GetCurrentUser() {
    return m_currentClient ? m_currentClient->user().AddRef() : nullptr;
}

IKxClient* Host::GetClient() {
    if (!m_currentClient) return nullptr;
    m_currentClient->AddRef();
    return m_currentClient;
}

IKxJob* Host::GetAnsweredJob(WPARAM jobId) {
    SimJob* job = backend.find(static_cast<int>(jobId));
    if (!job || !job->record().answered) return nullptr;
    job->AddRef();
    return job;
}

BOOL Host::CacheAnswer(const char* key, IKxJob* job, int) {
    if (!key || !job) return FALSE;
    backend.cache(key, *ownJob(job));
    return TRUE;
}

IKxJob* Host::GetCachedAnswer(IKxClient* client, const char* key, BOOL remove) {
    if (!client || !key) return nullptr;
    IKxJob* job = backend.cached(OrEmpty(client->GetClientId()), key, remove != FALSE);
    m_cachedAnswerCalls.push_back({key, remove != FALSE, job != nullptr});
    return job;
}

}  // namespace hostsim
