#include "xml/xml_node_writer.h"

#include <string>

#include "base/encodings/xml_escape.h"
#include "xml/xml_document.h"
#include "xml/xml_output.h"

namespace {

constexpr int kMaxIndent = 259;

const char* TextOrEmpty(const char* lpszText) {
    return lpszText ? lpszText : "";
}

}  // namespace

// Runs that need no reference go out whole, each reference on its own. Most texts have none:
// their one run is written here, inline where the writer asks.
inline void XmlNodeWriter::WriteEscaped(const char* lpszText) {
    if (!lpszText) return;
    const size_t nPlain = XmlPlainRunLength(lpszText);
    Write(std::string_view(lpszText, nPlain));
    if (lpszText[nPlain] != '\0') WriteEscapedFrom(lpszText + nPlain);
}

void CXmlDocument::WriteNode(HXMLNODE node, char* lpBuffer, int nCapacity, int* pnPosition,
                             int nDepth) {
    XmlNodeWriter writer(*this, lpBuffer, nCapacity, *pnPosition);
    writer.WriteNode(node, nDepth);
    *pnPosition = writer.Position();
}

XmlNodeWriter::XmlNodeWriter(IXmlNodeTree& tree, char* lpBuffer, int nCapacity, int nPosition)
    : m_tree(tree), m_lpBuffer(lpBuffer), m_nCapacity(nCapacity), m_nPosition(nPosition) {}

void XmlNodeWriter::WriteNode(HXMLNODE node, int nDepth) {
    switch (m_tree.GetNodeType(node)) {
        case XML_PI:
            WriteStartTag(node, nDepth, "<?");
            Write("?>\r\n");
            break;
        case XML_EMPTY_ELEMENT:
            // Children of an empty-element tag have no place in the text.
            WriteStartTag(node, nDepth, "<");
            Write("/>\r\n");
            break;
        case XML_ELEMENT:
            WriteElement(node, nDepth);
            break;
        case XML_TEXT:
            WriteIndent(nDepth);
            WriteEscaped(m_tree.GetNodeName(node));
            Write("\r\n");
            break;
        case XML_COMMENT:
            WriteIndent(nDepth);
            Write("<!--");
            Write(TextOrEmpty(m_tree.GetNodeName(node)));
            Write("-->\r\n");
            break;
        case XML_CDATA:
            WriteIndent(nDepth);
            Write("<![CDATA[");
            Write(TextOrEmpty(m_tree.GetNodeName(node)));
            Write("]]>\r\n");
            break;
        default:  // XML_PENDING: a start tag never finished
            break;
    }
}

void XmlNodeWriter::WriteElement(HXMLNODE node, int nDepth) {
    const HXMLNODE first = m_tree.GetFirstChild(node);
    WriteStartTag(node, nDepth, "<");
    const bool bTextOnly =
        first && m_tree.GetNodeType(first) == XML_TEXT && !m_tree.GetNextSibling(first);
    if (!first || bTextOnly) {
        const char* lpszText = first ? m_tree.GetNodeName(first) : nullptr;
        if (!lpszText || !*lpszText) {
            Write("/>\r\n");
            return;
        }
        Write(">");
        WriteEscaped(lpszText);
        Write("</");
        WriteEscaped(m_tree.GetNodeName(node));
        Write(">\r\n");
        return;
    }
    Write(">\r\n");
    for (HXMLNODE child = first; child; child = m_tree.GetNextSibling(child))
        WriteNode(child, nDepth + 1);
    WriteIndent(nDepth);
    Write("</");
    WriteEscaped(m_tree.GetNodeName(node));
    Write(">\r\n");
}

void XmlNodeWriter::WriteStartTag(HXMLNODE node, int nDepth, const char* lpszOpening) {
    WriteIndent(nDepth);
    Write(lpszOpening);
    WriteEscaped(m_tree.GetNodeName(node));
    for (HXMLATTR attrib = m_tree.GetFirstAttrib(node); attrib;
         attrib = m_tree.GetNextAttrib(attrib)) {
        Write(" ");
        WriteEscaped(m_tree.GetAttribName(attrib));
        Write("=\"");
        WriteEscaped(m_tree.GetAttribValueOf(attrib));
        Write("\"");
    }
}

void XmlNodeWriter::WriteIndent(int nDepth) {
    static const std::string kTabs(kMaxIndent, '\t');
    AppendOutput(m_lpBuffer, m_nCapacity, &m_nPosition, kTabs.data(),
                 nDepth < kMaxIndent ? nDepth : kMaxIndent);
}

void XmlNodeWriter::WriteEscapedFrom(const char* pReference) {
    for (const char* p = pReference;;) {
        Write(XmlNumericReference(*p++));
        const size_t nPlain = XmlPlainRunLength(p);
        Write(std::string_view(p, nPlain));
        p += nPlain;
        if (*p == '\0') return;
    }
}
