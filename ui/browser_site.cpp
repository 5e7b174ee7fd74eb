// The side of the browser control that the embedded browser talks to: the client-site and
// UI-handler parts, the context-menu policy, the browser's events and the operations a derived
// window may change.
#include "ui/browser_ctrl.h"
#include "ui/com_ref.h"

#include <cstring>

namespace {

using ui::Query;

// The browser's resource library: its page menu and the title of its message boxes.
constexpr char kBrowserResources[] = "SHDOCLC.DLL";
constexpr UINT kPageMenu = 24641;
constexpr UINT kBrowserMessageTitle = 2213;
// Items of the page menu.
constexpr UINT kEncodingItem = 2292;
constexpr UINT kViewSourceItem = 2139;
constexpr UINT kExtraItem = 6047;
// Commands of the browser's document-view group.
constexpr DWORD kGetEncodingMenu = 27;
constexpr DWORD kAddMenuExtensions = 53;

// The window of the page behind a command target, or null.
HWND PageWindowOf(IUnknown* commandTarget) {
    // The handle is only borrowed: it belongs to the page and stays valid after the interface is
    // released, for as long as the page keeps its window.
    HWND window = nullptr;
    if (IOleWindow* page = Query<IOleWindow>(commandTarget, IID_IOleWindow)) {
        page->GetWindow(&window);
        page->Release();
    }
    return window;
}

// Shows the popup at the position and hands the chosen command to the page.
void TrackForPage(HMENU popup, const POINT& position, HWND page) {
    // TPM_RETURNCMD makes the call return the chosen id instead of posting it. That id is 0 when
    // the user closes the menu without a choice, and then nothing is sent.
    const UINT command =
        static_cast<UINT>(::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                           position.x, position.y, 0, page, nullptr));
    if (command && page) ::SendMessageA(page, WM_COMMAND, command, 0);
}

// COM callers expect an out pointer to be null when a call gives no object or text. The parts
// below use this when there is no container to answer, and it tolerates a caller that passed no
// out pointer.
template <class Out>
void ClearOut(Out** out) {
    if (out) *out = nullptr;
}

// Event arguments can arrive as references to further VARIANTs, so the loop follows them to the
// value itself. Null, or a value that is not a plain BSTR, gives an empty text.
CString TextOf(VARIANT* value) {
    while (value && value->vt == (VT_BYREF | VT_VARIANT)) value = value->pvarVal;
    return value && value->vt == VT_BSTR ? CString(value->bstrVal) : CString();
}

}  // namespace

// --- The shared count ---------------------------------------------------------------------

ULONG CBrowserCtrl::AddRefSite() {
    // Both COM parts count here, so a reference to the client site or to the UI handler keeps the
    // whole window object alive.
    return static_cast<ULONG>(InterlockedIncrement(&m_lSiteRefs));
}

ULONG CBrowserCtrl::ReleaseSite() {
    const LONG left = InterlockedDecrement(&m_lSiteRefs);
    // The last release destroys the window object, so it must have been created with new, and a
    // caller must not use it after giving up its reference. The count is returned from a local
    // because the member is gone by then.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// One lookup serves both parts, so each can be reached from the other. IUnknown gives the
// client-site part whichever part was asked, as COM requires one identity for one object.
HRESULT CBrowserCtrl::QuerySite(REFIID riid, void** ppv) {
    if (!ppv) return E_INVALIDARG;
    if (riid == IID_IUnknown || riid == IID_IOleClientSite)
        *ppv = &m_xClientSite;
    else if (riid == IID_IDocHostUIHandler)
        *ppv = &m_xUIHandler;
    else
        *ppv = nullptr;
    // The out pointer is already null here, and no reference is counted for a refused interface.
    if (!*ppv) return E_NOINTERFACE;
    AddRefSite();
    return S_OK;
}

// --- Client-site part: the container's site answers while one is held --------------------

HRESULT CBrowserCtrl::XClientSite::QueryInterface(REFIID riid, void** ppv) {
    // The part has no identity or count of its own; these three methods pass to the owner, whose
    // lifetime both parts share.
    return m_owner->QuerySite(riid, ppv);
}
ULONG CBrowserCtrl::XClientSite::AddRef() {
    return m_owner->AddRefSite();
}
ULONG CBrowserCtrl::XClientSite::Release() {
    return m_owner->ReleaseSite();
}
HRESULT CBrowserCtrl::XClientSite::SaveObject() {
    // With no container site there is nothing that could save the object, so the call fails
    // instead of claiming success.
    IOleClientSite* site = m_owner->m_pContainerSite;
    return site ? site->SaveObject() : E_FAIL;
}
HRESULT CBrowserCtrl::XClientSite::GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker,
                                              IMoniker** ppmk) {
    if (IOleClientSite* site = m_owner->m_pContainerSite)
        return site->GetMoniker(dwAssign, dwWhichMoniker, ppmk);
    // The out pointer is cleared on this path because no moniker is handed out.
    ClearOut(ppmk);
    return E_NOTIMPL;
}
HRESULT CBrowserCtrl::XClientSite::GetContainer(IOleContainer** ppContainer) {
    if (IOleClientSite* site = m_owner->m_pContainerSite) return site->GetContainer(ppContainer);
    ClearOut(ppContainer);
    // E_NOINTERFACE tells the browser that it is not inside a container it could talk to.
    return E_NOINTERFACE;
}
HRESULT CBrowserCtrl::XClientSite::ShowObject() {
    IOleClientSite* site = m_owner->m_pContainerSite;
    // Without a container the request counts as done, since there is nothing to bring into view.
    return site ? site->ShowObject() : S_OK;
}
HRESULT CBrowserCtrl::XClientSite::OnShowWindow(BOOL fShow) {
    IOleClientSite* site = m_owner->m_pContainerSite;
    return site ? site->OnShowWindow(fShow) : S_OK;
}
HRESULT CBrowserCtrl::XClientSite::RequestNewObjectLayout() {
    IOleClientSite* site = m_owner->m_pContainerSite;
    // The container decides on layout, so without one the request is reported as not supported.
    return site ? site->RequestNewObjectLayout() : E_NOTIMPL;
}

// --- UI-handler part: the container's handler answers while one is held ------------------

HRESULT CBrowserCtrl::XUIHandler::QueryInterface(REFIID riid, void** ppv) {
    // Asking the UI handler for IOleClientSite leads to the client-site part, and the other way
    // round.
    return m_owner->QuerySite(riid, ppv);
}
ULONG CBrowserCtrl::XUIHandler::AddRef() {
    return m_owner->AddRefSite();
}
ULONG CBrowserCtrl::XUIHandler::Release() {
    return m_owner->ReleaseSite();
}
HRESULT CBrowserCtrl::XUIHandler::ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                                                  IDispatch* pdispReserved) {
    // Unlike the calls below, this one does not go straight to the container: the owner's menu
    // mode is applied first.
    return m_owner->ShowContextMenu(dwID, ppt, pcmdtReserved, pdispReserved);
}
HRESULT CBrowserCtrl::XUIHandler::GetHostInfo(DOCHOSTUIINFO* pInfo) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    // E_NOTIMPL leaves pInfo unfilled, so the browser keeps its own defaults.
    return handler ? handler->GetHostInfo(pInfo) : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::ShowUI(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                                         IOleCommandTarget* pCommandTarget,
                                         IOleInPlaceFrame* pFrame, IOleInPlaceUIWindow* pDoc) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    // S_FALSE: the browser shows its own user interface.
    return handler ? handler->ShowUI(dwID, pActiveObject, pCommandTarget, pFrame, pDoc) : S_FALSE;
}
HRESULT CBrowserCtrl::XUIHandler::HideUI() {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    // This and the notifications below carry no result the browser needs, so E_NOTIMPL simply says
    // that nobody listened.
    return handler ? handler->HideUI() : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::UpdateUI() {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    return handler ? handler->UpdateUI() : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::EnableModeless(BOOL fEnable) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    return handler ? handler->EnableModeless(fEnable) : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::OnDocWindowActivate(BOOL fActivate) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    return handler ? handler->OnDocWindowActivate(fActivate) : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::OnFrameWindowActivate(BOOL fActivate) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    return handler ? handler->OnFrameWindowActivate(fActivate) : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                               BOOL fRameWindow) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    return handler ? handler->ResizeBorder(prcBorder, pUIWindow, fRameWindow) : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::TranslateAccelerator(LPMSG lpMsg, const GUID* pguidCmdGroup,
                                                       DWORD nCmdID) {
    IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler;
    // The container's answer goes back unchanged, because the browser reads from it whether the
    // key has been dealt with or is still its own to handle.
    return handler ? handler->TranslateAccelerator(lpMsg, pguidCmdGroup, nCmdID) : E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::GetOptionKeyPath(LPOLESTR* pchKey, DWORD dw) {
    if (IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler)
        return handler->GetOptionKeyPath(pchKey, dw);
    // The key path is a string the host would allocate, so null is what tells the browser that
    // there is none.
    ClearOut(pchKey);
    return E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::GetDropTarget(IDropTarget* pDropTarget,
                                                IDropTarget** ppDropTarget) {
    if (IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler) {
        const HRESULT hr = handler->GetDropTarget(pDropTarget, ppDropTarget);
        // S_FALSE passes a SUCCEEDED test, so the browser could take it for a replacement target.
        // E_FAIL makes clear that it should go on with its own.
        return hr == S_FALSE ? E_FAIL : hr;
    }
    ClearOut(ppDropTarget);
    return E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::GetExternal(IDispatch** ppDispatch) {
    if (IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler)
        return handler->GetExternal(ppDispatch);
    // A null dispatch means that the page's script finds no object behind window.external.
    ClearOut(ppDispatch);
    return E_NOTIMPL;
}
HRESULT CBrowserCtrl::XUIHandler::TranslateUrl(DWORD dwTranslate, OLECHAR* pchURLIn,
                                               OLECHAR** ppchURLOut) {
    if (IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler)
        return handler->TranslateUrl(dwTranslate, pchURLIn, ppchURLOut);
    ClearOut(ppchURLOut);
    return S_FALSE;  // nothing translated
}
HRESULT CBrowserCtrl::XUIHandler::FilterDataObject(IDataObject* pDO, IDataObject** ppDORet) {
    if (IDocHostUIHandler* handler = m_owner->m_pContainerUIHandler)
        return handler->FilterDataObject(pDO, ppDORet);
    ClearOut(ppDORet);
    return S_FALSE;  // nothing filtered
}

// --- Context menus ------------------------------------------------------------------------

HRESULT CBrowserCtrl::ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                                      IDispatch* pdispReserved) {
    // The mode is checked before the container is asked. Returning S_OK counts as "menu handled"
    // and so suppresses the browser's own; leaving the switch passes the request on to the
    // container or, failing that, to the browser.
    switch (m_nContextMenuMode) {
        case 1:
            return S_OK;  // no menu at all
        case 2:
            // In this mode only selected text keeps a menu: a right click on an image, for
            // example, ends here with nothing shown.
            if (dwID != CONTEXT_MENU_TEXTSELECT) return S_OK;
            break;
        case 3:
            // The replacement covers the plain page menu alone. Images, controls, links and
            // selected text still take the route below the switch, and the same holds for mode 4.
            if (dwID == CONTEXT_MENU_DEFAULT) return ShowDefaultContextMenu(ppt, pcmdtReserved);
            break;
        case 4:
            if (dwID == CONTEXT_MENU_DEFAULT) return ShowCustomContextMenu(ppt, pcmdtReserved);
            break;
        default:
            break;
    }
    if (m_pContainerUIHandler)
        return m_pContainerUIHandler->ShowContextMenu(dwID, ppt, pcmdtReserved, pdispReserved);
    return S_FALSE;  // the browser shows its own menu
}

// Rebuilds the browser's page menu from its resource library, so that items can be removed before
// it is shown. It returns S_OK on every path, so if the command target, the library or the menu is
// missing, the user sees no menu.
HRESULT CBrowserCtrl::ShowDefaultContextMenu(POINT* ppt, IUnknown* pcmdtReserved) {
    IOleCommandTarget* target = Query<IOleCommandTarget>(pcmdtReserved, IID_IOleCommandTarget);
    if (!target) return S_OK;
    const HWND page = PageWindowOf(target);
    // The library stays loaded until the menu has been destroyed, and both are released in the
    // reverse order of loading.
    HINSTANCE library = ::LoadLibraryA(kBrowserResources);
    HMENU menu = library ? ::LoadMenuA(library, MAKEINTRESOURCEA(kPageMenu)) : nullptr;
    if (HMENU popup = menu ? ::GetSubMenu(menu, 0) : nullptr) {
        VARIANT encodings;
        VariantInit(&encodings);
        // The encoding submenu depends on the page, so it is not in the resource; the browser
        // builds it on request and passes its handle back in the VARIANT.
        target->Exec(&CGID_ShellDocView, kGetEncodingMenu, 0, nullptr, &encodings);
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        // Only the submenu of the item is replaced; its text and id stay. Once attached, the
        // submenu is destroyed along with the menu.
        item.fMask = MIIM_SUBMENU;
        item.hSubMenu = static_cast<HMENU>(encodings.byref);
        ::SetMenuItemInfoA(popup, kEncodingItem, FALSE, &item);

        VARIANT menuArgument, kindArgument;
        VariantInit(&menuArgument);
        menuArgument.vt = VT_INT_PTR;
        menuArgument.byref = popup;
        VariantInit(&kindArgument);
        kindArgument.vt = VT_I4;
        kindArgument.lVal = CONTEXT_MENU_DEFAULT;
        // Lets installed menu extensions add their items to the popup. The second argument says
        // which kind of context menu is being built, and it matches the one kind for which this
        // method is called.
        target->Exec(&CGID_ShellDocView, kAddMenuExtensions, 0, &menuArgument, &kindArgument);

        ::DeleteMenu(popup, kViewSourceItem, MF_BYCOMMAND);
        ::DeleteMenu(popup, kExtraItem, MF_BYCOMMAND);
        // The popup is shown after the removals. Without a position it opens at 0,0.
        TrackForPage(popup, ppt ? *ppt : POINT{}, page);
    }
    if (menu) ::DestroyMenu(menu);
    if (library) ::FreeLibrary(library);
    target->Release();
    return S_OK;
}

// Shows the menu of a derived window in place of the browser's. Choices go to the page's window as
// WM_COMMAND, so the item ids must be commands that the page understands.
HRESULT CBrowserCtrl::ShowCustomContextMenu(POINT* ppt, IUnknown* pcmdtReserved) {
    const HWND page = PageWindowOf(pcmdtReserved);
    // The menu is destroyed after use, so GetContextMenu must hand over a new one on each call.
    // What is shown is its first submenu, not the menu bar itself. With the default null nothing
    // appears.
    if (HMENU menu = GetContextMenu()) {
        if (HMENU popup = ::GetSubMenu(menu, 0)) TrackForPage(popup, ppt ? *ppt : POINT{}, page);
        ::DestroyMenu(menu);
    }
    return S_OK;
}

// --- What a derived window may change -----------------------------------------------------

void CBrowserCtrl::OnUserHook(DWORD) {}
void CBrowserCtrl::OnNavigateComplete2(LPCTSTR) {}
// Cancel is left as it came, so navigation goes ahead unless an override sets it to TRUE.
void CBrowserCtrl::OnBeforeNavigate2(LPCTSTR, DWORD, LPCTSTR, const CByteArray&, LPCTSTR, BOOL*) {}
void CBrowserCtrl::OnDocumentComplete(LPCTSTR) {}
HMENU CBrowserCtrl::GetContextMenu() {
    // Null means no custom menu, and ShowCustomContextMenu then shows nothing.
    return nullptr;
}
HRESULT CBrowserCtrl::OnShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                               IOleInPlaceFrame*, IOleInPlaceUIWindow*) {
    // This and the similar defaults below ignore their arguments; a derived window overrides the
    // ones it wants to act on.
    return S_OK;
}
HRESULT CBrowserCtrl::OnHideUI() {
    return S_OK;
}
HRESULT CBrowserCtrl::OnUpdateUI() {
    return S_OK;
}
HRESULT CBrowserCtrl::OnEnableModeless(BOOL) {
    return S_OK;
}
HRESULT CBrowserCtrl::OnResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) {
    return S_OK;
}
HRESULT CBrowserCtrl::OnTranslateAccelerator(LPMSG, const GUID*, DWORD) {
    return S_OK;
}
HRESULT CBrowserCtrl::OnGetOptionKeyPath(LPOLESTR*, DWORD) {
    return S_OK;
}
HRESULT CBrowserCtrl::OnGetOverrideKeyPath(LPOLESTR*, DWORD) {
    return S_OK;
}
HRESULT CBrowserCtrl::OnTranslateUrl(DWORD, OLECHAR*, OLECHAR**) {
    return S_OK;
}
HRESULT CBrowserCtrl::OnFilterDataObject(IDataObject*, IDataObject**) {
    return S_OK;
}

// Shows the page's message box from this window, so that the caption can be changed. A caption
// equal to the browser's standard title is replaced by m_strMessageCaption; a different one is
// kept.
HRESULT CBrowserCtrl::OnShowMessage(HWND, LPOLESTR lpstrText, LPOLESTR lpstrCaption, DWORD dwType,
                                    LPOLESTR, DWORD, LRESULT* plResult) {
    HINSTANCE library = ::LoadLibraryA(kBrowserResources);
    if (!library) return S_FALSE;  // not handled: the browser shows its own box
    // CString::LoadString searches the current resource module, so the browser's library is put in
    // its place just for this one load. The old handle is restored at once, as later resource
    // loads would otherwise look in the wrong module.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(library);
    CString browserTitle;
    browserTitle.LoadString(kBrowserMessageTitle);
    AfxSetResourceHandle(previous);

    CString caption(lpstrCaption);
    if (caption == browserTitle) caption = m_strMessageCaption;
    const int result = MessageBox(CString(lpstrText), caption, dwType);
    // The button the user chose goes back to the browser, which needs it to answer a script's
    // confirm question, for example.
    if (plResult) *plResult = result;
    ::FreeLibrary(library);
    return S_OK;
}

HRESULT CBrowserCtrl::OnGetHostInfo(DOCHOSTUIINFO* pInfo) {
    if (!pInfo) return E_POINTER;
    // That is five fields of 4 bytes: the size, the flags, the double-click mode and two string
    // pointers.
    pInfo->cbSize = 20;  // the record's size on the 32-bit system
    pInfo->dwFlags = m_dwDocHostFlags;
    pInfo->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    return S_OK;
}

// Makes this window's automation interface the object that page scripts reach as window.external.
// TRUE adds a reference, which the browser releases. MFC expects EnableAutomation to have been
// called on the window beforehand.
HRESULT CBrowserCtrl::OnGetExternal(LPDISPATCH* lppDispatch) {
    if (!lppDispatch) return E_POINTER;
    *lppDispatch = GetIDispatch(TRUE);
    return S_OK;
}

// Puts our drop target in front of the page's: the page's target is stored inside ours, which
// forwards the drag calls to it and limits the effects. S_FALSE leaves the page's own target in
// use.
HRESULT CBrowserCtrl::OnGetDropTarget(LPDROPTARGET pDropTarget, LPDROPTARGET* ppDropTarget) {
    if (!m_pDropTarget || !ppDropTarget) return S_FALSE;
    m_pDropTarget->SetPageTarget(pDropTarget);
    *ppDropTarget = m_pDropTarget->GetDropTarget();
    (*ppDropTarget)->AddRef();
    return S_OK;
}

// The windows of this system are dialogs: no frame shows a status text.
void CBrowserCtrl::OnStatusTextChange(LPCTSTR) {}
void CBrowserCtrl::OnProgressChange(long, long) {}
void CBrowserCtrl::OnCommandStateChange(long, BOOL) {}
void CBrowserCtrl::OnDownloadBegin() {}
void CBrowserCtrl::OnDownloadComplete() {}
void CBrowserCtrl::OnTitleChange(LPCTSTR) {}
void CBrowserCtrl::OnPropertyChange(LPCTSTR) {}
// Both arguments stay untouched, so the browser opens the new window itself; an override can
// supply another browser object or cancel.
void CBrowserCtrl::OnNewWindow2(LPDISPATCH*, BOOL*) {}
void CBrowserCtrl::OnQuit() {}
void CBrowserCtrl::OnVisible(BOOL) {}
void CBrowserCtrl::OnToolBar(BOOL) {}
void CBrowserCtrl::OnMenuBar(BOOL) {}
void CBrowserCtrl::OnStatusBar(BOOL) {}
void CBrowserCtrl::OnFullScreen(BOOL) {}
void CBrowserCtrl::OnTheaterMode(BOOL) {}

void CBrowserCtrl::OnWindowClosing(BOOL, BOOL* Cancel) {
    if (Cancel) *Cancel = TRUE;  // a page cannot close the window
}

// --- The browser's events -----------------------------------------------------------------

BEGIN_EVENTSINK_MAP(CBrowserCtrl, CWnd)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_STATUSTEXTCHANGE, &CBrowserCtrl::OnStatusTextChange)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_PROGRESSCHANGE, &CBrowserCtrl::OnProgressChange)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_COMMANDSTATECHANGE, &CBrowserCtrl::OnCommandStateChange)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_DOWNLOADBEGIN, &CBrowserCtrl::OnDownloadBegin)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_DOWNLOADCOMPLETE, &CBrowserCtrl::OnDownloadComplete)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_TITLECHANGE, &CBrowserCtrl::OnTitleChange)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_NAVIGATECOMPLETE2, &CBrowserCtrl::NavigateComplete2)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_BEFORENAVIGATE2, &CBrowserCtrl::BeforeNavigate2)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_PROPERTYCHANGE, &CBrowserCtrl::OnPropertyChange)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_NEWWINDOW2, &CBrowserCtrl::OnNewWindow2)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_DOCUMENTCOMPLETE, &CBrowserCtrl::DocumentComplete)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONQUIT, &CBrowserCtrl::OnQuit)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONVISIBLE, &CBrowserCtrl::OnVisible)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONTOOLBAR, &CBrowserCtrl::OnToolBar)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONMENUBAR, &CBrowserCtrl::OnMenuBar)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONSTATUSBAR, &CBrowserCtrl::OnStatusBar)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONFULLSCREEN, &CBrowserCtrl::OnFullScreen)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_ONTHEATERMODE, &CBrowserCtrl::OnTheaterMode)
ON_EVENT(CBrowserCtrl, kBrowserId, DISPID_WINDOWCLOSING, &CBrowserCtrl::OnWindowClosing)
END_EVENTSINK_MAP()

void CBrowserCtrl::NavigateComplete2(LPDISPATCH, VARIANT* URL) {
    // The events that carry VARIANTs come through wrappers like this one, which unpack them for
    // the hook; the others are mapped to their hooks directly. The text is a temporary, so an
    // override that wants to keep it must copy it.
    OnNavigateComplete2(TextOf(URL));
}

void CBrowserCtrl::BeforeNavigate2(LPDISPATCH, VARIANT* URL, VARIANT* Flags,
                                   VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers,
                                   BOOL* Cancel) {
    while (Flags && Flags->vt == (VT_BYREF | VT_VARIANT)) Flags = Flags->pvarVal;
    while (PostData && PostData->vt == (VT_BYREF | VT_VARIANT)) PostData = PostData->pvarVal;
    // A missing value or one of another type counts as no flags.
    const DWORD flags = Flags && Flags->vt == VT_I4 ? static_cast<DWORD>(Flags->lVal) : 0;
    CByteArray postData;
    if (PostData && PostData->vt == (VT_ARRAY | VT_UI1) && PostData->parray) {
        SAFEARRAY* array = PostData->parray;
        // These starting values describe an empty array, so if the bounds cannot be read the copy
        // is skipped and the hook gets no post data.
        LONG lower = 0, upper = -1;
        ::SafeArrayGetLBound(array, 1, &lower);
        ::SafeArrayGetUBound(array, 1, &upper);
        void* bytes = nullptr;
        if (upper >= lower && SUCCEEDED(::SafeArrayAccessData(array, &bytes))) {
            // Both bounds are inclusive: 0 and 4 make 5 bytes. The copy is made while the array is
            // locked, so the hook works on its own bytes and not on the browser's.
            postData.SetSize(upper - lower + 1);
            memcpy(postData.GetData(), bytes, static_cast<size_t>(postData.GetSize()));
            ::SafeArrayUnaccessData(array);
        }
    }
    // The hook runs whether or not there is post data. Cancel is the browser's own pointer, so
    // what an override writes there decides whether the navigation continues.
    OnBeforeNavigate2(TextOf(URL), flags, TextOf(TargetFrameName), postData, TextOf(Headers),
                      Cancel);
}

void CBrowserCtrl::DocumentComplete(LPDISPATCH pDisp, VARIANT* URL) {
    // The hook runs before AttachDocument, so an override of OnDocumentComplete is called while
    // pDisp has not yet been attached by this event.
    OnDocumentComplete(TextOf(URL));
    AttachDocument(pDisp);
}

// --- The drop target ----------------------------------------------------------------------

CBrowserDropTarget::~CBrowserDropTarget() {
    // Gives back the reference held on the page's target.
    SetPageTarget(nullptr);
}

void CBrowserDropTarget::SetPageTarget(LPDROPTARGET pTarget) {
    // The new target is referenced before the old one is released. If both are the same object,
    // the other order could destroy it in between. Null simply drops the current target.
    if (pTarget) pTarget->AddRef();
    if (m_pPageTarget) m_pPageTarget->Release();
    m_pPageTarget = pTarget;
}

DROPEFFECT CBrowserDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                                           CPoint point) {
    // The effect goes in as what we allow and comes back as what the page chose from it. With no
    // page target nothing can accept the data, so the answer is no drop.
    DWORD effect = m_dwAllowedEffects;
    if (m_pPageTarget)
        m_pPageTarget->DragEnter(pDataObject ? pDataObject->m_lpDataObject : nullptr, dwKeyState,
                                 POINTL{point.x, point.y}, &effect);
    return m_pPageTarget ? effect : DROPEFFECT_NONE;
}

DROPEFFECT CBrowserDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD dwKeyState, CPoint point) {
    // The allowed effects are offered afresh on each move, because the page's answer can change
    // with the position. The data object is not passed again: the page received it in DragEnter.
    DWORD effect = m_dwAllowedEffects;
    if (m_pPageTarget) m_pPageTarget->DragOver(dwKeyState, POINTL{point.x, point.y}, &effect);
    return m_pPageTarget ? effect : DROPEFFECT_NONE;
}

void CBrowserDropTarget::OnDragLeave(CWnd*) {
    // Ends the drag for the page, but the target is kept for the next one.
    if (m_pPageTarget) m_pPageTarget->DragLeave();
}

BOOL CBrowserDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                CPoint point) {
    // FALSE tells MFC that the drop was not handled here.
    if (!m_pPageTarget) return FALSE;
    DWORD effect = dropEffect;
    const HRESULT hr = m_pPageTarget->Drop(pDataObject ? pDataObject->m_lpDataObject : nullptr, 0,
                                           POINTL{point.x, point.y}, &effect);
    // A call that succeeds may still mean that the page took nothing, so the effect it reports has
    // to be something other than none as well.
    return SUCCEEDED(hr) && effect != DROPEFFECT_NONE;
}
