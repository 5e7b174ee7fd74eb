// One step below a node: a relative path (steps split as CXmlPathSteps splits them), or the
// child of that name at a position counted from 0, found or, with the create flag, made.
#pragma once

#include "windows.h"
#include "base/strings/rc_string.h"
#include "xml/xml_node_tree.h"

class CXmlPathStep {
public:
    // A negative index, and creating without a name, are reported as the caller's error.
    CXmlPathStep(const char* lpszName, int nIndex, BOOL bCreateIfNotExist);
    // The name read as a relative path.
    CXmlPathStep(const char* lpszName, BOOL bCreateIfNotExist);
    CXmlPathStep(const CXmlPathStep& other) = default;

    const char* GetName() const { return m_strName; }
    int GetIndex() const { return m_nIndex; }  // -1: none
    BOOL CreatesIfNotExist() const { return m_bCreateIfNotExist; }

private:
    CRcString m_strName;
    int m_nIndex;
    BOOL m_bCreateIfNotExist;
};

// The node the step leads to under parent; NULL for a NULL document or parent, a tree the
// library did not make, or a step that is missing and not to be made.
HXMLNODE ResolvePathStep(IXmlNodeTree* pDocument, HXMLNODE parent, const CXmlPathStep& step);
