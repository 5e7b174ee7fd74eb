// Event sink maps: a window's table of the events its embedded controls raise, by control id
// and dispatch id, chained to the base class's table. Each entry's thunk unpacks the event's
// arguments into the handler's parameters, read from the handler's own type:
//
//   BEGIN_EVENTSINK_MAP(CMyWnd, CWnd)
//       ON_EVENT(CMyWnd, 0xE900, 259, &CMyWnd::DocumentComplete)
//   END_EVENTSINK_MAP()
//
// Parameters: LPCTSTR (a text, in the ANSI code page), long, BOOL, BOOL* (written back to the
// control), VARIANT*, LPDISPATCH, LPDISPATCH*. A handler returns nothing.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "windows.h"

class CCmdTarget;

typedef void (*AFX_PEVENT_THUNK)(CCmdTarget* target, DISPPARAMS* params);

struct AFX_EVENTSINKMAP_ENTRY {
    UINT nCtrlID;
    DISPID dispid;
    AFX_PEVENT_THUNK pfn;  // null ends the table
};

struct AFX_EVENTSINKMAP {
    const AFX_EVENTSINKMAP* (*pfnGetBaseMap)();  // null for the root
    const AFX_EVENTSINKMAP_ENTRY* lpEntries;
};

namespace afx::evt {

// One argument of the event (arguments travel last first), as the handler's parameter type.
// A reference argument's value is kept here for the call and written back after it.
template <class P>
struct Arg;

inline VARIANT* valueOf(VARIANT* v) {
    while (v && v->vt == (VT_BYREF | VT_VARIANT)) v = v->pvarVal;
    return v;
}

template <>
struct Arg<LPCTSTR> {
    std::string text;
    explicit Arg(VARIANT* v) {
        v = valueOf(v);
        if (v && v->vt == VT_BSTR && v->bstrVal) {
            const int n =
                WideCharToMultiByte(CP_ACP, 0, v->bstrVal, -1, nullptr, 0, nullptr, nullptr);
            text.resize(n > 0 ? n - 1 : 0);
            if (n > 1)
                WideCharToMultiByte(CP_ACP, 0, v->bstrVal, -1, text.data(), n, nullptr, nullptr);
        }
    }
    LPCTSTR get() { return text.c_str(); }
    void writeBack() {}
};

template <>
struct Arg<long> {
    long value = 0;
    explicit Arg(VARIANT* v) {
        v = valueOf(v);
        if (v && (v->vt == VT_I4 || v->vt == VT_INT)) value = v->lVal;
        if (v && v->vt == VT_I2) value = v->iVal;
    }
    long get() { return value; }
    void writeBack() {}
};

template <>
struct Arg<BOOL> {
    BOOL value = FALSE;
    explicit Arg(VARIANT* v) {
        v = valueOf(v);
        if (v && v->vt == VT_BOOL) value = v->boolVal != VARIANT_FALSE;
        if (v && v->vt == (VT_BYREF | VT_BOOL)) value = *v->pboolVal != VARIANT_FALSE;
    }
    BOOL get() { return value; }
    void writeBack() {}
};

template <>
struct Arg<BOOL*> {
    BOOL value = FALSE;
    VARIANT_BOOL* target = nullptr;
    explicit Arg(VARIANT* v) {
        v = valueOf(v);
        if (v && v->vt == (VT_BYREF | VT_BOOL)) {
            target = v->pboolVal;
            value = *target != VARIANT_FALSE;
        }
    }
    BOOL* get() { return &value; }
    void writeBack() {
        if (target) *target = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
};

template <>
struct Arg<VARIANT*> {
    VARIANT* value;
    explicit Arg(VARIANT* v) : value(v && v->vt == (VT_BYREF | VT_VARIANT) ? v->pvarVal : v) {}
    VARIANT* get() { return value; }
    void writeBack() {}
};

template <>
struct Arg<IDispatch*> {
    IDispatch* value = nullptr;
    explicit Arg(VARIANT* v) {
        v = valueOf(v);
        if (v && v->vt == VT_DISPATCH) value = v->pdispVal;
    }
    IDispatch* get() { return value; }
    void writeBack() {}
};

template <>
struct Arg<IDispatch**> {
    IDispatch* local = nullptr;
    IDispatch** value = &local;
    explicit Arg(VARIANT* v) {
        v = valueOf(v);
        if (v && v->vt == (VT_BYREF | VT_DISPATCH)) value = v->ppdispVal;
    }
    IDispatch** get() { return value; }
    void writeBack() {}
};

template <class T, class... P, size_t... I>
void invoke(T* self, void (T::*handler)(P...), DISPPARAMS* params, std::index_sequence<I...>) {
    [[maybe_unused]] auto argument = [&](size_t i) -> VARIANT* {
        return params && i < params->cArgs ? &params->rgvarg[params->cArgs - 1 - i] : nullptr;
    };
    std::tuple<Arg<P>...> args{Arg<P>(argument(I))...};
    (self->*handler)(std::get<I>(args).get()...);
    (std::get<I>(args).writeBack(), ...);
}

template <class T, auto Handler>
void Thunk(CCmdTarget* target, DISPPARAMS* params) {
    T* self = static_cast<T*>(target);
    [&]<class... P>(void (T::*handler)(P...)) {
        invoke(self, handler, params, std::index_sequence_for<P...>{});
    }(Handler);
}

}  // namespace afx::evt

#define DECLARE_EVENTSINK_MAP()                           \
protected:                                                \
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap(); \
    const AFX_EVENTSINKMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                \
    const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const { \
        return GetThisEventSinkMap();                           \
    }                                                           \
    const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap() {   \
        typedef theClass ThisClass [[maybe_unused]];            \
        typedef baseClass TheBaseClass;                         \
        static const AFX_EVENTSINKMAP_ENTRY _eventEntries[] = {
#define ON_EVENT(theClass, id, dispid, memberFxn) \
    {static_cast<UINT>(id), static_cast<DISPID>(dispid), &afx::evt::Thunk<theClass, memberFxn>},
#define END_EVENTSINK_MAP()                                                       \
    { 0, 0, nullptr }                                                             \
    }                                                                             \
    ;                                                                             \
    static const AFX_EVENTSINKMAP eventMap = {&TheBaseClass::GetThisEventSinkMap, \
                                              &_eventEntries[0]};                 \
    return &eventMap;                                                             \
    }
