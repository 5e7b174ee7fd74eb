// Writes a node and its branch as XML text lines: one node per line, one TAB of indent per
// depth level (at most 259), CR LF line ends. Names, attribute values and texts carry numeric
// references for the bytes that need one (XmlEscapeNumeric), so a line break inside a value
// never breaks a line; comments and CDATA sections are written as they stand. Lines are never
// cut, so whatever the tree holds comes back when the text is read again.
#pragma once

#include <string_view>

#include "xml/xml_node_tree.h"
#include "xml/xml_output.h"

class XmlNodeWriter {
public:
    // Output goes through AppendOutput from nPosition on: a null buffer only measures.
    XmlNodeWriter(IXmlNodeTree& tree, char* lpBuffer, int nCapacity, int nPosition);

    void WriteNode(HXMLNODE node, int nDepth);
    // The position after what was written (or measured).
    int Position() const { return m_nPosition; }

private:
    void WriteElement(HXMLNODE node, int nDepth);
    // The indent, the opening markup, the escaped name and the attributes.
    void WriteStartTag(HXMLNODE node, int nDepth, const char* lpszOpening);
    void WriteIndent(int nDepth);
    void WriteEscaped(const char* lpszText);
    // The rest of a text from its first byte with a reference on.
    void WriteEscapedFrom(const char* pReference);
    void Write(std::string_view text) {
        AppendOutput(m_lpBuffer, m_nCapacity, &m_nPosition, text.data(),
                     static_cast<int>(text.size()));
    }

    IXmlNodeTree& m_tree;
    char* m_lpBuffer;
    int m_nCapacity;
    int m_nPosition;
};
