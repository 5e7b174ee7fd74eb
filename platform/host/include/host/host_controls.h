// The typed interfaces of the controls the host creates by type name ("Label", "ButtonEx",
// "SafeEdit"), as IControl::QueryTyped hands them out. Slots the module never calls keep
// their place unnamed.
#pragma once

#include "host/kx_services.h"

struct ILabel {
    virtual void SetText(const char* text) = 0;
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void Unused2() = 0;
    virtual void SetTextStyle(int style) = 0;
    virtual void SetOption4(int value) = 0;
    virtual void Unused5() = 0;
    virtual void SetFontName(const char* faceName) = 0;
    virtual void SetFontHeight(int height) = 0;

protected:
    ~ILabel() = default;
};

struct IButtonEx {
    virtual void SetText(const char* text) = 0;
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void Unused2() = 0;
    virtual void SetTextStyle(int style) = 0;

protected:
    ~IButtonEx() = default;
};

// A protected edit: its text leaves it only through GetText.
struct ISafeEdit {
    // The low four bits of the style word select the password kind.
    virtual void SetStyle(DWORD style) = 0;
    virtual DWORD GetStyle() = 0;
    virtual void Unused2() = 0;
    virtual void Unused3() = 0;
    virtual void SetMaxLength(int characters) = 0;
    // Copies at most size characters and a terminator; returns the characters copied.
    virtual int GetText(char* buffer, int size) = 0;
    virtual void SetText(const char* text) = 0;

protected:
    ~ISafeEdit() = default;
};
