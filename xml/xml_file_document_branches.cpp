/*
 * Copies a branch of one XML document into another, taking the source from a tree in memory, a
 * file or a text. The file and text forms load a temporary document that lives only for the call
 * and hand it to the first GraftBranch, which finds and copies the branch. Nothing in the target
 * changes until the source has loaded and its branch is found.
 */
#include "xml/xml_file_document.h"
#include "xml/xml_load_errors.h"

namespace {

// CreateNode's flags that find a child of the name or append one.
constexpr int kFindOrAppend = 2;

}  // namespace

int CXmlFileDocument::GraftBranch(HXMLNODE target, CXmlDocument* pSource, char* lpszError,
                                  int nErrorSize, const char* lpszSourcePath, BOOL bAsChild,
                                  BOOL bTakeName) {
    if (!pSource) return 0;
    const HXMLNODE from =
        lpszSourcePath ? pSource->FindPath(lpszSourcePath) : pSource->GetRootElement();
    if (!from) {
        ReportMissingNode(lpszError, nErrorSize, lpszSourcePath);
        return 0;
    }
    // A null target stands for this document's root element. Without a root the call returns 0
    // even for bAsChild, since there is no parent to graft under.
    if (!target) target = GetRootElement();
    const char* lpszName = pSource->GetNodeName(from);
    // As a child, the branch goes into an existing child of that name if there is one, so grafting
    // it twice adds no second child.
    const HXMLNODE into =
        target && bAsChild ? CreateNode(target, lpszName, XML_ELEMENT, kFindOrAppend) : target;
    if (!into) return 0;
    CopyNodeContent(into, pSource, from, TRUE);
    if (bTakeName && !bAsChild) SetNodeName(into, lpszName);
    return 1;
}

int CXmlFileDocument::GraftBranch(HXMLNODE target, CXmlDocument* pSource,
                                  const char* lpszSourcePath, BOOL bAsChild, BOOL bTakeName) {
    return GraftBranch(target, pSource, nullptr, 0, lpszSourcePath, bAsChild, bTakeName);
}

int CXmlFileDocument::LoadBranchFromFile(HXMLNODE target, const char* lpszPath, char* lpszError,
                                         int nErrorSize, const char* lpszKey, UINT nCodePage,
                                         const char* lpszSourcePath, BOOL bAsChild) {
    CXmlFileDocument source("ROOT", m_nTextCodePage);
    // ReadFile rather than LoadFromFile, so Include directives in the source arrive unresolved;
    // when the graft is itself an include, the resolver then walks the new children and meets them
    // there.
    if (!source.ReadFile(lpszPath, lpszKey, nCodePage)) {
        ReportLoadFailed(lpszError, nErrorSize, lpszPath);
        return 0;
    }
    return GraftBranch(target, &source, lpszError, nErrorSize, lpszSourcePath, bAsChild, FALSE);
}

int CXmlFileDocument::LoadBranchFromFile(HXMLNODE target, const char* lpszPath, const char* lpszKey,
                                         UINT nCodePage, const char* lpszSourcePath,
                                         BOOL bAsChild) {
    return LoadBranchFromFile(target, lpszPath, nullptr, 0, lpszKey, nCodePage, lpszSourcePath,
                              bAsChild);
}

int CXmlFileDocument::LoadBranchFromText(HXMLNODE target, const char* pText, int nLength,
                                         UINT nCodePage, const char* lpszSourcePath, BOOL bAsChild,
                                         BOOL bTakeName) {
    CXmlFileDocument source("ROOT", m_nTextCodePage);
    if (!source.LoadFromBuffer(pText, nLength, nCodePage)) return 0;
    return GraftBranch(target, &source, nullptr, 0, lpszSourcePath, bAsChild, bTakeName);
}
