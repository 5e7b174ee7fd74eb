// Kernel side of the stand-in: clock, debug output, message boxes; the C runtime with it.
#pragma once

#include "win32/types.h"
#include "win32/crt.h"

extern "C" {
WIN32_API DWORD GetTickCount(void);
// On the UI thread Sleep advances the virtual clock; on any other thread real time passes (see
// win32/sync.h).
WIN32_API void Sleep(DWORD milliseconds);
WIN32_API void GetLocalTime(LPSYSTEMTIME st);
WIN32_API void GetSystemTime(LPSYSTEMTIME st);

WIN32_API void OutputDebugStringA(LPCSTR text);

WIN32_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// value * numerator / denominator through 64 bits, rounded half away from zero; -1 when the
// denominator is 0 or the result does not fit.
WIN32_API int MulDiv(int value, int numerator, int denominator);
}
#define OutputDebugString OutputDebugStringA
#define MessageBox MessageBoxA

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_TOPMOST 0x00040000L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
