// An attribute of a node, named: found when the reference is made, created only by a write.
// Numbers are read as atol and atof read them and written with "%d" and "%f".
#pragma once

#include "windows.h"
#include "base/strings/rc_string.h"
#include "xml/xml_node_tree.h"

class CXmlAttribRef {
public:
    CXmlAttribRef(IXmlNodeTree* pDocument, HXMLNODE node, const char* lpszName);
    CXmlAttribRef(const CXmlAttribRef& other);
    virtual ~CXmlAttribRef();
    CXmlAttribRef& operator=(const CXmlAttribRef& other);

    // Finds the attribute when none is held yet; with bCreate, a missing one is added empty.
    void Resolve(BOOL bCreate);

    // "" and 0 while no attribute is held.
    const char* GetString() const;
    int GetInt() const;
    LONG GetLong() const;
    double GetDouble() const;

    CXmlAttribRef& SetString(const char* lpszValue);
    CXmlAttribRef& SetInt(int nValue);
    CXmlAttribRef& SetDouble(double dValue);

private:
    IXmlNodeTree* m_pDocument;
    HXMLNODE m_hNode;
    CRcString m_strName;
    HXMLATTR m_hAttrib;
};
