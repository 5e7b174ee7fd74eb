// The browser control's window, creation and navigation, and the forwards of the browser's
// properties.
#include "ui/browser_ctrl.h"
#include "ui/com_ref.h"

#include <cstring>
#include <utility>

namespace {

using ui::Query;
using ui::TakeText;

// LoadHTML goes here first, to have a document that the text can then be loaded into.
constexpr char kBlankPage[] = "about:blank";
constexpr UINT kPrintCommand = 57607;  // the framework's standard print command

// A navigation argument: a text, or an empty variant for one not given.
struct TextVariant {
    VARIANT v;
    // A null text leaves the variant at VT_EMPTY, while "" gives a VT_BSTR of length 0, so the two
    // stay different for the browser. The text is allocated here and freed by the destructor, so
    // the object has to outlive the call that gets its v.
    explicit TextVariant(LPCTSTR text) {
        VariantInit(&v);
        if (text) {
            v.vt = VT_BSTR;
            v.bstrVal = CString(text).AllocSysString();
        }
    }
    ~TextVariant() { VariantClear(&v); }
};

// Needs no destructor: a VT_I4 variant holds its number in itself and owns nothing.
struct LongVariant {
    VARIANT v;
    explicit LongVariant(LONG value) {
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = value;
    }
};

// Post data as the browser takes it: a one-dimensional array of bytes, or nothing.
struct PostDataVariant {
    VARIANT v;
    // Null data leaves the variant empty whatever the length says; data that is not null with
    // length 0 gives an array of no bytes. The array holds exactly length bytes and no terminator:
    // "a=1" with length 3 becomes three bytes.
    PostDataVariant(const void* data, size_t length) {
        VariantInit(&v);
        if (!data) return;
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(length));
        if (!array) return;
        void* bytes = nullptr;
        SafeArrayAccessData(array, &bytes);
        if (length) memcpy(bytes, data, length);
        // The lock taken by SafeArrayAccessData has to be undone, since a locked array cannot be
        // destroyed by the VariantClear in the destructor.
        SafeArrayUnaccessData(array);
        // The type is set only once the array exists and is filled; from here on the destructor
        // frees it.
        v.vt = VT_ARRAY | VT_UI1;
        v.parray = array;
    }
    ~PostDataVariant() { VariantClear(&v); }
};

}  // namespace

BEGIN_MESSAGE_MAP(CBrowserCtrl, CWnd)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_COMMAND(kPrintCommand, &CBrowserCtrl::OnFilePrint)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CBrowserCtrl::CBrowserCtrl(BOOL bHostSite)
    : m_xClientSite(this), m_xUIHandler(this), m_bHostSite(bHostSite) {
    // Without this, CCmdTarget::GetIDispatch would have no automation interface to give out for
    // this object.
    EnableAutomation();
}

// DestroyWindow has to run here and not be left to CWnd's destructor: by then the object is only a
// CWnd, and WM_DESTROY would no longer reach this class's OnDestroy.
CBrowserCtrl::~CBrowserCtrl() {
    // While this object is whole: the browser lets go of its site as its window goes.
    if (m_hWnd) DestroyWindow();
    // OnDestroy leaves the document alone, so the reference taken by AttachDocument ends here.
    if (m_pDocument) m_pDocument->Release();
    if (m_pBrowser) m_pBrowser->Release();
    ReleaseContainer();
    // Comes after the window has gone, because OnDestroy still uses the target to revoke its
    // registration.
    delete m_pDropTarget;
}

// Builds from the outside in: the host window, the browser control inside it, then the client site
// if asked for, and the drop target last. TRUE promises only the host window. If the control could
// not be made, m_pBrowser stays null and the navigation calls do nothing. A call when the browser
// exists returns at once and ignores the new parent and rectangle.
BOOL CBrowserCtrl::Create(CWnd* pParent, UINT nID, const RECT* pRect) {
    if (m_pBrowser) return TRUE;
    CRect rect = pRect ? CRect(*pRect) : CRect(0, 0, 0, 0);
    // The id -1 is the one that static controls commonly share, so it cannot single out a
    // placeholder.
    if (pParent && nID != static_cast<UINT>(-1)) {
        if (CWnd* placeholder = pParent->GetDlgItem(static_cast<int>(nID))) {
            if (!pRect) {
                // GetWindowRect answers in screen coordinates, but a child window is created in
                // its parent's client coordinates. With the parent's client area starting at
                // screen (200, 150), an item at (210, 180) gives (10, 30).
                placeholder->GetWindowRect(&rect);
                pParent->ScreenToClient(&rect);
            }
            // The item goes before the new window is made, so that two children never carry the
            // same id.
            placeholder->DestroyWindow();
        }
    }
    // The null class name selects the framework's default window class. WS_CLIPCHILDREN keeps this
    // window from painting over the browser inside it.
    if (!CWnd::Create(nullptr, "BrowserCtrl", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect,
                      pParent, nID))
        return FALSE;

    CRect client;
    GetClientRect(&client);
    if (m_wndBrowser.CreateControl(CLSID_WebBrowser, nullptr, WS_CHILD | WS_VISIBLE, client, this,
                                   kBrowserId))
        m_pBrowser = Query<IWebBrowser2>(m_wndBrowser.GetControlUnknown(), IID_IWebBrowser2);

    if (m_bHostSite) {
        if (IOleObject* object =
                Query<IOleObject>(m_wndBrowser.GetControlUnknown(), IID_IOleObject)) {
            // The container's site has to be read before SetClientSite replaces it; read
            // afterwards, it would be this object's own site, and forwarded calls would come back
            // here.
            IOleClientSite* containerSite = nullptr;
            object->GetClientSite(&containerSite);
            SetSiteHandler(containerSite);
            // SetSiteHandler took a reference of its own, so the one from GetClientSite is given
            // back.
            if (containerSite) containerSite->Release();
            object->SetClientSite(&m_xClientSite);
            object->Release();
        }
    }
    // Registration needs a window, so a target set before Create waits until here; SetDropTarget
    // registers one that is set later.
    if (m_pDropTarget) m_pDropTarget->Register(this);
    return TRUE;
}

void CBrowserCtrl::SetSiteHandler(IOleClientSite* pSite) {
    // The new site is referenced before the old one is released, so passing the site already held
    // cannot free it halfway.
    if (pSite) pSite->AddRef();
    ReleaseContainer();
    m_pContainerSite = pSite;
    m_pContainerUIHandler = Query<IDocHostUIHandler>(pSite, IID_IDocHostUIHandler);
}

// Runs from SetSiteHandler, OnDestroy and the destructor. Each member is set to null before its
// Release, so a repeated call, or one made during the Release, finds nothing left to release.
void CBrowserCtrl::ReleaseContainer() {
    if (IDocHostUIHandler* handler = std::exchange(m_pContainerUIHandler, nullptr))
        handler->Release();
    if (IOleClientSite* site = std::exchange(m_pContainerSite, nullptr)) site->Release();
}

void CBrowserCtrl::SetDropTarget(CBrowserDropTarget* pDropTarget) {
    // Setting the same target again must not reach the delete below, which would leave the member
    // pointing at a freed object.
    if (pDropTarget == m_pDropTarget) return;
    delete m_pDropTarget;
    m_pDropTarget = pDropTarget;
    if (m_pDropTarget && m_hWnd) m_pDropTarget->Register(this);
}

// When pDisp is no browser, or its document is not HTML, the new document is null. The old one is
// dropped all the same, so HasDocument then says FALSE and does not speak for an earlier page.
void CBrowserCtrl::AttachDocument(LPDISPATCH pDisp) {
    IHTMLDocument2* document = nullptr;
    if (IWebBrowser2* browser = Query<IWebBrowser2>(pDisp, IID_IWebBrowser2)) {
        IDispatch* dispatch = nullptr;
        if (SUCCEEDED(browser->get_Document(&dispatch)) && dispatch) {
            document = Query<IHTMLDocument2>(dispatch, IID_IHTMLDocument2);
            dispatch->Release();
        }
        browser->Release();
    }
    // The new document is already referenced at this point, so the object survives if it is the
    // same one as before.
    if (m_pDocument) m_pDocument->Release();
    m_pDocument = document;
}

// --- Window messages ----------------------------------------------------------------------

void CBrowserCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // WM_SIZE also arrives while the host window is being created, before there is a browser
    // window to move.
    if (!m_wndBrowser.m_hWnd) return;
    CRect rect;
    GetClientRect(&rect);
    // The control's own edge lies outside the client area.
    ::AdjustWindowRectEx(&rect, m_wndBrowser.GetStyle(), FALSE, WS_EX_CLIENTEDGE);
    // The rectangle now reaches past the client area on each side, so the edge is clipped. With an
    // edge of 2 pixels, a client area of 300 by 200 puts the control at (-2, -2) with a size of
    // 304 by 204.
    m_wndBrowser.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
}

// TRUE tells Windows that the background is done, so nothing is painted that would flicker before
// the page is drawn.
BOOL CBrowserCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;  // the page covers the window
}

// Prints the document last taken by AttachDocument, through its own command target; before a first
// document the command does nothing.
void CBrowserCtrl::OnFilePrint() {
    if (!m_pDocument) return;
    if (IOleCommandTarget* target = Query<IOleCommandTarget>(m_pDocument, IID_IOleCommandTarget)) {
        target->Exec(nullptr, OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr);
        target->Release();
    }
}

// A parent gets WM_DESTROY before its children are destroyed, so the references are dropped while
// the browser's window still exists. With m_pBrowser null, later navigation and property calls do
// nothing.
void CBrowserCtrl::OnDestroy() {
    ReleaseContainer();
    if (IWebBrowser2* browser = std::exchange(m_pBrowser, nullptr)) browser->Release();
    // Revoking needs the window handle, which is still valid during WM_DESTROY.
    if (m_pDropTarget) m_pDropTarget->Revoke();
    CWnd::OnDestroy();
}

// --- Navigation ---------------------------------------------------------------------------

void CBrowserCtrl::Navigate2(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName,
                             LPCTSTR lpszHeaders, LPCTSTR lpPostData, DWORD dwPostDataLen) {
    if (!m_pBrowser) return;
    // Length 0 with data means a text ending in a zero byte: "a=1&b=2" is sent as 7 bytes. Data
    // that contains zero bytes needs its length given, or it would be cut at the first one.
    const size_t length = lpPostData && dwPostDataLen == 0 ? strlen(lpPostData) : dwPostDataLen;
    LongVariant flags(static_cast<LONG>(dwFlags));
    TextVariant frame(lpszTargetFrameName);
    TextVariant headers(lpszHeaders);
    PostDataVariant post(lpPostData, length);
    BSTR url = CString(lpszURL).AllocSysString();
    m_pBrowser->Navigate(url, &flags.v, &frame.v, &post.v, &headers.v);
    SysFreeString(url);
}

void CBrowserCtrl::Navigate2(const VARIANT* URL, DWORD dwFlags, LPCTSTR lpszTargetFrameName,
                             LPCTSTR lpszHeaders, LPCTSTR lpPostData, DWORD dwPostDataLen) {
    // This form takes an address of whatever variant type the browser accepts, not just a text.
    // The caller's variant stays its own: a copy is passed on and cleared afterwards.
    if (!m_pBrowser || !URL) return;
    const size_t length = lpPostData && dwPostDataLen == 0 ? strlen(lpPostData) : dwPostDataLen;
    VARIANT address;
    VariantInit(&address);
    // The system header declares the source without const; it is only read.
    VariantCopy(&address, const_cast<VARIANT*>(URL));
    LongVariant flags(static_cast<LONG>(dwFlags));
    TextVariant frame(lpszTargetFrameName);
    TextVariant headers(lpszHeaders);
    PostDataVariant post(lpPostData, length);
    m_pBrowser->Navigate2(&address, &flags.v, &frame.v, &post.v, &headers.v);
    VariantClear(&address);
}

void CBrowserCtrl::Navigate2(LPCTSTR lpszURL, DWORD dwFlags, const CByteArray& baPostedData,
                             LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders) {
    if (!m_pBrowser) return;
    TextVariant address(lpszURL);
    LongVariant flags(static_cast<LONG>(dwFlags));
    TextVariant frame(lpszTargetFrameName);
    TextVariant headers(lpszHeaders);
    // The length comes from the array, so zero bytes inside the data are sent too. An empty array
    // has no data pointer and so sends no post data.
    PostDataVariant post(baPostedData.GetData(), static_cast<size_t>(baPostedData.GetSize()));
    m_pBrowser->Navigate2(&address.v, &flags.v, &frame.v, &post.v, &headers.v);
}

void CBrowserCtrl::Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                             VARIANT* PostData, VARIANT* Headers) {
    // The variants go to the browser as they are; the caller made them and clears them.
    if (m_pBrowser) m_pBrowser->Navigate2(URL, Flags, TargetFrameName, PostData, Headers);
}

// The text is loaded through the document's IPersistStreamInit, from a stream over a memory block.
// FALSE comes back when there is no browser, document, stream interface or memory, or when the
// load itself fails. A null text counts as an empty page.
BOOL CBrowserCtrl::LoadHTML(LPCTSTR lpszHTML) {
    if (!m_pBrowser) return FALSE;
    Navigate2(kBlankPage, 0);
    IDispatch* dispatch = nullptr;
    if (FAILED(m_pBrowser->get_Document(&dispatch)) || !dispatch) return FALSE;
    IPersistStreamInit* persist = Query<IPersistStreamInit>(dispatch, IID_IPersistStreamInit);
    dispatch->Release();
    if (!persist) return FALSE;

    const size_t length = lpszHTML ? strlen(lpszHTML) : 0;
    BOOL loaded = FALSE;
    // GPTR fills the block with zeros, so the extra byte ends the text: "<p>" takes 4 bytes, the
    // last one 0.
    if (HGLOBAL block = GlobalAlloc(GPTR, length + 1)) {
        if (length) memcpy(GlobalLock(block), lpszHTML, length);
        GlobalUnlock(block);
        IStream* stream = nullptr;
        // TRUE hands the block to the stream, which frees it with its last release. Only when no
        // stream was made does the block still belong to this method.
        if (SUCCEEDED(CreateStreamOnHGlobal(block, TRUE, &stream))) {
            loaded = SUCCEEDED(persist->InitNew()) && SUCCEEDED(persist->Load(stream));
            stream->Release();  // frees the block
        } else {
            GlobalFree(block);
        }
    }
    persist->Release();
    return loaded;
}

void CBrowserCtrl::LoadFromResource(LPCTSTR lpszResource) {
    // The buffer is zeroed and one byte longer than the size passed to the call, so the path ends
    // in a zero even when it is cut off.
    char module[MAX_PATH + 1] = {};
    ::GetModuleFileNameA(AfxGetResourceHandle(), module, MAX_PATH);
    CString url;
    url.Format("res://%s/%s", module, lpszResource);
    Navigate2(url, 0);
}

void CBrowserCtrl::LoadFromResource(UINT nRes) {
    char module[MAX_PATH + 1] = {};
    ::GetModuleFileNameA(AfxGetResourceHandle(), module, MAX_PATH);
    CString url;
    // A numbered resource is addressed by its decimal number, so 101 ends the address with "/101".
    url.Format("res://%s/%d", module, nRes);
    Navigate2(url, 0);
}

void CBrowserCtrl::Refresh() {
    if (m_pBrowser) m_pBrowser->Refresh();
}

void CBrowserCtrl::Refresh2(int nLevel) {
    if (!m_pBrowser) return;
    // The browser takes the level through a pointer to a variant, so the number is wrapped for the
    // length of the call.
    LongVariant level(nLevel);
    m_pBrowser->Refresh2(&level.v);
}

void CBrowserCtrl::Stop() {
    if (m_pBrowser) m_pBrowser->Stop();
}

void CBrowserCtrl::GoBack() {
    // The browser's answer is not passed on, so a caller does not learn whether there was an
    // earlier page to go back to.
    if (m_pBrowser) m_pBrowser->GoBack();
}

void CBrowserCtrl::GoForward() {
    if (m_pBrowser) m_pBrowser->GoForward();
}

void CBrowserCtrl::GoHome() {
    if (m_pBrowser) m_pBrowser->GoHome();
}

void CBrowserCtrl::GoSearch() {
    if (m_pBrowser) m_pBrowser->GoSearch();
}

void CBrowserCtrl::ExecWB(OLECMDID cmdID, OLECMDEXECOPT cmdexecopt, VARIANT* pvaIn,
                          VARIANT* pvaOut) {
    if (m_pBrowser) m_pBrowser->ExecWB(cmdID, cmdexecopt, pvaIn, pvaOut);
}

// --- Properties ---------------------------------------------------------------------------
// Each reads or writes one property of the browser; without a browser a read gives the
// property's zero.

namespace {

// Calls the getter through a member pointer, so one body serves all value types. Value has to be
// the getter's exact output type, because its address is passed. The result code is ignored: the
// value starts at zero and keeps that if the getter writes nothing.
template <class Value, class Getter>
Value Read(IWebBrowser2* browser, Getter getter) {
    Value value{};
    if (browser) (browser->*getter)(&value);
    return value;
}

template <class Getter>
BOOL ReadFlag(IWebBrowser2* browser, Getter getter) {
    // VARIANT_TRUE is -1, so the comparison turns it into the usual 1 of a BOOL.
    return Read<VARIANT_BOOL>(browser, getter) != VARIANT_FALSE;
}

template <class Getter>
CString ReadText(IWebBrowser2* browser, Getter getter) {
    // By COM's rules the text that a getter gives belongs to its caller; it goes straight to
    // TakeText, as a null when there is no browser.
    return TakeText(Read<BSTR>(browser, getter));
}

template <class Setter, class Value>
void Write(IWebBrowser2* browser, Setter setter, Value value) {
    // Without a browser the value is dropped, not kept for a later Create, so properties have to
    // be set after the control exists.
    if (browser) (browser->*setter)(value);
}

// A plain cast would not do: VARIANT_BOOL has 16 bits, so a BOOL of 0x10000 would turn into false.
VARIANT_BOOL Flag(BOOL value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

CString CBrowserCtrl::GetType() const {
    return ReadText(m_pBrowser, &IWebBrowser2::get_Type);
}
long CBrowserCtrl::GetLeft() const {
    return Read<LONG>(m_pBrowser, &IWebBrowser2::get_Left);
}
void CBrowserCtrl::PutLeft(long nNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_Left, static_cast<LONG>(nNewValue));
}
long CBrowserCtrl::GetTop() const {
    return Read<LONG>(m_pBrowser, &IWebBrowser2::get_Top);
}
void CBrowserCtrl::PutTop(long nNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_Top, static_cast<LONG>(nNewValue));
}
long CBrowserCtrl::GetHeight() const {
    return Read<LONG>(m_pBrowser, &IWebBrowser2::get_Height);
}
void CBrowserCtrl::PutHeight(long nNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_Height, static_cast<LONG>(nNewValue));
}
BOOL CBrowserCtrl::GetVisible() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_Visible);
}
void CBrowserCtrl::PutVisible(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_Visible, Flag(bNewValue));
}
CString CBrowserCtrl::GetLocationName() const {
    return ReadText(m_pBrowser, &IWebBrowser2::get_LocationName);
}
CString CBrowserCtrl::GetLocationURL() const {
    return ReadText(m_pBrowser, &IWebBrowser2::get_LocationURL);
}
CString CBrowserCtrl::GetFullName() const {
    return ReadText(m_pBrowser, &IWebBrowser2::get_FullName);
}
READYSTATE CBrowserCtrl::GetReadyState() const {
    // Without a browser this is 0, which is READYSTATE_UNINITIALIZED.
    return Read<READYSTATE>(m_pBrowser, &IWebBrowser2::get_ReadyState);
}
BOOL CBrowserCtrl::GetOffline() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_Offline);
}
void CBrowserCtrl::PutOffline(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_Offline, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetSilent() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_Silent);
}
void CBrowserCtrl::PutSilent(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_Silent, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetTopLevelContainer() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_TopLevelContainer);
}
BOOL CBrowserCtrl::GetBusy() const {
    // FALSE also when there is no browser, so it does not prove that a page has been loaded.
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_Busy);
}
LPDISPATCH CBrowserCtrl::GetApplication() const {
    return Read<LPDISPATCH>(m_pBrowser, &IWebBrowser2::get_Application);
}
LPDISPATCH CBrowserCtrl::GetParentBrowser() const {
    return Read<LPDISPATCH>(m_pBrowser, &IWebBrowser2::get_Parent);
}
LPDISPATCH CBrowserCtrl::GetContainer() const {
    return Read<LPDISPATCH>(m_pBrowser, &IWebBrowser2::get_Container);
}
LPDISPATCH CBrowserCtrl::GetHtmlDocument() const {
    // Asks the browser for its present document, which need not be the one AttachDocument stored
    // for printing.
    return Read<LPDISPATCH>(m_pBrowser, &IWebBrowser2::get_Document);
}
int CBrowserCtrl::GetToolBar() const {
    // The browser's interface types this property as int, unlike its neighbours, so it does not go
    // through ReadFlag.
    return Read<int>(m_pBrowser, &IWebBrowser2::get_ToolBar);
}
void CBrowserCtrl::PutToolBar(int nNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_ToolBar, nNewValue);
}
BOOL CBrowserCtrl::GetMenuBar() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_MenuBar);
}
void CBrowserCtrl::PutMenuBar(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_MenuBar, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetFullScreen() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_FullScreen);
}
void CBrowserCtrl::PutFullScreen(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_FullScreen, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetStatusBar() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_StatusBar);
}
void CBrowserCtrl::PutStatusBar(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_StatusBar, Flag(bNewValue));
}
OLECMDF CBrowserCtrl::QueryStatusWB(OLECMDID cmdID) const {
    // Starts at 0, with neither the supported nor the enabled bit set, so a missing browser reads
    // as a command that is not available.
    OLECMDF status{};
    if (m_pBrowser) m_pBrowser->QueryStatusWB(cmdID, &status);
    return status;
}
BOOL CBrowserCtrl::GetRegisterAsBrowser() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_RegisterAsBrowser);
}
void CBrowserCtrl::PutRegisterAsBrowser(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_RegisterAsBrowser, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetRegisterAsDropTarget() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_RegisterAsDropTarget);
}
void CBrowserCtrl::PutRegisterAsDropTarget(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_RegisterAsDropTarget, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetTheaterMode() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_TheaterMode);
}
void CBrowserCtrl::PutTheaterMode(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_TheaterMode, Flag(bNewValue));
}
BOOL CBrowserCtrl::GetAddressBar() const {
    return ReadFlag(m_pBrowser, &IWebBrowser2::get_AddressBar);
}
void CBrowserCtrl::PutAddressBar(BOOL bNewValue) {
    Write(m_pBrowser, &IWebBrowser2::put_AddressBar, Flag(bNewValue));
}

// The other three forms end here. The variant stays the caller's, and only the name's BSTR is made
// and freed here. FALSE stands for a missing browser as well as for a refusal by the browser.
BOOL CBrowserCtrl::PutProperty(LPCTSTR lpszProperty, const VARIANT& vtValue) {
    if (!m_pBrowser) return FALSE;
    BSTR name = CString(lpszProperty).AllocSysString();
    const HRESULT hr = m_pBrowser->PutProperty(name, vtValue);
    SysFreeString(name);
    return SUCCEEDED(hr);
}

// The argument's type picks the stored variant type: DWORD gives VT_UI4, short VT_I2 and a text
// VT_BSTR. A plain int fits DWORD and short equally well, so the caller has to cast it.
BOOL CBrowserCtrl::PutProperty(LPCTSTR lpszProperty, DWORD dwValue) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_UI4;
    value.ulVal = dwValue;
    return PutProperty(lpszProperty, value);
}

BOOL CBrowserCtrl::PutProperty(LPCTSTR lpszProperty, short nValue) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I2;
    value.iVal = nValue;
    return PutProperty(lpszProperty, value);
}

BOOL CBrowserCtrl::PutProperty(LPCTSTR lpszProperty, LPCTSTR lpszValue) {
    // A null text passes an empty variant as the value, not an empty string.
    TextVariant value(lpszValue);
    return PutProperty(lpszProperty, value.v);
}

BOOL CBrowserCtrl::GetProperty(LPCTSTR lpszProperty, VARIANT* pvtValue) const {
    if (!m_pBrowser || !pvtValue) return FALSE;
    BSTR name = CString(lpszProperty).AllocSysString();
    const HRESULT hr = m_pBrowser->GetProperty(name, pvtValue);
    SysFreeString(name);
    return SUCCEEDED(hr);
}

CString CBrowserCtrl::GetProperty(LPCTSTR lpszProperty) const {
    VARIANT value;
    // The variant has to be valid before the call, because it is cleared below even when the read
    // failed.
    VariantInit(&value);
    CString text;
    // Only a text value is returned. A property holding a number gives an empty string, just like
    // one that could not be read; the variant form tells the two apart.
    if (GetProperty(lpszProperty, &value) && value.vt == VT_BSTR) text = CString(value.bstrVal);
    VariantClear(&value);
    return text;
}
