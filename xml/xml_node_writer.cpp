#include "xml/xml_node_writer.h"

#include <array>
#include <cstring>
#include <string_view>
#include <typeinfo>

#include "base/encodings/xml_escape.h"
#include "xml/xml_document_texts.h"
#include "xml/xml_file_document.h"
#include "xml/xml_output.h"

namespace {

constexpr int kMaxIndent = 259;
static_assert(kXmlSmallStrSize == 16 && kXmlWrittenSlack >= 16,
              "a short text's unit is read, and stored, as 16 bytes");

// The writer keeps its position in a local pointer that each step takes and returns: a
// position kept in the object would be reloaded after every byte stored.
template <class View>
class XmlNodeWriter {
public:
    XmlNodeWriter(const View& view, CXmlWrittenText& text) : m_view(view), m_text(text) {}

    char* Node(char* p, typename View::Node node, int nDepth);

private:
    using NodeHandle = typename View::Node;

    char* Element(char* p, NodeHandle node, int nDepth);
    // The indent, the opening markup, the escaped name and the attributes.
    char* StartTag(char* p, NodeHandle node, int nDepth, std::string_view opening);
    char* Indent(char* p, int nDepth);
    // A comment or CDATA section: its text as it stands between the markup.
    char* Verbatim(char* p, NodeHandle node, int nDepth, std::string_view opening,
                   std::string_view closing);
    char* Escaped(char* p, XmlTextView text);
    // The rest of a text from its first byte with a reference on.
    char* EscapedFrom(char* p, const char* pReference);
    char* Bytes(char* p, const char* pBytes, size_t nCount);
    char* Bytes(char* p, std::string_view bytes) { return Bytes(p, bytes.data(), bytes.size()); }
    // Markup of a length known where it is written: one store.
    template <size_t N>
    char* Markup(char* p, const char (&markup)[N]) {
        p = m_text.Room(p, N - 1);
        memcpy(p, markup, N - 1);
        return p + N - 1;
    }

    const View& m_view;
    CXmlWrittenText& m_text;
};

template <class View>
char* XmlNodeWriter<View>::Node(char* p, NodeHandle node, int nDepth) {
    switch (m_view.Type(node)) {
        case XML_PI:
            p = StartTag(p, node, nDepth, "<?");
            return Markup(p, "?>\r\n");
        case XML_EMPTY_ELEMENT:
            // Children of an empty-element tag have no place in the text.
            p = StartTag(p, node, nDepth, "<");
            return Markup(p, "/>\r\n");
        case XML_ELEMENT:
            return Element(p, node, nDepth);
        case XML_TEXT:
            p = Indent(p, nDepth);
            p = Escaped(p, m_view.Name(node));
            return Markup(p, "\r\n");
        case XML_COMMENT:
            return Verbatim(p, node, nDepth, "<!--", "-->\r\n");
        case XML_CDATA:
            return Verbatim(p, node, nDepth, "<![CDATA[", "]]>\r\n");
        default:  // XML_PENDING: a start tag never finished
            return p;
    }
}

template <class View>
char* XmlNodeWriter<View>::Element(char* p, NodeHandle node, int nDepth) {
    const NodeHandle first = m_view.FirstChild(node);
    p = StartTag(p, node, nDepth, "<");
    if (!first || (m_view.Type(first) == XML_TEXT && !m_view.NextSibling(first))) {
        const XmlTextView text = first ? m_view.Name(first) : XmlTextView{nullptr, false};
        if (!text.lpszText || !*text.lpszText) return Markup(p, "/>\r\n");
        p = Markup(p, ">");
        p = Escaped(p, text);
        p = Markup(p, "</");
        p = Escaped(p, m_view.Name(node));
        return Markup(p, ">\r\n");
    }
    p = Markup(p, ">\r\n");
    for (NodeHandle child = first; child; child = m_view.NextSibling(child))
        p = Node(p, child, nDepth + 1);
    p = Indent(p, nDepth);
    p = Markup(p, "</");
    p = Escaped(p, m_view.Name(node));
    return Markup(p, ">\r\n");
}

template <class View>
char* XmlNodeWriter<View>::StartTag(char* p, NodeHandle node, int nDepth,
                                    std::string_view opening) {
    p = Indent(p, nDepth);
    p = Bytes(p, opening);
    p = Escaped(p, m_view.Name(node));
    for (auto attrib = m_view.FirstAttrib(node); attrib; attrib = m_view.NextAttrib(attrib)) {
        p = Markup(p, " ");
        p = Escaped(p, m_view.AttribName(attrib));
        p = Markup(p, "=\"");
        p = Escaped(p, m_view.AttribValue(attrib));
        p = Markup(p, "\"");
    }
    return p;
}

template <class View>
char* XmlNodeWriter<View>::Verbatim(char* p, NodeHandle node, int nDepth, std::string_view opening,
                                    std::string_view closing) {
    p = Indent(p, nDepth);
    p = Bytes(p, opening);
    if (const char* lpszText = m_view.Name(node).lpszText) p = Bytes(p, lpszText, strlen(lpszText));
    return Bytes(p, closing);
}

template <class View>
char* XmlNodeWriter<View>::Indent(char* p, int nDepth) {
    static constexpr auto kTabs = [] {
        std::array<char, kMaxIndent> tabs{};
        tabs.fill('\t');
        return tabs;
    }();
    if (nDepth <= 0) return p;
    if (nDepth <= 16) {
        p = m_text.Room(p, 16);
        memcpy(p, kTabs.data(), 16);
        return p + nDepth;
    }
    return Bytes(p, kTabs.data(), nDepth < kMaxIndent ? nDepth : kMaxIndent);
}

// Runs that need no reference go out whole, each reference on its own. Most texts have none,
// and most are short: their unit is tested and copied as 16 bytes.
template <class View>
char* XmlNodeWriter<View>::Escaped(char* p, XmlTextView text) {
    const char* lpszText = text.lpszText;
    if (!lpszText) return p;
    size_t nPlain;
    if (text.bInUnit) {
        nPlain = XmlPlainRunLengthIn16(lpszText);
        p = m_text.Room(p, 16);
        memcpy(p, lpszText, 16);
        p += nPlain;
    } else {
        nPlain = XmlPlainRunLength(lpszText);
        p = Bytes(p, lpszText, nPlain);
    }
    return lpszText[nPlain] == '\0' ? p : EscapedFrom(p, lpszText + nPlain);
}

template <class View>
char* XmlNodeWriter<View>::EscapedFrom(char* p, const char* pReference) {
    for (const char* pText = pReference;;) {
        p = Bytes(p, XmlNumericReference(*pText++));
        const size_t nPlain = XmlPlainRunLength(pText);
        p = Bytes(p, pText, nPlain);
        pText += nPlain;
        if (*pText == '\0') return p;
    }
}

// A short piece by at most two loads and stores of its own bytes: the C library's copy is a
// call for a length known only here.
template <class View>
char* XmlNodeWriter<View>::Bytes(char* p, const char* pBytes, size_t nCount) {
    p = m_text.Room(p, nCount);
    if (nCount < kXmlSmallStrSize) {
        xml_document_texts::CopyShortText(p, pBytes, static_cast<int>(nCount));
    } else {
        memcpy(p, pBytes, nCount);
    }
    return p + nCount;
}

}  // namespace

template <class View>
void WriteXmlNodes(const View& view, typename View::Node node, int nDepth, bool bSiblings,
                   CXmlWrittenText& text) {
    XmlNodeWriter<View> writer(view, text);
    char* p = text.End();
    for (; node; node = bSiblings ? view.NextSibling(node) : nullptr)
        p = writer.Node(p, node, nDepth);
    text.Finish(p);
}

template void WriteXmlNodes<XmlInterfaceView>(const XmlInterfaceView&, HXMLNODE, int, bool,
                                              CXmlWrittenText&);
template void WriteXmlNodes<XmlRecordView>(const XmlRecordView&, const XmlNode*, int, bool,
                                           CXmlWrittenText&);

// Subclasses may send the node operations elsewhere (the host-profile adapter does): only the
// library's own document classes are read record by record.
bool CXmlDocument::HasOwnNodeOperations() const {
    const std::type_info& type = typeid(*this);
    return type == typeid(CXmlDocument) || type == typeid(CXmlFileDocument) ||
           type == typeid(CXmlGbkFileDocument);
}

void CXmlDocument::WriteNodes(HXMLNODE node, int nDepth, bool bSiblings, CXmlWrittenText& text) {
    if (HasOwnNodeOperations()) {
        WriteXmlNodes(XmlRecordView(), ToXmlNode(node), nDepth, bSiblings, text);
    } else {
        WriteXmlNodes(XmlInterfaceView(*this), node, nDepth, bSiblings, text);
    }
}

void CXmlDocument::WriteNode(HXMLNODE node, char* lpBuffer, int nCapacity, int* pnPosition,
                             int nDepth) {
    CXmlWrittenText text;
    text.Start(0);
    WriteNodes(node, nDepth, false, text);
    AppendOutput(lpBuffer, nCapacity, pnPosition, text.Data(), static_cast<int>(text.Length()));
}
