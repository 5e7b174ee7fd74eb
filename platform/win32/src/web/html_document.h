// The stand-in browser's document: the fields of the page the test gave its address, the script
// object that calls the test's functions, HTML loaded through the stream interface, and the
// command target whose executions are recorded.
#pragma once

#include <string>
#include <vector>

#include <exdisp.h>
#include <mshtml.h>

#include "com_object.h"
#include "win32sim/web_browser.h"

namespace win32web {

// What a document shares with the browser that shows it: the records the test reads.
struct BrowserRecords {
    std::vector<win32sim::ScriptCall> scriptCalls;
    std::vector<win32sim::CommandCall> commands;
};

class HtmlDocument final
    : public ComObject<IHTMLDocument2, IPersistStreamInit, IOleCommandTarget, IOleWindow> {
public:
    HtmlDocument(std::string url, win32sim::WebPage page, HWND pageWindow, BrowserRecords& records);

    std::vector<win32sim::WebField>& fields() { return m_page.fields; }
    bool loaded() const { return m_loaded; }
    const std::string& loadedHtml() const { return m_html; }
    // The browser that showed it is gone: its records and window with it.
    void Detach();

    // IHTMLDocument2
    HRESULT STDMETHODCALLTYPE get_Script(IDispatch** script) override;
    HRESULT STDMETHODCALLTYPE get_all(IHTMLElementCollection** all) override;
    HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) override;
    // IPersistStreamInit
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
    HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) override;
    HRESULT STDMETHODCALLTYPE InitNew() override;
    // IOleCommandTarget: the encoding menu (27) and the menu extensions (53) of the browser's
    // own document-view group are answered; every execution is recorded.
    HRESULT STDMETHODCALLTYPE QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                                          OLECMDTEXT* text) override;
    HRESULT STDMETHODCALLTYPE Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                                   VARIANT* out) override;
    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // The script functions, for the script object.
    const win32sim::WebPage& page() const { return m_page; }
    void RecordScriptCall(win32sim::ScriptCall call);

private:
    void* Find(REFIID iid) override;

    std::string m_url;
    win32sim::WebPage m_page;
    HWND m_pageWindow;
    BrowserRecords* m_records;
    bool m_loaded = false;
    std::string m_html;
};

}  // namespace win32web
