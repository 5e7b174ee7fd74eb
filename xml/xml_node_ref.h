// A node of a document, named by handle or reached by a path step, with its XML text at hand.
// The text is made on first demand and kept: later changes of the tree do not refresh it.
#pragma once

#include "windows.h"
#include "base/strings/rc_string.h"
#include "xml/xml_attrib_ref.h"
#include "xml/xml_node_tree.h"
#include "xml/xml_path_step.h"

class CXmlNodeRef {
public:
    CXmlNodeRef(IXmlNodeTree* pDocument, HXMLNODE node);
    CXmlNodeRef(IXmlNodeTree* pDocument, HXMLNODE parent, const CXmlPathStep& step);
    CXmlNodeRef(IXmlNodeTree* pDocument, HXMLNODE parent, const char* lpszName,
                BOOL bCreateIfNotExist);
    // The copy names the same node; its text is made again.
    CXmlNodeRef(const CXmlNodeRef& other);
    virtual ~CXmlNodeRef();
    CXmlNodeRef& operator=(const CXmlNodeRef& other);

    IXmlNodeTree* GetDocument() const { return m_pDocument; }
    HXMLNODE GetNode() const { return m_hNode; }

    CXmlNodeRef GetChild(const CXmlPathStep& step) const;
    CXmlAttribRef GetAttrib(const char* lpszName) const;
    // Children of that name (any for NULL), comments and CDATA not counted.
    int CountChildren(const char* lpszName) const;
    // 1 when a child is an element or a declaration.
    BOOL HasElementChildren() const;

    // The node's text in UTF-8, as the writer writes from it (the siblings after it follow);
    // "" without a node.
    const char* GetXml();
    const char* GetCachedXml() const;
    // Writes the XML in a code page into strXml, at most 131072 bytes; 0, with the string
    // emptied, when the writer fails or the text does not fit.
    int FormatXml(CRcString& strXml, UINT nCodePage) const;
    // The node takes the name, attributes and children of the GBK text's root element.
    CXmlNodeRef& SetXml(const char* lpszText);

private:
    bool IsSet() const { return m_pDocument && m_hNode; }

    IXmlNodeTree* m_pDocument;
    HXMLNODE m_hNode;
    CRcString m_strXml;
};
