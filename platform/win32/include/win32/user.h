// Window side of the stand-in: windows behind HWND, messages and the queue, timers on the
// virtual clock, dialogs from the generated templates and the standard controls.
// Windows live on the thread that created them; PostMessage may come from any thread.
#pragma once

#include "win32/types.h"
#include "win32/resource_table.h"

// Written out by hand because types.h undefines its handle macro after use. The struct only makes
// HHOOK a type of its own.
struct HHOOK__ {
    int unused;
};
typedef struct HHOOK__* HHOOK;

// CALLBACK expands to nothing, so an ordinary function with these parameter types fits. The result
// must be pointer-sized: a procedure returning LONG or int does not convert to this type.
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// INT_PTR and LRESULT are the same underlying type, so the compiler accepts a dialog procedure
// where a window procedure is wanted. Their contracts differ: a dialog procedure mostly answers
// whether it handled the message, and leaves a real result in DWLP_MSGRESULT.
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
// Returning FALSE ends the enumeration early, so a callback that wants to see the remaining
// windows has to return TRUE.
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
// By the Win32 contract a negative code is not for the hook to act on; it is passed straight to
// CallNextHookEx.
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

// --- Records -------------------------------------------------------------------------------
typedef struct tagMSG {
    // Null for a message posted to a thread rather than a window, and for WM_QUIT, so the loop has
    // to handle those itself instead of relying on dispatch.
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *PMSG, *LPMSG;

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // By Win32 convention this may also be a COLOR_ index plus 1 cast to HBRUSH. The 1 is added
    // because COLOR_SCROLLBAR is 0 and would otherwise look like no brush.
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    // Can be a name or an atom made with MAKEINTATOM, so test it with IS_INTRESOURCE before
    // reading it as text.
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;
typedef WNDCLASSA WNDCLASS;
typedef LPWNDCLASSA LPWNDCLASS;

typedef struct tagWNDCLASSEXA {
    // The caller sets this to sizeof(WNDCLASSEXA) before registering. With 8-byte pointers that is
    // 80, against 72 for WNDCLASSA, which lacks this field and hIconSm.
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, *PWNDCLASSEXA, *LPWNDCLASSEXA;
typedef WNDCLASSEXA WNDCLASSEX;

typedef struct tagCREATESTRUCTA {
    // Carries the last argument of CreateWindowExA, the usual way to hand an object to its window
    // procedure during WM_NCCREATE or WM_CREATE.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    // For a child window this holds the control's id, not a menu, just as the menuOrId argument
    // does.
    HMENU hMenu;
    HWND hwndParent;
    // The order is height, width, y, x, the reverse of the arguments of CreateWindowExA, so fill
    // this record by member name; a positional list in call order would swap them.
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;
typedef CREATESTRUCTA CREATESTRUCT;
typedef LPCREATESTRUCTA LPCREATESTRUCT;

// Notifications with more data put this header first in a larger record. A WM_NOTIFY handler
// therefore reads lParam as NMHDR, checks the sender and the code, and only then casts to the
// larger type.
typedef struct tagNMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
} NMHDR, *LPNMHDR;

// While WM_WINDOWPOSCHANGING is handled, changes made to this record alter the move about to
// happen; in WM_WINDOWPOSCHANGED it reports what was done. Check flags first, since SWP_NOMOVE or
// SWP_NOSIZE makes the matching fields meaningless.
typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

// Arrives already filled with defaults in WM_GETMINMAXINFO, so a handler changes just the limits
// it cares about and leaves the others alone.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

// The same record serves both style words; wParam of WM_STYLECHANGING and WM_STYLECHANGED tells
// which, as GWL_STYLE or GWL_EXSTYLE.
typedef struct tagSTYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
} STYLESTRUCT, *LPSTYLESTRUCT;

// Passed by address in lParam with HCBT_CREATEWND, while wParam holds the new window. Creation is
// not finished at that point, so the window has not yet seen WM_CREATE.
typedef struct tagCBT_CREATEWNDA {
    LPCREATESTRUCTA lpcs;
    HWND hwndInsertAfter;
} CBT_CREATEWNDA, *LPCBT_CREATEWNDA;
typedef CBT_CREATEWNDA CBT_CREATEWND;

typedef struct tagCOMBOBOXINFO {
    // Set to sizeof(COMBOBOXINFO) before calling GetComboBoxInfo, so the callee can tell which
    // layout it was given.
    DWORD cbSize;
    RECT rcItem;
    RECT rcButton;
    DWORD stateButton;
    HWND hwndCombo;
    HWND hwndItem;
    HWND hwndList;
} COMBOBOXINFO, *PCOMBOBOXINFO;

// --- Windows -------------------------------------------------------------------------------
extern "C" {
WIN32_API ATOM RegisterClassA(const WNDCLASSA* wc);
WIN32_API ATOM RegisterClassExA(const WNDCLASSEXA* wc);
WIN32_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
WIN32_API BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc);
WIN32_API int GetClassNameA(HWND hwnd, LPSTR buffer, int bufferSize);

// One argument serves two purposes: for a top-level window menuOrId is a menu, for a WS_CHILD
// window it is the id later used by GetDlgItem and WM_COMMAND, cast to HMENU.
WIN32_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                               int x, int y, int width, int height, HWND parent, HMENU menuOrId,
                               HINSTANCE instance, LPVOID param);
WIN32_API BOOL DestroyWindow(HWND hwnd);
WIN32_API BOOL IsWindow(HWND hwnd);
WIN32_API HWND GetParent(HWND hwnd);
WIN32_API HWND SetParent(HWND child, HWND newParent);
WIN32_API HWND GetAncestor(HWND hwnd, UINT flags);
WIN32_API HWND GetWindow(HWND hwnd, UINT relation);
WIN32_API HWND GetTopWindow(HWND hwnd);
WIN32_API HWND GetDesktopWindow(void);
WIN32_API BOOL IsChild(HWND parent, HWND hwnd);
WIN32_API BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);

// The result is 32 bits wide, enough for styles and ids. A procedure address, an instance or a
// user pointer needs GetWindowLongPtrA, or its upper half is lost.
WIN32_API LONG GetWindowLongA(HWND hwnd, int index);
WIN32_API LONG SetWindowLongA(HWND hwnd, int index, LONG value);
WIN32_API LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
// Returns the value it replaces. When the index is GWLP_WNDPROC, keep that value: the new
// procedure needs it for CallWindowProcA, and restoring it undoes the subclassing.
WIN32_API LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
// The window stores just the handle value under the name, not what it refers to. The owner takes
// it back with RemovePropA before the window is gone, and frees the data itself.
WIN32_API BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data);
WIN32_API HANDLE GetPropA(HWND hwnd, LPCSTR name);
WIN32_API HANDLE RemovePropA(HWND hwnd, LPCSTR name);

WIN32_API int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize);
// The length leaves out the terminating NUL while the size given to GetWindowTextA includes it:
// the text "abc" has length 3 and needs a buffer of 4.
WIN32_API int GetWindowTextLengthA(HWND hwnd);
WIN32_API BOOL SetWindowTextA(HWND hwnd, LPCSTR text);

WIN32_API BOOL GetWindowRect(HWND hwnd, LPRECT rect);
WIN32_API BOOL GetClientRect(HWND hwnd, LPRECT rect);
// Grows the client rectangle by the frame, caption and edges a window of the styles has.
WIN32_API BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
WIN32_API BOOL ScreenToClient(HWND hwnd, LPPOINT point);
WIN32_API BOOL ClientToScreen(HWND hwnd, LPPOINT point);
// A RECT has the layout of two POINTs, so a rectangle can be converted in one call by casting its
// address and passing a count of 2. A null window stands for the screen.
WIN32_API int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
WIN32_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Position, size and stacking all change unless a flag suppresses them, so flags of 0 with zero
// coordinates would move the window to the origin and shrink it.
WIN32_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
WIN32_API BOOL BringWindowToTop(HWND hwnd);
WIN32_API BOOL ShowWindow(HWND hwnd, int command);
WIN32_API BOOL IsWindowVisible(HWND hwnd);
WIN32_API BOOL EnableWindow(HWND hwnd, BOOL enable);
WIN32_API BOOL IsWindowEnabled(HWND hwnd);
WIN32_API BOOL IsIconic(HWND hwnd);
WIN32_API BOOL IsZoomed(HWND hwnd);
WIN32_API BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);

// Only marks an area as needing paint, all of the client area when rect is null. Painting comes
// later through WM_PAINT, or at once if UpdateWindow follows.
WIN32_API BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
WIN32_API BOOL ValidateRect(HWND hwnd, const RECT* rect);
WIN32_API BOOL UpdateWindow(HWND hwnd);
WIN32_API BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);

WIN32_API HWND SetFocus(HWND hwnd);
WIN32_API HWND GetFocus(void);
WIN32_API HWND SetActiveWindow(HWND hwnd);
WIN32_API HWND GetActiveWindow(void);
WIN32_API BOOL SetForegroundWindow(HWND hwnd);
WIN32_API HWND GetForegroundWindow(void);
WIN32_API HWND SetCapture(HWND hwnd);
WIN32_API BOOL ReleaseCapture(void);
WIN32_API HWND GetCapture(void);
// SHORT is signed so that the top bit makes the value negative while the key is down; test for <
// 0. The lowest bit is the toggle state, so a plain nonzero test would also react to an active
// Caps Lock.
WIN32_API SHORT GetKeyState(int virtualKey);
WIN32_API SHORT GetAsyncKeyState(int virtualKey);

// The predefined IDC_ cursors belong to the system and are loaded with a null instance; a
// program's own cursors need its instance.
WIN32_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
WIN32_API HCURSOR SetCursor(HCURSOR cursor);
WIN32_API HCURSOR GetCursor(void);
WIN32_API BOOL GetCursorPos(LPPOINT point);
WIN32_API HICON LoadIconA(HINSTANCE instance, LPCSTR name);
WIN32_API BOOL MessageBeep(UINT type);

WIN32_API int GetSystemMetrics(int index);
WIN32_API DWORD GetSysColor(int index);
WIN32_API HBRUSH GetSysColorBrush(int index);

// --- Messages ------------------------------------------------------------------------------
WIN32_API LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Returns before the message is handled, so a pointer in wParam or lParam must outlive this call.
// An address of a local variable works with SendMessageA but dangles here.
WIN32_API BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The message belongs to no window, so DispatchMessageA has no procedure to call for it; the
// receiving loop must recognise it by number.
WIN32_API BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// The exit code travels as wParam of WM_QUIT, from where the loop's owner reads it once
// GetMessageA returns 0.
WIN32_API void PostQuitMessage(int exitCode);
// Never waits: an empty queue reads as WM_QUIT, since nothing else could fill it.
WIN32_API BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Returns FALSE at once when nothing matches. With PM_NOREMOVE the message stays queued, so a loop
// that peeks this way must also remove it or it will see the same one again.
WIN32_API BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
// Has to run before DispatchMessageA for key messages: it adds the WM_CHAR that text input relies
// on, and leaves the original message as it was.
WIN32_API BOOL TranslateMessage(const MSG* msg);
WIN32_API LRESULT DispatchMessageA(const MSG* msg);
WIN32_API LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam,
                                  LPARAM lParam);
WIN32_API LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API DWORD GetMessagePos(void);
WIN32_API LONG GetMessageTime(void);

// Filters see every message the pump or a modal loop takes from the queue, before dispatch;
// one that returns TRUE has handled it (the framework's PreTranslateMessage).
typedef BOOL (*QvMessageFilter)(MSG* msg);
// A filter is identified by its function address and receives no user data, so any state it needs
// has to be reachable from a global or static. Remove it before the module holding its code
// unloads.
WIN32_API void QvAddMessageFilter(QvMessageFilter filter);
WIN32_API void QvRemoveMessageFilter(QvMessageFilter filter);

// Keep the returned handle: UnhookWindowsHookEx needs it, and a hook left installed would still
// point at the procedure after its module is gone.
WIN32_API HHOOK SetWindowsHookExA(int hookId, HOOKPROC proc, HINSTANCE module, DWORD threadId);
WIN32_API BOOL UnhookWindowsHookEx(HHOOK hook);
WIN32_API LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

// With a null proc the tick arrives as WM_TIMER with the id in wParam, otherwise proc is called on
// dispatch. Without a window the given id is not used to name a new timer; the returned one must
// be kept for KillTimer.
WIN32_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
WIN32_API BOOL KillTimer(HWND hwnd, UINT_PTR id);

// --- Dialogs -------------------------------------------------------------------------------
WIN32_API HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent,
                                  DLGPROC proc, LPARAM initParam);
// Runs its own message loop and comes back with the value handed to EndDialog. Since -1 reports a
// failure to create the dialog, do not use it as a normal result.
WIN32_API INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                                  LPARAM initParam);
// Ends a modal dialog, whose loop waits for this result. A modeless one from CreateDialogParamA
// has no such loop and is closed with DestroyWindow.
WIN32_API BOOL EndDialog(HWND dialog, INT_PTR result);
WIN32_API LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// A TRUE answer means the message was already translated and dispatched. The caller's loop must
// then skip TranslateMessage and DispatchMessageA, or the key would be handled twice.
WIN32_API BOOL IsDialogMessageA(HWND dialog, LPMSG msg);
WIN32_API BOOL MapDialogRect(HWND dialog, LPRECT rect);
// Packs two numbers: the horizontal base unit in the low word, the vertical in the high word. A
// dialog unit is a quarter of the first and an eighth of the second, so with a base of 8 by 16
// both come to 2 pixels.
WIN32_API LONG GetDialogBaseUnits(void);
WIN32_API HWND GetDlgItem(HWND dialog, int id);
WIN32_API int GetDlgCtrlID(HWND hwnd);
WIN32_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
WIN32_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
WIN32_API LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                      LPARAM lParam);
WIN32_API BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
WIN32_API UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize);
// The value is passed as UINT even when it is negative; isSigned decides how the bits read.
// 0xFFFFFFFF is shown as -1 with it and as 4294967295 without.
WIN32_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Zero is both a valid number and the failure result, so pass translated when the two must be told
// apart.
WIN32_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
WIN32_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
WIN32_API UINT IsDlgButtonChecked(HWND dialog, int id);
// Works over the id range firstId to lastId, clearing the others and checking checkId, so the
// buttons of a group need consecutive ids with nothing unrelated in between.
WIN32_API BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
WIN32_API BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info);
// Dialogs straight from a template table, so that a caller may adjust a copy (style, size).
WIN32_API const win32res::DialogTemplate* QvFindDialogTemplate(HINSTANCE instance, UINT id);
WIN32_API HWND QvCreateDialogIndirect(HINSTANCE instance, const win32res::DialogTemplate* dialog,
                                      HWND parent, DLGPROC proc, LPARAM initParam);
// Returns what EndDialog was given, like DialogBoxParamA; the difference is that the template
// comes by pointer, so the caller's copy must stay alive for the whole call.
WIN32_API INT_PTR QvDialogBoxIndirect(HINSTANCE instance, const win32res::DialogTemplate* dialog,
                                      HWND owner, DLGPROC proc, LPARAM initParam);

// --- Rectangles ----------------------------------------------------------------------------
WIN32_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
WIN32_API BOOL SetRectEmpty(LPRECT rect);
WIN32_API BOOL CopyRect(LPRECT dst, const RECT* src);
WIN32_API BOOL InflateRect(LPRECT rect, int dx, int dy);
WIN32_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
// Returns FALSE and leaves dst empty when the two do not overlap. Rectangles that merely share an
// edge do not, since right and bottom are exclusive.
WIN32_API BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
WIN32_API BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
// The result has to be a rectangle, so b is removed only where it covers a fully in one direction.
// Cutting a corner or a hole out of a leaves a unchanged.
WIN32_API BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b);
WIN32_API BOOL IsRectEmpty(const RECT* rect);
WIN32_API BOOL EqualRect(const RECT* a, const RECT* b);
// Left and top are inside, right and bottom are not: for 0,0,10,10 the point 9,9 is in and 10,10
// is out. Adjacent rectangles therefore never both claim a point.
WIN32_API BOOL PtInRect(const RECT* rect, POINT point);

// One clipboard for the process. The data given belongs to the clipboard: a CF_BITMAP handle
// is deleted when the clipboard is emptied again.
WIN32_API BOOL OpenClipboard(HWND owner);
// Comes between OpenClipboard and SetClipboardData: it discards the old contents and makes the
// opening window the owner. CloseClipboard ends the sequence and lets others open it.
WIN32_API BOOL EmptyClipboard(void);
WIN32_API HANDLE SetClipboardData(UINT format, HANDLE data);
// The handle still belongs to the clipboard, so copy what is needed before closing and do not
// delete it.
WIN32_API HANDLE GetClipboardData(UINT format);
WIN32_API BOOL CloseClipboard(void);
}

// These are plain text replacements with no regard for scope: a class method called GetMessage or
// DispatchMessage is renamed as well. A file that declares such a method and one that calls it
// must both see this header, or the names differ at link time.
#define RegisterClass RegisterClassA
#define RegisterClassEx RegisterClassExA
#define UnregisterClass UnregisterClassA
#define GetClassInfo GetClassInfoA
#define GetClassName GetClassNameA
#define CreateWindowEx CreateWindowExA
// Supplies an extended style of 0. Being a macro with parameters, it needs all eleven arguments
// and has no address; take that of CreateWindowExA instead.
#define CreateWindowA(cls, name, style, x, y, w, h, parent, menu, inst, param) \
    CreateWindowExA(0, cls, name, style, x, y, w, h, parent, menu, inst, param)
#define CreateWindow CreateWindowA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLongPtr SetWindowLongPtrA
#define SetProp SetPropA
#define GetProp GetPropA
#define RemoveProp RemovePropA
#define GetWindowText GetWindowTextA
#define GetWindowTextLength GetWindowTextLengthA
#define SetWindowText SetWindowTextA
#define LoadCursor LoadCursorA
#define LoadIcon LoadIconA
#define SendMessage SendMessageA
#define PostMessage PostMessageA
#define PostThreadMessage PostThreadMessageA
#define GetMessage GetMessageA
#define PeekMessage PeekMessageA
#define DispatchMessage DispatchMessageA
#define CallWindowProc CallWindowProcA
#define DefWindowProc DefWindowProcA
#define SetWindowsHookEx SetWindowsHookExA
#define CreateDialogParam CreateDialogParamA
#define CreateDialogA(inst, name, parent, proc) CreateDialogParamA(inst, name, parent, proc, 0)
#define CreateDialog CreateDialogA
#define DialogBoxParam DialogBoxParamA
#define DialogBoxA(inst, name, owner, proc) DialogBoxParamA(inst, name, owner, proc, 0)
#define DialogBox DialogBoxA
#define DefDlgProc DefDlgProcA
#define IsDialogMessage IsDialogMessageA
#define SendDlgItemMessage SendDlgItemMessageA
#define SetDlgItemText SetDlgItemTextA
#define GetDlgItemText GetDlgItemTextA

// The same null value as HWND_TOP. Which one is meant depends on the call: a screen origin for
// MapWindowPoints, a stacking place for SetWindowPos.
#define HWND_DESKTOP ((HWND)0)
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
// The negative values are sign-extended to pointer width, giving addresses no window has. They are
// markers for particular arguments and must not be used as windows.
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_MESSAGE ((HWND)-3)
#define HWND_BROADCAST ((HWND)0xffff)

#define CW_USEDEFAULT ((int)0x80000000)

// The step through short keeps the sign, which LOWORD alone loses. A low word of 0xFFF6 gives -10
// here but 65526 with LOWORD; such values occur when the mouse is captured and leaves the window
// on the left.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

#define MAKEINTATOM(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))

// --- Window styles -------------------------------------------------------------------------
#define WS_OVERLAPPED 0x00000000L
// On 64-bit Linux this literal is a positive 64-bit number, while the same bit in a LONG makes it
// negative. Test a style from GetWindowLongA with &, or cast it to DWORD before comparing for
// equality.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// Combines WS_BORDER and WS_DLGFRAME, so a nonzero & does not prove a caption: a window with only
// a border also passes. Compare the masked value with WS_CAPTION itself.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. On a control the bits
// steer keyboard navigation, on a framed window they add caption buttons, so look at the kind of
// window before reading them.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_SIZEBOX WS_THICKFRAME
#define WS_CHILDWINDOW WS_CHILD
// Adds up to 0x00CF0000. WS_OVERLAPPED contributes nothing because it is 0, which also means it
// cannot be detected with &.
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_RIGHT 0x00001000L
#define WS_EX_LEFT 0x00000000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOACTIVATE 0x08000000L

// Select which arguments of SetLayeredWindowAttributes count: the key colour, the alpha value or
// both. The window needs WS_EX_LAYERED for either to apply.
#define LWA_COLORKEY 0x00000001
#define LWA_ALPHA 0x00000002

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

// --- Window data ---------------------------------------------------------------------------
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)
// Negative indexes name what the system keeps for a window; indexes from 0 up are byte offsets
// into the extra bytes reserved through cbWndExtra.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWLP_USERDATA (-21)
#define DWLP_MSGRESULT 0
// Offsets follow the sizes of the stored values: 8 for this one and 16 for DWLP_USER with 8-byte
// pointers, against 4 and 8 in a 32-bit build. Use the names, not the numbers.
#define DWLP_DLGPROC (DWLP_MSGRESULT + sizeof(LRESULT))
#define DWLP_USER (DWLP_DLGPROC + sizeof(DLGPROC))

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// --- ShowWindow, SetWindowPos, RedrawWindow ------------------------------------------------
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// Most of these switch something off. Changing just the stacking order takes SWP_NOMOVE |
// SWP_NOSIZE, which is 0x0003, and then the coordinates passed are ignored.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
// Needed after a frame style is changed with SetWindowLongA, as the frame is otherwise not
// recalculated. Usually joined with the three flags that keep size, position and order, making
// 0x0027.
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
#define SWP_NOSENDCHANGING 0x0400
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000

// Several flags come in opposing pairs, such as RDW_INVALIDATE and RDW_VALIDATE or RDW_ERASE and
// RDW_NOERASE. Pass one of a pair; a missing flag means leave that state alone.
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// --- Messages ------------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
// A request, not a notice: the window is still intact and may ignore it to stay open.
// DefWindowProcA answers it by destroying the window.
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
// A nonzero answer says the background is done. A window that paints its whole area itself returns
// nonzero here to avoid flicker.
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_WININICHANGE 0x001A
#define WM_SETTINGCHANGE WM_WININICHANGE
#define WM_DEVMODECHANGE 0x001B
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_QUEUESYNC 0x0023
#define WM_GETMINMAXINFO 0x0024
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
#define WM_NEXTDLGCTL 0x0028
#define WM_SPOOLERSTATUS 0x002A
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_SETHOTKEY 0x0032
#define WM_GETHOTKEY 0x0033
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_GETOBJECT 0x003D
#define WM_COMPACTING 0x0041
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_POWER 0x0048
#define WM_COPYDATA 0x004A
#define WM_CANCELJOURNAL 0x004B
#define WM_NOTIFY 0x004E
#define WM_INPUTLANGCHANGEREQUEST 0x0050
#define WM_INPUTLANGCHANGE 0x0051
#define WM_TCARD 0x0052
#define WM_HELP 0x0053
#define WM_USERCHANGED 0x0054
#define WM_NOTIFYFORMAT 0x0055
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_DISPLAYCHANGE 0x007E
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
// The last message a window receives, after its children are gone, which makes it the place to
// release per-window data. Doing so in WM_DESTROY is too early, since messages still follow.
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_SYNCPAINT 0x0088
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
// Equals WM_KEYDOWN on purpose: together with WM_KEYLAST it bounds a filter range for GetMessageA
// or PeekMessageA. The same number cannot appear twice in one switch.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0109
#define WM_IME_STARTCOMPOSITION 0x010D
#define WM_IME_ENDCOMPOSITION 0x010E
#define WM_IME_COMPOSITION 0x010F
// lParam is the initParam given when the dialog was created. Return TRUE to have the default
// control focused, or FALSE after setting the focus by hand.
#define WM_INITDIALOG 0x0110
// The low word of wParam is the id and the high word the notification code, with the control's
// window in lParam. A menu choice has a null lParam, and that tells it from a BN_CLICKED with the
// same id, as both have code 0.
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define WM_MENURBUTTONUP 0x0122
#define WM_UPDATEUISTATE 0x0128
#define WM_QUERYUISTATE 0x0129
#define WM_CTLCOLORMSGBOX 0x0132
// The handler sets colours on the device context in wParam and returns the background brush. The
// brush must outlive the message, so keep it with the window rather than creating one on each
// call.
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// Unlike the other mouse messages in this range, its lParam holds screen coordinates, so use
// ScreenToClient first. The rotation is the high word of wParam read as a signed short.
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_SIZING 0x0214
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_POWERBROADCAST 0x0218
#define WM_DEVICECHANGE 0x0219
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_DROPFILES 0x0233
#define WM_MDIREFRESHMENU 0x0234
#define WM_MOUSEHOVER 0x02A1
#define WM_MOUSELEAVE 0x02A3
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_DRAWCLIPBOARD 0x0308
#define WM_PAINTCLIPBOARD 0x0309
#define WM_VSCROLLCLIPBOARD 0x030A
#define WM_SIZECLIPBOARD 0x030B
#define WM_ASKCBFORMATNAME 0x030C
#define WM_CHANGECBCHAIN 0x030D
#define WM_HSCROLLCLIPBOARD 0x030E
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED 0x0311
#define WM_HOTKEY 0x0312
#define WM_PRINT 0x0317
#define WM_PRINTCLIENT 0x0318
#define WM_APPCOMMAND 0x0319
#define WM_DDE_INITIATE 0x03E0
#define WM_DDE_TERMINATE 0x03E1
#define WM_DDE_ADVISE 0x03E2
#define WM_DDE_UNADVISE 0x03E3
#define WM_DDE_ACK 0x03E4
#define WM_DDE_DATA 0x03E5
#define WM_DDE_REQUEST 0x03E6
#define WM_DDE_POKE 0x03E7
#define WM_DDE_EXECUTE 0x03E8
// From here to just below WM_APP the numbers belong to the window class, so the same value means
// different things to different controls. Messages private to a program but shared among its
// windows start at WM_APP.
#define WM_USER 0x0400
#define WM_APP 0x8000

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define WH_MSGFILTER (-1)
#define WH_GETMESSAGE 3
#define WH_CALLWNDPROC 4
#define WH_CBT 5
// A hook code, not a message; it shares its number with WH_GETMESSAGE, which is a hook kind for
// SetWindowsHookExA. A nonzero answer to it prevents the window from being created.
#define HCBT_CREATEWND 3
#define HCBT_DESTROYWND 4

// WM_GETDLGCODE answers
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
// The same bit as DLGC_WANTMESSAGE under a second name. A control that answers it also receives
// Enter and Escape, which the dialog would otherwise take.
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// WM_SYSCOMMAND
#define SC_SIZE 0xF000
// The low four bits of wParam are used internally, so mask before comparing: 0xF012 & 0xFFF0 gives
// SC_MOVE, while a direct comparison would miss it.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// WM_NCHITTEST answers
#define HTERROR (-2)
// Sends the hit on to another window of the same thread beneath this one. Like HTERROR it is
// negative, so a position code should be kept in a signed type.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2

// WM_SETICON
#define ICON_SMALL 0
#define ICON_BIG 1

// WM_NOTIFY codes every control shares
#define NM_FIRST (0U - 0U)
// Unsigned arithmetic wraps, so the codes count down from the top: NM_CLICK is 0xFFFFFFFE. They
// match NMHDR.code, which is UINT; storing them in a 64-bit signed variable would not yield -2.
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)

// --- Virtual keys --------------------------------------------------------------------------
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
// Stands for either Shift key in key messages. The left and right codes from VK_LSHIFT on are for
// asking GetKeyState or GetAsyncKeyState which one is down.
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// The keys between this and VK_NUMPAD9 have no names here; add the digit, so 7 on the number pad
// is 0x67. The digits of the main row and the letters use their upper-case ASCII codes.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3

// --- Cursors, icons, system metrics and colours --------------------------------------------
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEA(32650)
// The same number as IDC_ARROW. Cursors and icons are numbered separately, so LoadIconA or
// LoadCursorA decides what it names, and the compiler cannot notice a mix-up.
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CYMENU 15

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
// The 3D names from here on are aliases, so listing one beside its BTN counterpart in a switch is
// a duplicate case.
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_BTNHILIGHT COLOR_BTNHIGHLIGHT

// --- Dialogs -------------------------------------------------------------------------------
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

// Lies at the very start of the WM_USER range, so a dialog that defines its own message as WM_USER
// + 0 or + 1 would clash with the default-button messages.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Found in the high word of the DM_GETDEFID answer when there is a default button, with its id in
// the low word. Without this check an id of 0 is ambiguous.
#define DC_HASDEFID 0x534B

#define IDCLOSE 8
#define IDHELP 9

// --- Buttons -------------------------------------------------------------------------------
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_USERBUTTON 0x00000008L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_PUSHBOX 0x0000000AL
#define BS_OWNERDRAW 0x0000000BL
// The button kinds are numbers from 0 to 11, not separate bits. Mask first and then compare:
// BS_GROUPBOX is 7 and would pass a plain & test for BS_RADIOBUTTON, which is 4.
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L
#define BS_TEXT 0x00000000L
#define BS_ICON 0x00000040L
#define BS_BITMAP 0x00000080L
#define BS_LEFT 0x00000100L
#define BS_RIGHT 0x00000200L
// Equals BS_LEFT | BS_RIGHT, just as BS_VCENTER equals BS_TOP | BS_BOTTOM, so each pair of bits is
// read as one field.
#define BS_CENTER 0x00000300L
#define BS_TOP 0x00000400L
#define BS_BOTTOM 0x00000800L
#define BS_VCENTER 0x00000C00L
#define BS_PUSHLIKE 0x00001000L
#define BS_MULTILINE 0x00002000L
#define BS_NOTIFY 0x00004000L
#define BS_FLAT 0x00008000L
#define BS_RIGHTBUTTON BS_LEFTTEXT

#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5
#define BN_PUSHED BN_HILITE
#define BN_UNPUSHED BN_UNHILITE
#define BN_DBLCLK BN_DOUBLECLICKED
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7

#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
// BM_GETSTATE mixes this and BST_FOCUS with the check state. Mask with 3 to get the check state
// alone: a checked button that has the focus reads 0x0009.
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

// --- Edit controls -------------------------------------------------------------------------
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L

#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

#define EM_GETSEL 0x00B0
// Takes a start and an end position, the end being exclusive. Passing 0 and -1 selects everything,
// and a start of -1 removes the selection.
#define EM_SETSEL 0x00B1
#define EM_GETRECT 0x00B2
#define EM_SETRECT 0x00B3
#define EM_SETRECTNP 0x00B4
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
// The buffer's first WORD must hold its size before the call, and the copied line gets no
// terminating NUL; the returned count is what marks its end.
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_LINEFROMCHAR 0x00C9
#define EM_SETPASSWORDCHAR 0x00CC
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_SETREADONLY 0x00CF
#define EM_GETPASSWORDCHAR 0x00D2
#define EM_SETMARGINS 0x00D3
#define EM_GETMARGINS 0x00D4
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_GETLIMITTEXT 0x00D5

#define EC_LEFTMARGIN 0x0001
#define EC_RIGHTMARGIN 0x0002

// --- Static controls -----------------------------------------------------------------------
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BLACKRECT 0x00000004L
#define SS_GRAYRECT 0x00000005L
#define SS_WHITERECT 0x00000006L
#define SS_BLACKFRAME 0x00000007L
#define SS_GRAYFRAME 0x00000008L
#define SS_WHITEFRAME 0x00000009L
#define SS_SIMPLE 0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_OWNERDRAW 0x0000000DL
#define SS_BITMAP 0x0000000EL
#define SS_ETCHEDHORZ 0x00000010L
#define SS_ETCHEDVERT 0x00000011L
#define SS_ETCHEDFRAME 0x00000012L
// Five bits wide, one more than the mask for buttons, because the kinds run up to 0x12. As there,
// mask and compare for equality.
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L
// Without this style a static control does not report clicks to its parent, so no STN_ code
// arrives.
#define SS_NOTIFY 0x00000100L
#define SS_CENTERIMAGE 0x00000200L
#define SS_RIGHTJUST 0x00000400L
#define SS_SUNKEN 0x00001000L
#define SS_ENDELLIPSIS 0x00004000L

#define STN_CLICKED 0
#define STN_DBLCLK 1
#define STN_ENABLE 2
#define STN_DISABLE 3

#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

// --- Combo boxes ---------------------------------------------------------------------------
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
// Equals CBS_SIMPLE | CBS_DROPDOWN, so the kind is the low two bits taken together. Testing for
// CBS_DROPDOWN alone with & also accepts a list without an edit field.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L
#define CBS_UPPERCASE 0x2000L
#define CBS_LOWERCASE 0x4000L

#define CBN_ERRSPACE (-1)
// Sent before the edit part shows the new choice, so reading the window text in the handler gives
// the old one. Ask with CB_GETCURSEL and CB_GETLBTEXT instead.
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_DIR 0x0145
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
// Counts without the terminating NUL, so the buffer for CB_GETLBTEXT needs one more; that message
// takes no size and cannot limit what it writes.
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
// An item whose stored value is -1 looks the same as the CB_ERR failure, so avoid that value as
// item data.
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_SETEXTENDEDUI 0x0155
#define CB_GETEXTENDEDUI 0x0156
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_SETLOCALE 0x0159
#define CB_GETLOCALE 0x015A
#define CB_GETTOPINDEX 0x015B
#define CB_SETTOPINDEX 0x015C
#define CB_GETHORIZONTALEXTENT 0x015D
#define CB_SETHORIZONTALEXTENT 0x015E
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160
#define CB_INITSTORAGE 0x0161
#define CB_GETCOMBOBOXINFO 0x0164
#define CB_OKAY 0
// Comes back as a signed LRESULT. Compare it before converting to an unsigned index, where it
// would turn into a huge position.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

// Class names of the standard controls, as templates and CreateWindowEx name them.
#define WC_BUTTONA "Button"
#define WC_EDITA "Edit"
#define WC_STATICA "Static"
#define WC_COMBOBOXA "ComboBox"
// An atom in the shape of a string pointer: the value is 0x8002, so comparing class names as text
// would read an invalid address.
#define WC_DIALOG MAKEINTATOM(0x8002)

#define CF_TEXT 1
#define CF_BITMAP 2

// --- Menus ----------------------------------------------------------------------------------
// Menus are objects behind HMENU that live until destroyed (a submenu with its parent). A
// popup menu a program tracks is answered by the test (win32sim/menus.h): nothing is shown.
#define MF_BYCOMMAND 0x0000
// MF_BYCOMMAND and MF_STRING are 0 too, so none of these three can be found with &. They hold when
// the opposing bits, such as MF_GRAYED or MF_BYPOSITION, are absent.
#define MF_ENABLED 0x0000
#define MF_STRING 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_END 0x0080
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800

#define MIIM_STATE 0x0001
#define MIIM_ID 0x0002
#define MIIM_SUBMENU 0x0004
#define MIIM_STRING 0x0040

typedef struct tagMENUITEMINFOA {
    UINT cbSize;
    // Names the MIIM_ fields that take part; the others are neither read nor written. Both this
    // and cbSize must be set before a get as well as a set.
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;
    // When reading text this goes in as the buffer size including the NUL and comes back as the
    // length without it, so set it again before each reuse of the record.
    UINT cch;
    HBITMAP hbmpItem;
} MENUITEMINFOA, *LPMENUITEMINFOA;
typedef const MENUITEMINFOA* LPCMENUITEMINFOA;

#define TPM_LEFTALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_NONOTIFY 0x0080
// The command id then comes back through a BOOL, so compare the result with ids or with 0, not
// with TRUE. Menu ids used this way must not be 0, which means nothing was chosen.
#define TPM_RETURNCMD 0x0100

extern "C" {
WIN32_API HMENU CreateMenu(void);
WIN32_API HMENU CreatePopupMenu(void);
WIN32_API BOOL DestroyMenu(HMENU menu);
// A menu template resource (the binary form a resource compiler writes).
WIN32_API HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
// With MF_POPUP the third argument is a submenu handle cast to UINT_PTR, otherwise the command id.
// An attached submenu goes away with its parent and must not be destroyed separately.
WIN32_API BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrSubMenu, LPCSTR text);
// The handle is still owned by the parent menu. A null result covers both a position with an
// ordinary item and one that does not exist.
WIN32_API HMENU GetSubMenu(HMENU menu, int position);
WIN32_API int GetMenuItemCount(HMENU menu);
// The result is unsigned, so the -1 arrives as 0xFFFFFFFF and a test for < 0 is never true.
WIN32_API UINT GetMenuItemID(HMENU menu, int position);  // -1 for a submenu or none
// Removes the item and destroys its submenu; RemoveMenu keeps the submenu.
WIN32_API BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// Once removed, a submenu no longer has a parent to destroy it, so the caller must keep its handle
// and pass it to DestroyMenu.
WIN32_API BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
WIN32_API BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info);
WIN32_API BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
WIN32_API BOOL IsMenu(HMENU menu);
// MF_ENABLED, MF_GRAYED or MF_DISABLED; the previous state, -1 for no such item.
WIN32_API BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// The item's MF_ flags; -1 for no such item.
WIN32_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// With TPM_RETURNCMD the chosen command comes back (0 when none was chosen); without it the
// command is posted to the owner as WM_COMMAND and the result is nonzero when one was chosen.
WIN32_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                              LPCRECT reserved2);
}

#define LoadMenu LoadMenuA
#define AppendMenu AppendMenuA
#define GetMenuItemInfo GetMenuItemInfoA
#define SetMenuItemInfo SetMenuItemInfoA
#define MENUITEMINFO MENUITEMINFOA
