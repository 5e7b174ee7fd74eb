// The HTML document of the system's web browser control: the document, its element collection,
// the elements of a form, and the style of an element.
#pragma once

#include "windows.h"

struct IHTMLElementCollection;
struct IHTMLStyle;

struct IHTMLDocument2 : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Script(IDispatch** script) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_all(IHTMLElementCollection** all) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) = 0;

protected:
    ~IHTMLDocument2() = default;
};

struct IHTMLElementCollection : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_length(LONG* length) = 0;
    // By name (a text) the one element of that name or a collection of several; with an index
    // as well the index-th of them. By number alone the element at that position.
    virtual HRESULT STDMETHODCALLTYPE item(VARIANT name, VARIANT index, IDispatch** found) = 0;

protected:
    ~IHTMLElementCollection() = default;
};

struct IHTMLElement : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_tagName(BSTR* tag) = 0;  // upper case: "INPUT"
    virtual HRESULT STDMETHODCALLTYPE get_style(IHTMLStyle** style) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_innerHTML(BSTR html) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_innerHTML(BSTR* html) = 0;

protected:
    ~IHTMLElement() = default;
};

struct IHTMLInputElement : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_type(BSTR* type) = 0;  // lower case: "checkbox"
    virtual HRESULT STDMETHODCALLTYPE put_value(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_checked(VARIANT_BOOL checked) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_checked(VARIANT_BOOL* checked) = 0;

protected:
    ~IHTMLInputElement() = default;
};

struct IHTMLSelectElement : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_selectedIndex(LONG index) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_selectedIndex(LONG* index) = 0;

protected:
    ~IHTMLSelectElement() = default;
};

struct IHTMLTextAreaElement : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_value(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_value(BSTR* value) = 0;

protected:
    ~IHTMLTextAreaElement() = default;
};

struct IHTMLControlElement : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE focus() = 0;

protected:
    ~IHTMLControlElement() = default;
};

struct IHTMLStyle : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_display(BSTR display) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_display(BSTR* display) = 0;

protected:
    ~IHTMLStyle() = default;
};

#define QV_HTML_IID(name, d1)     \
    inline constexpr IID name = { \
        d1, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}}
inline constexpr IID IID_IHTMLDocument2 = {
    0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};
QV_HTML_IID(IID_IHTMLElement, 0x3050F1FF);
QV_HTML_IID(IID_IHTMLElementCollection, 0x3050F21F);
QV_HTML_IID(IID_IHTMLInputElement, 0x3050F5D2);
QV_HTML_IID(IID_IHTMLSelectElement, 0x3050F244);
QV_HTML_IID(IID_IHTMLTextAreaElement, 0x3050F2AA);
QV_HTML_IID(IID_IHTMLControlElement, 0x3050F4E9);
QV_HTML_IID(IID_IHTMLStyle, 0x3050F25E);
#undef QV_HTML_IID
