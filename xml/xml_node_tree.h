// IXmlNodeTree: the one interface through which the module reads and writes XML trees, over
// the library's documents and the host's profiles alike. Nodes and attributes are opaque
// handles; a null node stands for the document's top level where an operation says so. Names
// compare with ASCII case ignored; texts are bytes in the document's code page, returned as
// pointers into the tree that stay valid until their record changes.
//
// Operations 1 to 28 are, in the same order, those of the host's profile ("IXMLProfile"), so
// that an adapter can pass them straight through.
#pragma once

#include "host/host_types.h"

// Node types.
enum {
    XML_PI = 0,             // declaration or processing instruction; carries attributes
    XML_EMPTY_ELEMENT = 1,  // element written as an empty-element tag
    XML_ELEMENT = 2,
    XML_TEXT = 3,     // the text is the node's name
    XML_PENDING = 4,  // element whose start tag is not read to its end; never written
    XML_COMMENT = 5,  // the text is the node's name
    XML_CDATA = 6,    // the text is the node's name
};

// Comments and CDATA sections carry text, not a name: the lookups by name pass over them.
inline bool IsCommentOrCData(int nType) {
    return nType == XML_COMMENT || nType == XML_CDATA;
}

// Flags of CreateNode and CreatePath; other bits (2, which most callers pass) have no effect.
enum {
    XMLCREATE_FIRST = 4,   // a new node becomes the first child
    XMLCREATE_ALWAYS = 8,  // never reuse a child of the same name
    XMLCREATE_CLEAR = 16,  // a reused child loses its children and attributes
};

// DeleteNode's argument that empties the document completely.
#define XMLNODE_ALL (reinterpret_cast<HXMLNODE>(static_cast<LONG_PTR>(-1)))

class IXmlNodeTree {
public:
    virtual ~IXmlNodeTree() = default;

    // Type and name (text for text, comment and CDATA nodes) of a valid node.
    virtual int GetNodeType(HXMLNODE node) = 0;
    virtual const char* GetNodeName(HXMLNODE node) = 0;
    // The text of the first child when that child is a text node; else NULL.
    virtual const char* GetNodeText(HXMLNODE node) = 0;
    virtual HXMLNODE GetParent(HXMLNODE node) = 0;
    // For NULL: the first top-level node.
    virtual HXMLNODE GetFirstChild(HXMLNODE node) = 0;
    virtual HXMLNODE GetNextSibling(HXMLNODE node) = 0;
    // The first child that is neither comment nor CDATA with that name; the first such child
    // at all for a NULL or empty name.
    virtual HXMLNODE FindChild(HXMLNODE node, const char* lpszName) = 0;
    // A node named by the first nLength bytes of lpszText after previous (first when NULL). A
    // top-level element renames and returns the root element when there is one.
    virtual HXMLNODE InsertNode(HXMLNODE parent, HXMLNODE previous, const char* lpszText,
                                int nLength, int nType) = 0;
    // The child of that name, created when missing. A top-level element renames the root
    // element: a document has at most one. NULL under a declaration or a text node.
    virtual HXMLNODE CreateNode(HXMLNODE parent, const char* lpszName, int nType, int nFlags) = 0;
    // Paths are steps separated by "/"; one that begins with "//" starts at the root element,
    // any other at the top level.
    virtual HXMLNODE CreatePath(const char* lpszPath, int nType, int nFlags) = 0;
    virtual HXMLNODE FindPath(const char* lpszPath) = 0;
    // Removals keep one root element: a document whose top level becomes empty gets a new,
    // empty one, except after DeleteNode(XMLNODE_ALL).
    // Children (any name for NULL) that have the attribute, with that value when one is given.
    virtual int RemoveChildrenByAttr(HXMLNODE node, const char* lpszName,
                                     const char* lpszAttribName, const char* lpszValue) = 0;
    // Children whose name or text equals lpszName; all for NULL.
    virtual int RemoveChildren(HXMLNODE node, const char* lpszName) = 0;
    // The node with its whole branch; XMLNODE_ALL leaves no node at all; 0 for NULL.
    virtual int DeleteNode(HXMLNODE node) = 0;
    // Sets the text of an element without children or whose first child is text; 0 when the
    // first child is of another type.
    virtual int SetNodeText(HXMLNODE node, const char* lpszText) = 0;
    virtual int SetNodeType(HXMLNODE node, int nType) = 0;
    virtual const char* GetAttribName(HXMLATTR attrib) = 0;
    virtual const char* GetAttribValue(HXMLNODE node, const char* lpszName) = 0;
    virtual const char* GetAttribValueOf(HXMLATTR attrib) = 0;
    virtual HXMLATTR GetFirstAttrib(HXMLNODE node) = 0;
    virtual HXMLATTR GetNextAttrib(HXMLATTR attrib) = 0;
    virtual HXMLATTR FindAttrib(HXMLNODE node, const char* lpszName) = 0;
    // A nameless, valueless attribute after previous; previous may be NULL only when the node
    // has no attribute yet.
    virtual HXMLATTR AddAttrib(HXMLNODE node, HXMLATTR previous) = 0;
    // The attribute of that name, appended when missing, with the value "".
    virtual HXMLATTR AddEmptyAttrib(HXMLNODE node, const char* lpszName) = 0;
    virtual int SetAttrib(HXMLNODE node, const char* lpszName, const char* lpszValue) = 0;
    // Sets whichever of name and value is given.
    virtual int SetAttribNameValue(HXMLATTR attrib, const char* lpszName,
                                   const char* lpszValue) = 0;
    // Every attribute of that name.
    virtual int RemoveAttrib(HXMLNODE node, const char* lpszName) = 0;
    virtual int RemoveAllAttribs(HXMLNODE node) = 0;

    // Beyond the host's profile operations.
    // The node's children take its place among its siblings, then the node goes; 0 for a
    // top-level node, which stays.
    virtual int PromoteChildren(HXMLNODE node) = 0;
    virtual int SetAttribValue(HXMLATTR attrib, const char* lpszValue) = 0;
    virtual int SetAttribName(HXMLATTR attrib, const char* lpszName) = 0;
    virtual int SetNodeName(HXMLNODE node, const char* lpszName) = 0;
};
