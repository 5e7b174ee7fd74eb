// OLE as far as the module and its embedded controls use it: global memory and streams over it,
// object embedding (client site, in-place window, command target), connection points for a
// control's events, and drag and drop registration. Interfaces carry the operations that are
// called; the rest of the system's interface is left out.
#pragma once

#include "win32/com.h"
#include "win32/user.h"

// --- Global memory --------------------------------------------------------------------------
// Every block is fixed: its handle is its address.
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

extern "C" {
WIN32_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
WIN32_API HGLOBAL GlobalFree(HGLOBAL block);  // null when freed
WIN32_API LPVOID GlobalLock(HGLOBAL block);
WIN32_API BOOL GlobalUnlock(HGLOBAL block);
WIN32_API SIZE_T GlobalSize(HGLOBAL block);
}

// --- Streams --------------------------------------------------------------------------------
#define STREAM_SEEK_SET 0
#define STREAM_SEEK_CUR 1
#define STREAM_SEEK_END 2
#define STG_E_INVALIDFUNCTION ((HRESULT)0x80030001L)
#define STG_E_MEDIUMFULL ((HRESULT)0x80030070L)

struct IStream : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG bytes, ULONG* read) = 0;
    virtual HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG bytes, ULONG* written) = 0;
    virtual HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin,
                                           ULARGE_INTEGER* position) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) = 0;

protected:
    ~IStream() = default;
};
typedef IStream* LPSTREAM;

extern "C" {
// A stream over the block's bytes (a new block when block is null); with deleteOnRelease the
// block is freed when the stream's last reference goes.
WIN32_API HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, LPSTREAM* stream);
}

struct IPersistStreamInit : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) = 0;
    virtual HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

// --- Embedding ------------------------------------------------------------------------------
struct IMoniker;
struct IOleContainer;

struct IOleClientSite : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SaveObject() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowObject() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL show) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() = 0;

protected:
    ~IOleClientSite() = default;
};
typedef IOleClientSite* LPOLECLIENTSITE;

#define OLEIVERB_INPLACEACTIVATE (-5)
#define OLECLOSE_NOSAVE 1

struct IOleObject : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) = 0;
    // In-place activation makes the object's window a child of parent over the rectangle.
    virtual HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG message, IOleClientSite* site,
                                             LONG index, HWND parent, LPCRECT position) = 0;

protected:
    ~IOleObject() = default;
};

struct IOleWindow : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) = 0;
    virtual HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enterMode) = 0;

protected:
    ~IOleWindow() = default;
};

// Interfaces a document host is handed and passes on; nothing here calls them.
struct IOleInPlaceActiveObject;
struct IOleInPlaceFrame;
struct IOleInPlaceUIWindow;

// --- Commands -------------------------------------------------------------------------------
typedef struct _tagOLECMD {
    ULONG cmdID;
    DWORD cmdf;
} OLECMD;

typedef struct _tagOLECMDTEXT {
    DWORD cmdtextf;
    ULONG cwActual;
    ULONG cwBuf;
    WCHAR rgwz[1];
} OLECMDTEXT;

enum OLECMDID { OLECMDID_PRINT = 6, OLECMDID_REFRESH = 22, OLECMDID_STOP = 23 };
enum OLECMDEXECOPT {
    OLECMDEXECOPT_DODEFAULT = 0,
    OLECMDEXECOPT_PROMPTUSER = 1,
    OLECMDEXECOPT_DONTPROMPTUSER = 2,
};
enum OLECMDF { OLECMDF_SUPPORTED = 1, OLECMDF_ENABLED = 2 };

struct IOleCommandTarget : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                                                  OLECMDTEXT* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE Exec(const GUID* group, DWORD command, DWORD option,
                                           VARIANT* in, VARIANT* out) = 0;

protected:
    ~IOleCommandTarget() = default;
};

// --- Events of a control --------------------------------------------------------------------
struct IConnectionPoint : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID events,
                                                          IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

#define CONNECT_E_NOCONNECTION ((HRESULT)0x80040200L)
#define CONNECT_E_CANNOTCONNECT ((HRESULT)0x80040202L)

// Which event interface a control raises by default.
#define GUIDKIND_DEFAULT_SOURCE_DISP_IID 1
struct IProvideClassInfo2 : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) = 0;

protected:
    ~IProvideClassInfo2() = default;
};

// --- Drag and drop --------------------------------------------------------------------------
typedef struct _POINTL {
    LONG x;
    LONG y;
} POINTL;

typedef DWORD DROPEFFECT;
#define DROPEFFECT_NONE 0
#define DROPEFFECT_COPY 1
#define DROPEFFECT_MOVE 2
#define DROPEFFECT_LINK 4
#define DRAGDROP_E_NOTREGISTERED ((HRESULT)0x80040100L)
#define DRAGDROP_E_ALREADYREGISTERED ((HRESULT)0x80040101L)
#define DRAGDROP_E_INVALIDHWND ((HRESULT)0x80040102L)

// What is dragged; only passed along here.
struct IDataObject : IUnknown {
protected:
    ~IDataObject() = default;
};
typedef IDataObject* LPDATAOBJECT;

struct IDropTarget : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point,
                                                DWORD* effect) = 0;
    virtual HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT STDMETHODCALLTYPE DragLeave() = 0;
    virtual HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point,
                                           DWORD* effect) = 0;

protected:
    ~IDropTarget() = default;
};
typedef IDropTarget* LPDROPTARGET;

extern "C" {
// The window's drop target holds a reference until it is revoked or the window is destroyed.
WIN32_API HRESULT RegisterDragDrop(HWND window, IDropTarget* target);
WIN32_API HRESULT RevokeDragDrop(HWND window);
}

// --- Identifiers ----------------------------------------------------------------------------
#define QV_OLE_IID(name, d1, d2, d3, ...) inline constexpr IID name = {d1, d2, d3, {__VA_ARGS__}}
#define QV_OLE_BASE_IID(name, d1) \
    QV_OLE_IID(name, d1, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46)
QV_OLE_BASE_IID(IID_IStream, 0x0000000C);
QV_OLE_BASE_IID(IID_IDataObject, 0x0000010E);
QV_OLE_BASE_IID(IID_IOleObject, 0x00000112);
QV_OLE_BASE_IID(IID_IOleWindow, 0x00000114);
QV_OLE_BASE_IID(IID_IOleClientSite, 0x00000118);
QV_OLE_BASE_IID(IID_IDropTarget, 0x00000122);
QV_OLE_IID(IID_IPersistStreamInit, 0x7FD52380, 0x4E07, 0x101B, 0xAE, 0x2D, 0x08, 0x00, 0x2B, 0x2E,
           0xC7, 0x13);
QV_OLE_IID(IID_IOleCommandTarget, 0xB722BCCB, 0x4E68, 0x101B, 0xA2, 0xBC, 0x00, 0xAA, 0x00, 0x40,
           0x47, 0x70);
QV_OLE_IID(IID_IConnectionPointContainer, 0xB196B284, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00,
           0x34, 0x1D, 0x07);
QV_OLE_IID(IID_IConnectionPoint, 0xB196B286, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34,
           0x1D, 0x07);
QV_OLE_IID(IID_IProvideClassInfo2, 0xA6BC3AC0, 0xDBAA, 0x11CE, 0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B,
           0xB8, 0x51);
