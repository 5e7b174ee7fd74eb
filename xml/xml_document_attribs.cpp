// Attributes of nodes.
#include <cstring>

#include "xml/xml_document.h"
#include "xml/xml_document_texts.h"

// The handle must not be NULL. The pointer returned is the record's own buffer, so it stops being
// valid once the attribute is renamed or removed.
const char* CXmlDocument::GetAttribName(HXMLATTR attrib) {
    return ToXmlAttrib(attrib)->m_name.m_pStr;
}

// The lookup goes through the virtual FindAttrib, which turns a NULL node or name into NULL here
// as well.
const char* CXmlDocument::GetAttribValue(HXMLNODE node, const char* lpszName) {
    XmlAttrib* pAttrib = ToXmlAttrib(FindAttrib(node, lpszName));
    return pAttrib != nullptr ? pAttrib->m_value.m_pStr : nullptr;
}

const char* CXmlDocument::GetAttribValueOf(HXMLATTR attrib) {
    return ToXmlAttrib(attrib)->m_value.m_pStr;
}

HXMLATTR CXmlDocument::GetFirstAttrib(HXMLNODE node) {
    return node != nullptr ? ToHandle(ToXmlNode(node)->m_pFirstAttrib) : nullptr;
}

HXMLATTR CXmlDocument::GetNextAttrib(HXMLATTR attrib) {
    return attrib != nullptr ? ToHandle(ToXmlAttrib(attrib)->m_pNext) : nullptr;
}

// The first match wins. AddAttrib does not compare names, so a node can hold several attributes of
// one name, and the later ones are reached only by walking the list.
HXMLATTR CXmlDocument::FindAttrib(HXMLNODE node, const char* lpszName) {
    if (node == nullptr || lpszName == nullptr) return nullptr;
    for (XmlAttrib* pAttrib = ToXmlNode(node)->m_pFirstAttrib; pAttrib != nullptr;
         pAttrib = pAttrib->m_pNext) {
        if (XmlNamesEqual(pAttrib->m_name.m_pStr, lpszName)) return ToHandle(pAttrib);
    }
    return nullptr;
}

// The new attribute is linked without a name or value; SetAttribNameValue can then fill in both.
HXMLATTR CXmlDocument::AddAttrib(HXMLNODE node, HXMLATTR previous) {
    return node != nullptr ? ToHandle(NewAttrib(ToXmlNode(node), ToXmlAttrib(previous))) : nullptr;
}

XmlAttrib* CXmlDocument::FindOrAppendAttrib(XmlNode* pNode, const char* lpszName) {
    if (XmlAttrib* pFound = ToXmlAttrib(FindAttrib(ToHandle(pNode), lpszName))) return pFound;
    XmlAttrib* pAttrib = NewLastAttrib(pNode);
    // SetXmlStr is enough for a record just made, which has no earlier name to release. A found
    // attribute keeps the spelling of its existing name, since it returns before this step.
    if (pAttrib != nullptr)
        SetXmlStr(pAttrib->m_name, lpszName, static_cast<int>(strlen(lpszName)));
    return pAttrib;
}

// A found attribute has its old value replaced by "", so the caller gets an empty value whether
// the attribute existed or not.
HXMLATTR CXmlDocument::AddEmptyAttrib(HXMLNODE node, const char* lpszName) {
    if (node == nullptr || lpszName == nullptr) return nullptr;
    XmlAttrib* pAttrib = FindOrAppendAttrib(ToXmlNode(node), lpszName);
    if (pAttrib == nullptr || !ReplaceXmlStr(pAttrib->m_value, "")) return nullptr;
    return ToHandle(pAttrib);
}

int CXmlDocument::SetAttrib(HXMLNODE node, const char* lpszName, const char* lpszValue) {
    if (node == nullptr || lpszName == nullptr || lpszValue == nullptr) return 0;
    XmlAttrib* pAttrib = FindOrAppendAttrib(ToXmlNode(node), lpszName);
    return pAttrib != nullptr && ReplaceXmlStr(pAttrib->m_value, lpszValue);
}

// A NULL name or value leaves that part as it is, and two NULLs succeed without a change.
int CXmlDocument::SetAttribNameValue(HXMLATTR attrib, const char* lpszName, const char* lpszValue) {
    if (attrib == nullptr) return 0;
    XmlAttrib* pAttrib = ToXmlAttrib(attrib);
    BOOL bDone = TRUE;
    if (lpszName != nullptr) bDone = ReplaceXmlStr(pAttrib->m_name, lpszName);
    // ReplaceXmlStr stands before bDone so that the value is still set when the name could not be.
    // The result is nonzero only if every requested part succeeded.
    if (lpszValue != nullptr) bDone = ReplaceXmlStr(pAttrib->m_value, lpszValue) && bDone;
    return bDone;
}

// Removes every attribute of that name, and returns 1 even when none matched.
int CXmlDocument::RemoveAttrib(HXMLNODE node, const char* lpszName) {
    if (node == nullptr || lpszName == nullptr) return 0;
    CXmlUnitReturns returns = UnitReturns();
    // ppLink addresses the link that leads to the current record, so the head of the list needs no
    // special case. After a removal it stays put, because it already holds the next record:
    // removing "x" from a, x, X, b takes out both middle ones.
    XmlAttrib** ppLink = &ToXmlNode(node)->m_pFirstAttrib;
    while (XmlAttrib* pAttrib = *ppLink) {
        if (XmlNamesEqual(pAttrib->m_name.m_pStr, lpszName)) {
            NoteChange();
            *ppLink = pAttrib->m_pNext;
            // Freed only after its m_pNext has been copied into the link, as the record cannot be
            // read afterwards.
            FreeAttrib(pAttrib, returns);
        } else {
            ppLink = &pAttrib->m_pNext;
        }
    }
    return 1;
}

// The node must not be NULL; ClearNode tests for that before calling. The change is counted even
// when there were no attributes to remove.
int CXmlDocument::RemoveAllAttribs(HXMLNODE node) {
    NoteChange();
    CXmlUnitReturns returns = UnitReturns();
    FreeAttribs(ToXmlNode(node), returns);
    return 1;
}

// An empty value is accepted, while NULL is refused and leaves the old value in place.
int CXmlDocument::SetAttribValue(HXMLATTR attrib, const char* lpszValue) {
    if (attrib == nullptr || lpszValue == nullptr) return 0;
    return ReplaceXmlStr(ToXmlAttrib(attrib)->m_value, lpszValue);
}

int CXmlDocument::SetAttribName(HXMLATTR attrib, const char* lpszName) {
    if (attrib == nullptr || lpszName == nullptr) return 0;
    return ReplaceXmlStr(ToXmlAttrib(attrib)->m_name, lpszName);
}
