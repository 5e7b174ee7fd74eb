// A section's place in the document: its exchange, its children and what it imports.
#include "xml/px_section.h"

#include "base/debug/clib_verify.h"
#include "xml/px_enumerator.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"

CPXSection::CPXSection() : CPXSection(nullptr, nullptr, nullptr) {}

CPXSection::CPXSection(CXmlPropExchange* pPX, HXMLNODE node, HXMLNODE defaultsNode)
    : m_pPX(pPX), m_hNode(node), m_hDefaultsNode(defaultsNode) {}

CPXSection::~CPXSection() = default;

// Reporting does not replace the null check. When ClibVerify returns, the null pointer is passed
// on, so callers here test it again and fall back to FALSE, 0, null or an empty section.
CXmlPropExchange* CPXSection::Exchange() const {
    if (!m_pPX) ClibVerify("", 0, "m_pPX!=NULL");
    return m_pPX;
}

// Validity is tested before GetDocument, so an empty section answers null without setting off the
// report in Exchange().
CXmlDocument* CPXSection::DocumentOfNode() const {
    return IsValid() ? CXmlDocument::FromTree(GetDocument()) : nullptr;
}

CXmlFileDocument* CPXSection::FileDocumentOfNode() const {
    return IsValid() ? CXmlFileDocument::FromTree(GetDocument()) : nullptr;
}

// With no exchange this and IsStoring both answer FALSE, so they are not opposites.
// SerializePairItems tests only IsStoring and would then take its loading branch, which empties
// the container.
BOOL CPXSection::IsLoading() const {
    const CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->IsLoading() : FALSE;
}

BOOL CPXSection::IsStoring() const {
    const CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->IsStoring() : FALSE;
}

DWORD CPXSection::GetFlags() const {
    const CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->GetFlags() : 0;
}

// The flags live in the exchange, not in the section, so a change made here also shows through
// other sections of the same exchange.
DWORD CPXSection::SetFlags(DWORD dwFlags) {
    CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->SetFlags(dwFlags) : 0;
}

DWORD CPXSection::ModifyFlags(DWORD dwRemove, DWORD dwAdd) {
    CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->ModifyFlags(dwRemove, dwAdd) : 0;
}

BOOL CPXSection::UseDefaultMarking() const {
    const CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->UseDefaultMarking() : FALSE;
}

IXmlNodeTree* CPXSection::GetDocument() const {
    const CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->GetDocument() : nullptr;
}

IXmlNodeTree* CPXSection::GetDefaultsDocument() const {
    const CXmlPropExchange* pPX = Exchange();
    return pPX ? pPX->GetDefaultsDocument() : nullptr;
}

const char* CPXSection::GetName() const {
    IXmlNodeTree* pDoc = IsValid() ? GetDocument() : nullptr;
    return pDoc ? pDoc->GetNodeName(m_hNode) : "";
}

int CPXSection::Clear() {
    CXmlDocument* pDoc = DocumentOfNode();
    return pDoc ? pDoc->ClearNode(m_hNode) : 0;
}

int CPXSection::RemoveChildren() {
    CXmlDocument* pDoc = DocumentOfNode();
    return pDoc ? pDoc->RemoveAllChildren(m_hNode) : 0;
}

CPXSection CPXSection::GetChild(const char* lpszName, int nFlags) {
    return Descend(lpszName, nFlags, false);
}

CPXSection CPXSection::GetChildByPath(const char* lpszPath, int nFlags) {
    return Descend(lpszPath, nFlags, true);
}

// Walks two trees in step: the defaults node is only looked up, while the element itself is looked
// up or created depending on the mode. The two results are independent, so a child can lack its
// element and still carry a defaults node, from which FindText can then take values.
CPXSection CPXSection::Descend(const char* lpszStep, int nFlags, bool bPath) {
    CXmlPropExchange* pPX = Exchange();
    if (!pPX) return CPXSection();
    const auto find = [&](IXmlNodeTree* pTree, HXMLNODE node) -> HXMLNODE {
        if (!bPath) return pTree->FindChild(node, lpszStep);
        CXmlDocument* pDoc = CXmlDocument::FromTree(pTree);
        return pDoc ? pDoc->FindPathUnder(node, lpszStep) : nullptr;
    };
    // Takes nFlags whole, so the PXCHILD_CREATE bit reaches the tree's create call along with the
    // others.
    const auto create = [&](IXmlNodeTree* pTree, HXMLNODE node) -> HXMLNODE {
        if (!bPath) return pTree->CreateNode(node, lpszStep, XML_ELEMENT, nFlags);
        CXmlDocument* pDoc = CXmlDocument::FromTree(pTree);
        return pDoc ? pDoc->CreatePathUnder(node, lpszStep, XML_ELEMENT, nFlags) : nullptr;
    };

    // Without a defaults element there is nothing under it: the defaults document's top
    // level is no section's.
    IXmlNodeTree* pDefaults = pPX->GetDefaultsDocument();
    const HXMLNODE defaultsNode =
        pDefaults && m_hDefaultsNode ? find(pDefaults, m_hDefaultsNode) : nullptr;
    // Stopping here keeps a null node away from find and create, where it would not mean "no
    // element". The defaults node still goes along, so deeper levels can be resolved in the
    // defaults tree alone.
    if (!IsValid()) return CPXSection(pPX, nullptr, defaultsNode);

    // While loading, nFlags 2 gives 2 & 1 = 0 and the child is only looked up; nFlags 3 gives 1
    // and a missing child is made. When not loading, the bit makes no difference and create runs.
    const bool bFindOnly = pPX->IsLoading() && !(nFlags & PXCHILD_CREATE);
    const HXMLNODE node =
        bFindOnly ? find(pPX->GetDocument(), m_hNode) : create(pPX->GetDocument(), m_hNode);
    // A failed lookup or creation leaves node null, so the caller gets an invalid section and can
    // test it with IsValid.
    return CPXSection(pPX, node, defaultsNode);
}

// Hands the members over without Exchange() or IsValid(), so an invalid section passes its nulls
// to the enumerator unreported. StoreItems passes the number of items to make, LoadItems passes 0.
CPXEnumerator CPXSection::EnumChildren(const char* lpszName, int nCount) {
    return CPXEnumerator(m_pPX, m_hNode, lpszName, nCount);
}

// A result of 0 covers an invalid section and a tree for which FromTree gives null, as in the
// other imports below.
int CPXSection::ImportFile(const char* lpszPath, const char* lpszKey, UINT nCodePage,
                           const char* lpszSourcePath, BOOL bAsChild) {
    CXmlFileDocument* pDoc = FileDocumentOfNode();
    return pDoc ? pDoc->LoadBranchFromFile(m_hNode, lpszPath, lpszKey, nCodePage, lpszSourcePath,
                                           bAsChild)
                : 0;
}

int CPXSection::ImportText(const char* pText, int nLength, UINT nCodePage,
                           const char* lpszSourcePath, BOOL bAsChild) {
    CXmlFileDocument* pDoc = FileDocumentOfNode();
    return pDoc ? pDoc->LoadBranchFromText(m_hNode, pText, nLength, nCodePage, lpszSourcePath,
                                           bAsChild, FALSE)
                : 0;
}

int CPXSection::ImportNode(CXmlDocument* pSource, const char* lpszSourcePath, BOOL bAsChild) {
    CXmlFileDocument* pDoc = FileDocumentOfNode();
    return pDoc ? pDoc->GraftBranch(m_hNode, pSource, lpszSourcePath, bAsChild, FALSE) : 0;
}

int CPXSection::ImportIniFile(const char* lpszPath, UINT nCodePage) {
    CXmlFileDocument* pDoc = FileDocumentOfNode();
    return pDoc ? pDoc->ImportIniFile(m_hNode, lpszPath, nCodePage) : 0;
}

int CPXSection::ImportIniText(const char* pText, int nLength, UINT nCodePage) {
    CXmlFileDocument* pDoc = FileDocumentOfNode();
    return pDoc ? pDoc->ImportIni(m_hNode, pText, nLength, nCodePage) : 0;
}
