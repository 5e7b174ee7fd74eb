#include <string>
#include <vector>

#include "base/debug/clib_verify.h"
#include "base/files/file_status.h"
#include "base/strings/ascii.h"
#include "xml/xml_file_document.h"
#include "xml/xml_include_name.h"
#include "xml/xml_load_errors.h"

namespace {

// "MustExist" absent or "YES" lets a missing file pass; any other value requires the file.
bool MissingFileIsError(const char* lpszMustExist) {
    return lpszMustExist && !AsciiEqualNoCase(lpszMustExist, "YES");
}

// Resolves the directives of a branch depth-first, with a stack of its own in place of
// recursion: each frame is a node whose children are being processed. A node that was
// included gives its children its place once they are done.
class CIncludeResolver {
public:
    CIncludeResolver(CXmlFileDocument& doc, const char* lpszBaseFolder, char* lpszError,
                     int nErrorSize, const char* lpszKey, UINT nTargetCodePage)
        : m_doc(doc),
          m_root(doc.GetRootElement()),
          m_baseFolder(lpszBaseFolder),
          m_lpszError(lpszError),
          m_nErrorSize(nErrorSize),
          m_lpszKey(lpszKey),
          m_nTargetCodePage(nTargetCodePage) {}

    int Resolve(HXMLNODE node) {
        if (!Enter(node)) return 0;
        while (!m_frames.empty()) {
            Frame& top = m_frames.back();
            if (const HXMLNODE child = top.nextChild) {
                // Taken first: processing the child may put other nodes in its place.
                top.nextChild = m_doc.GetNextSibling(child);
                if (!Enter(child)) return 0;
                continue;
            }
            const Frame done = std::move(m_frames.back());
            m_frames.pop_back();
            if (!done.includedFile.empty() && !m_doc.PromoteChildren(done.node)) return 0;
        }
        return 1;
    }

private:
    struct Frame {
        HXMLNODE node;
        HXMLNODE nextChild;
        std::string includedFile;  // the full path of the file it was replaced by, if any
    };

    bool Enter(HXMLNODE node) {
        Frame frame{node, nullptr, {}};
        if (IsDirective(node) && !Include(frame)) return false;
        frame.nextChild = m_doc.GetFirstChild(node);
        m_frames.push_back(std::move(frame));
        return true;
    }

    bool IsDirective(HXMLNODE node) {
        return node != m_root && m_doc.GetNodeType(node) == XML_EMPTY_ELEMENT &&
               AsciiEqualNoCase(m_doc.GetNodeName(node), "Include");
    }

    // Replaces the directive's attributes and children by the included branch; a missing file
    // that may be missing leaves the directive as it is.
    bool Include(Frame& frame) {
        const char* lpszFile = m_doc.GetAttribValue(frame.node, "File");
        if (!lpszFile) return false;
        // Copies: the graft frees the directive's attribute texts.
        const std::string path = m_baseFolder + lpszFile;
        const char* lpszRoot = m_doc.GetAttribValue(frame.node, "Root");
        const std::string root = lpszRoot ? lpszRoot : "";
        if (!IsIncludeNameInsideFolder(lpszFile) || IsBeingIncluded(path)) return Fail(path);
        if (!PathExists(path.c_str())) {
            return MissingFileIsError(m_doc.GetAttribValue(frame.node, "MustExist")) ? Fail(path)
                                                                                     : true;
        }
        if (!m_doc.LoadBranchFromFile(frame.node, path.c_str(), m_lpszError, m_nErrorSize,
                                      m_lpszKey, m_nTargetCodePage,
                                      lpszRoot ? root.c_str() : nullptr, FALSE))
            return false;
        frame.includedFile = path;
        return true;
    }

    // A file that includes itself, directly or through others, would never end.
    bool IsBeingIncluded(const std::string& path) const {
        for (const Frame& frame : m_frames) {
            if (AsciiEqualNoCase(frame.includedFile.c_str(), path.c_str())) return true;
        }
        return false;
    }

    bool Fail(const std::string& path) {
        ReportLoadFailed(m_lpszError, m_nErrorSize, path.c_str());
        return false;
    }

    CXmlFileDocument& m_doc;
    const HXMLNODE m_root;
    const std::string m_baseFolder;
    char* const m_lpszError;
    const int m_nErrorSize;
    const char* const m_lpszKey;
    const UINT m_nTargetCodePage;
    std::vector<Frame> m_frames;
};

}  // namespace

int CXmlFileDocument::ProcessIncludes(HXMLNODE node, const char* lpszBaseFolder, char* lpszError,
                                      int nErrorSize, const char* lpszKey, UINT nTargetCodePage) {
    if (!lpszBaseFolder) {
        ClibVerify(__FILE__, __LINE__, "pszHomeDir != NULL");
        return 0;
    }
    if (!node) return 0;
    CIncludeResolver resolver(*this, lpszBaseFolder, lpszError, nErrorSize, lpszKey,
                              nTargetCodePage);
    return resolver.Resolve(node);
}

int CXmlFileDocument::ProcessIncludes(HXMLNODE node, const char* lpszBaseFolder,
                                      const char* lpszKey, UINT nTargetCodePage) {
    return ProcessIncludes(node, lpszBaseFolder, nullptr, 0, lpszKey, nTargetCodePage);
}
