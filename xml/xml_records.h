// The records behind a document's handles. Nodes, attributes and texts of up to 15 bytes are
// units of the XML heaps (xml_heaps.h); longer texts come from the C heap. Children and
// attributes are singly linked lists in document order.
#pragma once

#include "windows.h"
#include "base/strings/ascii.h"
#include "xml/xml_node_tree.h"

// Texts shorter than this many bytes, terminator included, take one small-string unit.
constexpr int kXmlSmallStrSize = 16;

struct XmlStr {
    char* m_pStr;   // terminated; NULL only before the record is given a text
    BOOL m_bSmall;  // the buffer is a small-string unit, not a C heap block
};

struct XmlAttrib {
    XmlAttrib* m_pNext;
    XmlStr m_name;
    XmlStr m_value;
};

struct XmlNode {
    XmlNode* m_pParent;  // NULL at the top level
    XmlNode* m_pNextSibling;
    XmlNode* m_pFirstChild;
    XmlStr m_name;  // the text of text, comment and CDATA nodes
    XmlAttrib* m_pFirstAttrib;
    int m_nType;
};

inline XmlNode* ToXmlNode(HXMLNODE node) {
    return reinterpret_cast<XmlNode*>(node);
}
inline HXMLNODE ToHandle(XmlNode* pNode) {
    return reinterpret_cast<HXMLNODE>(pNode);
}
inline XmlAttrib* ToXmlAttrib(HXMLATTR attrib) {
    return reinterpret_cast<XmlAttrib*>(attrib);
}
inline HXMLATTR ToHandle(XmlAttrib* pAttrib) {
    return reinterpret_cast<HXMLATTR>(pAttrib);
}

// Names compare with ASCII case ignored; a record not yet given a text reads as "".
inline bool XmlNamesEqual(const char* lpszFirst, const char* lpszSecond) {
    return AsciiEqualNoCase(lpszFirst != nullptr ? lpszFirst : "",
                            lpszSecond != nullptr ? lpszSecond : "");
}

// Types that can be the root element.
inline bool IsElementLike(int nType) {
    return nType != XML_PI && !IsCommentOrCData(nType);
}

// The last record of a list that begins with the given one; NULL for NULL.
inline XmlNode* LastSibling(XmlNode* pNode) {
    while (pNode != nullptr && pNode->m_pNextSibling != nullptr) pNode = pNode->m_pNextSibling;
    return pNode;
}
inline XmlAttrib* LastAttrib(XmlAttrib* pAttrib) {
    while (pAttrib != nullptr && pAttrib->m_pNext != nullptr) pAttrib = pAttrib->m_pNext;
    return pAttrib;
}
