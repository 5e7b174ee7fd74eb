// Resources of a module, served from the tables its generated code registered
// (win32/resource_table.h). A null module is the program itself. Strings come only through
// LoadStringA: the tables keep no RT_STRING blocks, so FindResource does not find that type.
// For RT_DIALOG, LockResource gives a const win32res::DialogTemplate*; for every other type
// it gives the resource's bytes.
#pragma once

#include "win32/errors.h"
#include "win32/resource_table.h"
#include "win32/types.h"

#define RT_BITMAP MAKEINTRESOURCEA(win32res::kTypeBitmap)
#define RT_MENU MAKEINTRESOURCEA(win32res::kTypeMenu)
#define RT_DIALOG MAKEINTRESOURCEA(win32res::kTypeDialog)
#define RT_STRING MAKEINTRESOURCEA(win32res::kTypeString)
#define RT_RCDATA MAKEINTRESOURCEA(win32res::kTypeRcData)
#define RT_VERSION MAKEINTRESOURCEA(win32res::kTypeVersion)
#define RT_HTML MAKEINTRESOURCEA(win32res::kTypeHtml)

extern "C" {
// Copies the string into the buffer, cut to bufferMax - 1 bytes without splitting a
// double-byte character, and terminates it; returns the bytes copied. A missing string gives
// 0 and an empty buffer. A bufferMax of 0 gives 0 and writes nothing.
WIN32_API int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax);

// Names and types are numbers (MAKEINTRESOURCE, or a text "#123") or texts compared without
// regard to case. There is one language: FindResourceExA ignores it.
WIN32_API HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
WIN32_API HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
WIN32_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
WIN32_API DWORD SizeofResource(HMODULE module, HRSRC resource);
WIN32_API LPVOID LockResource(HGLOBAL loaded);
// Obsolete as on Windows: does nothing and returns FALSE.
WIN32_API BOOL FreeResource(HGLOBAL loaded);
}

#define LoadString LoadStringA
#define FindResource FindResourceA
#define FindResourceEx FindResourceExA
