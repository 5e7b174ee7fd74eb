/*
 * Presents the children of one XML element that match a name as a counted sequence walked with a
 * cursor. The constructor does its work in order: it fixes the pattern, rebuilds the list if
 * storing asks for that, and counts last. First and Next keep no position in the object, so
 * several walks can run over one enumerator, each with its own cursor.
 */
#include "xml/px_enumerator.h"

#include <cstring>

#include "base/debug/clib_verify.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/wildcard.h"
#include "xml/xml_prop_exchange.h"

CPXEnumerator::CPXEnumerator(CXmlPropExchange* pPX, HXMLNODE parent, const char* lpszName,
                             int nCount)
    : m_pPX(pPX), m_hParent(parent), m_szName(), m_bLikeCompare(FALSE), m_nCount(0) {
    CopyText(m_szName, lpszName, sizeof(m_szName));
    // Tested on the member copy, since that is the text Matches compares with.
    m_bLikeCompare = strpbrk(m_szName, "*?") != nullptr;
    IXmlNodeTree* pDoc = Document();
    if (!pDoc) return;
    if (m_pPX->IsStoring()) {
        if (m_bLikeCompare) {
            ClibVerify("", 0, "m_pPX->IsLoading()||!m_bLikeCompare");
        } else if (nCount >= 0 && m_hParent) {
            RebuildList(*pDoc, nCount);
        }
    }
    // Counted after any rebuild: with two old "ITEM" children and nCount 3, the two go, three are
    // made and the count is 3.
    m_nCount = CountChildren(*pDoc);
}

CPXEnumerator::~CPXEnumerator() = default;

IXmlNodeTree* CPXEnumerator::Document() const {
    if (!m_pPX) {
        ClibVerify("", 0, "m_pPX!=NULL");
        return nullptr;
    }
    return m_pPX->GetDocument();
}

void CPXEnumerator::RebuildList(IXmlNodeTree& tree, int nCount) {
    tree.RemoveChildren(m_hParent, m_szName);
    for (int i = 0; i < nCount; ++i) {
        tree.CreateNode(m_hParent, m_szName, XML_ELEMENT, XMLCREATE_ALWAYS | 2);
    }
}

bool CPXEnumerator::Matches(IXmlNodeTree& tree, HXMLNODE node) const {
    if (IsCommentOrCData(tree.GetNodeType(node))) return false;
    const char* lpszName = tree.GetNodeName(node);
    return AsciiEqualNoCase(lpszName, m_szName) ||
           (m_bLikeCompare && WildcardMatch(lpszName, m_szName));
}

int CPXEnumerator::CountChildren(IXmlNodeTree& tree) const {
    if (!m_hParent) return 0;
    int nCount = 0;
    for (HXMLNODE child = tree.GetFirstChild(m_hParent); child;
         child = tree.GetNextSibling(child)) {
        if (!m_szName[0] || Matches(tree, child)) ++nCount;
    }
    return nCount;
}

// The given node is itself a candidate, so Next has to pass the sibling after the current one.
HXMLNODE CPXEnumerator::FirstMatchFrom(IXmlNodeTree& tree, HXMLNODE node) const {
    while (node && !Matches(tree, node)) node = tree.GetNextSibling(node);
    return node;
}

HXMLNODE CPXEnumerator::First() const {
    IXmlNodeTree* pDoc = Document();
    return pDoc && m_hParent ? FirstMatchFrom(*pDoc, pDoc->GetFirstChild(m_hParent)) : nullptr;
}

void CPXEnumerator::Next(CPXSection& section, HXMLNODE* pCursor) const {
    const HXMLNODE current = pCursor ? *pCursor : nullptr;
    section = CPXSection(m_pPX, current, nullptr);
    // Past this point pCursor cannot be null, as current came from it. The cursor then moves
    // before the caller uses the section, so it no longer depends on the current element.
    if (!current) return;
    IXmlNodeTree* pDoc = Document();
    *pCursor = pDoc ? FirstMatchFrom(*pDoc, pDoc->GetNextSibling(current)) : nullptr;
}
