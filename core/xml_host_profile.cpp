/*
 * Passes each node and attribute call to the wrapped profile through Forward, which also supplies
 * the result when the profile is null. The methods here check no arguments, so handles and strings
 * reach the profile exactly as given and its answer comes back unchanged. The base document's own
 * tree takes no part in these calls, so a handle taken from another document must not be passed
 * in.
 */
#include "core/xml_host_profile.h"

// The base class still needs a root name and a code page (936 is GBK) for its own document. The
// profile pointer is only stored, so the profile must outlive this adapter.
CXmlHostProfile::CXmlHostProfile(IXMLProfile* pProfile)
    : CXmlFileDocument("ROOT", 936), m_pProfile(pProfile) {}

int CXmlHostProfile::GetNodeType(HXMLNODE node) {
    return Forward(&IXMLProfile::GetNodeType, node);
}

const char* CXmlHostProfile::GetNodeName(HXMLNODE node) {
    return Forward(&IXMLProfile::GetNodeName, node);
}

const char* CXmlHostProfile::GetNodeText(HXMLNODE node) {
    // With a null profile this is a null pointer, not an empty string, so callers must test it
    // before using it as text.
    return Forward(&IXMLProfile::GetNodeText, node);
}

HXMLNODE CXmlHostProfile::GetParent(HXMLNODE node) {
    return Forward(&IXMLProfile::GetParent, node);
}

HXMLNODE CXmlHostProfile::GetFirstChild(HXMLNODE node) {
    // A walk over children starts here and goes on with GetNextSibling; with a null profile the
    // first handle is already zero, so the loop ends at once.
    return Forward(&IXMLProfile::GetFirstChild, node);
}

HXMLNODE CXmlHostProfile::GetNextSibling(HXMLNODE node) {
    return Forward(&IXMLProfile::GetNextSibling, node);
}

HXMLNODE CXmlHostProfile::FindChild(HXMLNODE node, const char* lpszName) {
    return Forward(&IXMLProfile::FindChild, node, lpszName);
}

HXMLNODE CXmlHostProfile::InsertNode(HXMLNODE parent, HXMLNODE previous, const char* lpszText,
                                     int nLength, int nType) {
    return Forward(&IXMLProfile::InsertNode, parent, previous, lpszText, nLength, nType);
}

HXMLNODE CXmlHostProfile::CreateNode(HXMLNODE parent, const char* lpszName, int nType, int nFlags) {
    return Forward(&IXMLProfile::CreateNode, parent, lpszName, nType, nFlags);
}

HXMLNODE CXmlHostProfile::CreatePath(const char* lpszPath, int nType, int nFlags) {
    return Forward(&IXMLProfile::CreatePath, lpszPath, nType, nFlags);
}

HXMLNODE CXmlHostProfile::FindPath(const char* lpszPath) {
    return Forward(&IXMLProfile::FindPath, lpszPath);
}

int CXmlHostProfile::RemoveChildrenByAttr(HXMLNODE node, const char* lpszName,
                                          const char* lpszAttribName, const char* lpszValue) {
    return Forward(&IXMLProfile::RemoveChildrenByAttr, node, lpszName, lpszAttribName, lpszValue);
}

int CXmlHostProfile::RemoveChildren(HXMLNODE node, const char* lpszName) {
    return Forward(&IXMLProfile::RemoveChildren, node, lpszName);
}

int CXmlHostProfile::DeleteNode(HXMLNODE node) {
    return Forward(&IXMLProfile::DeleteNode, node);
}

int CXmlHostProfile::SetNodeText(HXMLNODE node, const char* lpszText) {
    // For a null profile the text goes nowhere and the result is 0; the other editing calls behave
    // the same way.
    return Forward(&IXMLProfile::SetNodeText, node, lpszText);
}

int CXmlHostProfile::SetNodeType(HXMLNODE node, int nType) {
    return Forward(&IXMLProfile::SetNodeType, node, nType);
}

const char* CXmlHostProfile::GetAttribName(HXMLATTR attrib) {
    return Forward(&IXMLProfile::GetAttribName, attrib);
}

const char* CXmlHostProfile::GetAttribValue(HXMLNODE node, const char* lpszName) {
    return Forward(&IXMLProfile::GetAttribValue, node, lpszName);
}

const char* CXmlHostProfile::GetAttribValueOf(HXMLATTR attrib) {
    // Takes the attribute's own handle, as a walk with GetFirstAttrib and GetNextAttrib yields it,
    // whereas GetAttribValue looks a name up on a node.
    return Forward(&IXMLProfile::GetAttribValueOf, attrib);
}

HXMLATTR CXmlHostProfile::GetFirstAttrib(HXMLNODE node) {
    return Forward(&IXMLProfile::GetFirstAttrib, node);
}

HXMLATTR CXmlHostProfile::GetNextAttrib(HXMLATTR attrib) {
    return Forward(&IXMLProfile::GetNextAttrib, attrib);
}

HXMLATTR CXmlHostProfile::FindAttrib(HXMLNODE node, const char* lpszName) {
    return Forward(&IXMLProfile::FindAttrib, node, lpszName);
}

HXMLATTR CXmlHostProfile::AddAttrib(HXMLNODE node, HXMLATTR previous) {
    return Forward(&IXMLProfile::AddAttrib, node, previous);
}

HXMLATTR CXmlHostProfile::AddEmptyAttrib(HXMLNODE node, const char* lpszName) {
    return Forward(&IXMLProfile::AddEmptyAttrib, node, lpszName);
}

int CXmlHostProfile::SetAttrib(HXMLNODE node, const char* lpszName, const char* lpszValue) {
    return Forward(&IXMLProfile::SetAttrib, node, lpszName, lpszValue);
}

int CXmlHostProfile::SetAttribNameValue(HXMLATTR attrib, const char* lpszName,
                                        const char* lpszValue) {
    return Forward(&IXMLProfile::SetAttribNameValue, attrib, lpszName, lpszValue);
}

int CXmlHostProfile::RemoveAttrib(HXMLNODE node, const char* lpszName) {
    return Forward(&IXMLProfile::RemoveAttrib, node, lpszName);
}

int CXmlHostProfile::RemoveAllAttribs(HXMLNODE node) {
    return Forward(&IXMLProfile::RemoveAllAttribs, node);
}
