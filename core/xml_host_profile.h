// CXmlHostProfile: a document of the XML library whose node operations go straight to one of
// the host's profiles, so that code written against IXmlNodeTree reads a host profile as it
// reads an XML file. The profile is the host's: the adapter never releases it, and node and
// attribute handles are the host's, opaque here. A null profile reads as an empty one.
#pragma once

#include "host/xml_profile.h"
#include "xml/xml_file_document.h"

class CXmlHostProfile : public CXmlFileDocument {
public:
    explicit CXmlHostProfile(IXMLProfile* pProfile);

    int GetNodeType(HXMLNODE node) override;
    const char* GetNodeName(HXMLNODE node) override;
    const char* GetNodeText(HXMLNODE node) override;
    HXMLNODE GetParent(HXMLNODE node) override;
    HXMLNODE GetFirstChild(HXMLNODE node) override;
    HXMLNODE GetNextSibling(HXMLNODE node) override;
    HXMLNODE FindChild(HXMLNODE node, const char* lpszName) override;
    HXMLNODE InsertNode(HXMLNODE parent, HXMLNODE previous, const char* lpszText, int nLength,
                        int nType) override;
    HXMLNODE CreateNode(HXMLNODE parent, const char* lpszName, int nType, int nFlags) override;
    HXMLNODE CreatePath(const char* lpszPath, int nType, int nFlags) override;
    HXMLNODE FindPath(const char* lpszPath) override;
    int RemoveChildrenByAttr(HXMLNODE node, const char* lpszName, const char* lpszAttribName,
                             const char* lpszValue) override;
    int RemoveChildren(HXMLNODE node, const char* lpszName) override;
    int DeleteNode(HXMLNODE node) override;
    int SetNodeText(HXMLNODE node, const char* lpszText) override;
    int SetNodeType(HXMLNODE node, int nType) override;
    const char* GetAttribName(HXMLATTR attrib) override;
    const char* GetAttribValue(HXMLNODE node, const char* lpszName) override;
    const char* GetAttribValueOf(HXMLATTR attrib) override;
    HXMLATTR GetFirstAttrib(HXMLNODE node) override;
    HXMLATTR GetNextAttrib(HXMLATTR attrib) override;
    HXMLATTR FindAttrib(HXMLNODE node, const char* lpszName) override;
    HXMLATTR AddAttrib(HXMLNODE node, HXMLATTR previous) override;
    HXMLATTR AddEmptyAttrib(HXMLNODE node, const char* lpszName) override;
    int SetAttrib(HXMLNODE node, const char* lpszName, const char* lpszValue) override;
    int SetAttribNameValue(HXMLATTR attrib, const char* lpszName, const char* lpszValue) override;
    int RemoveAttrib(HXMLNODE node, const char* lpszName) override;
    int RemoveAllAttribs(HXMLNODE node) override;

    // The host profile has no operation for these, and the document's own would take the
    // host's handles for its records: refused.
    int PromoteChildren(HXMLNODE) override { return 0; }
    int SetAttribValue(HXMLATTR, const char*) override { return 0; }
    int SetAttribName(HXMLATTR, const char*) override { return 0; }
    int SetNodeName(HXMLNODE, const char*) override { return 0; }

    IXMLProfile* m_pProfile;  // not owned

private:
    // The profile's operation with the arguments as given; zero for a null profile.
    template <typename Result, typename... Params, typename... Args>
    Result Forward(Result (IXMLProfile::*operation)(Params...), Args... args) {
        return m_pProfile != nullptr ? (m_pProfile->*operation)(args...) : Result{};
    }
};
