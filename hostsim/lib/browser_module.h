// The host's browser-window module "NCefWnd.dll", when the installation has it: a stand-in
// module with the eight entry points by name (a test may leave some out) that the host hands
// to the module as shared object 93 once loaded. Its web views record what they are asked and
// let a test make a page request through the callback named in the view's init text.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/addin_port.h"
#include "host/ncef_wnd.h"

namespace hostsim {

// One web view the module made, with every call in order: "SetBounds 0,0,800,518",
// "Load <text>", "Reply <id> <text>" (texts GBK).
struct WebViewRecord {
    int kind = 0;
    HWND window = nullptr;
    int placeholderId = 0;
    std::string url;
    std::string initText;
    std::vector<std::string> calls;
};

// Also the host's shared objects (kind 2), of which it is the one there is.
class BrowserModule final : public ISharedObjects {
public:
    BrowserModule() = default;
    ~BrowserModule() = default;
    BrowserModule(const BrowserModule&) = delete;
    BrowserModule& operator=(const BrowserModule&) = delete;

    // The host loads the module from its installation, without the entry points named.
    void load(const std::set<std::string>& missing = {});
    void unload();
    HMODULE handle() const { return m_handle; }
    int exitCalls() const;
    const std::vector<std::shared_ptr<WebViewRecord>>& views() const;
    // A page request of the view, as the page makes it: the callback's answer, or -1 when the
    // view's init text names no callback.
    int request(const WebViewRecord& view, int requestId, const std::string& method,
                const std::string& payload) const;

    // Object 93 is the module, while loaded.
    BOOL GetSharedObject(int id, int reserved1, int reserved2, HMODULE* module, int* extra,
                         int reserved3) override;

private:
    HMODULE m_handle = nullptr;
};

}  // namespace hostsim
