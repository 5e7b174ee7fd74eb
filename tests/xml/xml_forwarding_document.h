// A document that holds no tree of its own: like the host-profile adapter, it passes the
// host profile's node operations to another tree, so helpers that read its own records
// instead of going through the interface find its own empty "ROOT" and show. The operations
// beyond the host's (SetNodeName ...) stay its own, as they do on the adapter.
#pragma once

#include "xml/xml_file_document.h"

// Sends node and attribute calls to another tree through one reference, changing neither arguments
// nor results. Handles obtained here therefore belong to the target and can be used on it
// directly, while a handle from this object's own records must not be mixed in. A call that is not
// overridden works on the base class's records, so a helper under test has to stay within the
// forwarded operations to see the target's nodes.
class CXmlForwardingDocument : public CXmlFileDocument {
public:
    // The name and code page 936 set up the base's own document. The target is bound as it is,
    // with its root and contents untouched.
    explicit CXmlForwardingDocument(IXmlNodeTree& target)
        : CXmlFileDocument("ROOT", 936), m_target(target) {}

    // Handles go through unchecked, null included, so what a null handle means is decided by the
    // target.
    int GetNodeType(HXMLNODE n) override { return m_target.GetNodeType(n); }
    // The returned pointer is the target's own, and how long it stays valid depends on changes
    // made to the target.
    const char* GetNodeName(HXMLNODE n) override { return m_target.GetNodeName(n); }
    const char* GetNodeText(HXMLNODE n) override { return m_target.GetNodeText(n); }
    HXMLNODE GetParent(HXMLNODE n) override { return m_target.GetParent(n); }
    HXMLNODE GetFirstChild(HXMLNODE n) override { return m_target.GetFirstChild(n); }
    HXMLNODE GetNextSibling(HXMLNODE n) override { return m_target.GetNextSibling(n); }
    HXMLNODE FindChild(HXMLNODE n, const char* s) override { return m_target.FindChild(n, s); }
    // Both the parent and the preceding sibling must be handles of the target.
    HXMLNODE InsertNode(HXMLNODE p, HXMLNODE prev, const char* s, int len, int t) override {
        return m_target.InsertNode(p, prev, s, len, t);
    }
    HXMLNODE CreateNode(HXMLNODE p, const char* s, int t, int f) override {
        return m_target.CreateNode(p, s, t, f);
    }
    // A path carries no handle. Creating and finding by path both have to be forwarded, or a node
    // made by one would be missed by the other.
    HXMLNODE CreatePath(const char* s, int t, int f) override {
        return m_target.CreatePath(s, t, f);
    }
    HXMLNODE FindPath(const char* s) override { return m_target.FindPath(s); }
    int RemoveChildrenByAttr(HXMLNODE n, const char* s, const char* a, const char* v) override {
        return m_target.RemoveChildrenByAttr(n, s, a, v);
    }
    int RemoveChildren(HXMLNODE n, const char* s) override { return m_target.RemoveChildren(n, s); }
    int DeleteNode(HXMLNODE n) override { return m_target.DeleteNode(n); }
    int SetNodeText(HXMLNODE n, const char* s) override { return m_target.SetNodeText(n, s); }
    int SetNodeType(HXMLNODE n, int t) override { return m_target.SetNodeType(n, t); }
    const char* GetAttribName(HXMLATTR a) override { return m_target.GetAttribName(a); }
    const char* GetAttribValue(HXMLNODE n, const char* s) override {
        return m_target.GetAttribValue(n, s);
    }
    const char* GetAttribValueOf(HXMLATTR a) override { return m_target.GetAttribValueOf(a); }
    HXMLATTR GetFirstAttrib(HXMLNODE n) override { return m_target.GetFirstAttrib(n); }
    HXMLATTR GetNextAttrib(HXMLATTR a) override { return m_target.GetNextAttrib(a); }
    HXMLATTR FindAttrib(HXMLNODE n, const char* s) override { return m_target.FindAttrib(n, s); }
    HXMLATTR AddAttrib(HXMLNODE n, HXMLATTR prev) override { return m_target.AddAttrib(n, prev); }
    HXMLATTR AddEmptyAttrib(HXMLNODE n, const char* s) override {
        return m_target.AddEmptyAttrib(n, s);
    }
    int SetAttrib(HXMLNODE n, const char* s, const char* v) override {
        return m_target.SetAttrib(n, s, v);
    }
    int SetAttribNameValue(HXMLATTR a, const char* s, const char* v) override {
        return m_target.SetAttribNameValue(a, s, v);
    }
    int RemoveAttrib(HXMLNODE n, const char* s) override { return m_target.RemoveAttrib(n, s); }
    int RemoveAllAttribs(HXMLNODE n) override { return m_target.RemoveAllAttribs(n); }

private:
    // Held by reference and not owned: the target must outlive this object, which never releases
    // it.
    IXmlNodeTree& m_target;
};
