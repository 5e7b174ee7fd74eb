// The rich edit control (window class "RICHEDIT"): its messages, records and notification.
// Character positions are byte offsets into the control's GBK text.
#pragma once

#include "win32/codepage.h"
#include "win32/gdi.h"
#include "win32/types.h"
#include "win32/user.h"

#define RICHEDIT_CLASSA "RICHEDIT"

// These numbers count from WM_USER, a range each window class uses for itself, so send them only
// to a rich edit window.
#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXSETSEL (WM_USER + 55)
#define EM_GETCHARFORMAT (WM_USER + 58)
#define EM_GETEVENTMASK (WM_USER + 59)
#define EM_GETSELTEXT (WM_USER + 62)
#define EM_HIDESELECTION (WM_USER + 63)
#define EM_SETBKGNDCOLOR (WM_USER + 67)
#define EM_SETCHARFORMAT (WM_USER + 68)
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_FINDTEXTEX (WM_USER + 79)
#define EM_AUTOURLDETECT (WM_USER + 91)

#define EN_LINK 0x070B
// EN_LINK is the notification's code, while ENM_LINK is the bit that EM_SETEVENTMASK must set
// before the control sends it.
#define ENM_LINK 0x04000000

// EM_FINDTEXTEX
#ifndef FR_DOWN
#define FR_DOWN 0x00000001
#define FR_WHOLEWORD 0x00000002
#define FR_MATCHCASE 0x00000004
#endif

// EM_SETCHARFORMAT, EM_GETCHARFORMAT
#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_WORD 0x0002
#define SCF_ALL 0x0004

// dwMask selects what a format call touches and dwEffects gives the new state: CFM_BOLD with
// CFE_BOLD turns bold on, CFM_BOLD with no effect bit turns it off.
#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_STRIKEOUT 0x00000008
#define CFM_PROTECTED 0x00000010
#define CFM_LINK 0x00000020
#define CFM_CHARSET 0x08000000
#define CFM_OFFSET 0x10000000
#define CFM_FACE 0x20000000
#define CFM_COLOR 0x40000000
#define CFM_SIZE 0x80000000
#define CFM_EFFECTS \
    (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK)
#define CFM_ALL (CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET)

#define CFE_BOLD 0x00000001
#define CFE_ITALIC 0x00000002
#define CFE_UNDERLINE 0x00000004
#define CFE_STRIKEOUT 0x00000008
#define CFE_PROTECTED 0x00000010
#define CFE_LINK 0x00000020
// Shares its bit with CFM_COLOR, which must be in the mask; the system text colour then replaces
// crTextColor.
#define CFE_AUTOCOLOR 0x40000000

// The end is exclusive: 2 to 6 covers four bytes, which may be only two double-byte characters.
// Equal ends make an empty range.
typedef struct _charrange {
    LONG cpMin;
    LONG cpMax;  // -1: to the end
} CHARRANGE;

typedef struct _charformat {
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    // A twentieth of a point, so 9 points are 180.
    LONG yHeight;  // twips
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[LF_FACESIZE];
} CHARFORMATA;

// Begins with the fields of CHARFORMATA in the same order; cbSize tells the control which of the
// two records it was given, so set it before sending.
typedef struct _charformat2a {
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight;
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[LF_FACESIZE];
    WORD wWeight;
    SHORT sSpacing;
    COLORREF crBackColor;
    LCID lcid;
    DWORD dwReserved;
    SHORT sStyle;
    WORD wKerning;
    BYTE bUnderlineType;
    BYTE bAnimation;
    BYTE bRevAuthor;
    BYTE bReserved1;
} CHARFORMAT2A;
// The fields of CHARFORMATA end at byte 58 and are padded to 60; wWeight takes up that padding in
// the longer record.
static_assert(sizeof(CHARFORMATA) == 60 && sizeof(CHARFORMAT2A) == 84);
typedef CHARFORMATA CHARFORMAT;
typedef CHARFORMAT2A CHARFORMAT2;

typedef struct _findtextexa {
    CHARRANGE chrg;
    LPCSTR lpstrText;
    CHARRANGE chrgText;  // out: the match, cpMin -1 when none
} FINDTEXTEXA;
typedef FINDTEXTEXA FINDTEXTEX;

typedef struct _enlink {
    // Must stay first: WM_NOTIFY passes a pointer to the NMHDR, which the receiver casts to ENLINK
    // once the code is EN_LINK.
    NMHDR nmhdr;
    UINT msg;  // the mouse or cursor message over the link
    WPARAM wParam;
    LPARAM lParam;
    CHARRANGE chrg;
} ENLINK;
