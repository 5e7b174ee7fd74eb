/*
 * Holds one lookup below a node and carries it out. The constructors pass bad arguments to
 * ClibVerify and otherwise just store what they get; ResolvePathStep later chooses between lookup
 * by position and lookup by path from the sign of the stored index.
 */
#include "xml/xml_path_step.h"

#include "base/debug/clib_verify.h"
#include "xml/xml_document.h"

namespace {

void CheckCreatable(const char* lpszName, BOOL bCreateIfNotExist) {
    if (bCreateIfNotExist && (!lpszName || !*lpszName)) {
        ClibVerify("", 0, "!bCreateIfNotExist||(*pszName)!='\\0'");
    }
}

}  // namespace

CXmlPathStep::CXmlPathStep(const char* lpszName, int nIndex, BOOL bCreateIfNotExist)
    : m_strName(lpszName), m_nIndex(nIndex), m_bCreateIfNotExist(bCreateIfNotExist) {
    CheckCreatable(lpszName, bCreateIfNotExist);
    if (nIndex < 0) ClibVerify("", 0, "nIndex>=0");
}

CXmlPathStep::CXmlPathStep(const char* lpszName, BOOL bCreateIfNotExist)
    : m_strName(lpszName), m_nIndex(-1), m_bCreateIfNotExist(bCreateIfNotExist) {
    CheckCreatable(lpszName, bCreateIfNotExist);
}

HXMLNODE ResolvePathStep(IXmlNodeTree* pDocument, HXMLNODE parent, const CXmlPathStep& step) {
    CXmlDocument* pDoc = CXmlDocument::FromTree(pDocument);
    if (!pDoc || !parent) return nullptr;
    // Index 0 asks for the first child of that name; -1, which the path constructor stores, and
    // any other negative index fall through to the path lookup.
    if (step.GetIndex() >= 0) {
        return pDoc->FindChildByIndex(parent, step.GetName(), step.GetIndex(),
                                      step.CreatesIfNotExist());
    }
    return pDoc->FindOrCreatePathUnder(parent, step.GetName(), step.CreatesIfNotExist());
}
