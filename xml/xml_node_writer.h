// Writes a node and its branch as XML text lines: one node per line, one TAB of indent per
// depth level (at most 259), CR LF line ends. Names, attribute values and texts carry numeric
// references for the bytes that need one (XmlEscapeNumeric), so a line break inside a value
// never breaks a line; comments and CDATA sections are written as they stand. Lines are never
// cut, so whatever the tree holds comes back when the text is read again.
//
// The writer reads a tree through one of two views: the node interface (any tree, the
// host-profile adapter's included), or the records of a document that keeps its own, read
// directly, where a short text is known to lie in a unit of 16 bytes.
#pragma once

#include "xml/xml_node_tree.h"
#include "xml/xml_records.h"
#include "xml/xml_written_text.h"

// A text and whether the 16 bytes from its start may be read whole.
struct XmlTextView {
    const char* lpszText;  // NULL writes as ""
    bool bInUnit;
};

// Any tree, through its interface.
class XmlInterfaceView {
public:
    using Node = HXMLNODE;
    using Attrib = HXMLATTR;
    explicit XmlInterfaceView(IXmlNodeTree& tree) : m_tree(tree) {}

    int Type(Node node) const { return m_tree.GetNodeType(node); }
    XmlTextView Name(Node node) const { return {m_tree.GetNodeName(node), false}; }
    Node FirstChild(Node node) const { return m_tree.GetFirstChild(node); }
    Node NextSibling(Node node) const { return m_tree.GetNextSibling(node); }
    Attrib FirstAttrib(Node node) const { return m_tree.GetFirstAttrib(node); }
    Attrib NextAttrib(Attrib attrib) const { return m_tree.GetNextAttrib(attrib); }
    XmlTextView AttribName(Attrib attrib) const { return {m_tree.GetAttribName(attrib), false}; }
    XmlTextView AttribValue(Attrib attrib) const {
        return {m_tree.GetAttribValueOf(attrib), false};
    }

private:
    IXmlNodeTree& m_tree;
};

// The records of a document whose node operations are the library's own.
class XmlRecordView {
public:
    using Node = const XmlNode*;
    using Attrib = const XmlAttrib*;

    static int Type(Node node) { return node->m_nType; }
    static XmlTextView Name(Node node) { return Text(node->m_name); }
    static Node FirstChild(Node node) { return node->m_pFirstChild; }
    static Node NextSibling(Node node) { return node->m_pNextSibling; }
    static Attrib FirstAttrib(Node node) { return node->m_pFirstAttrib; }
    static Attrib NextAttrib(Attrib attrib) { return attrib->m_pNext; }
    static XmlTextView AttribName(Attrib attrib) { return Text(attrib->m_name); }
    static XmlTextView AttribValue(Attrib attrib) { return Text(attrib->m_value); }

private:
    static XmlTextView Text(const XmlStr& str) { return {str.m_pStr, str.m_bSmall != FALSE}; }
};

// Appends the lines of node and of each sibling after it (with bSiblings) to text, which the
// caller has started.
template <class View>
void WriteXmlNodes(const View& view, typename View::Node node, int nDepth, bool bSiblings,
                   CXmlWrittenText& text);
