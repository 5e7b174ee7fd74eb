// CXmlFileDocument: the XML document the module instantiates to read and write XML texts. It
// adds to CXmlDocument the code pages and version of its text: m_nTextCodePage is the code
// page of the texts in the tree (GBK or Big5 conversions are made against it), the others
// describe the text the reader last parsed, and the writer puts m_fVersion back into the
// declaration.
#pragma once

#include "windows.h"
#include "xml/xml_document.h"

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
    // fit.
    int SaveToBuffer(HXMLNODE start, char* lpBuffer, int nSize, int* pnLength, UINT nTextCodePage,
                     UINT nFileCONVCodePage);

protected:
    UINT m_nTextCodePage;
    UINT m_nCodePage;
    UINT m_nFileCodePage;
    float m_fVersion;
};
