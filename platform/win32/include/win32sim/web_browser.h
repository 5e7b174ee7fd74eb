// The system's web browser control as a test drives it. Nothing is fetched or rendered: a page
// is what the test says an address holds (its named form fields and script functions, no HTML
// parser), navigations and loaded HTML are recorded, and the test raises the browser's events
// and asks for its context menu as the user's actions would.
// The browser is part of the machine: its class and its resource library "SHDOCLC.DLL" (menu
// 24641, string 2213) stay through win32sim::Reset; pages and records do not.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <exdisp.h>
#include <mshtmhst.h>

namespace win32sim {

// A named element of a form. Several of one name form a collection, in this order.
struct WebField {
    std::string name;
    std::string tag;    // upper case: "INPUT", "SELECT", "TEXTAREA", "DIV", ...
    std::string type;   // of an INPUT, lower case: "text", "hidden", "checkbox", "radio", ...
    std::string value;  // GBK
    bool checked = false;
    LONG selectedIndex = -1;
    // Recorded as the page is used:
    std::string innerHtml;  // GBK, last set
    int focusCalls = 0;
    std::string display;  // style, last set
};

// A script function answers with a text (GBK) or fails with its result code.
struct ScriptAnswer {
    HRESULT result = S_OK;
    std::string text;
};
using ScriptFunction = std::function<ScriptAnswer(const std::vector<std::string>& arguments)>;

struct WebPage {
    std::vector<WebField> fields;
    bool hasScript = true;  // false: the document gives no script object
    std::map<std::string, ScriptFunction> functions;
};

struct WebNavigation {
    std::string url;  // GBK
    bool hasFlags = false;
    LONG flags = 0;
    std::string targetFrame;  // "" when none was given
    std::string headers;
    bool hasPostData = false;
    std::vector<unsigned char> postData;
};

struct ScriptCall {
    std::string function;
    std::vector<std::string> arguments;  // in the order the function receives them
};

struct CommandCall {
    bool hasGroup;
    GUID group;
    DWORD command;
    DWORD option;
};

// One embedded browser object while it lives.
class WebBrowserControl {
public:
    virtual HWND window() const = 0;         // null until in-place activated
    virtual HWND pageWindow() const = 0;     // the document's window, a child of window()
    virtual IWebBrowser2* automation() = 0;  // no reference added
    virtual IOleClientSite* clientSite() const = 0;
    virtual std::string address() const = 0;
    virtual const std::vector<WebNavigation>& navigations() const = 0;
    // The current document (about:blank's, or the page of the last address).
    virtual std::vector<WebField>& fields() = 0;
    virtual bool loaded() const = 0;             // an HTML text was loaded into the document
    virtual std::string loadedHtml() const = 0;  // its bytes as the stream gave them
    virtual const std::vector<ScriptCall>& scriptCalls() const = 0;
    // The document's and the browser's command executions (ExecWB has no group).
    virtual const std::vector<CommandCall>& commands() const = 0;
    virtual std::vector<std::string> propertyPuts() const = 0;  // "Silent=1", ... in order

    // Raises an event on the connected sink with the arguments in declaration order.
    virtual HRESULT fire(DISPID event, std::vector<VARIANT> arguments) = 0;
    // Asks the client site's UI handler for the menu of the kind at the position; E_NOTIMPL
    // when the site has no UI handler (the browser would show its own menu).
    virtual HRESULT showContextMenu(DWORD kind, POINT position) = 0;
    // Asks the client site's UI handler for the host's information.
    virtual HRESULT hostInfo(DOCHOSTUIINFO* info) = 0;

protected:
    ~WebBrowserControl() = default;
};

WIN32_API void SetWebPage(const std::string& address, WebPage page);
// The browsers alive, oldest first.
WIN32_API std::vector<WebBrowserControl*> WebBrowsers();
WIN32_API WebBrowserControl* LastWebBrowser();  // null when none lives

// The events as the browser raises them. Texts are GBK.
WIN32_API HRESULT FireNavigateComplete2(WebBrowserControl& browser, const std::string& url);
WIN32_API HRESULT FireDocumentComplete(WebBrowserControl& browser, const std::string& url);
// Returns whether the handler cancelled the navigation.
WIN32_API bool FireBeforeNavigate2(WebBrowserControl& browser, const std::string& url, LONG flags,
                                   const std::string& targetFrame,
                                   const std::vector<unsigned char>* postData,
                                   const std::string& headers);
// Returns whether the handler refused to let the page close the window.
WIN32_API bool FireWindowClosing(WebBrowserControl& browser, bool childWindow);

// The file name under which the browser's resource library is known.
constexpr const char* kBrowserResourceLibrary = "C:\\Windows\\System32\\SHDOCLC.DLL";

}  // namespace win32sim
