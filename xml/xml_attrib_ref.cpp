/*
 * Reads and writes one attribute through the document tree. Construction looks the attribute up
 * without adding it; the setters end in SetString, which adds it when missing, and the numeric
 * getters parse what GetString fetches. The document is borrowed and must outlive the reference.
 */
#include "xml/xml_attrib_ref.h"

#include <cstdlib>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/number_parse.h"

CXmlAttribRef::CXmlAttribRef(IXmlNodeTree* pDocument, HXMLNODE node, const char* lpszName)
    : m_pDocument(pDocument), m_hNode(node), m_strName(lpszName), m_hAttrib(nullptr) {
    Resolve(FALSE);
}

// A copy looks the attribute up again, while assignment takes over the handle as it is.
CXmlAttribRef::CXmlAttribRef(const CXmlAttribRef& other)
    : CXmlAttribRef(other.m_pDocument, other.m_hNode, other.m_strName) {}

CXmlAttribRef::~CXmlAttribRef() = default;

CXmlAttribRef& CXmlAttribRef::operator=(const CXmlAttribRef& other) {
    m_pDocument = other.m_pDocument;
    m_hNode = other.m_hNode;
    m_strName = other.m_strName;
    m_hAttrib = other.m_hAttrib;
    return *this;
}

void CXmlAttribRef::Resolve(BOOL bCreate) {
    if (m_hAttrib || !m_pDocument || !m_hNode || m_strName.IsEmpty()) return;
    m_hAttrib = m_pDocument->FindAttrib(m_hNode, m_strName);
    if (!m_hAttrib && bCreate) m_hAttrib = m_pDocument->AddEmptyAttrib(m_hNode, m_strName);
}

const char* CXmlAttribRef::GetString() const {
    // The handle only tells that the attribute was found; the value is fetched by name on each
    // call.
    const char* lpszValue = m_hAttrib ? m_pDocument->GetAttribValue(m_hNode, m_strName) : nullptr;
    return lpszValue ? lpszValue : "";
}

int CXmlAttribRef::GetInt() const {
    return GetLong();
}

LONG CXmlAttribRef::GetLong() const {
    return ParseLong(GetString());
}

double CXmlAttribRef::GetDouble() const {
    return atof(GetString());
}

CXmlAttribRef& CXmlAttribRef::SetString(const char* lpszValue) {
    Resolve(TRUE);
    // Without a document, node or name there is still no handle, and the write is silently
    // dropped.
    if (m_hAttrib) m_pDocument->SetAttribNameValue(m_hAttrib, nullptr, lpszValue);
    return *this;
}

CXmlAttribRef& CXmlAttribRef::SetInt(int nValue) {
    // The longest text, -2147483648, takes 12 bytes with its terminator.
    char szText[16];
    BoundedPrintf(szText, sizeof(szText), "%d", nValue);
    return SetString(szText);
}

CXmlAttribRef& CXmlAttribRef::SetDouble(double dValue) {
    // The longest finite value takes 318 bytes: sign, 309 digits, point, six decimals and
    // terminator.
    char szText[512];
    BoundedPrintf(szText, sizeof(szText), "%f", dValue);
    return SetString(szText);
}
