// A host profile ("IXMLProfile") over an XML tree held in memory: the user's, client's or
// system profile of the simulated host, filled from fixture XML and read back by tests.
// Node handles are the tree's nodes; a null node stands for the top level. Texts are GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "host/xml_profile.h"

namespace hostsim {

// Node types as the profile reports them.
enum ProfileNodeType {
    kProfileDeclaration = 0,
    kProfileEmptyElement = 1,
    kProfileElement = 2,
    kProfileText = 3,
    kProfileComment = 5,
    kProfileCData = 6,
};

// One attribute value the module read: the element's path from the root element, where a
// name that several siblings share carries its place ("Gddms/Values/Value[2]"). GBK.
struct ProfileRead {
    std::string path;
    std::string name;
    std::string value;
};

class SimProfile final : public IXMLProfile {
public:
    // An empty root element "ROOT".
    SimProfile();

    // Replaces the tree; false (tree unchanged) when the text is not well-formed XML.
    bool LoadXml(std::string_view gbkXml);
    // The same from a UTF-8 file.
    bool LoadFile(const std::string& path);
    // The tree as GBK XML text.
    std::string Xml() const;
    // The attribute of the element at a path of names from the top level ("ROOT/A1"), or none.
    std::optional<std::string> Attribute(std::string_view path, std::string_view name) const;
    // Every attribute value read through GetAttribValue that was there, in order.
    const std::vector<ProfileRead>& reads() const { return m_reads; }
    void clearReads() { m_reads.clear(); }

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
    // Node kinds are fixed once made: refused.
    int SetNodeType(HXMLNODE, int) override { return 0; }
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
    pugi::xml_node node(HXMLNODE handle) const;
    pugi::xml_node parentOrTop(HXMLNODE handle) const;
    pugi::xml_node rootElement() const;
    // Steps of a path from the top level, or from the root element for "//..."; with create
    // set, missing steps become elements.
    pugi::xml_node walk(const char* path, bool create);
    std::string pathOf(pugi::xml_node element) const;

    pugi::xml_document m_doc;
    std::vector<ProfileRead> m_reads;
};

}  // namespace hostsim
