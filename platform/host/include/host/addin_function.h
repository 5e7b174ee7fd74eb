// "IAddinFunction": what a feature object without a window (an entry of kind 1) hands the host
// in place of a window, in the host's slot order. The host passes its own request and result
// blocks to Call; every other operation manages the object.
#pragma once

#include "host/host_types.h"

struct IFeatureEntry;

struct IAddinFunction {
    // The implementing object, opaque to the host.
    virtual void* GetFunctionObject() = 0;
    virtual IFeatureEntry* GetEntry() = 0;
    virtual void SetEntry(IFeatureEntry* entry) = 0;
    // Deletes the object; the interface is gone afterwards.
    virtual void Destroy() = 0;
    // The interface itself for 0, else null.
    virtual IAddinFunction* Query(int which) = 0;
    // Looks the services up anew from the host the object was given; 1.
    virtual BOOL AttachServices() = 0;
    // Slots the host calls and the module leaves without effect.
    virtual void Notify6() = 0;
    virtual void Notify7() = 0;
    virtual void Notify8(LPARAM a) = 0;
    virtual void Notify9(LPARAM a) = 0;
    virtual void Notify10(LPARAM a) = 0;
    virtual void Notify11(LPARAM a) = 0;
    virtual void Notify12(LPARAM a) = 0;
    virtual void Notify13(LPARAM a) = 0;
    virtual void Notify14(LPARAM a) = 0;
    virtual void Notify15(LPARAM a) = 0;
    virtual void Notify16(LPARAM a) = 0;
    virtual void Notify17(LPARAM a) = 0;
    virtual void Notify18(LPARAM a) = 0;
    virtual void Notify19(LPARAM a) = 0;
    virtual void Notify20(LPARAM a) = 0;
    virtual void Notify21(LPARAM a) = 0;
    virtual void Notify22(LPARAM a) = 0;
    virtual void Notify23(LPARAM a, LPARAM b) = 0;
    // 0.
    virtual int Command24(LPARAM a, LPARAM b, LPARAM c, LPARAM d, LPARAM e) = 0;
    // Runs the function on the host's request block and fills its result block. The host
    // takes the outcome from the result block, not from the value returned.
    virtual int Call(void* request, LPARAM reserved1, void* result, LPARAM reserved2,
                     LPARAM reserved3) = 0;

protected:
    ~IAddinFunction() = default;
};
