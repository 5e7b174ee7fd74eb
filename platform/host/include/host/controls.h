// The controls the host creates by type name for the module's dialogs, and their typed
// interfaces. Only the operations the module calls are here, in the host's slot order.
#pragma once

#include "host/host_types.h"

struct IControl {
    // The control's typed interface (ILabel of a "Label", ...); the module passes 0.
    virtual void* QueryTyped(int key) = 0;
    virtual HWND GetHwnd() = 0;

protected:
    ~IControl() = default;
};

// "Label": static texts and notices.
struct ILabel {
    virtual void SetText(const char* text) = 0;
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void SetTextStyle(int style) = 0;
    // What the flag does is the host's; the module sets 1 on clickable labels.
    virtual void SetStyleFlag(int flag) = 0;
    virtual void SetFontName(const char* faceName) = 0;
    virtual void SetFontHeight(int height) = 0;

protected:
    ~ILabel() = default;
};

// "ButtonEx" and the host's check boxes and radio buttons.
struct IButtonEx {
    virtual void SetText(const char* caption) = 0;
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void SetTextStyle(int style) = 0;

protected:
    ~IButtonEx() = default;
};

// "SafeEdit": the host's protected input. Its text is read only through GetText, never from
// the window.
struct ISafeEdit {
    // The low four bits select the password kind.
    virtual void SetStyle(DWORD style) = 0;
    virtual DWORD GetStyle() = 0;
    virtual void SetMaxLength(int characters) = 0;
    // Copies at most size bytes and a closing zero (size is the usable size, so the buffer
    // holds size + 1); returns the bytes copied.
    virtual int GetText(char* buffer, int size) = 0;
    virtual void SetText(const char* text) = 0;

protected:
    ~ISafeEdit() = default;
};
