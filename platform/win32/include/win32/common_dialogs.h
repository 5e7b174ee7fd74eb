// The common file dialog as far as the module asks for a file name to save to. No window opens:
// the test answers the dialog in advance (win32sim/ui.h), and an unanswered dialog is cancelled.
#pragma once

#include "win32/types.h"

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;  // pairs of texts (name, pattern), each ended by a NUL, then a NUL
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;  // in: the name proposed; out: the full path chosen
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;  // out: the chosen file's name without its folder
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;     // out: where the name starts in lpstrFile
    WORD nFileExtension;  // out: where the extension starts, after the dot
    LPCSTR lpstrDefExt;   // appended (after a dot) to a name typed without an extension
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
} OPENFILENAMEA, *LPOPENFILENAMEA;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000

// CommDlgExtendedError's answers; 0 after a cancel.
#define CDERR_STRUCTSIZE 0x0001
#define FNERR_BUFFERTOOSMALL 0x3003

extern "C" {
// TRUE with the chosen path in lpstrFile; FALSE when cancelled or on an error. A buffer too small
// for the path holds the size needed in its first two bytes.
WIN32_API BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
WIN32_API DWORD CommDlgExtendedError(void);
}

#define OPENFILENAME OPENFILENAMEA
#define LPOPENFILENAME LPOPENFILENAMEA
#define GetSaveFileName GetSaveFileNameA
