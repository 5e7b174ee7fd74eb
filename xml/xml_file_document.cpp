#include "xml/xml_file_document.h"

#include "base/encodings/chinese_script.h"

namespace {

constexpr UINT kGbk = 936;
constexpr UINT kBig5 = 950;

}  // namespace

CXmlFileDocument::CXmlFileDocument(const char* lpszRootName, UINT nTextCodePage)
    : CXmlDocument(lpszRootName),
      m_nTextCodePage(nTextCodePage),
      m_nCodePage(kGbk),
      m_nFileCodePage(65001),
      m_fVersion(1.0f) {}

CXmlFileDocument::~CXmlFileDocument() = default;

void CXmlFileDocument::Clear() {
    RemoveChildren(nullptr, nullptr);
}

void CXmlFileDocument::ClearRoot() {
    if (const HXMLNODE root = GetRootElement()) RemoveChildren(root, nullptr);
}

void CXmlFileDocument::ConvertDocCodePage(char* lpBuffer, int nSize, UINT nCodePage,
                                          BOOL bIntoDocument) {
    const bool bChinesePair = (nCodePage == kGbk && m_nTextCodePage == kBig5) ||
                              (nCodePage == kBig5 && m_nTextCodePage == kGbk);
    if (!bChinesePair) return;
    if (bIntoDocument)
        ConvertChineseInPlace(lpBuffer, nSize, nCodePage, m_nTextCodePage, 1);
    else
        ConvertChineseInPlace(lpBuffer, nSize, m_nTextCodePage, nCodePage, 1);
}
