// Class records for dynamic creation: a class's name, size, base record and a function that
// makes an object of it.
#pragma once

#include "win32/types.h"

// Gives classes a static record that can be compared and used to make objects at run time. The
// DECLARE macros go in the class and the matching IMPLEMENT macro in one source file, where it
// links the record to the base's.
class CCmdTarget;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF: not serialisable
    CCmdTarget* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object, or null for a class without a create function.
    CCmdTarget* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    // Compares record addresses, not names, and counts a class as derived from itself. A null
    // argument gives FALSE.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == pBaseClass) return TRUE;
        return FALSE;
    }
};

// Pastes the name: RUNTIME_CLASS(CHeaderCtrl) is &CHeaderCtrl::classCHeaderCtrl.
#define RUNTIME_CLASS(className) (&className::class##className)

#define DECLARE_DYNAMIC(className)               \
public:                                          \
    static const CRuntimeClass class##className; \
    virtual const CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(className) \
    DECLARE_DYNAMIC(className)       \
    static CCmdTarget* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(className, baseRecord, create)                             \
    const CRuntimeClass className::class##className = {#className, sizeof(className), 0xFFFF, \
                                                       create, baseRecord};                   \
    const CRuntimeClass* className::GetRuntimeClass() const {                                 \
        return &className::class##className;                                                  \
    }

// With no create function, CreateObject on this record returns null.
#define IMPLEMENT_DYNAMIC(className, baseClassName) \
    AFX_IMPLEMENT_RUNTIMECLASS(className, RUNTIME_CLASS(baseClassName), nullptr)

// Needs a default constructor and CCmdTarget as a base; the caller owns the new object.
#define IMPLEMENT_DYNCREATE(className, baseClassName) \
    CCmdTarget* className::CreateObject() {           \
        return new className;                         \
    }                                                 \
    AFX_IMPLEMENT_RUNTIMECLASS(className, RUNTIME_CLASS(baseClassName), &className::CreateObject)
