/*
 * Pairs a tree with a node handle and forwards navigation to the tree's own operations. A path
 * step is resolved once, in the constructor, and a step that finds nothing leaves a null handle,
 * which the counting and text methods answer with 0 or "". Reading and writing XML need more than
 * the tree interface, so FormatXml and SetXml first ask for the CXmlFileDocument behind it and do
 * without when there is none.
 */
#include "xml/xml_node_ref.h"

#include <cstring>

#include "base/strings/ascii.h"
#include "xml/xml_file_document.h"

namespace {

// The longest text kept is 131071 bytes, as FormatXml takes a length equal to the capacity for a
// cut one.
constexpr int kXmlCapacity = 131072;

}  // namespace

CXmlNodeRef::CXmlNodeRef(IXmlNodeTree* pDocument, HXMLNODE node)
    : m_pDocument(pDocument), m_hNode(node) {}

CXmlNodeRef::CXmlNodeRef(IXmlNodeTree* pDocument, HXMLNODE parent, const CXmlPathStep& step)
    : CXmlNodeRef(pDocument, ResolvePathStep(pDocument, parent, step)) {}

CXmlNodeRef::CXmlNodeRef(IXmlNodeTree* pDocument, HXMLNODE parent, const char* lpszName,
                         BOOL bCreateIfNotExist)
    : CXmlNodeRef(pDocument, parent, CXmlPathStep(lpszName, bCreateIfNotExist)) {}

CXmlNodeRef::CXmlNodeRef(const CXmlNodeRef& other)
    : CXmlNodeRef(other.m_pDocument, other.m_hNode) {}

CXmlNodeRef::~CXmlNodeRef() = default;

// Unlike the copy constructor, assignment takes the kept text along, so GetXml returns it without
// formatting again.
CXmlNodeRef& CXmlNodeRef::operator=(const CXmlNodeRef& other) {
    m_pDocument = other.m_pDocument;
    m_hNode = other.m_hNode;
    m_strXml = other.m_strXml;
    return *this;
}

CXmlNodeRef CXmlNodeRef::GetChild(const CXmlPathStep& step) const {
    return CXmlNodeRef(m_pDocument, m_hNode, step);
}

CXmlAttribRef CXmlNodeRef::GetAttrib(const char* lpszName) const {
    return CXmlAttribRef(m_pDocument, m_hNode, lpszName);
}

// Text nodes count, with their text compared as a name. For children "a" (text), a comment and an
// element b, NULL gives 2 and "B" gives 1.
int CXmlNodeRef::CountChildren(const char* lpszName) const {
    if (!IsSet()) return 0;
    int nCount = 0;
    for (HXMLNODE child = m_pDocument->GetFirstChild(m_hNode); child;
         child = m_pDocument->GetNextSibling(child)) {
        if (IsCommentOrCData(m_pDocument->GetNodeType(child))) continue;
        if (!lpszName || AsciiEqualNoCase(m_pDocument->GetNodeName(child), lpszName)) ++nCount;
    }
    return nCount;
}

BOOL CXmlNodeRef::HasElementChildren() const {
    if (!IsSet()) return FALSE;
    for (HXMLNODE child = m_pDocument->GetFirstChild(m_hNode); child;
         child = m_pDocument->GetNextSibling(child)) {
        const int nType = m_pDocument->GetNodeType(child);
        if (nType == XML_PI || nType == XML_EMPTY_ELEMENT || nType == XML_ELEMENT) return TRUE;
    }
    return FALSE;
}

const char* CXmlNodeRef::GetXml() {
    if (!IsSet()) return "";
    // An empty string means not yet made or failed, so a failed format is tried again on the next
    // call.
    if (m_strXml.IsEmpty()) FormatXml(m_strXml, CP_UTF8);
    return m_strXml;
}

// Never formats: the result is "" until GetXml or an assignment has filled the text.
const char* CXmlNodeRef::GetCachedXml() const {
    return IsSet() ? static_cast<const char*>(m_strXml) : "";
}

int CXmlNodeRef::FormatXml(CRcString& strXml, UINT nCodePage) const {
    CXmlFileDocument* pDoc = CXmlFileDocument::FromTree(m_pDocument);
    char* lpBuffer = pDoc && m_hNode ? strXml.GetBuffer(kXmlCapacity) : nullptr;
    if (!lpBuffer) {
        strXml.Empty();
        return 0;
    }
    int nLength = 0;
    // The tree's texts are in its own code page, whatever the code page written; a text cut
    // at the capacity (the writer reports its full length) is no node's XML.
    const bool bWritten = pDoc->SaveToBuffer(m_hNode, lpBuffer, kXmlCapacity, &nLength,
                                             pDoc->GetTextCodePage(), nCodePage) &&
                          nLength >= 0 && nLength < kXmlCapacity;
    // The buffer is released on failure as well, with length 0, which leaves the string empty.
    strXml.ReleaseBuffer(bWritten ? nLength : 0);
    return bWritten ? 1 : 0;
}

// Does nothing without a file document, a node or a text. The load's outcome is not reported; the
// return value only allows chaining.
CXmlNodeRef& CXmlNodeRef::SetXml(const char* lpszText) {
    CXmlFileDocument* pDoc = CXmlFileDocument::FromTree(m_pDocument);
    if (pDoc && m_hNode && lpszText) {
        pDoc->LoadBranchFromText(m_hNode, lpszText, static_cast<int>(strlen(lpszText)),
                                 kCodePageGbk, nullptr, FALSE, TRUE);
    }
    return *this;
}
