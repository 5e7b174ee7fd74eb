/*
 * Ties a document, its root element and an optional defaults branch together for the sections it
 * hands out. The root handle is cached, so construction and each load through the exchange take it
 * afresh, while the defaults branch is looked up once, in SetDefaults. Loading and saving need a
 * tree that CXmlFileDocument::FromTree accepts and return 0 for others.
 */
#include "xml/xml_prop_exchange.h"

#include "base/debug/clib_verify.h"
#include "xml/xml_file_document.h"

CXmlPropExchange::CXmlPropExchange(IXmlNodeTree* pDocument, BOOL bLoading, DWORD dwFlags)
    : m_bLoading(bLoading),
      m_dwFlags(dwFlags),
      m_pDocument(pDocument),
      m_bBorrowed(TRUE),
      m_hRoot(nullptr),
      m_pDefaults(nullptr),
      m_hDefaultsRoot(nullptr) {
    TakeRoot();
}

CXmlPropExchange::CXmlPropExchange(const char* lpszRootName, UINT nCodePage, BOOL bLoading,
                                   DWORD dwFlags)
    : CXmlPropExchange(new CXmlFileDocument(lpszRootName, nCodePage), bLoading, dwFlags) {
    // The delegated constructor marked the document as borrowed; clearing the mark makes the
    // destructor delete the one created above.
    m_bBorrowed = FALSE;
}

CXmlPropExchange::~CXmlPropExchange() {
    if (!m_bBorrowed) delete m_pDocument;
}

void CXmlPropExchange::TakeRoot() {
    CXmlDocument* pDoc = CXmlDocument::FromTree(m_pDocument);
    m_hRoot = pDoc ? pDoc->GetRootElement() : nullptr;
}

int CXmlPropExchange::SetDefaults(IXmlNodeTree* pDefaults, const char* lpszBranch) {
    m_pDefaults = pDefaults;
    CXmlDocument* pDoc = CXmlDocument::FromTree(pDefaults);
    const HXMLNODE root = pDoc ? pDoc->GetRootElement() : nullptr;
    // Without a root element the branch handle is NULL, yet the result is still 1.
    m_hDefaultsRoot = root ? pDefaults->FindChild(root, lpszBranch) : nullptr;
    return 1;
}

template <class Load>
int CXmlPropExchange::Reload(Load load) {
    CXmlFileDocument* pDoc = CXmlFileDocument::FromTree(m_pDocument);
    if (!pDoc) return 0;
    // The document's loads empty it first and leave it a bare root element when they fail.
    const int nResult = load(*pDoc);
    // Taken even after a failed load, because the old handle belongs to content the load has
    // dropped.
    TakeRoot();
    return nResult;
}

int CXmlPropExchange::LoadFromText(const char* pText, int nLength, UINT nCodePage) {
    return Reload(
        [&](CXmlFileDocument& doc) { return doc.LoadFromBuffer(pText, nLength, nCodePage); });
}

int CXmlPropExchange::LoadFile(const char* lpszPath, UINT nCodePage) {
    return Reload(
        [&](CXmlFileDocument& doc) { return doc.ReadFile(lpszPath, nullptr, nCodePage); });
}

int CXmlPropExchange::SaveFile(const char* lpszPath, UINT nTextCodePage, UINT nFileCodePage) {
    CXmlFileDocument* pDoc = CXmlFileDocument::FromTree(m_pDocument);
    return pDoc ? pDoc->SaveToFile(lpszPath, nullptr, nTextCodePage, nFileCodePage) : 0;
}

DWORD CXmlPropExchange::SetFlags(DWORD dwFlags) {
    const DWORD dwOld = m_dwFlags;
    m_dwFlags = dwFlags;
    return dwOld;
}

DWORD CXmlPropExchange::ModifyFlags(DWORD dwRemove, DWORD dwAdd) {
    // Removal comes first, so a bit in both arguments ends up set: flags 1 with remove 3 and add 2
    // give 2.
    return SetFlags((m_dwFlags & ~dwRemove) | dwAdd);
}

bool CXmlPropExchange::HasRoot() const {
    if (m_hRoot) return true;
    ClibVerify("", 0, "m_hRoot!=NULL");
    return false;
}

CPXSection CXmlPropExchange::GetRootSection() {
    // Passes the root handle unchecked, so it can be NULL here; GetSection and GetSectionByPath
    // test it first.
    return CPXSection(this, m_hRoot, m_hDefaultsRoot);
}

CPXSection CXmlPropExchange::GetSection(const char* lpszName, int nFlags) {
    return HasRoot() ? GetRootSection().GetChild(lpszName, nFlags)
                     : CPXSection(this, nullptr, nullptr);
}

CPXSection CXmlPropExchange::GetSectionByPath(const char* lpszPath, int nFlags) {
    return HasRoot() ? GetRootSection().GetChildByPath(lpszPath, nFlags)
                     : CPXSection(this, nullptr, nullptr);
}

CPXEnumerator CXmlPropExchange::EnumSections(const char* lpszName, int nCount) {
    return CPXEnumerator(this, m_hRoot, lpszName, nCount);
}
