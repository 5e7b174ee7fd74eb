// Finding and creating nodes by path.
#include <cstring>

#include "xml/xml_document.h"
#include "xml/xml_path_steps.h"

// nType is for the nodes this call makes; a last node that already exists is returned with the
// type it has.
HXMLNODE CXmlDocument::CreatePath(const char* lpszPath, int nType, int nFlags) {
    return WalkPath(lpszPath, true, nType, nFlags);
}

HXMLNODE CXmlDocument::FindPath(const char* lpszPath) {
    return WalkPath(lpszPath, false, 0, 0);
}

// Follows the steps down from the top level or the root element. With steps a, b, c and only a
// present, b is made with nType, turned into an element when c is made under it, and c keeps
// nType. A path without steps gives its starting point, which is null at the top level.
HXMLNODE CXmlDocument::WalkPath(const char* lpszPath, bool bCreate, int nType, int nFlags) {
    if (lpszPath == nullptr) return nullptr;
    CXmlPathSteps steps(lpszPath);
    XmlNode* pCurrent = nullptr;  // the top level
    if (steps.StartsAtRoot()) {
        // The root element is only looked up, also when bCreate is set.
        pCurrent = ToXmlNode(FindChild(nullptr, m_szRootName));
        if (pCurrent == nullptr) return nullptr;
    }
    bool bCurrentIsNew = false;
    while (const char* lpszStep = steps.Next()) {
        XmlNode* pChild = ToXmlNode(FindChild(ToHandle(pCurrent), lpszStep));
        const bool bChildIsNew = pChild == nullptr;
        if (bChildIsNew) {
            if (!bCreate) return nullptr;
            if (pCurrent != nullptr) {
                // A node made for the step before takes children; one found must be an
                // element that already does.
                if (bCurrentIsNew) {
                    NoteChange();
                    pCurrent->m_nType = XML_ELEMENT;
                } else if (pCurrent->m_nType != XML_ELEMENT) {
                    return nullptr;
                }
            }
            pChild = (nFlags & XMLCREATE_FIRST) ? NewFirstChild(pCurrent)
                     : nType == XML_PI          ? NewChildAfterDeclarations(pCurrent)
                                                : NewLastChild(pCurrent);
            // Nodes made for earlier steps stay in the tree when a later one cannot be made.
            if (pChild == nullptr) return nullptr;
            NameNode(pChild, lpszStep, static_cast<int>(strlen(lpszStep)), nType);
        }
        pCurrent = pChild;
        bCurrentIsNew = bChildIsNew;
    }
    return ToHandle(pCurrent);
}
