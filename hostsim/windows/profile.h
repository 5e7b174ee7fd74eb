// A host profile read from a fixture XML file (UTF-8 on disk, GBK to the module): elements with
// attributes and text, as much XML as the fixtures use. Nodes and attributes are the handles.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "host/xml_profile.h"

namespace winhost {

struct Attribute {
    std::string name, value;
};

struct Node {
    std::string name, text;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::list<Attribute> attributes;
};

class Profile final : public IXMLProfile {
public:
    Profile();
    // Replaces the content with the file's root element; false when it cannot be read.
    bool Load(const std::string& path);

    int GetNodeType(HXMLNODE node) override;
    const char* GetNodeName(HXMLNODE node) override;
    const char* GetNodeText(HXMLNODE node) override;
    HXMLNODE GetParent(HXMLNODE node) override;
    HXMLNODE GetFirstChild(HXMLNODE node) override;
    HXMLNODE GetNextSibling(HXMLNODE node) override;
    HXMLNODE FindChild(HXMLNODE node, const char* name) override;
    HXMLNODE InsertNode(HXMLNODE parent, HXMLNODE previous, const char* text, int length,
                        int type) override;
    HXMLNODE CreateNode(HXMLNODE parent, const char* name, int type, int flags) override;
    HXMLNODE CreatePath(const char* path, int type, int flags) override;
    HXMLNODE FindPath(const char* path) override;
    int RemoveChildrenByAttr(HXMLNODE node, const char* name, const char* attribute,
                             const char* value) override;
    int RemoveChildren(HXMLNODE node, const char* name) override;
    int DeleteNode(HXMLNODE node) override;
    int SetNodeText(HXMLNODE node, const char* text) override;
    int SetNodeType(HXMLNODE node, int type) override;
    const char* GetAttribName(HXMLATTR attribute) override;
    const char* GetAttribValue(HXMLNODE node, const char* name) override;
    const char* GetAttribValueOf(HXMLATTR attribute) override;
    HXMLATTR GetFirstAttrib(HXMLNODE node) override;
    HXMLATTR GetNextAttrib(HXMLATTR attribute) override;
    HXMLATTR FindAttrib(HXMLNODE node, const char* name) override;
    HXMLATTR AddAttrib(HXMLNODE node, HXMLATTR previous) override;
    HXMLATTR AddEmptyAttrib(HXMLNODE node, const char* name) override;
    int SetAttrib(HXMLNODE node, const char* name, const char* value) override;
    int SetAttribNameValue(HXMLATTR attribute, const char* name, const char* value) override;
    int RemoveAttrib(HXMLNODE node, const char* name) override;
    int RemoveAllAttribs(HXMLNODE node) override;

private:
    Node* At(HXMLNODE node) { return node ? reinterpret_cast<Node*>(node) : m_root.get(); }
    Node* Walk(const char* path, bool create);

    std::unique_ptr<Node> m_root;
};

}  // namespace winhost
