// Removing nodes and branches, and the root element that removals keep.
#include "xml/xml_document.h"
#include "xml/xml_document_texts.h"

// ppLink is the link that points at the current child, so the first child needs no special case.
// After a removal it already holds the next sibling and must not be advanced.
template <class Predicate>
void CXmlDocument::RemoveChildrenIf(XmlNode* pParent, Predicate matches) {
    XmlNode** ppLink = &FirstLink(pParent);
    while (XmlNode* pChild = *ppLink) {
        if (!matches(pChild)) {
            ppLink = &pChild->m_pNextSibling;
            continue;
        }
        RemoveLinked(ppLink);
    }
}

void CXmlDocument::RemoveLinked(XmlNode** ppLink) {
    NoteChange();
    XmlNode* pNode = *ppLink;
    *ppLink = pNode->m_pNextSibling;
    // The sibling link has to be cleared before FreeChain, which follows it and would free the
    // siblings that stay in the tree.
    pNode->m_pParent = nullptr;
    pNode->m_pNextSibling = nullptr;
    FreeChain(pNode);
}

// Frees the node, its later siblings and all their descendants. For A with children B and C and
// sibling D, the splice gives B, C, D after A, and they go in that order.
void CXmlDocument::FreeChain(XmlNode* pNode) {
    CXmlUnitReturns returns = UnitReturns();
    // Children are spliced in ahead of the node's next sibling, so a deep branch costs no
    // stack.
    while (pNode != nullptr) {
        // Read before FreeNode gives the record back.
        XmlNode* pNext = pNode->m_pNextSibling;
        if (XmlNode* pChild = pNode->m_pFirstChild) {
            LastSibling(pChild)->m_pNextSibling = pNext;
            pNext = pChild;
        }
        FreeNode(pNode, returns);
        pNode = pNext;
    }
}

// A null lpszName matches children of any name, a null lpszValue any value of the attribute. The
// result is 1 even when nothing matched.
int CXmlDocument::RemoveChildrenByAttr(HXMLNODE node, const char* lpszName,
                                       const char* lpszAttribName, const char* lpszValue) {
    RemoveChildrenIf(ToXmlNode(node), [&](XmlNode* pChild) {
        if (lpszName != nullptr && !XmlNamesEqual(pChild->m_name.m_pStr, lpszName)) return false;
        XmlAttrib* pAttrib = ToXmlAttrib(FindAttrib(ToHandle(pChild), lpszAttribName));
        return pAttrib != nullptr &&
               (lpszValue == nullptr || XmlNamesEqual(pAttrib->m_value.m_pStr, lpszValue));
    });
    KeepRootElement();
    return 1;
}

int CXmlDocument::RemoveChildren(HXMLNODE node, const char* lpszName) {
    RemoveChildrenIf(ToXmlNode(node), [lpszName](XmlNode* pChild) {
        return lpszName == nullptr || XmlNamesEqual(pChild->m_name.m_pStr, lpszName);
    });
    KeepRootElement();
    return 1;
}

int CXmlDocument::DeleteNode(HXMLNODE node) {
    if (node == nullptr) return 0;
    // XMLNODE_ALL is a marker and not a record, so it is tested before the handle is used as a
    // node. This branch skips KeepRootElement and leaves no node at all.
    if (node == XMLNODE_ALL) {
        NoteChange();
        FreeChain(m_pFirstNode);
        m_pFirstNode = nullptr;
        return 1;
    }
    XmlNode* pNode = ToXmlNode(node);
    // Siblings are linked one way only, so the link to the node is found by walking its parent's
    // list from the start.
    XmlNode** ppLink = &FirstLink(pNode->m_pParent);
    while (*ppLink != nullptr && *ppLink != pNode) ppLink = &(*ppLink)->m_pNextSibling;
    if (*ppLink == nullptr) return 0;  // not a node of this tree
    RemoveLinked(ppLink);
    KeepRootElement();
    return 1;
}

// Puts the children in the node's place: X, N(a, b), Y becomes X, a, b, Y. A top-level node is
// refused with 0.
int CXmlDocument::PromoteChildren(HXMLNODE node) {
    XmlNode* pNode = ToXmlNode(node);
    if (pNode == nullptr || pNode->m_pParent == nullptr) return 0;
    if (XmlNode* pFirst = pNode->m_pFirstChild) {
        NoteChange();
        for (XmlNode* pChild = pFirst; pChild != nullptr; pChild = pChild->m_pNextSibling) {
            pChild->m_pParent = pNode->m_pParent;
        }
        LastSibling(pFirst)->m_pNextSibling = pNode->m_pNextSibling;
        pNode->m_pNextSibling = pFirst;
        // Without this, DeleteNode would free the promoted children along with the node.
        pNode->m_pFirstChild = nullptr;
    }
    return DeleteNode(node);
}
