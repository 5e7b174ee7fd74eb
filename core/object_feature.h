// The base of a feature object without a window (an entry of kind 1). The feature entry
// injects it as it does a window, and hands the host the object's own interface instead.
#pragma once

#include "core/feature_impl.h"

class CObjectFeature : public CFeatureImpl {
public:
    // What the host is handed for the object.
    virtual void* GetInterface() = 0;
    virtual const FEATURE_CLASS_RECORD* GetClassRecord() = 0;

    void Destroy() override { delete this; }
    HWND GetHwnd() override { return nullptr; }
    BOOL CreateAsChild(HWND, UINT) override { return FALSE; }
};
