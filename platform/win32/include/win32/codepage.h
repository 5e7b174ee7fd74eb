// Code pages and ANSI text routines. The ANSI code page is 936 (GBK); 936 and 950 convert
// through ICU's windows-936-2000 and windows-950-2000 tables, UTF-8 and UTF-7 through ICU as
// well. Arguments, flags, counts and last-error codes behave as Windows documents them:
// a length of -1 takes the text with its terminator, an output size of 0 only counts, a
// buffer that is too small fails with ERROR_INSUFFICIENT_BUFFER. UTF-16 (1200, 1201) is not
// a code page these calls accept, as on Windows.
#pragma once

#include "win32/errors.h"
#include "win32/types.h"

typedef DWORD LCID;

#define CP_ACP 0
#define CP_UTF7 65000
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008

// The composition flags are accepted and have no effect: no text of this system needs them.
#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_COMPOSITECHECK 0x00000200
#define WC_NO_BEST_FIT_CHARS 0x00000400

// LCMapStringA serves only the mapping between simplified and traditional Chinese.
#define LCMAP_SIMPLIFIED_CHINESE 0x02000000
#define LCMAP_TRADITIONAL_CHINESE 0x04000000

extern "C" {
WIN32_API UINT GetACP(void);
WIN32_API BOOL IsDBCSLeadByte(BYTE testChar);
WIN32_API BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar);

WIN32_API int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount,
                                  LPWSTR wide, int wideCount);
// Without WC_NO_BEST_FIT_CHARS a character the code page lacks may take its best-fit form
// (ICU's fallback mapping); otherwise it becomes the default character ("?" unless given).
WIN32_API int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount,
                                  LPSTR multiByte, int multiByteCount, LPCSTR defaultChar,
                                  LPBOOL usedDefaultChar);

// The text is read and written in the ANSI code page of the locale: 950 for the Chinese
// locales of Taiwan, Hong Kong and Macao, 936 for the other Chinese locales and the default
// ones. Other locales and other mappings are refused (ERROR_INVALID_PARAMETER, _FLAGS).
WIN32_API int LCMapStringA(LCID locale, DWORD flags, LPCSTR source, int sourceCount,
                           LPSTR destination, int destinationCount);

// Character steps in the ANSI code page: a lead byte and the byte after it are one character.
WIN32_API LPSTR CharNextA(LPCSTR current);
WIN32_API LPSTR CharPrevA(LPCSTR start, LPCSTR current);

// lstrlenA counts a null text as empty; lstrcpyA and lstrcatA give null for a null argument.
// lstrcmpA and lstrcmpiA compare in the user's locale (Chinese, pinyin order), not byte by
// byte, sort a null text first and return -1, 0 or 1.
WIN32_API int lstrlenA(LPCSTR text);
WIN32_API LPSTR lstrcpyA(LPSTR destination, LPCSTR source);
WIN32_API LPSTR lstrcpynA(LPSTR destination, LPCSTR source, int maxLength);
WIN32_API LPSTR lstrcatA(LPSTR destination, LPCSTR source);
WIN32_API int lstrcmpA(LPCSTR first, LPCSTR second);
WIN32_API int lstrcmpiA(LPCSTR first, LPCSTR second);
}

#define LCMapString LCMapStringA
#define CharNext CharNextA
#define CharPrev CharPrevA
#define lstrlen lstrlenA
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA
