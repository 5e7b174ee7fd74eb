// CPXEnumerator: the children of an element that a name pattern matches, comments and CDATA
// never among them. A pattern with '*' or '?' matches as WildcardMatch does, any other
// name by equality with case ignored. Made while storing with a count of 0 or more, it first
// rebuilds the list: every child of the name goes and count new elements of it are appended.
//
//     HXMLNODE cursor = enumerator.First();
//     while (cursor) { enumerator.Next(section, &cursor); ...read section... }
#pragma once

#include "windows.h"
#include "xml/px_section.h"
#include "xml/xml_node_tree.h"

class CXmlPropExchange;

class CPXEnumerator {
public:
    // A NULL name is the empty pattern. A wildcard pattern while storing is reported and
    // leaves the children alone.
    CPXEnumerator(CXmlPropExchange* pPX, HXMLNODE parent, const char* lpszName, int nCount);
    CPXEnumerator(const CPXEnumerator& other) = default;
    virtual ~CPXEnumerator();

    // The matching children counted once made (every child for the empty pattern).
    int GetLikeCompare() const { return m_nCount; }
    HXMLNODE First() const;
    // section becomes that of *pCursor, without defaults, and the cursor moves to the next
    // match (NULL after the last); a NULL cursor gives an invalid section.
    void Next(CPXSection& section, HXMLNODE* pCursor) const;

private:
    bool Matches(IXmlNodeTree& tree, HXMLNODE node) const;
    HXMLNODE FirstMatchFrom(IXmlNodeTree& tree, HXMLNODE node) const;
    void RebuildList(IXmlNodeTree& tree, int nCount);
    int CountChildren(IXmlNodeTree& tree) const;
    // The exchange's document, the exchange reported when missing.
    IXmlNodeTree* Document() const;

    CXmlPropExchange* m_pPX;
    HXMLNODE m_hParent;
    char m_szName[260];
    BOOL m_bLikeCompare;
    int m_nCount;
};
