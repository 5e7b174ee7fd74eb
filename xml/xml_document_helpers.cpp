// Child texts, children by attribute or position, relative paths and clearing, all through
// the node operations.
#include <cstring>

#include "xml/xml_document.h"
#include "xml/xml_path_steps.h"

namespace {

HXMLNODE FirstChildOfType(IXmlNodeTree& tree, HXMLNODE node, int nType) {
    for (HXMLNODE child = tree.GetFirstChild(node); child; child = tree.GetNextSibling(child)) {
        if (tree.GetNodeType(child) == nType) return child;
    }
    return nullptr;
}

// Texts, comments and CDATA sections keep their content in the name field, so GetNodeName returns
// it. The NULL test matters because GetFirstChild would take a NULL node as the top level.
const char* ChildTextOfType(IXmlNodeTree& tree, HXMLNODE node, int nType) {
    if (!node) return nullptr;
    const HXMLNODE child = FirstChildOfType(tree, node, nType);
    return child ? tree.GetNodeName(child) : nullptr;
}

// An existing child keeps its place among its siblings and only its content changes. The NULL
// previous passed to InsertNode is what puts a new one ahead of the other children.
int SetChildTextOfType(IXmlNodeTree& tree, HXMLNODE node, const char* lpszText, int nType) {
    if (!node || !lpszText) return 0;
    if (const HXMLNODE child = FirstChildOfType(tree, node, nType)) {
        return tree.SetNodeName(child, lpszText);
    }
    return tree.InsertNode(node, nullptr, lpszText, static_cast<int>(strlen(lpszText)), nType) ? 1
                                                                                               : 0;
}

}  // namespace

CXmlDocument* CXmlDocument::FromTree(IXmlNodeTree* pTree) {
    // The cast is checked at run time, so a tree of another class gives NULL, as does a NULL
    // pointer.
    return dynamic_cast<CXmlDocument*>(pTree);
}

HXMLNODE CXmlDocument::GetRootElement() {
    for (HXMLNODE node = GetFirstChild(nullptr); node; node = GetNextSibling(node)) {
        if (IsElementLike(GetNodeType(node))) return node;
    }
    return nullptr;
}

const char* CXmlDocument::GetChildText(HXMLNODE node) {
    return ChildTextOfType(*this, node, XML_TEXT);
}

const char* CXmlDocument::GetChildComment(HXMLNODE node) {
    return ChildTextOfType(*this, node, XML_COMMENT);
}

const char* CXmlDocument::GetChildCData(HXMLNODE node) {
    return ChildTextOfType(*this, node, XML_CDATA);
}

int CXmlDocument::SetChildText(HXMLNODE node, const char* lpszText) {
    return SetChildTextOfType(*this, node, lpszText, XML_TEXT);
}

int CXmlDocument::SetChildComment(HXMLNODE node, const char* lpszText) {
    return SetChildTextOfType(*this, node, lpszText, XML_COMMENT);
}

int CXmlDocument::SetChildCData(HXMLNODE node, const char* lpszText) {
    return SetChildTextOfType(*this, node, lpszText, XML_CDATA);
}

// A child that has the name but lacks the attribute is passed over, and the search goes on to
// later children of the same name.
HXMLNODE CXmlDocument::FindChildByAttr(HXMLNODE parent, const char* lpszName,
                                       const char* lpszAttribName, const char* lpszValue) {
    if (!lpszAttribName) return nullptr;
    for (HXMLNODE child = GetFirstChild(parent); child; child = GetNextSibling(child)) {
        if (IsCommentOrCData(GetNodeType(child)) || !XmlNamesEqual(GetNodeName(child), lpszName))
            continue;
        const char* lpszHeld = GetAttribValue(child, lpszAttribName);
        if (lpszHeld && XmlNamesEqual(lpszHeld, lpszValue)) return child;
    }
    return nullptr;
}

// nMatches counts the matches passed so far, so it equals the index of the next one. With two
// "item" children and nIndex 4, the search ends with nMatches at 2, and the creating loop then
// inserts three more, for indexes 2, 3 and 4.
HXMLNODE CXmlDocument::FindChildByIndex(HXMLNODE parent, const char* lpszName, int nIndex,
                                        BOOL bCreate) {
    if (nIndex < 0) return nullptr;
    const bool bAnyName = !lpszName || !*lpszName;
    HXMLNODE lastMatch = nullptr;
    int nMatches = 0;
    for (HXMLNODE child = GetFirstChild(parent); child; child = GetNextSibling(child)) {
        if (IsCommentOrCData(GetNodeType(child))) continue;
        if (!bAnyName && !XmlNamesEqual(GetNodeName(child), lpszName)) continue;
        if (nMatches == nIndex) return child;
        lastMatch = child;
        ++nMatches;
    }
    // Without a name there is nothing to call the new elements, so an index past the end gives
    // NULL even with bCreate.
    if (!bCreate || bAnyName) return nullptr;
    // Counted, not tested for existence: at the top level every insertion returns the one
    // root element.
    const int nLength = static_cast<int>(strlen(lpszName));
    for (; nMatches <= nIndex; ++nMatches) {
        // Each insertion follows the one before it, which keeps the elements in index order. If
        // one fails, those already inserted stay in the tree.
        lastMatch = InsertNode(parent, lastMatch, lpszName, nLength, XML_ELEMENT);
        if (!lastMatch) return nullptr;
    }
    return lastMatch;
}

// A NULL node makes the first step a top-level one. When a later step fails, the nodes made for
// the earlier steps remain.
HXMLNODE CXmlDocument::CreatePathUnder(HXMLNODE node, const char* lpszPath, int nType, int nFlags) {
    if (!lpszPath) return nullptr;
    CXmlPathSteps steps(lpszPath);
    for (const char* lpszStep = steps.Next(); lpszStep; lpszStep = steps.Next()) {
        node = CreateNode(node, lpszStep, nType, nFlags);
        if (!node) return nullptr;
    }
    return node;
}

// Descends one level per step, and creates only where FindChild fails, so the existing part of the
// path is reused. For steps a, b, c where only a exists, b is created under a and c under b.
HXMLNODE CXmlDocument::FindOrCreatePathUnder(HXMLNODE node, const char* lpszPath, BOOL bCreate) {
    if (!lpszPath) return nullptr;
    CXmlPathSteps steps(lpszPath);
    for (const char* lpszStep = steps.Next(); lpszStep; lpszStep = steps.Next()) {
        HXMLNODE child = FindChild(node, lpszStep);
        if (!child && bCreate) child = CreateNode(node, lpszStep, XML_ELEMENT, 2);
        if (!child) return nullptr;
        node = child;
    }
    return node;
}

HXMLNODE CXmlDocument::FindPathUnder(HXMLNODE node, const char* lpszPath) {
    return FindOrCreatePathUnder(node, lpszPath, FALSE);
}

// A NULL node is refused because RemoveChildren would read it as the whole document.
int CXmlDocument::ClearNode(HXMLNODE node) {
    if (!node) return 0;
    RemoveChildren(node, nullptr);
    RemoveAllAttribs(node);
    return 1;
}

// Unlike ClearNode, this leaves the node's own attributes alone and passes NULL on to mean the top
// level.
int CXmlDocument::RemoveAllChildren(HXMLNODE node) {
    return RemoveChildren(node, nullptr);
}
