// CXmlFileDocument: the XML document the module instantiates to read and write XML texts. It
// adds to CXmlDocument the code pages and version of its text: m_nTextCodePage is the code
// page of the texts in the tree (GBK or Big5 conversions are made against it), the others
// describe the text the reader last parsed, and the writer puts m_fVersion back into the
// declaration.
#pragma once

#include "windows.h"
#include "xml/xml_code_pages.h"
#include "xml/xml_document.h"
#include "xml/xml_written_text.h"

class CXmlNodeRef;
class CXmlPathStep;

class CXmlFileDocument : public CXmlDocument {
public:
    // A NULL root name gives "ROOT".
    CXmlFileDocument(const char* lpszRootName, UINT nTextCodePage);
    ~CXmlFileDocument() override;

    UINT GetTextCodePage() const { return m_nTextCodePage; }
    UINT SetTextCodePage(UINT nCodePage) { return m_nTextCodePage = nCodePage; }
    UINT GetCodePage() const { return m_nCodePage; }
    UINT SetCodePage(UINT nCodePage) { return m_nCodePage = nCodePage; }
    UINT GetFileCodePage() const { return m_nFileCodePage; }
    UINT SetFileCodePage(UINT nCodePage) { return m_nFileCodePage = nCodePage; }
    float GetVersion() const { return m_fVersion; }

    // All top-level nodes go; an empty root element named m_szRootName remains.
    void Clear();

    // Reads an XML text of nLength bytes: a byte-order mark and the declared encoding are
    // recognised, Unicode texts converted into nTargetCodePage, then the tree is built. 1 when
    // the text was read; 0, with an emptied document, when it was refused.
    int LoadFromBuffer(const char* pData, int nLength, UINT nTargetCodePage);
    // Replaces the whole tree by that of a writable terminated text in code page nCodePage;
    // an empty text leaves no node at all. 0 at the first construct that cannot be read, with
    // the nodes built until then left in place.
    int ParseText(char* lpszText, UINT nCodePage, UINT nDeclaredCodePage, float fVersion);
    // Converts a terminated text in place between nCodePage and m_nTextCodePage when one is
    // GBK and the other Big5; bIntoDocument converts into the document's code page, else out
    // of it. A result that does not fit nSize leaves the text as it was.
    void ConvertDocCodePage(char* lpBuffer, int nSize, UINT nCodePage, BOOL bIntoDocument);

    // Replaces the children of target by the elements of a JSON-like text of nLength bytes:
    // a member becomes an element of its name (objects and arrays without one "NONAME"), with
    // the members of an object value, one "ITEM" element per item of an array value, and the
    // attribute "Val" for any other value; a top-level array becomes an element "Array". 1 when
    // the text was read, also when it is neither object nor array (nothing imported); 0 for a
    // text that cannot be read, with the elements read until then left in place.
    int ImportJson(HXMLNODE target, const char* lpszText, int nLength);
    // Reads the members of an object from a writable terminated text at *ppszPosition into
    // node, up to the end of the object (the closing brace is left to the caller) or of the
    // text; *pnDepth counts the objects that were opened and closed on the way. 1 or 0.
    int ParseJsonMembers(HXMLNODE node, int* pnDepth, char** ppszPosition);

    // Writes the start node and the siblings after it; NULL or the root element writes the
    // whole document after putting its declaration in order. nTextCodePage is the code page
    // the text is written in before it is converted to the file code page. A NULL buffer or a
    // size of 0 asks for the size needed. 0 only when a Unicode conversion fails or does not
    // fit, or when there is no memory for the text.
    int SaveToBuffer(HXMLNODE start, char* lpBuffer, int nSize, int* pnLength, UINT nTextCodePage,
                     UINT nFileCONVCodePage);

    // Removes every child of the root element.
    void ClearRoot();

    // The file document behind a tree; NULL for a tree of another kind.
    static CXmlFileDocument* FromTree(IXmlNodeTree* pTree);
    // References into the tree (xml_node_ref.h): the root element, and a step under it; the
    // name form makes a missing child.
    CXmlNodeRef GetRootRef();
    CXmlNodeRef GetChildRef(const CXmlPathStep& step);
    CXmlNodeRef GetChildRef(const char* lpszName);

    // Files. A key text reads or writes the enciphered form (xml_cipher_image.h), a NULL key a
    // plain file; nTargetCodePage is the code page Unicode texts are converted into.
    // The file read and parsed: 1, else 0 with an emptied document.
    int ReadFile(const char* lpszPath, const char* lpszKey, UINT nTargetCodePage);
    // ReadFile, then the include directives, resolved against the file's folder. On failure
    // lpszError (may be NULL) receives the message.
    int LoadFromFile(const char* lpszPath, char* lpszError, int nErrorSize, const char* lpszKey,
                     UINT nTargetCodePage);
    int LoadFromFile(const char* lpszPath, const char* lpszKey, UINT nTargetCodePage);
    // The whole document as SaveToBuffer writes it.
    int SaveToFile(const char* lpszPath, const char* lpszKey, UINT nTextCodePage,
                   UINT nFileCodePage);

    // Outside content brought into a node. Messages go into lpszError when it is not NULL.
    //
    // Replaces each "Include" empty-element below node by the children of the file it names
    // ("File", required, a name inside lpszBaseFolder, which ends in its separator) or of the
    // node at its "Root" path. A missing file leaves the directive in place unless "MustExist"
    // has a value other than "YES". Nested directives, also those an included file brings,
    // resolve against the same folder; one that names a file it is itself part of fails. 0 at
    // the first failure, with what was included before it left in place.
    int ProcessIncludes(HXMLNODE node, const char* lpszBaseFolder, char* lpszError, int nErrorSize,
                        const char* lpszKey, UINT nTargetCodePage);
    int ProcessIncludes(HXMLNODE node, const char* lpszBaseFolder, const char* lpszKey,
                        UINT nTargetCodePage);
    // Copies the node at lpszSourcePath of pSource (its root element for NULL) into target
    // (the root element for NULL): as a child of the same name, found or created, with
    // bAsChild; else target takes its attributes and children, and with bTakeName its name.
    int GraftBranch(HXMLNODE target, CXmlDocument* pSource, char* lpszError, int nErrorSize,
                    const char* lpszSourcePath, BOOL bAsChild, BOOL bTakeName);
    int GraftBranch(HXMLNODE target, CXmlDocument* pSource, const char* lpszSourcePath,
                    BOOL bAsChild, BOOL bTakeName);
    // GraftBranch from a file or a text, read into a document of this one's text code page.
    int LoadBranchFromFile(HXMLNODE target, const char* lpszPath, char* lpszError, int nErrorSize,
                           const char* lpszKey, UINT nCodePage, const char* lpszSourcePath,
                           BOOL bAsChild);
    int LoadBranchFromFile(HXMLNODE target, const char* lpszPath, const char* lpszKey,
                           UINT nCodePage, const char* lpszSourcePath, BOOL bAsChild);
    int LoadBranchFromText(HXMLNODE target, const char* pText, int nLength, UINT nCodePage,
                           const char* lpszSourcePath, BOOL bAsChild, BOOL bTakeName = FALSE);
    // INI text under target: one element per [section], found or created, and under it one
    // empty element per key=value line with the value in its attribute "Val". Comment lines
    // begin with ";", "\" or "/"; keys before the first section and unreadable lines are
    // passed over. The text is first brought from nCodePage into the text code page.
    int ImportIniFile(HXMLNODE target, const char* lpszPath, UINT nCodePage);
    int ImportIni(HXMLNODE target, const char* pText, int nLength, UINT nCodePage);

protected:
    // One of the code page and the document's text code page is GBK, the other Big5.
    bool IsChineseCounterpart(UINT nCodePage) const;

    UINT m_nTextCodePage;
    UINT m_nCodePage;
    UINT m_nFileCodePage;
    float m_fVersion;

private:
    // The text SaveToBuffer writes from first on: a size query writes it and keeps it, and
    // the write that follows takes it as long as the records have not changed since.
    const CXmlWrittenText& SavedText(HXMLNODE first, bool bQuery);
    // SaveToBuffer's output from the text: copied, or converted into a Unicode file code page.
    int CopySavedText(const char* pText, int nText, char* lpBuffer, int nSize, int* pnLength,
                      UINT nTextCodePage, UINT nFileCONVCodePage);

    CXmlWrittenText m_savedText;
    size_t m_nLastSavedLength = 0;
    bool m_bSavedTextKept = false;  // by a size query, for the write after it
    HXMLNODE m_savedFirst = nullptr;
    uint64_t m_nSavedRevision = 0;
};

// The file document whose texts are GBK.
class CXmlGbkFileDocument : public CXmlFileDocument {
public:
    explicit CXmlGbkFileDocument(const char* lpszRootName)
        : CXmlFileDocument(lpszRootName, kCodePageGbk) {}
};
