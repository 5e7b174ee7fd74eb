// Small helpers for the COM interfaces the toolkit talks to: asking an object for an interface,
// holding one reference for a scope, and taking a system string's text.
#pragma once

#include <utility>

#include <afx.h>

namespace ui {

// The object's interface with a reference added, or null.
template <class Interface>
Interface* Query(IUnknown* object, REFIID iid) {
    void* found = nullptr;
    return object && SUCCEEDED(object->QueryInterface(iid, &found)) ? static_cast<Interface*>(found)
                                                                    : nullptr;
}

// Holds one reference and lets it go.
template <class Interface>
class ComRef {
public:
    explicit ComRef(Interface* p = nullptr) : m_p(p) {}
    ~ComRef() {
        if (m_p) m_p->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    Interface* get() const { return m_p; }
    Interface** out() { return &m_p; }  // for a call that hands out a reference
    Interface* release() { return std::exchange(m_p, nullptr); }

private:
    Interface* m_p;
};

// The text of a system string the caller was given, which is freed.
inline CString TakeText(BSTR text) {
    CString result(text);
    SysFreeString(text);
    return result;
}

}  // namespace ui
