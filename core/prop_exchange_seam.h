// Seam: the reads of a loading property exchange that the configuration loaders make, with
// the XML library's reading rules (case-insensitive names, "F%d" fields, item/key "Val"
// attributes, at most 259 characters before a number is parsed). It stands where
// CXmlPropExchange, CPXSection, CPXEnumerator and PX_Long go once the library has them, with
// their member names, so that the loaders change by one type name; then this file goes.
#pragma once

#include "windows.h"
#include "xml/xml_node_tree.h"

class ProfileEnumerator;

class ProfileSection {
public:
    ProfileSection() = default;
    ProfileSection(IXmlNodeTree* pDocument, HXMLNODE node) : m_pDocument(pDocument), m_node(node) {}
    // The document's root element: its first top-level node that is no declaration, comment
    // or CDATA.
    static ProfileSection Root(IXmlNodeTree* pDocument);

    BOOL IsValid() const { return m_node != nullptr; }
    HXMLNODE GetNode() const { return m_node; }
    IXmlNodeTree* GetDocument() const { return m_pDocument; }
    // Reading never creates: a missing child gives an invalid section.
    ProfileSection GetChild(const char* lpszName) const;
    ProfileEnumerator EnumChildren(const char* lpszName) const;

    // Each returns 1 when the attribute was there, else 0 with the default stored. Texts are
    // cut to nSize - 1 bytes and terminated.
    BOOL ReadString(const char* lpszName, char* lpszBuffer, int nSize,
                    const char* lpszDefault) const;
    BOOL ReadLong(const char* lpszName, LONG* pValue, LONG nDefault) const;
    BOOL ReadFieldString(WORD nField, char* lpszBuffer, int nSize, const char* lpszDefault) const;
    BOOL ReadFieldInt(WORD nField, int* pValue, int nDefault) const;
    BOOL ReadItemLong(const char* lpszItem, const char* lpszKey, LONG* pValue, LONG nDefault) const;
    BOOL ReadItemString(const char* lpszItem, const char* lpszKey, char* lpszBuffer, int nSize,
                        const char* lpszDefault) const;
    BOOL ReadItemConverted(const char* lpszItem, const char* lpszKey, BOOL* pValue,
                           BOOL bDefault) const;

private:
    IXmlNodeTree* m_pDocument = nullptr;
    HXMLNODE m_node = nullptr;
};

// The children of one name, in document order: cursor = First(); while (cursor) Next(section,
// &cursor). Comments and CDATA never match.
class ProfileEnumerator {
public:
    ProfileEnumerator(IXmlNodeTree* pDocument, HXMLNODE parent, const char* lpszName);
    HXMLNODE First() const;
    void Next(ProfileSection& section, HXMLNODE* pCursor) const;

private:
    HXMLNODE Match(HXMLNODE candidate) const;

    IXmlNodeTree* m_pDocument;
    HXMLNODE m_parent;
    char m_szName[260];
};
