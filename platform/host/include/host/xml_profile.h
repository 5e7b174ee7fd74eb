// "IXMLProfile": a host profile of XML nodes. The operations are those of the module's XML
// node interface in the same order, without a destructor in front: the host owns the profile.
#pragma once

#include "host/host_types.h"

// Gives access to a tree of nodes and attributes through opaque handles. A caller gets a node with
// FindPath, FindChild or one of the create calls, walks on with GetFirstChild and GetNextSibling,
// and reads or changes attributes by node and name or through an HXMLATTR. The declaration order
// is the binary contract: a slot added, removed or moved makes every later call land on the wrong
// operation.
struct IXMLProfile {
    virtual int GetNodeType(HXMLNODE node) = 0;
    virtual const char* GetNodeName(HXMLNODE node) = 0;
    virtual const char* GetNodeText(HXMLNODE node) = 0;
    virtual HXMLNODE GetParent(HXMLNODE node) = 0;
    virtual HXMLNODE GetFirstChild(HXMLNODE node) = 0;
    virtual HXMLNODE GetNextSibling(HXMLNODE node) = 0;
    virtual HXMLNODE FindChild(HXMLNODE node, const char* name) = 0;
    virtual HXMLNODE InsertNode(HXMLNODE parent, HXMLNODE previous, const char* text, int length,
                                int type) = 0;
    virtual HXMLNODE CreateNode(HXMLNODE parent, const char* name, int type, int flags) = 0;
    virtual HXMLNODE CreatePath(const char* path, int type, int flags) = 0;
    virtual HXMLNODE FindPath(const char* path) = 0;
    virtual int RemoveChildrenByAttr(HXMLNODE node, const char* name, const char* attribute,
                                     const char* value) = 0;
    virtual int RemoveChildren(HXMLNODE node, const char* name) = 0;
    virtual int DeleteNode(HXMLNODE node) = 0;
    virtual int SetNodeText(HXMLNODE node, const char* text) = 0;
    virtual int SetNodeType(HXMLNODE node, int type) = 0;
    virtual const char* GetAttribName(HXMLATTR attribute) = 0;
    virtual const char* GetAttribValue(HXMLNODE node, const char* name) = 0;
    // Keep this name distinct from GetAttribValue: Microsoft's compiler groups overloaded virtuals
    // together in the vtable, so an overload here could shift slots.
    virtual const char* GetAttribValueOf(HXMLATTR attribute) = 0;
    virtual HXMLATTR GetFirstAttrib(HXMLNODE node) = 0;
    virtual HXMLATTR GetNextAttrib(HXMLATTR attribute) = 0;
    virtual HXMLATTR FindAttrib(HXMLNODE node, const char* name) = 0;
    virtual HXMLATTR AddAttrib(HXMLNODE node, HXMLATTR previous) = 0;
    virtual HXMLATTR AddEmptyAttrib(HXMLNODE node, const char* name) = 0;
    virtual int SetAttrib(HXMLNODE node, const char* name, const char* value) = 0;
    virtual int SetAttribNameValue(HXMLATTR attribute, const char* name, const char* value) = 0;
    virtual int RemoveAttrib(HXMLNODE node, const char* name) = 0;
    virtual int RemoveAllAttribs(HXMLNODE node) = 0;

protected:
    // Protected and not virtual, so deleting through the interface does not compile and the vtable
    // gains no slot.
    ~IXMLProfile() = default;
};
