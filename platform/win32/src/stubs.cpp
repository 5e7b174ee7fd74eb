// Placeholders until each area lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "windows.h"
#include "win32sim/ui.h"
#include "win32sim/gdi.h"

extern "C" {
// Empty braces value-initialise the return type, here and below: 0 for numbers, FALSE for BOOL,
// null for handles. Here that is atom 0, which Win32 callers read as a failed registration. The
// last error is not touched, so GetLastError still gives what an earlier call left.
ATOM RegisterClassA(const WNDCLASSA* wc) {
    return {};
}
ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    return {};
}
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
    return {};
}
// The structure behind wc is not written, so a caller must test the result before it reads any
// field.
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc) {
    return {};
}
// Reports 0 characters and writes no terminator, so the buffer keeps its former contents.
int GetClassNameA(HWND hwnd, LPSTR buffer, int bufferSize) {
    return {};
}
// Returns a null window. No window procedure runs, so param reaches no WM_CREATE handler.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param) {
    return {};
}
BOOL DestroyWindow(HWND hwnd) {
    return {};
}
// FALSE for every handle, which agrees with CreateWindowExA handing out none.
BOOL IsWindow(HWND hwnd) {
    return {};
}
HWND GetParent(HWND hwnd) {
    return {};
}
HWND SetParent(HWND child, HWND newParent) {
    return {};
}
HWND GetAncestor(HWND hwnd, UINT flags) {
    return {};
}
HWND GetWindow(HWND hwnd, UINT relation) {
    return {};
}
HWND GetTopWindow(HWND hwnd) {
    return {};
}
HWND GetDesktopWindow(void) {
    return {};
}
BOOL IsChild(HWND parent, HWND hwnd) {
    return {};
}
// The callback is not called, so whatever param points to stays as the caller set it.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    return {};
}
LONG GetWindowLongA(HWND hwnd, int index) {
    return {};
}
LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    return {};
}
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    return {};
}
// The value is not stored. A caller that subclasses a window gets 0 as the previous procedure and
// must be ready for that before it chains to it.
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    return {};
}
// The handle in data is not kept, so it remains the caller's to release, and GetPropA gives null
// for the name.
BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
    return {};
}
HANDLE GetPropA(HWND hwnd, LPCSTR name) {
    return {};
}
HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
    return {};
}
int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize) {
    return {};
}
// Agrees with GetWindowTextA: a caller that allocates the length plus one gets a one-byte buffer,
// which it has to terminate itself.
int GetWindowTextLengthA(HWND hwnd) {
    return {};
}
BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    return {};
}
// The rectangle is left as it was; on FALSE its members have only the values the caller gave them.
BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    return {};
}
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    return {};
}
BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    return {};
}
BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    return {};
}
// The points stay unconverted. In Win32 a result of 0 can also mean that both windows have the
// same origin.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    return {};
}
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return {};
}
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return {};
}
BOOL BringWindowToTop(HWND hwnd) {
    return {};
}
// In Win32 this result is the earlier visibility, not success, so FALSE reads as "was hidden".
BOOL ShowWindow(HWND hwnd, int command) {
    return {};
}
BOOL IsWindowVisible(HWND hwnd) {
    return {};
}
// The result tells whether the window was disabled before, so FALSE reads as "was enabled".
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    return {};
}
BOOL IsWindowEnabled(HWND hwnd) {
    return {};
}
BOOL IsIconic(HWND hwnd) {
    return {};
}
BOOL IsZoomed(HWND hwnd) {
    return {};
}
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags) {
    return {};
}
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return {};
}
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    return {};
}
BOOL UpdateWindow(HWND hwnd) {
    return {};
}
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    return {};
}
HWND SetFocus(HWND hwnd) {
    return {};
}
HWND GetFocus(void) {
    return {};
}
HWND SetActiveWindow(HWND hwnd) {
    return {};
}
HWND GetActiveWindow(void) {
    return {};
}
BOOL SetForegroundWindow(HWND hwnd) {
    return {};
}
HWND GetForegroundWindow(void) {
    return {};
}
HWND SetCapture(HWND hwnd) {
    return {};
}
BOOL ReleaseCapture(void) {
    return {};
}
HWND GetCapture(void) {
    return {};
}
// With the high bit clear the key is up, and with the low bit clear a toggle key is off.
SHORT GetKeyState(int virtualKey) {
    return {};
}
SHORT GetAsyncKeyState(int virtualKey) {
    return {};
}
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return {};
}
HCURSOR SetCursor(HCURSOR cursor) {
    return {};
}
HCURSOR GetCursor(void) {
    return {};
}
// The point is not written, so the caller's own initial value is what it would read.
BOOL GetCursorPos(LPPOINT point) {
    return {};
}
HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    return {};
}
BOOL MessageBeep(UINT type) {
    return {};
}
// As a COLORREF, 0 is black, so callers cannot tell it from a real colour.
DWORD GetSysColor(int index) {
    return {};
}
HBRUSH GetSysColorBrush(int index) {
    return {};
}
// No window procedure is called, and a structure passed through lParam comes back unchanged.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
// FALSE means the message was not queued, so memory handed over in lParam still belongs to the
// sender.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
void PostQuitMessage(int exitCode) {}
// 0 is what GetMessage returns for WM_QUIT, so a usual message loop ends at its first test, with
// msg unwritten.
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    return {};
}
// FALSE means an empty queue, so a polling loop goes straight to its idle branch.
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
    return {};
}
BOOL TranslateMessage(const MSG* msg) {
    return {};
}
LRESULT DispatchMessageA(const MSG* msg) {
    return {};
}
// The given procedure is not called, so a chain of subclassed procedures ends here with 0.
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
DWORD GetMessagePos(void) {
    return {};
}
LONG GetMessageTime(void) {
    return {};
}
// The filter is not kept, so it is not called and removing it has nothing to undo.
void QvAddMessageFilter(QvMessageFilter filter) {}
void QvRemoveMessageFilter(QvMessageFilter filter) {}
// A null hook is the failure value; proc is not installed.
HHOOK SetWindowsHookExA(int hookId, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
    return {};
}
BOOL UnhookWindowsHookEx(HHOOK hook) {
    return {};
}
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    return {};
}
// 0 is the failure value: proc does not run and the caller has no timer to kill.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    return {};
}
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return {};
}
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                        LPARAM initParam) {
    return {};
}
// Returns at once instead of blocking, without calling proc. The 0 looks the same as a dialog
// ended with a result of 0.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM initParam) {
    return {};
}
BOOL EndDialog(HWND dialog, INT_PTR result) {
    return {};
}
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
// FALSE means the message was not used, so the loop should go on to translate and dispatch it.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    return {};
}
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    return {};
}
LONG GetDialogBaseUnits(void) {
    return {};
}
HWND GetDlgItem(HWND dialog, int id) {
    return {};
}
int GetDlgCtrlID(HWND hwnd) {
    return {};
}
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return {};
}
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    return {};
}
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return {};
}
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return {};
}
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize) {
    return {};
}
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    return {};
}
// The flag behind translated is not written. A caller must set it beforehand to tell this 0 from a
// field that holds zero.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    return {};
}
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    return {};
}
// 0 equals BST_UNCHECKED, so each button reads as not checked.
UINT IsDlgButtonChecked(HWND dialog, int id) {
    return {};
}
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    return {};
}
BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
    return {};
}
const win32res::DialogTemplate* QvFindDialogTemplate(HINSTANCE instance, UINT id) {
    return {};
}
HWND QvCreateDialogIndirect(HINSTANCE instance, const win32res::DialogTemplate* dialog, HWND parent,
                            DLGPROC proc, LPARAM initParam) {
    return {};
}
INT_PTR QvDialogBoxIndirect(HINSTANCE instance, const win32res::DialogTemplate* dialog, HWND owner,
                            DLGPROC proc, LPARAM initParam) {
    return {};
}
// The rectangle is not written, so its four coordinates keep their former values.
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    return {};
}
BOOL SetRectEmpty(LPRECT rect) {
    return {};
}
BOOL CopyRect(LPRECT dst, const RECT* src) {
    return {};
}
BOOL InflateRect(LPRECT rect, int dx, int dy) {
    return {};
}
BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    return {};
}
// dst is not written, and FALSE is also the Win32 answer for rectangles that do not overlap.
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
    return {};
}
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
    return {};
}
BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
    return {};
}
// FALSE reads as "not empty", also for a rectangle of four zeros.
BOOL IsRectEmpty(const RECT* rect) {
    return {};
}
BOOL EqualRect(const RECT* a, const RECT* b) {
    return {};
}
BOOL PtInRect(const RECT* rect, POINT point) {
    return {};
}
HFONT CreateFontIndirectA(const LOGFONTA* font) {
    return {};
}
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    return {};
}
HBRUSH CreateSolidBrush(COLORREF color) {
    return {};
}
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    return {};
}
HPEN CreatePen(int style, int width, COLORREF color) {
    return {};
}
HGDIOBJ GetStockObject(int index) {
    return {};
}
// 0 bytes are reported and the buffer is not filled.
int GetObjectA(HGDIOBJ object, int bufferSize, LPVOID buffer) {
    return {};
}
DWORD GetObjectType(HGDIOBJ object) {
    return {};
}
BOOL DeleteObject(HGDIOBJ object) {
    return {};
}
HDC GetDC(HWND hwnd) {
    return {};
}
HDC GetWindowDC(HWND hwnd) {
    return {};
}
int ReleaseDC(HWND hwnd, HDC dc) {
    return {};
}
HDC CreateCompatibleDC(HDC dc) {
    return {};
}
BOOL DeleteDC(HDC dc) {
    return {};
}
HWND WindowFromDC(HDC dc) {
    return {};
}
// The paint structure is not filled, so on a null DC its rcPaint must not be used.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    return {};
}
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    return {};
}
// Win32 counts saved states from 1, so 0 is recognisable as a failure.
int SaveDC(HDC dc) {
    return {};
}
BOOL RestoreDC(HDC dc, int savedDc) {
    return {};
}
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    return {};
}
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    return {};
}
int GetDeviceCaps(HDC dc, int index) {
    return {};
}
// 0 reads as a previous colour of black, because the error value of this call is CLR_INVALID.
COLORREF SetTextColor(HDC dc, COLORREF color) {
    return {};
}
COLORREF GetTextColor(HDC dc) {
    return {};
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
    return {};
}
COLORREF GetBkColor(HDC dc) {
    return {};
}
// The real modes are TRANSPARENT (1) and OPAQUE (2), so 0 is distinct from both.
int SetBkMode(HDC dc, int mode) {
    return {};
}
int GetBkMode(HDC dc) {
    return {};
}
UINT SetTextAlign(HDC dc, UINT align) {
    return {};
}
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    return {};
}
BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) {
    return {};
}
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    return {};
}
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const INT* dx) {
    return {};
}
// The height is 0, and with DT_CALCRECT the rectangle keeps the size it came with.
int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    return {};
}
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    return {};
}
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    return {};
}
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return {};
}
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    return {};
}
BOOL LineTo(HDC dc, int x, int y) {
    return {};
}
BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    return {};
}
}
namespace win32sim {
int PumpMessages() {
    return {};
}
// The driver is not stored, so it is not called and ClearModalDrivers has nothing to drop.
void OnModal(UINT templateId, ModalDriver driver) {}
void ClearModalDrivers() {}
const std::vector<DialogRecord>& Dialogs() {
    // A function-local static gives the returned reference an object that outlives the call; a
    // local vector would leave it dangling.
    static std::vector<DialogRecord> v;
    return v;
}
void ClearDialogs() {}
RedrawRecord Redraws(HWND hwnd) {
    return {};
}
// Defining it with the ui:: qualifier requires an earlier declaration in that namespace, so a
// signature that differs from the header does not compile.
bool ui::Type(HWND hwnd, const std::string& text) {
    return {};
}
bool ui::Click(HWND hwnd) {
    return {};
}
bool ui::DoubleClick(HWND hwnd) {
    return {};
}
bool ui::Choose(HWND combo, int index) {
    return {};
}
bool ui::Focus(HWND hwnd) {
    return {};
}
bool ui::PressKey(int virtualKey, UINT modifiers) {
    return {};
}
const std::vector<DrawRecord>& Drawing() {
    static std::vector<DrawRecord> v;
    return v;
}
// Returns a vector of its own by value, unlike Drawing, whose reference points to one shared
// object.
std::vector<DrawRecord> DrawingOn(HWND window) {
    return {};
}
void ClearDrawing() {}
size_t LiveGdiObjects() {
    return {};
}
}  // namespace win32sim
