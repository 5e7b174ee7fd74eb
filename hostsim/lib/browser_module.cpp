/*
 * Simulates the browser module with a table of plain functions registered under a DLL path and
 * then loaded from there. Those functions have no object to work on, so what they record goes into
 * state shared by the whole process, which BrowserModule reads back. A view and that state share
 * each record, so a test can inspect it while the view goes on writing. Loading must come first,
 * as the shared object is refused without a handle.
 */
#include "hostsim/lib/browser_module.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "windows.h"
#include "win32/crt_format.h"
#include "win32sim/modules.h"

namespace hostsim {
namespace {

// What the module's entry points share; one module per process, as on the real system.
struct ModuleState {
    int exitCalls = 0;
    std::vector<std::shared_ptr<WebViewRecord>> views;
};

// Created on first use and never freed, so entry points called late in process exit still find it.
ModuleState& state() {
    static auto* s = new ModuleState;
    return *s;
}

// Turns each call into a line of text in the shared record, in call order. A null text is recorded
// as empty.
class SimWebView final : public INCefView {
public:
    explicit SimWebView(std::shared_ptr<WebViewRecord> record) : m_record(std::move(record)) {}
    void SetBounds(int left, int top, int right, int bottom) override {
        m_record->calls.push_back("SetBounds " + std::to_string(left) + "," + std::to_string(top) +
                                  "," + std::to_string(right) + "," + std::to_string(bottom));
    }
    void Load(const char* text) override {
        m_record->calls.push_back(std::string("Load ") + (text ? text : ""));
    }
    void Reply(int requestId, const char* text) override {
        m_record->calls.push_back("Reply " + std::to_string(requestId) + " " + (text ? text : ""));
    }

private:
    std::shared_ptr<WebViewRecord> m_record;
};

// The views live as long as the process's module would keep them.
std::vector<std::unique_ptr<SimWebView>>& liveViews() {
    // Nothing removes a view, and the delete entry point does nothing, so a pointer handed out
    // stays valid until the process ends.
    static auto* v = new std::vector<std::unique_ptr<SimWebView>>;
    return *v;
}

// Null texts become empty ones in the record. The list of live views owns the result, so the
// caller must not delete it.
INCefView* CreateWebView2(int kind, HWND window, int placeholderId, const char* url,
                          const char* initText) {
    auto record = std::make_shared<WebViewRecord>();
    record->kind = kind;
    record->window = window;
    record->placeholderId = placeholderId;
    record->url = url ? url : "";
    record->initText = initText ? initText : "";
    state().views.push_back(record);
    liveViews().push_back(std::make_unique<SimWebView>(record));
    return liveViews().back().get();
}

void Exit() {
    ++state().exitCalls;
}

// Gives an address to entry points that need no behaviour, so that their names still resolve.
void Unused() {}

}  // namespace

void BrowserModule::load(const std::set<std::string>& missing) {
    // Starts the exit count and the list of views afresh. Views made earlier stay alive in
    // liveViews with their own records but are no longer listed.
    state() = ModuleState{};
    const std::map<std::string, void*> all = {
        {"NCefWnd_Init", reinterpret_cast<void*>(&Unused)},
        {"NCefWnd_CreateWebView", reinterpret_cast<void*>(&Unused)},
        {"NCefWnd_CreateWebView2", reinterpret_cast<void*>(&CreateWebView2)},
        {"NCefWnd_DeleteWebView", reinterpret_cast<void*>(&Unused)},
        {"NCefWnd_RegisterCallBack", reinterpret_cast<void*>(&Unused)},
        {"NCefWnd_SetCookie", reinterpret_cast<void*>(&Unused)},
        {"NCefWnd_SetRunParam", reinterpret_cast<void*>(&Unused)},
        {"NCefWnd_Exit", reinterpret_cast<void*>(&Exit)},
    };
    std::map<std::string, void*> offered;
    for (const auto& [name, address] : all)
        if (!missing.count(name)) offered[name] = address;
    // The registration must come before the load, and both must use the same path.
    win32sim::RegisterModule("C:\\qv\\chrome\\NCefWnd.dll", offered);
    m_handle = LoadLibraryA("C:\\qv\\chrome\\NCefWnd.dll");
}

// Only the handle is forgotten, so GetSharedObject refuses from here on, while the exit count and
// views can still be read until the next load.
void BrowserModule::unload() {
    m_handle = nullptr;
}

// Fails for another id, before loading, or without a place for the handle, and then writes
// nothing.
BOOL BrowserModule::GetSharedObject(int id, int, int, HMODULE* module, int* extra, int) {
    if (id != 93 || !m_handle || !module) return FALSE;
    *module = m_handle;
    if (extra) *extra = 0;
    return TRUE;
}

int BrowserModule::exitCalls() const {
    return state().exitCalls;
}

const std::vector<std::shared_ptr<WebViewRecord>>& BrowserModule::views() const {
    return state().views;
}

// Finds the callback as the page would, from the number after the key in the init text. With
// "trade_callback":123, the number starts right after the colon and strtol stops at the comma,
// giving token 123. The key must match exactly, with no space before the colon.
int BrowserModule::request(const WebViewRecord& view, int requestId, const std::string& method,
                           const std::string& payload) const {
    const std::string key = "\"trade_callback\":";
    const size_t at = view.initText.find(key);
    if (at == std::string::npos) return -1;
    const long token = std::strtol(view.initText.c_str() + at + key.size(), nullptr, 10);
    // The text carries a 32-bit token rather than an address, so it has to be turned back into a
    // pointer before the call; a token that gives null ends in -1.
    auto callback =
        reinterpret_cast<PFN_NCefTradeCallback>(QvPointerFromToken(static_cast<uint32_t>(token)));
    if (!callback) return -1;
    return callback(0, requestId, method.c_str(), payload.c_str(), 0);
}

}  // namespace hostsim
