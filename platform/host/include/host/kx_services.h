// The host's named services ("KxSkinUtility", "KxGUIUtility", "KxComm", "KxGina",
// "KxNoteUtility").
#pragma once

#include "host/host_types.h"

struct IKxGUIUtility {
    // Modal box with MB_ flags; captions is null or button captions each followed by a comma.
    // Returns the button id.
    virtual int MessageBox(const char* text, const char* caption, UINT flags, HWND owner,
                           const char* captions) = 0;
    // 1 when the user chose the first button (OK).
    virtual int ConfirmBox(const char* text, const char* caption, UINT flags, HWND owner, int mode,
                           const char* captions) = 0;

protected:
    ~IKxGUIUtility() = default;
};

struct IKxSkinUtility {
    // Nonzero when the skin painted; *brush is the answer to the colour request.
    virtual BOOL CtlColor(HWND control, HDC dc, UINT controlType, HBRUSH* brush) = 0;
    virtual BOOL EraseBackground(HWND window, HDC dc) = 0;

protected:
    ~IKxSkinUtility() = default;
};

// The core looks these services up and keeps them; their operations join with their callers.
struct IKxComm;
struct IKxGina;
struct IKxNoteUtility;
