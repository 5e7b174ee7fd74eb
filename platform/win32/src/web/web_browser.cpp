// The stand-in's web browser control: an embeddable object with its own window, whose
// navigations make documents of the pages the test gave, and whose events the test raises.
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include <exdisp.h>
#include <mshtmhst.h>

#include "../system_components.h"
#include "html_document.h"
#include "win32sim/menus.h"
#include "win32sim/win32sim.h"

namespace win32web {
namespace {

constexpr char kBrowserWindowClass[] = "Shell Embedding";
constexpr char kPageWindowClass[] = "Internet Explorer_Server";
// navigate gives this address an empty page without looking it up, so a page set under it would
// not be shown.
constexpr char kBlank[] = "about:blank";

// Pages keyed by the exact address string; there is no normalising, so the same address with and
// without a trailing slash makes two entries. SetWebPage, pageAt and the reset hook each hold the
// lock while touching the map.
struct Pages {
    std::mutex lock;
    std::map<std::string, win32sim::WebPage> byAddress;
};

Pages& pages() {
    // Built on first use and left undeleted, so it is there for static initialisers that run
    // earlier and for code that still runs at process exit.
    static auto* p = new Pages;
    return *p;
}

// The comma expression turns a call made for its effect into an initialiser, so the hook is added
// during static initialisation. The hook empties the pages alone; live browsers and the documents
// they show stay as they are.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   std::lock_guard<std::mutex> g(pages().lock);
                                   pages().byAddress.clear();
                               }),
                               true);

// Returns a copy, so the lock need not outlast the call and a later SetWebPage leaves documents
// already shown unchanged. An address nobody set gives an empty page rather than a failure.
win32sim::WebPage pageAt(const std::string& address) {
    std::lock_guard<std::mutex> g(pages().lock);
    auto it = pages().byAddress.find(address);
    return it == pages().byAddress.end() ? win32sim::WebPage{} : it->second;
}

// An argument of a navigation: given, or left out (empty or a missing optional argument).
const VARIANT* given(const VARIANT* v) {
    while (v && v->vt == (VT_BYREF | VT_VARIANT)) v = v->pvarVal;
    // VT_ERROR is how Automation passes an optional argument that was omitted. The loop above
    // first unwraps references to variants, the form in which event arguments and many callers
    // pass them, so the type tested here is that of the innermost value.
    return v && v->vt != VT_EMPTY && v->vt != VT_ERROR && v->vt != VT_NULL ? v : nullptr;
}

// Anything but a string reads as empty, so a caller cannot tell a missing argument from an empty
// one or from a wrong type.
std::string textOf(const VARIANT* v) {
    v = given(v);
    return v && v->vt == VT_BSTR ? FromBstr(v->bstrVal) : std::string();
}

// Accepts the 16-bit signed and the 32-bit integer types; a value of another type counts as left
// out. An unsigned value above the LONG range keeps its bits and turns negative: 0xFFFFFFFF
// becomes -1.
std::optional<LONG> numberOf(const VARIANT* v) {
    v = given(v);
    if (!v) return std::nullopt;
    if (v->vt == VT_I4 || v->vt == VT_INT) return v->lVal;
    if (v->vt == VT_I2) return v->iVal;
    if (v->vt == VT_UI4 || v->vt == VT_UINT) return static_cast<LONG>(v->ulVal);
    return std::nullopt;
}

// Copies a one-dimensional byte array, the form post data travels in. The result is empty-optional
// when the argument is left out or of another type, but an engaged, empty vector for an array of
// no elements.
std::optional<std::vector<unsigned char>> bytesOf(const VARIANT* v) {
    v = given(v);
    if (!v || v->vt != (VT_ARRAY | VT_UI1) || !v->parray) return std::nullopt;
    SAFEARRAY* array = v->parray;
    // These starting values describe an array of no elements, so a bound that cannot be read
    // leaves a length of 0 instead of an arbitrary one.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    const auto* bytes = static_cast<const unsigned char*>(data);
    // SAFEARRAY bounds are inclusive: 0 to 4 is 4 - 0 + 1 = 5 bytes. The copy has to be made
    // before SafeArrayUnaccessData, after which the data pointer may no longer be used.
    std::vector<unsigned char> copy(bytes, bytes + (upper - lower + 1));
    SafeArrayUnaccessData(array);
    return copy;
}

// Declared ahead because registerWindowClasses needs its address, while its body needs the
// complete WebBrowser class.
LRESULT CALLBACK BrowserWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void registerWindowClasses() {
    // The function-local static runs the registration once per process, however many browsers are
    // activated. One WNDCLASSA serves both classes; just the procedure and the name change between
    // the two calls.
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = BrowserWindowProc;
        wc.lpszClassName = kBrowserWindowClass;
        RegisterClassA(&wc);
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = kPageWindowClass;
        RegisterClassA(&wc);
        return true;
    }();
    (void)registered;
}

class WebBrowser;

// Pointers to the browsers in existence, in order of creation. The list owns no references: the
// constructor adds an entry and the destructor removes it, so an entry is good only as long as
// some client keeps that control alive.
struct LiveBrowsers {
    std::mutex lock;
    std::vector<WebBrowser*> browsers;
};

LiveBrowsers& live() {
    static auto* l = new LiveBrowsers;
    return *l;
}

// One object plays the embedded control, its own connection point and the view the test reads. A
// container sets its site, activates it through DoVerb, subscribes with FindConnectionPoint and
// Advise, then navigates. Each navigation is recorded and replaces the document at once, but
// raises no event: the test does that through fire. Property puts and simple commands go to one
// log, m_puts, in call order. The site, the sink and the document are held as counted references
// and let go in the destructor at the latest.
class WebBrowser final
    : public ComObject<IWebBrowser2, IOleObject, IOleWindow, IConnectionPointContainer,
                       IConnectionPoint, IProvideClassInfo2>,
      public win32sim::WebBrowserControl {
public:
    WebBrowser() {
        std::lock_guard<std::mutex> g(live().lock);
        live().browsers.push_back(this);
    }

    // --- The test's view -------------------------------------------------------------------
    HWND window() const override { return m_window; }
    HWND pageWindow() const override { return m_pageWindow; }
    IWebBrowser2* automation() override { return this; }
    IOleClientSite* clientSite() const override { return m_site; }
    std::string address() const override { return m_address; }
    const std::vector<win32sim::WebNavigation>& navigations() const override {
        return m_navigations;
    }
    // The reference belongs to the current document, so fetch it again after a navigation. Without
    // a document it leads to m_noFields, whose contents never reach a document made later.
    std::vector<win32sim::WebField>& fields() override {
        return m_document ? m_document->fields() : m_noFields;
    }
    bool loaded() const override { return m_document && m_document->loaded(); }
    std::string loadedHtml() const override {
        return m_document ? m_document->loadedHtml() : std::string();
    }
    const std::vector<win32sim::ScriptCall>& scriptCalls() const override {
        return m_records.scriptCalls;
    }
    const std::vector<win32sim::CommandCall>& commands() const override {
        return m_records.commands;
    }
    std::vector<std::string> propertyPuts() const override { return m_puts; }

    // Takes the arguments in the order the event declares them and takes over what they own: they
    // are cleared here whether or not a sink is connected. Callers must therefore not clear them
    // again. The result is the sink's own, or CONNECT_E_NOCONNECTION without one.
    HRESULT fire(DISPID event, std::vector<VARIANT> arguments) override {
        // DISPPARAMS holds positional arguments back to front: {browser, address} is handed over
        // as {address, browser}.
        std::reverse(arguments.begin(), arguments.end());  // the last argument comes first
        DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        const HRESULT hr = m_sink
                               ? m_sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT,
                                                DISPATCH_METHOD, &params, nullptr, nullptr, nullptr)
                               : CONNECT_E_NOCONNECTION;
        // Frees strings and releases objects. An argument with VT_BYREF is merely emptied, because
        // VariantClear leaves the referenced value alone; that value stays with whoever built it.
        for (VARIANT& argument : arguments) VariantClear(&argument);
        return hr;
    }

    // Plays the part of the browser asking its host for a menu. The handler gets the document as
    // command target, or null before the first navigation, and E_NOTIMPL tells the test that the
    // site offers no handler.
    HRESULT showContextMenu(DWORD kind, POINT position) override {
        IDocHostUIHandler* handler = uiHandler();
        if (!handler) return E_NOTIMPL;
        IOleCommandTarget* target =
            m_document ? static_cast<IOleCommandTarget*>(m_document) : nullptr;
        const HRESULT hr = handler->ShowContextMenu(kind, &position, target, nullptr);
        // uiHandler returned a counted reference from QueryInterface; it is given back after the
        // call.
        handler->Release();
        return hr;
    }

    HRESULT hostInfo(DOCHOSTUIINFO* info) override {
        IDocHostUIHandler* handler = uiHandler();
        if (!handler) return E_NOTIMPL;
        const HRESULT hr = handler->GetHostInfo(info);
        handler->Release();
        return hr;
    }

    // --- IOleObject, IOleWindow ------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override {
        // The new site is counted before the old one is released, so setting the same site again
        // cannot drop its last reference in between. Null is allowed and just lets the old site
        // go.
        if (site) site->AddRef();
        if (m_site) m_site->Release();
        m_site = site;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override {
        if (!site) return E_POINTER;
        *site = m_site;
        if (m_site) m_site->AddRef();
        return S_OK;
    }
    // Lets go of the site and the window but keeps the document, the sink and the records, so the
    // test can still read them. A second call finds nothing left to do, which matters because the
    // destructor calls it too.
    HRESULT STDMETHODCALLTYPE Close(DWORD) override {
        SetClientSite(nullptr);
        if (HWND window = m_window) {
            // Cleared before DestroyWindow, which sends messages synchronously: code they reach
            // already sees a closed browser. m_pageWindow is reset during that call, when
            // WM_NCDESTROY leads to WindowGone.
            m_window = nullptr;
            DestroyWindow(window);
        }
        return S_OK;
    }
    // In-place activation is the one verb handled, and it creates both windows. Activating again
    // succeeds without moving or recreating anything. A position of {10, 20, 650, 500} gives a 640
    // by 480 window at (10, 20) in the parent; no position gives an empty one.
    HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND parent,
                                     LPCRECT position) override {
        if (verb != OLEIVERB_INPLACEACTIVATE) return E_NOTIMPL;
        if (m_window) return S_OK;
        registerWindowClasses();
        const RECT r = position ? *position : RECT{};
        m_window =
            CreateWindowExA(0, kBrowserWindowClass, "", WS_CHILD | WS_VISIBLE, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr);
        if (!m_window) return E_FAIL;
        // Ties the window to this object for BrowserWindowProc. Messages sent while
        // CreateWindowExA was still running found no pointer and got default handling.
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // Created at the full size of the browser window, since the WM_SIZE of that window's
        // creation came too early to size it. Later changes are passed on by BrowserWindowProc.
        m_pageWindow =
            CreateWindowExA(0, kPageWindowClass, "", WS_CHILD | WS_VISIBLE, 0, 0, r.right - r.left,
                            r.bottom - r.top, m_window, nullptr, nullptr, nullptr);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = m_window;
        return m_window ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // The window went without Close (its parent was destroyed).
    void WindowGone() {
        m_window = nullptr;
        m_pageWindow = nullptr;
    }

    // --- Events ----------------------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID events,
                                                  IConnectionPoint** point) override {
        if (!point) return E_POINTER;
        *point = nullptr;
        if (events != DIID_DWebBrowserEvents2) return CONNECT_E_NOCONNECTION;
        *point = this;
        AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override {
        if (!sink || !cookie) return E_POINTER;
        if (m_sink) return CONNECT_E_CANNOTCONNECT;  // one sink: the container's
        void* dispatch = nullptr;
        // A successful QueryInterface has already counted the reference, so it is kept without
        // another AddRef until Unadvise or the destructor releases it.
        if (FAILED(sink->QueryInterface(IID_IDispatch, &dispatch))) return CONNECT_E_CANNOTCONNECT;
        m_sink = static_cast<IDispatch*>(dispatch);
        *cookie = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override {
        // Advise hands out no cookie but 1, so any other value, or a call after the sink has gone,
        // is refused.
        if (cookie != 1 || !m_sink) return CONNECT_E_NOCONNECTION;
        m_sink->Release();
        m_sink = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    // Lets a container learn which event interface to ask FindConnectionPoint for.
    HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override {
        if (!guid) return E_POINTER;
        if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
        *guid = DIID_DWebBrowserEvents2;
        return S_OK;
    }

    // --- Navigation ------------------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame,
                                       VARIANT* postData, VARIANT* headers) override {
        return navigate(FromBstr(url), flags, targetFrame, postData, headers);
    }
    HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* url, VARIANT* flags, VARIANT* targetFrame,
                                        VARIANT* postData, VARIANT* headers) override {
        // Unlike Navigate, the address arrives as a variant. One that is left out or not a string
        // is refused before anything is recorded, so the current document stays.
        if (!given(url) || given(url)->vt != VT_BSTR) return E_INVALIDARG;
        return navigate(textOf(url), flags, targetFrame, postData, headers);
    }
    HRESULT STDMETHODCALLTYPE GoBack() override { return command("GoBack"); }
    HRESULT STDMETHODCALLTYPE GoForward() override { return command("GoForward"); }
    HRESULT STDMETHODCALLTYPE GoHome() override { return command("GoHome"); }
    HRESULT STDMETHODCALLTYPE GoSearch() override { return command("GoSearch"); }
    HRESULT STDMETHODCALLTYPE Refresh() override { return command("Refresh"); }
    HRESULT STDMETHODCALLTYPE Refresh2(VARIANT* level) override {
        // The level is logged with the name, so a level of 3 gives "Refresh2=3". A level left out
        // or not numeric is logged as 0.
        return command("Refresh2=" + std::to_string(numberOf(level).value_or(0)));
    }
    HRESULT STDMETHODCALLTYPE Stop() override { return command("Stop"); }
    HRESULT STDMETHODCALLTYPE QueryStatusWB(OLECMDID, OLECMDF* status) override {
        if (!status) return E_POINTER;
        *status = static_cast<OLECMDF>(OLECMDF_SUPPORTED | OLECMDF_ENABLED);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT*,
                                     VARIANT*) override {
        // Goes into the same list the document records its executions in, so both kinds appear in
        // call order. These have no command group, hence false and GUID_NULL; the input and output
        // arguments are not kept.
        m_records.commands.push_back(
            {false, GUID_NULL, static_cast<DWORD>(command), static_cast<DWORD>(option)});
        return S_OK;
    }

    // --- Objects ---------------------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE get_Application(IDispatch** out) override { return self(out); }
    HRESULT STDMETHODCALLTYPE get_Parent(IDispatch** out) override { return self(out); }
    HRESULT STDMETHODCALLTYPE get_Container(IDispatch** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;  // embedded in a window, not in another browser
        return S_OK;
    }
    // Before the first navigation this succeeds with a null document, so a caller must check the
    // pointer as well as the result. The caller owns the reference it gets, and through it a
    // document can outlive its place in the browser.
    HRESULT STDMETHODCALLTYPE get_Document(IDispatch** document) override {
        if (!document) return E_POINTER;
        *document = m_document ? static_cast<IHTMLDocument2*>(m_document) : nullptr;
        if (*document) (*document)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_TopLevelContainer(VARIANT_BOOL* topLevel) override {
        return flag(topLevel, VARIANT_FALSE);
    }

    // --- Properties ------------------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) override {
        return text(type, m_document ? "HTML Document" : "");
    }
    HRESULT STDMETHODCALLTYPE get_LocationName(BSTR* name) override {
        // The address serves as the name too, so get_LocationName and get_LocationURL answer
        // alike.
        return text(name, m_address);
    }
    HRESULT STDMETHODCALLTYPE get_LocationURL(BSTR* url) override { return text(url, m_address); }
    HRESULT STDMETHODCALLTYPE get_FullName(BSTR* name) override {
        return text(name, "C:\\Program Files\\Internet Explorer\\iexplore.exe");
    }
    // Navigation finishes inside the call that starts it, so there is no busy period to report;
    // get_ReadyState likewise goes straight from uninitialized to complete.
    HRESULT STDMETHODCALLTYPE get_Busy(VARIANT_BOOL* busy) override {
        return flag(busy, VARIANT_FALSE);
    }
    HRESULT STDMETHODCALLTYPE get_ReadyState(READYSTATE* state) override {
        if (!state) return E_POINTER;
        *state = m_document ? READYSTATE_COMPLETE : READYSTATE_UNINITIALIZED;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Left(LONG* v) override { return number("Left", v); }
    HRESULT STDMETHODCALLTYPE put_Left(LONG v) override { return putNumber("Left", v); }
    HRESULT STDMETHODCALLTYPE get_Top(LONG* v) override { return number("Top", v); }
    HRESULT STDMETHODCALLTYPE put_Top(LONG v) override { return putNumber("Top", v); }
    HRESULT STDMETHODCALLTYPE get_Height(LONG* v) override { return number("Height", v); }
    HRESULT STDMETHODCALLTYPE put_Height(LONG v) override { return putNumber("Height", v); }
    HRESULT STDMETHODCALLTYPE get_ToolBar(int* v) override {
        if (!v) return E_POINTER;
        *v = static_cast<int>(m_numbers["ToolBar"]);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_ToolBar(int v) override { return putNumber("ToolBar", v); }
// Defines a getter and a putter that keep the flag in m_numbers under the property's name.
// VARIANT_TRUE is -1, but the putter stores and logs 1, so setting Visible adds "Visible=1" to
// m_puts. The getter turns any nonzero value back into VARIANT_TRUE, and a flag never set reads as
// false.
#define QV_FLAG_PROPERTY(Name)                                           \
    HRESULT STDMETHODCALLTYPE get_##Name(VARIANT_BOOL* v) override {     \
        return flag(v, m_numbers[#Name] ? VARIANT_TRUE : VARIANT_FALSE); \
    }                                                                    \
    HRESULT STDMETHODCALLTYPE put_##Name(VARIANT_BOOL v) override {      \
        return putNumber(#Name, v != VARIANT_FALSE);                     \
    }
    QV_FLAG_PROPERTY(Visible)
    QV_FLAG_PROPERTY(StatusBar)
    QV_FLAG_PROPERTY(MenuBar)
    QV_FLAG_PROPERTY(FullScreen)
    QV_FLAG_PROPERTY(Offline)
    QV_FLAG_PROPERTY(Silent)
    QV_FLAG_PROPERTY(RegisterAsBrowser)
    QV_FLAG_PROPERTY(RegisterAsDropTarget)
    QV_FLAG_PROPERTY(TheaterMode)
    QV_FLAG_PROPERTY(AddressBar)
#undef QV_FLAG_PROPERTY

    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, VARIANT value) override {
        // A name seen for the first time gets a zeroed VARIANT, which is VT_EMPTY. VariantCopy
        // depends on that, because it clears the destination first; the same step frees the old
        // value when a name is put again. The copy belongs to m_named.
        VARIANT& kept = m_named[FromBstr(name)];
        VariantCopy(&kept, &value);
        m_puts.push_back(FromBstr(name) + "=" + describe(value));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) override {
        if (!value) return E_POINTER;
        // The out value may be uninitialised memory, so it is initialised, not cleared. A name
        // never put succeeds and leaves it VT_EMPTY.
        VariantInit(value);
        auto it = m_named.find(FromBstr(name));
        return it == m_named.end() ? S_OK : VariantCopy(value, &it->second);
    }

private:
    // Leaves the list first, so WebBrowsers no longer hands out a browser being taken apart. The
    // inner scope frees the lock before Close and the releases, which run the container's code;
    // were that to ask for the browsers, it would wait on this thread's own lock. The window goes
    // while the members still exist, because its last message calls WindowGone.
    ~WebBrowser() override {
        {
            std::lock_guard<std::mutex> g(live().lock);
            std::erase(live().browsers, this);
        }
        Close(OLECLOSE_NOSAVE);
        if (m_sink) m_sink->Release();
        dropDocument();
        for (auto& [name, value] : m_named) VariantClear(&value);
    }

    // Each cast matters: with several interface bases, every one has its own address inside the
    // object, and a void pointer cannot be adjusted later. IUnknown has to give the same pointer
    // each time, since COM clients compare it to tell objects apart.
    void* Find(REFIID iid) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWebBrowser2)
            return static_cast<IWebBrowser2*>(this);
        if (iid == IID_IOleObject) return static_cast<IOleObject*>(this);
        if (iid == IID_IOleWindow) return static_cast<IOleWindow*>(this);
        if (iid == IID_IConnectionPointContainer)
            return static_cast<IConnectionPointContainer*>(this);
        if (iid == IID_IProvideClassInfo2) return static_cast<IProvideClassInfo2*>(this);
        return nullptr;
    }

    // Asks the site anew at each call, so a replaced site takes effect at once. The caller must
    // release the handler; null means no site or a site without this interface.
    IDocHostUIHandler* uiHandler() const {
        void* handler = nullptr;
        if (!m_site || FAILED(m_site->QueryInterface(IID_IDocHostUIHandler, &handler)))
            return nullptr;
        return static_cast<IDocHostUIHandler*>(handler);
    }

    // Both public navigation methods end here. The request is recorded, the old document is
    // dropped, then the new one is made with a copy of its page and the current page window, which
    // is null if the browser has not been activated yet. An unknown address still yields a
    // document, with an empty page.
    HRESULT navigate(const std::string& url, VARIANT* flags, VARIANT* targetFrame,
                     VARIANT* postData, VARIANT* headers) {
        win32sim::WebNavigation navigation;
        navigation.url = url;
        // hasFlags keeps flags of 0 apart from flags left out; hasPostData does the same for empty
        // post data.
        if (const auto f = numberOf(flags)) {
            navigation.hasFlags = true;
            navigation.flags = *f;
        }
        navigation.targetFrame = textOf(targetFrame);
        navigation.headers = textOf(headers);
        if (auto bytes = bytesOf(postData)) {
            navigation.hasPostData = true;
            navigation.postData = std::move(*bytes);
        }
        m_navigations.push_back(std::move(navigation));
        dropDocument();
        m_address = url;
        m_document = new HtmlDocument(url, url == kBlank ? win32sim::WebPage{} : pageAt(url),
                                      m_pageWindow, m_records);
        return S_OK;
    }

    // Detach comes before Release because a client may hold its own reference: the document can
    // then live on, but must no longer use this browser's records or window.
    void dropDocument() {
        if (!m_document) return;
        m_document->Detach();
        m_document->Release();
        m_document = nullptr;
    }

    // Logs the bare name among the property puts, which carry "=", so the test sees commands and
    // puts in the order they came.
    HRESULT command(const std::string& name) {
        m_puts.push_back(name);
        return S_OK;
    }
    HRESULT self(IDispatch** out) {
        if (!out) return E_POINTER;
        *out = static_cast<IWebBrowser2*>(this);
        AddRef();
        return S_OK;
    }
    // Allocates a new string for each call; the caller frees it.
    static HRESULT text(BSTR* out, const std::string& value) {
        if (!out) return E_POINTER;
        *out = ToBstr(value);
        return S_OK;
    }
    static HRESULT flag(VARIANT_BOOL* out, VARIANT_BOOL value) {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }
    // Looking up a name never put adds it with the value 0, so an unset number reads as 0.
    HRESULT number(const char* name, LONG* out) {
        if (!out) return E_POINTER;
        *out = m_numbers[name];
        return S_OK;
    }
    HRESULT putNumber(const char* name, LONG value) {
        m_numbers[name] = value;
        m_puts.push_back(std::string(name) + "=" + std::to_string(value));
        return S_OK;
    }
    // Renders a value for the log: a string as it is, an integer in decimal, other types by their
    // type number. A VT_BOOL, for example, reads "vt11" whether true or false.
    static std::string describe(const VARIANT& v) {
        switch (v.vt) {
            case VT_BSTR:
                return FromBstr(v.bstrVal);
            case VT_I2:
                return std::to_string(v.iVal);
            case VT_UI2:
                return std::to_string(v.uiVal);
            case VT_I4:
            case VT_INT:
                return std::to_string(v.lVal);
            case VT_UI4:
            case VT_UINT:
                return std::to_string(v.ulVal);
            default:
                return "vt" + std::to_string(v.vt);
        }
    }

    HWND m_window = nullptr;
    HWND m_pageWindow = nullptr;
    IOleClientSite* m_site = nullptr;
    IDispatch* m_sink = nullptr;
    HtmlDocument* m_document = nullptr;
    std::string m_address;
    // Shared by reference with each document in turn, so script calls and commands pile up across
    // navigations and are not reset by a new page.
    BrowserRecords m_records;
    std::vector<win32sim::WebNavigation> m_navigations;
    std::vector<win32sim::WebField> m_noFields;
    std::map<std::string, LONG> m_numbers;
    std::map<std::string, VARIANT> m_named;
    std::vector<std::string> m_puts;
};

// Null user data means the window is still being created, and default handling is enough. On
// WM_SIZE the low and high words are the client width and height: 0x01E00280 resizes the page
// window to 640 by 480. WM_NCDESTROY is the last message a window gets, so forgetting the handles
// there covers both Close and a destroyed parent.
LRESULT CALLBACK BrowserWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* browser = reinterpret_cast<WebBrowser*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (browser && message == WM_SIZE && browser->pageWindow())
        MoveWindow(browser->pageWindow(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    if (browser && message == WM_NCDESTROY) browser->WindowGone();
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// --- The browser's resource library -----------------------------------------------------------

std::string gbk(std::u16string_view text) {
    std::string bytes;
    for (char16_t c : text) {
        char out[4];
        // Converts to the process's ANSI code page, one UTF-16 unit at a time, so the bytes are
        // GBK when that is the active page. No terminator is written because the input length is
        // given; a failed conversion returns 0 and adds nothing.
        const int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(&c), 1, out,
                                          sizeof out, nullptr, nullptr);
        bytes.append(out, static_cast<size_t>(std::max(n, 0)));
    }
    return bytes;
}

// The tables point into the object itself: strings at the title's characters, data at the menu's
// bytes, tables at both arrays. Once filled it must not be copied or moved, and neither title nor
// menu may change.
struct ResourceLibrary {
    std::string title;
    std::vector<unsigned char> menu;
    win32res::StringEntry strings[1];
    win32res::DataResource data[1];
    win32res::ModuleResources tables;
};

// Reached from the static initialiser below and from CreateSystemComObject; whichever comes first
// does the work, and the static makes the other call do nothing.
void registerResourceLibrary() {
    static const bool registered = [] {
        auto* library = new ResourceLibrary;  // lives with the process, as the tables must
        library->title = gbk(u"来自网页的消息");
        using Item = win32sim::MenuItemRecord;
        const std::vector<Item> page = {
            {2282, gbk(u"后退(&B)"), 0, {}},
            {2283, gbk(u"前进(&O)"), 0, {}},
            {0, "", MF_SEPARATOR, {}},
            {31, gbk(u"全选(&A)"), 0, {}},
            {0, "", MF_SEPARATOR, {}},
            {2292, gbk(u"编码(&D)"), 0, {}},
            {0, "", MF_SEPARATOR, {}},
            {27, gbk(u"打印(&I)..."), 0, {}},
            {6042, gbk(u"刷新(&R)"), 0, {}},
            {6047, gbk(u"导出到 Microsoft Excel(&X)"), 0, {}},
            {2139, gbk(u"查看源文件(&V)"), 0, {}},
            {28, gbk(u"属性(&P)"), 0, {}},
        };
        // Wraps the items in a single popup of a top-level menu, so a caller that loads the menu
        // finds them in its first submenu.
        library->menu = win32sim::MenuTemplate({{0, gbk(u"页面"), MF_POPUP, page}});
        // Title and menu must be complete by here, since these entries take raw pointers to their
        // contents. The counts given to tables below have to match the array sizes, 1 each.
        library->strings[0] = {2213, library->title.c_str()};
        library->data[0] = {win32res::kTypeMenu, 24641, false, false, library->menu.data(),
                            library->menu.size()};
        library->tables = {library->strings, 1, nullptr, 0, library->data, 1};
        const HMODULE module =
            win32internal::RegisterSystemModule(win32sim::kBrowserResourceLibrary);
        QvRegisterModuleResources(module, &library->tables);
        return true;
    }();
    (void)registered;
}

const bool kLibraryRegistered = (registerResourceLibrary(), true);

// Builds the arguments of an event and raises it.
VARIANT textArgument(const std::string& text) {
    // The new string belongs to the returned variant, so it must be cleared once, by fire if
    // passed directly or by the builder if passed through reference.
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = ToBstr(text);
    return v;
}

// Wraps a variant without owning it. The target has to outlive the fire call, and its builder
// clears it afterwards. A sink can write through the reference.
VARIANT reference(VARIANT* target) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = target;
    return v;
}

VARIANT browserArgument(win32sim::WebBrowserControl& browser) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = browser.automation();
    // fire clears its arguments, which releases this object; the AddRef balances that, or each
    // event would cost the browser one reference.
    v.pdispVal->AddRef();
    return v;
}

HRESULT fireWithAddress(win32sim::WebBrowserControl& browser, DISPID event,
                        const std::string& url) {
    VARIANT address = textArgument(url);
    // The browser argument is given up to fire, but the address is just referenced, so it is
    // cleared here afterwards.
    const HRESULT hr = browser.fire(event, {browserArgument(browser), reference(&address)});
    VariantClear(&address);
    return hr;
}

}  // namespace
}  // namespace win32web

namespace win32internal {

// Null tells the caller that the class is not one made here. The cast picks one interface, because
// a direct conversion to IUnknown would be ambiguous among the browser's several bases.
IUnknown* CreateSystemComObject(REFCLSID clsid) {
    if (clsid != CLSID_WebBrowser) return nullptr;
    win32web::registerResourceLibrary();
    return static_cast<IWebBrowser2*>(new win32web::WebBrowser);
}

}  // namespace win32internal

namespace win32sim {

// Replaces any page already set for the address. The change shows from the next navigation there,
// because a document works on its own copy.
void SetWebPage(const std::string& address, WebPage page) {
    std::lock_guard<std::mutex> g(win32web::pages().lock);
    win32web::pages().byAddress[address] = std::move(page);
}

// Returns a snapshot in order of creation. The pointers carry no reference, so they are good only
// while the clients keep those controls.
std::vector<WebBrowserControl*> WebBrowsers() {
    std::lock_guard<std::mutex> g(win32web::live().lock);
    return {win32web::live().browsers.begin(), win32web::live().browsers.end()};
}

// The most recently created browser still in existence, or null when there is none; destroying the
// newest makes the one before it the last.
WebBrowserControl* LastWebBrowser() {
    std::lock_guard<std::mutex> g(win32web::live().lock);
    return win32web::live().browsers.empty() ? nullptr : win32web::live().browsers.back();
}

HRESULT FireNavigateComplete2(WebBrowserControl& browser, const std::string& url) {
    return win32web::fireWithAddress(browser, DISPID_NAVIGATECOMPLETE2, url);
}

HRESULT FireDocumentComplete(WebBrowserControl& browser, const std::string& url) {
    return win32web::fireWithAddress(browser, DISPID_DOCUMENTCOMPLETE, url);
}

// Asks the sink whether a navigation may go ahead and returns true if it cancelled. It starts no
// navigation itself. The result of fire is not used: with no sink connected nothing sets cancel,
// and the answer is false.
bool FireBeforeNavigate2(WebBrowserControl& browser, const std::string& url, LONG flags,
                         const std::string& targetFrame, const std::vector<unsigned char>* postData,
                         const std::string& headers) {
    using namespace win32web;
    VARIANT address = textArgument(url);
    VARIANT flagValue;
    VariantInit(&flagValue);
    flagValue.vt = VT_I4;
    flagValue.lVal = flags;
    VARIANT frame = textArgument(targetFrame);
    VARIANT post;
    VariantInit(&post);
    // A null pointer leaves post VT_EMPTY, meaning no post data, while an empty vector makes an
    // array of no elements. Three bytes give an array with bounds 0 to 2, the form bytesOf reads
    // back.
    if (postData) {
        post.vt = VT_ARRAY | VT_UI1;
        post.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(postData->size()));
        void* bytes = nullptr;
        SafeArrayAccessData(post.parray, &bytes);
        std::copy(postData->begin(), postData->end(), static_cast<unsigned char*>(bytes));
        SafeArrayUnaccessData(post.parray);
    }
    VARIANT headerText = textArgument(headers);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT cancelArgument;
    VariantInit(&cancelArgument);
    // Cancel is a plain reference to a VARIANT_BOOL, not to a variant like the other references,
    // so the sink writes straight into the local variable.
    cancelArgument.vt = VT_BYREF | VT_BOOL;
    cancelArgument.pboolVal = &cancel;
    browser.fire(DISPID_BEFORENAVIGATE2,
                 {browserArgument(browser), reference(&address), reference(&flagValue),
                  reference(&frame), reference(&post), reference(&headerText), cancelArgument});
    // Runs after fire, once the sink is finished with the references. It frees what the variants
    // hold at that point, including the byte array; the browser and cancel arguments were already
    // cleared by fire.
    for (VARIANT* v : {&address, &flagValue, &frame, &post, &headerText}) VariantClear(v);
    return cancel != VARIANT_FALSE;
}

// The first argument says whether the window is a child and goes by value; the second is the
// cancel reference. As with FireBeforeNavigate2, the answer stays false unless a sink sets it, and
// the browser is not closed here.
bool FireWindowClosing(WebBrowserControl& browser, bool childWindow) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_BOOL;
    child.boolVal = childWindow ? VARIANT_TRUE : VARIANT_FALSE;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT cancelArgument;
    VariantInit(&cancelArgument);
    cancelArgument.vt = VT_BYREF | VT_BOOL;
    cancelArgument.pboolVal = &cancel;
    browser.fire(DISPID_WINDOWCLOSING, {child, cancelArgument});
    return cancel != VARIANT_FALSE;
}

}  // namespace win32sim
