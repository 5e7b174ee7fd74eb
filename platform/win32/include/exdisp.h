// The system's web browser control: its automation interface and the identifiers of its class
// and events. The stand-in's control is win32sim/web_browser.h.
#pragma once

#include "windows.h"

// Declares the automation interface through which a host drives the web browser control, plus the
// flags, class and interface ids and event ids that go with it. A host creates the object by
// CLSID_WebBrowser, asks for IID_IWebBrowser2 and starts a navigation. Results come back by two
// routes: the host can poll get_ReadyState, whose values run from 0 to READYSTATE_COMPLETE (4), or
// receive DWebBrowserEvents2 calls on its own IDispatch::Invoke. The loaded page is then reached
// through get_Document.
enum tagREADYSTATE {
    READYSTATE_UNINITIALIZED = 0,
    READYSTATE_LOADING = 1,
    READYSTATE_LOADED = 2,
    READYSTATE_INTERACTIVE = 3,
    READYSTATE_COMPLETE = 4,
};
typedef tagREADYSTATE READYSTATE;

// Navigation flags.
#define navOpenInNewWindow 0x1
// These are bits, so they can be combined: navNoHistory | navNoReadFromCache is 0x6. They travel
// inside the flags VARIANT of Navigate or Navigate2, not as a plain integer argument.
#define navNoHistory 0x2
#define navNoReadFromCache 0x4
#define navNoWriteToCache 0x8

// The order of the pure virtual methods fixes the vtable slots, and they follow those of
// IDispatch. Inserting, removing or moving one shifts the later slots, so implementers and callers
// must be rebuilt together.
struct IWebBrowser2 : IDispatch {
    // --- Navigation ---
    virtual HRESULT STDMETHODCALLTYPE GoBack() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoForward() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoHome() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoSearch() = 0;
    virtual HRESULT STDMETHODCALLTYPE Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame,
                                               VARIANT* postData, VARIANT* headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh2(VARIANT* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
    // Differs from Navigate in that the address is a VARIANT as well, so the caller wraps its BSTR
    // with the matching type tag instead of passing the string directly.
    virtual HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* url, VARIANT* flags, VARIANT* targetFrame,
                                                VARIANT* postData, VARIANT* headers) = 0;
    // Reports whether a command is supported and enabled at the moment, as OLECMDF bits. Asking
    // here before ExecWB avoids issuing a command the current page can't carry out.
    virtual HRESULT STDMETHODCALLTYPE QueryStatusWB(OLECMDID command, OLECMDF* status) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in,
                                             VARIANT* out) = 0;

    // --- Objects ---
    virtual HRESULT STDMETHODCALLTYPE get_Application(IDispatch** application) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Parent(IDispatch** parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Container(IDispatch** container) = 0;
    // Gives only an IDispatch. To work with a page as HTML the caller queries it for
    // IID_IHTMLDocument2, which fails when the loaded document is not HTML. By the COM rules the
    // returned reference belongs to the caller, who must release it.
    virtual HRESULT STDMETHODCALLTYPE get_Document(IDispatch** document) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_TopLevelContainer(VARIANT_BOOL* topLevel) = 0;

    // --- Properties ---
    virtual HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Left(LONG* left) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Left(LONG left) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Top(LONG* top) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Top(LONG top) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Height(LONG* height) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Height(LONG height) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LocationName(BSTR* name) = 0;
    // As with the other BSTR results, the string passes to the caller, who frees it with
    // SysFreeString.
    virtual HRESULT STDMETHODCALLTYPE get_LocationURL(BSTR* url) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Busy(VARIANT_BOOL* busy) = 0;
    virtual HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FullName(BSTR* fullName) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_StatusBar(VARIANT_BOOL* shown) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_StatusBar(VARIANT_BOOL shown) = 0;
    // The tool bar state is an int here, while the status, menu and address bars use VARIANT_BOOL,
    // whose true value is -1 and not 1.
    virtual HRESULT STDMETHODCALLTYPE get_ToolBar(int* shown) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ToolBar(int shown) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MenuBar(VARIANT_BOOL* shown) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MenuBar(VARIANT_BOOL shown) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FullScreen(VARIANT_BOOL* fullScreen) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FullScreen(VARIANT_BOOL fullScreen) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ReadyState(READYSTATE* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Offline(VARIANT_BOOL* offline) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Offline(VARIANT_BOOL offline) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Silent(VARIANT_BOOL* silent) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Silent(VARIANT_BOOL silent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RegisterAsBrowser(VARIANT_BOOL* registered) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_RegisterAsBrowser(VARIANT_BOOL registered) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RegisterAsDropTarget(VARIANT_BOOL* registered) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_RegisterAsDropTarget(VARIANT_BOOL registered) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_TheaterMode(VARIANT_BOOL* theater) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_TheaterMode(VARIANT_BOOL theater) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AddressBar(VARIANT_BOOL* shown) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AddressBar(VARIANT_BOOL shown) = 0;

protected:
    // Protected and not virtual, so code holding an interface pointer cannot delete the object.
    // Its lifetime ends through Release.
    ~IWebBrowser2() = default;
};

// Being inline constexpr, the id can sit in a header included by many sources without duplicate
// definitions.
inline constexpr CLSID CLSID_WebBrowser = {
    0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
inline constexpr IID IID_IWebBrowser2 = {
    0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};
// The browser's events (DWebBrowserEvents2), raised as dispatch calls by these ids.
inline constexpr IID DIID_DWebBrowserEvents2 = {
    0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

// An id arrives as the member argument of Invoke. The event's arguments lie in rgvarg in reverse,
// so the last one declared is rgvarg[0].
#define DISPID_STATUSTEXTCHANGE 102
#define DISPID_DOWNLOADCOMPLETE 104
#define DISPID_COMMANDSTATECHANGE 105
#define DISPID_DOWNLOADBEGIN 106
#define DISPID_PROGRESSCHANGE 108
#define DISPID_PROPERTYCHANGE 112
#define DISPID_TITLECHANGE 113
// Raised before the navigation starts, with seven arguments ending in Cancel. Because of the
// reversed order Cancel is rgvarg[0] and the address is rgvarg[5]; setting Cancel to true stops
// the navigation.
#define DISPID_BEFORENAVIGATE2 250
#define DISPID_NEWWINDOW2 251
#define DISPID_NAVIGATECOMPLETE2 252
#define DISPID_ONQUIT 253
#define DISPID_ONVISIBLE 254
#define DISPID_ONTOOLBAR 255
#define DISPID_ONMENUBAR 256
#define DISPID_ONSTATUSBAR 257
#define DISPID_ONFULLSCREEN 258
// On a page with frames this is raised once for each frame, so a handler that waits for the whole
// page compares the event's first argument with the top-level browser object.
#define DISPID_DOCUMENTCOMPLETE 259
#define DISPID_ONTHEATERMODE 260
#define DISPID_WINDOWCLOSING 263
