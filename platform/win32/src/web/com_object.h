// The stand-in's COM objects: one reference count for all the interfaces an object implements,
// QueryInterface through the object's own table, and IDispatch answered as for an object
// without type information.
#pragma once

#include <atomic>

#include "windows.h"

namespace win32web {

template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = Find(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch of the interfaces that derive from it: no type information, no names.
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) {
        if (count) *count = 0;
        return S_OK;
    }
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                                    DISPID* ids) {
        for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                             EXCEPINFO*, UINT*) {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;
    // The interface pointer for the identifier, or null.
    virtual void* Find(REFIID iid) = 0;

private:
    std::atomic<ULONG> m_refs{1};
};

// Texts between the module's code page and COM's UTF-16.
BSTR ToBstr(const std::string& text);
std::string FromBstr(const OLECHAR* text);

}  // namespace win32web
