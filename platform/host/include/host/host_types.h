// Types the host's interfaces share with the module: the Win32 stand-in, the messages that
// pass between host, core and feature windows, and the opaque handles of profile nodes.
#pragma once

#include <windows.h>

#include <cstdint>

#if !__has_include("win32/user.h")
struct tagMSG;
typedef tagMSG MSG;
#endif

// Job answered: wParam identifies the job to IAddinPort::GetAnsweredJob, lParam is the tag.
#define UM_JOBANSWER 0x1788
// Feature activated (WM_USER+5001): wParam 1 for a new window, 0 for a reused one.
#define UM_FEATUREINIT 0x1789
// Refresh; with lParam 5 a zoomable window takes wParam as its zoom level instead.
#define UM_FEATUREREFRESH 0x178a
// The lParam of a refresh that carries a zoom level.
#define FEATUREREFRESH_ZOOM 5
// The user or the host's client object changed.
#define UM_SESSIONCHANGED 0x1790

// Nodes and attributes of a host profile: the host's handles, opaque to the module.
struct XMLNODE__;
struct XMLATTR__;
typedef XMLNODE__* HXMLNODE;
typedef XMLATTR__* HXMLATTR;

// The destructor of an interface the module implements, as the client's compiler lays it out
// and calls it: one slot among the operations, called with a flags word (bit 0: free the object
// too) and returning the object. The C++ destructor that it runs comes after the operations,
// where the client looks for nothing.
#define QV_DELETING_DESTRUCTOR(Interface)              \
    virtual void* DeletingDestructor(unsigned flags) { \
        if (flags & 1)                                 \
            delete this;                               \
        else                                           \
            this->~Interface();                        \
        return this;                                   \
    }
#define QV_DESTRUCTOR(Interface) virtual ~Interface() = default;

// The framework state the host makes active around calls into the module.
struct AFX_MODULE_STATE;
