// Navigation, creation and editing of nodes.
#include <cstring>

#include "xml/xml_document.h"
#include "xml/xml_document_texts.h"

namespace {

int TextLength(const char* lpszText) {
    return lpszText != nullptr ? static_cast<int>(strlen(lpszText)) : 0;
}

}  // namespace

int CXmlDocument::GetNodeType(HXMLNODE node) {
    return ToXmlNode(node)->m_nType;
}

// For a text, comment or CDATA node this is its content. The handle must not be NULL.
const char* CXmlDocument::GetNodeName(HXMLNODE node) {
    return ToXmlNode(node)->m_name.m_pStr;
}

// Only the first child is looked at: when a comment or an element comes before the text, the
// result is NULL.
const char* CXmlDocument::GetNodeText(HXMLNODE node) {
    XmlNode* pFirst = node != nullptr ? ToXmlNode(node)->m_pFirstChild : nullptr;
    return pFirst != nullptr && pFirst->m_nType == XML_TEXT ? pFirst->m_name.m_pStr : nullptr;
}

HXMLNODE CXmlDocument::GetParent(HXMLNODE node) {
    return node != nullptr ? ToHandle(ToXmlNode(node)->m_pParent) : nullptr;
}

// Here NULL means the top level, and this is how callers start a walk over the whole document;
// GetParent and GetNextSibling answer NULL with NULL.
HXMLNODE CXmlDocument::GetFirstChild(HXMLNODE node) {
    return ToHandle(FirstLink(ToXmlNode(node)));
}

HXMLNODE CXmlDocument::GetNextSibling(HXMLNODE node) {
    return node != nullptr ? ToHandle(ToXmlNode(node)->m_pNextSibling) : nullptr;
}

HXMLNODE CXmlDocument::FindChild(HXMLNODE node, const char* lpszName) {
    const bool bAnyName = lpszName == nullptr || *lpszName == '\0';
    for (XmlNode* pChild = FirstLink(ToXmlNode(node)); pChild != nullptr;
         pChild = pChild->m_pNextSibling) {
        if (IsCommentOrCData(pChild->m_nType)) continue;
        if (bAnyName || XmlNamesEqual(pChild->m_name.m_pStr, lpszName)) return ToHandle(pChild);
    }
    return nullptr;
}

void CXmlDocument::SetRootName(const char* lpszText, int nCount) {
    // KeepRootElement passes m_szRootName itself by way of CreateNode. The name is then already in
    // place, and memcpy must not be given overlapping ranges.
    if (lpszText == m_szRootName) return;
    const int nMax = static_cast<int>(sizeof(m_szRootName)) - 1;
    // The text need not be terminated, so at most nCount bytes are examined. A name of 300 bytes
    // is cut to 255, which leaves the last byte of the array for the terminator.
    const size_t nBytes =
        lpszText != nullptr && nCount > 0 ? strnlen(lpszText, nCount < nMax ? nCount : nMax) : 0;
    memcpy(m_szRootName, lpszText, nBytes);
    m_szRootName[nBytes] = '\0';
}

// Names that differ only in case count as equal, so the root then keeps its present spelling.
XmlNode* CXmlDocument::RenameRootElement() {
    XmlNode* pRoot = ToXmlNode(GetRootElement());
    if (pRoot != nullptr && !XmlNamesEqual(pRoot->m_name.m_pStr, m_szRootName)) {
        ReplaceXmlStr(pRoot->m_name, m_szRootName);
    }
    return pRoot;
}

// Only a top level with no nodes at all gets a new element; a comment or declaration still
// standing there is enough to prevent it.
void CXmlDocument::KeepRootElement() {
    if (m_pFirstNode == nullptr) CreateNode(nullptr, m_szRootName, XML_ELEMENT, 2);
}

// Meant for records just made: SetXmlStr does not release an earlier name, so using this on a
// named node would leak its buffer.
XmlNode* CXmlDocument::NameNode(XmlNode* pNode, const char* lpszText, int nCount, int nType) {
    if (pNode != nullptr) {
        SetXmlStr(pNode->m_name, lpszText, nCount);
        pNode->m_nType = nType;
    }
    return pNode;
}

HXMLNODE CXmlDocument::InsertNode(HXMLNODE parent, HXMLNODE previous, const char* lpszText,
                                  int nLength, int nType) {
    // When a root element exists, it is returned under the new name, and both previous and nType
    // are ignored. Otherwise the name stored here is kept for restoring the root later, and an
    // ordinary insertion follows.
    if (parent == nullptr && IsElementLike(nType)) {
        SetRootName(lpszText, nLength);
        if (XmlNode* pRoot = RenameRootElement()) return ToHandle(pRoot);
    }
    return ToHandle(
        NameNode(NewNode(ToXmlNode(parent), ToXmlNode(previous)), lpszText, nLength, nType));
}

HXMLNODE CXmlDocument::CreateNode(HXMLNODE parent, const char* lpszName, int nType, int nFlags) {
    XmlNode* pParent = ToXmlNode(parent);
    // Declarations and texts cannot have children.
    if (pParent != nullptr && (pParent->m_nType == XML_PI || pParent->m_nType == XML_TEXT)) {
        return nullptr;
    }
    if (pParent == nullptr && IsElementLike(nType)) {
        // One root element: the top-level element is the existing one under the new name.
        nFlags &= ~XMLCREATE_ALWAYS;
        SetRootName(lpszName, TextLength(lpszName));
        RenameRootElement();
        // The search below must compare against the name the root really holds. With a name of 300
        // bytes the root carries only the first 255, so the full name would not match and a second
        // top-level element would be appended.
        lpszName = m_szRootName;
    }
    // Reuses the first child of that name, whatever its type, except comments and CDATA. With
    // XMLCREATE_CLEAR the reused node is emptied but keeps its place and its handle.
    if (!(nFlags & XMLCREATE_ALWAYS)) {
        for (XmlNode* pChild = FirstLink(pParent); pChild != nullptr;
             pChild = pChild->m_pNextSibling) {
            if (IsCommentOrCData(pChild->m_nType)) continue;
            if (!XmlNamesEqual(pChild->m_name.m_pStr, lpszName)) continue;
            if (nFlags & XMLCREATE_CLEAR) {
                RemoveChildren(ToHandle(pChild), nullptr);
                RemoveAllAttribs(ToHandle(pChild));
            }
            return ToHandle(pChild);
        }
    }
    XmlNode* pNode = (nFlags & XMLCREATE_FIRST) ? NewFirstChild(pParent) : NewLastChild(pParent);
    if (pNode == nullptr) return nullptr;
    NameNode(pNode, lpszName, TextLength(lpszName), nType);
    // An element written as empty can no longer be one once it has a child. This comes after the
    // child is made, so a failed allocation leaves the parent's type as it was.
    if (pParent != nullptr && pParent->m_nType == XML_EMPTY_ELEMENT) {
        NoteChange();
        pParent->m_nType = XML_ELEMENT;
    }
    return ToHandle(pNode);
}

// Creates a text child when there are no children, or replaces the text when the first child is
// one. If the first child is of another type, the result is 0 and no text is stored.
int CXmlDocument::SetNodeText(HXMLNODE node, const char* lpszText) {
    XmlNode* pNode = ToXmlNode(node);
    if (pNode == nullptr || lpszText == nullptr) return 0;
    if (pNode->m_nType == XML_EMPTY_ELEMENT) {
        NoteChange();
        pNode->m_nType = XML_ELEMENT;
    }
    XmlNode* pFirst = pNode->m_pFirstChild;
    if (pFirst == nullptr) {
        return NameNode(NewLastChild(pNode), lpszText, TextLength(lpszText), XML_TEXT) != nullptr;
    }
    return pFirst->m_nType == XML_TEXT && ReplaceXmlStr(pFirst->m_name, lpszText);
}

// The node must not be NULL. Its name, attributes and children stay as they are, and the new type
// is not checked against them.
int CXmlDocument::SetNodeType(HXMLNODE node, int nType) {
    NoteChange();
    ToXmlNode(node)->m_nType = nType;
    return 1;
}

// Also changes the content of text, comment and CDATA nodes, which is how the SetChildText family
// uses it. If there is no memory for the copy, the old name stays and the result is 0.
int CXmlDocument::SetNodeName(HXMLNODE node, const char* lpszName) {
    if (node == nullptr || lpszName == nullptr) return 0;
    return ReplaceXmlStr(ToXmlNode(node)->m_name, lpszName);
}
