/*
 * Sets a document's starting code pages and version, empties its tree and converts texts between
 * GBK and Big5. Both emptying methods use RemoveChildren with a null name, which matches every
 * child; a null parent means the top level. Conversions are measured against m_nTextCodePage.
 */
#include "xml/xml_file_document.h"

#include "base/encodings/chinese_script.h"
#include "xml/xml_code_pages.h"

CXmlFileDocument::CXmlFileDocument(const char* lpszRootName, UINT nTextCodePage)
    : CXmlDocument(lpszRootName),
      m_nTextCodePage(nTextCodePage),
      m_nCodePage(kCodePageGbk),
      m_nFileCodePage(CP_UTF8),
      m_fVersion(1.0f) {}

CXmlFileDocument::~CXmlFileDocument() = default;

void CXmlFileDocument::Clear() {
    RemoveChildren(nullptr, nullptr);
}

void CXmlFileDocument::ClearRoot() {
    if (const HXMLNODE root = GetRootElement()) RemoveChildren(root, nullptr);
}

// Equal pages give false, as GBK is no counterpart of GBK.
bool CXmlFileDocument::IsChineseCounterpart(UINT nCodePage) const {
    return (nCodePage == kCodePageGbk && m_nTextCodePage == kCodePageBig5) ||
           (nCodePage == kCodePageBig5 && m_nTextCodePage == kCodePageGbk);
}

void CXmlFileDocument::ConvertDocCodePage(char* lpBuffer, int nSize, UINT nCodePage,
                                          BOOL bIntoDocument) {
    // Any pair but GBK and Big5 is left alone there; the direction picks the way between them.
    ConvertChineseInPlace(lpBuffer, nSize, nCodePage, m_nTextCodePage, bIntoDocument);
}
