// Hosting the browser's document: the UI handler a client site may offer, and the host
// information it reports.
#pragma once

#include "windows.h"

// The 32-bit layout: cbSize is 20 there.
typedef struct _DOCHOSTUIINFO {
    // Five 4-byte fields make the 20 bytes of the 32-bit layout. With 8-byte pointers the two
    // strings grow and need padding, giving 32, so the size depends on the build.
    ULONG cbSize;
    // Takes DOCHOSTUIFLAG bits joined together; no 3D border with themed controls is 0x00040004.
    DWORD dwFlags;
    DWORD dwDoubleClick;
    OLECHAR* pchHostCss;
    OLECHAR* pchHostNS;
} DOCHOSTUIINFO;

#define DOCHOSTUIFLAG_NO3DBORDER 0x00000004
#define DOCHOSTUIFLAG_THEME 0x00040000
#define DOCHOSTUIDBLCLK_DEFAULT 0

// Kinds of context menu the browser asks for.
#define CONTEXT_MENU_DEFAULT 0
#define CONTEXT_MENU_IMAGE 1
#define CONTEXT_MENU_CONTROL 2
#define CONTEXT_MENU_TABLE 3
#define CONTEXT_MENU_TEXTSELECT 4
#define CONTEXT_MENU_ANCHOR 5

// The browser looks for this interface by querying its client site, then calls it at points where
// the host may replace its own behaviour. The return code carries the decision: for several
// methods S_OK means the host dealt with it and S_FALSE leaves it to the browser.
struct IDocHostUIHandler : IUnknown {
    // S_OK suppresses the browser's own menu, even when the host shows nothing; S_FALSE lets it
    // appear. The kind is one of the CONTEXT_MENU values, and the position is in screen
    // coordinates.
    virtual HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD kind, POINT* position,
                                                      IUnknown* commandTarget,
                                                      IDispatch* element) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowUI(DWORD kind, IOleInPlaceActiveObject* active,
                                             IOleCommandTarget* commandTarget,
                                             IOleInPlaceFrame* frame,
                                             IOleInPlaceUIWindow* document) = 0;
    virtual HRESULT STDMETHODCALLTYPE HideUI() = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateUI() = 0;
    virtual HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL activate) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL activate) = 0;
    virtual HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window,
                                                   BOOL frameWindow) = 0;
    // S_OK swallows the keystroke, so a host that returns it for every message also disables the
    // page's own shortcuts.
    virtual HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message, const GUID* group,
                                                           DWORD command) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* key, DWORD reserved) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget* pageTarget,
                                                    IDropTarget** target) = 0;
    // The object handed out here is what page script sees as window.external.
    virtual HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) = 0;
    // S_OK tells the browser to use the replacement address, S_FALSE to keep the one it has.
    virtual HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD translate, LPWSTR url,
                                                   LPWSTR* translated) = 0;
    virtual HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject* data,
                                                       IDataObject** filtered) = 0;

protected:
    ~IDocHostUIHandler() = default;
};

inline constexpr IID IID_IDocHostUIHandler = {
    0xBD3F23C0, 0xD43E, 0x11CF, {0x89, 0x3B, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x1A}};
// The browser's own command group of its document view.
inline constexpr GUID CGID_ShellDocView = {
    0x000214D1, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
