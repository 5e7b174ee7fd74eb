// The generic function object: a feature object without a window whose interface for the host
// is IAddinFunction. Everything but the function itself (Call) is the same for every such
// object and is done here.
#pragma once

#include "core/object_feature.h"
#include "host/addin_function.h"

class CFunctionFeature : public CObjectFeature, public IAddinFunction {
public:
    void* GetInterface() override { return static_cast<IAddinFunction*>(this); }

    // Shared by both interfaces.
    IFeatureEntry* GetEntry() override { return m_pEntry; }
    void SetEntry(IFeatureEntry* entry) override { m_pEntry = entry; }
    void Destroy() override { delete this; }

    void* GetFunctionObject() override { return this; }
    IAddinFunction* Query(int which) override { return which == 0 ? this : nullptr; }
    BOOL AttachServices() override;
    void Notify6() override {}
    void Notify7() override {}
    void Notify8(LPARAM) override {}
    void Notify9(LPARAM) override {}
    void Notify10(LPARAM) override {}
    void Notify11(LPARAM) override {}
    void Notify12(LPARAM) override {}
    void Notify13(LPARAM) override {}
    void Notify14(LPARAM) override {}
    void Notify15(LPARAM) override {}
    void Notify16(LPARAM) override {}
    void Notify17(LPARAM) override {}
    void Notify18(LPARAM) override {}
    void Notify19(LPARAM) override {}
    void Notify20(LPARAM) override {}
    void Notify21(LPARAM) override {}
    void Notify22(LPARAM) override {}
    void Notify23(LPARAM, LPARAM) override {}
    int Command24(LPARAM, LPARAM, LPARAM, LPARAM, LPARAM) override { return 0; }
};
