// CXmlPropExchange: moves settings between variables and an XML document in either
// direction with one piece of code. While loading, each exchange call reads an attribute into
// its variable; while storing, it writes the variable into the attribute. Values live as
// attributes of elements (sections, px_section.h); lists are runs of same-named children
// (px_enumerator.h). A defaults document may supply what the document lacks, and storing may
// mark (flag PXF_MARKDEFAULT) or leave out (PXF_REMOVEDEFAULT) values equal to their default.
//
// The document is reached through the node interface, so an exchange works alike on a file
// document and on a host profile; loads, saves and imports need a file document. Sections and
// enumerators must not outlive their exchange. One thread at a time.
#pragma once

#include "windows.h"
#include "xml/px_enumerator.h"
#include "xml/px_section.h"
#include "xml/xml_node_tree.h"

class CXmlFileDocument;

enum {
    PXF_MARKDEFAULT = 1,    // a value equal to its default is written as "[default]"
    PXF_REMOVEDEFAULT = 2,  // its attribute is removed; PXF_MARKDEFAULT wins over this
};

class CXmlPropExchange {
public:
    // On the caller's document, which the exchange never deletes.
    CXmlPropExchange(IXmlNodeTree* pDocument, BOOL bLoading, DWORD dwFlags);
    // On a file document of its own with that root name and text code page.
    CXmlPropExchange(const char* lpszRootName, UINT nCodePage, BOOL bLoading, DWORD dwFlags);
    CXmlPropExchange(const CXmlPropExchange&) = delete;
    CXmlPropExchange& operator=(const CXmlPropExchange&) = delete;
    virtual ~CXmlPropExchange();

    // The defaults are the child named lpszBranch of the defaults document's root element.
    int SetDefaults(IXmlNodeTree* pDefaults, const char* lpszBranch);

    // Replace the document's content; 1 when the text or file was read, else 0 with the
    // document left a bare root element.
    int LoadFromText(const char* pText, int nLength, UINT nCodePage);
    int LoadFile(const char* lpszPath, UINT nCodePage);  // a plain XML file
    int SaveFile(const char* lpszPath, UINT nTextCodePage, UINT nFileCodePage);

    void SetLoading(BOOL bLoading) { m_bLoading = bLoading; }
    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }
    DWORD GetFlags() const { return m_dwFlags; }
    DWORD SetFlags(DWORD dwFlags);  // the old flags
    DWORD ModifyFlags(DWORD dwRemove, DWORD dwAdd);
    BOOL UseDefaultMarking() const {
        return (m_dwFlags & (PXF_MARKDEFAULT | PXF_REMOVEDEFAULT)) != 0;
    }
    IXmlNodeTree* GetDocument() const { return m_pDocument; }
    IXmlNodeTree* GetDefaultsDocument() const { return m_pDefaults; }

    CPXSection GetRootSection();
    // A child of the root element, as CPXSection::GetChild finds or makes it; the path form
    // takes names separated by '/'.
    CPXSection GetSection(const char* lpszName, int nFlags);
    CPXSection GetSectionByPath(const char* lpszPath, int nFlags);
    CPXEnumerator EnumSections(const char* lpszName, int nCount);

private:
    // The file document's content replaced by load; failure leaves a bare root element.
    template <class Load>
    int Reload(Load load);
    void TakeRoot();
    // false, after a report, when the document has no root element.
    bool HasRoot() const;

    BOOL m_bLoading;
    DWORD m_dwFlags;
    IXmlNodeTree* m_pDocument;
    BOOL m_bBorrowed;
    HXMLNODE m_hRoot;
    IXmlNodeTree* m_pDefaults;
    HXMLNODE m_hDefaultsRoot;
};
