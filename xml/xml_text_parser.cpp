#include "xml/xml_text_parser.h"

#include <array>
#include <cstring>
#include <new>
#include <string_view>

#include "base/debug/clib_verify.h"
#include "base/encodings/xml_escape.h"
#include "base/strings/ascii.h"
#include "xml/xml_white_space.h"

namespace {

// The bytes that end a name in a tag.
constexpr std::array<bool, 256> kNameDelimiters = [] {
    std::array<bool, 256> table{};
    for (const char ch : {' ', '\t', '\r', '\n', '<', '>', '/', '?', '=', '"'})
        table[static_cast<unsigned char>(ch)] = true;
    return table;
}();

bool IsNameDelimiter(char ch) {
    return kNameDelimiters[static_cast<unsigned char>(ch)];
}

// Where a scan over a name stops: its end, or a reference inside it.
constexpr std::array<bool, 256> kNameStops = [] {
    std::array<bool, 256> table = kNameDelimiters;
    table['&'] = true;
    return table;
}();

bool HasReference(const char* p, int n) {
    return memchr(p, '&', n) != nullptr;
}

}  // namespace

XmlTextParser::XmlTextParser(IXmlNodeTree& tree, char* lpszText, int nLength)
    : m_tree(tree), m_p(lpszText), m_pEnd(lpszText + nLength) {}

bool XmlTextParser::Parse() {
    for (;;) {
        SkipWhiteSpace();
        if (m_p == m_pEnd) break;
        bool bRead;
        if (*m_p != '<')
            bRead = ReadCharacterData();
        else if (LookingAt("</"))
            bRead = ReadEndTag();
        else if (LookingAt("<!--"))
            bRead = ReadMarkedSection(4, "-->", XML_COMMENT);
        else if (LookingAt("<![CDATA["))
            bRead = ReadMarkedSection(9, "]]>", XML_CDATA);
        else
            bRead = ReadTag();
        if (!bRead) return false;
    }
    return !m_parent || Fail(m_p);
}

bool XmlTextParser::ReadCharacterData() {
    const char* pStart = m_p;
    const char* pOpen = static_cast<const char*>(memchr(m_p, '<', m_pEnd - m_p));
    // Text outside the root element has no node to belong to.
    if (!pOpen || !m_parent) return Fail(pStart);
    const char* pStop = pOpen;
    while (IsXmlWhiteSpace(pStop[-1])) --pStop;  // stops at pStart, which is no white space
    Piece text;
    if (!DecodeText(pStart, static_cast<int>(pStop - pStart), &text)) return Fail(pStart);
    const HXMLNODE node = m_tree.InsertNode(m_parent, m_last, text.p, text.n, XML_TEXT);
    if (!node) return Fail(pStart);
    m_last = node;
    m_p += pOpen - pStart;
    return true;
}

bool XmlTextParser::ReadEndTag() {
    const char* pTag = m_p;
    m_p += 2;
    SkipWhiteSpace();
    const char* pName = m_p;
    const char* pClose = static_cast<const char*>(memchr(m_p, '>', m_pEnd - m_p));
    if (!pClose || pClose == pName || !m_parent) return Fail(pTag);
    const char* pStop = pClose;
    while (IsXmlWhiteSpace(pStop[-1])) --pStop;
    const int nName = static_cast<int>(pStop - pName);
    const Piece name = DecodeName(pName, nName, HasReference(pName, nName), m_szName);
    // An element whose name found no room has none: no end tag closes it.
    const char* lpszOpen = m_tree.GetNodeName(m_parent);
    if (!lpszOpen) lpszOpen = "";
    if (strlen(lpszOpen) != static_cast<size_t>(name.n) ||
        !AsciiEqualNoCaseN(lpszOpen, name.p, name.n))
        return Fail(pTag);

    // The closed element is the last node of its level, or was the root element reused for a
    // second top-level element, which other top-level nodes may follow.
    m_last = m_parent;
    while (const HXMLNODE next = m_tree.GetNextSibling(m_last)) m_last = next;
    m_parent = m_tree.GetParent(m_parent);
    m_p += pClose + 1 - m_p;
    return true;
}

bool XmlTextParser::ReadMarkedSection(int nOpening, const char* lpszClosing, int nType) {
    const char* pStart = m_p;
    const std::string_view rest(m_p + nOpening, m_pEnd - m_p - nOpening);
    const size_t nContent = rest.find(lpszClosing);
    if (nContent == std::string_view::npos) return Fail(pStart);
    const HXMLNODE node =
        m_tree.InsertNode(m_parent, m_last, rest.data(), static_cast<int>(nContent), nType);
    if (!node) return Fail(pStart);
    m_last = node;
    m_p += nOpening + nContent + strlen(lpszClosing);
    return true;
}

bool XmlTextParser::ReadTag() {
    const char* pTag = m_p;
    const bool bInstruction = LookingAt("<?");
    m_p += bInstruction ? 2 : 1;
    SkipWhiteSpace();
    const char* pName = m_p;
    bool bReference = false;
    if (m_p == m_pEnd || IsNameDelimiter(*m_p) || !SkipName(&bReference)) return Fail(pTag);
    const Piece name = DecodeName(pName, static_cast<int>(m_p - pName), bReference, m_szName);
    const HXMLNODE node =
        m_tree.InsertNode(m_parent, m_last, name.p, name.n, bInstruction ? XML_PI : XML_PENDING);
    if (!node) return Fail(pTag);
    m_last = node;
    if (!ReadAttributes(node) || !EndTag(node, bInstruction)) return Fail(pTag);
    return true;
}

bool XmlTextParser::ReadAttributes(HXMLNODE node) {
    // A reused root element keeps the attributes it has; the tag's follow them.
    HXMLATTR previous = m_tree.GetFirstAttrib(node);
    while (const HXMLATTR next = previous ? m_tree.GetNextAttrib(previous) : nullptr)
        previous = next;
    for (;;) {
        SkipWhiteSpace();
        if (m_p == m_pEnd || IsNameDelimiter(*m_p)) return true;
        const char* pName = m_p;
        bool bNameReference = false;
        if (!SkipName(&bNameReference)) return false;
        const int nName = static_cast<int>(m_p - pName);
        SkipWhiteSpace();
        if (m_p == m_pEnd || *m_p != '=') return false;
        ++m_p;
        SkipWhiteSpace();
        if (m_p == m_pEnd || (*m_p != '"' && *m_p != '\'')) return false;
        const char chQuote = *m_p++;
        const char* pValue = m_p;
        const char* pClose = static_cast<const char*>(memchr(m_p, chQuote, m_pEnd - m_p));
        if (!pClose) return false;
        m_p += pClose + 1 - pValue;

        // Both pieces lie behind the position now, so their terminators may go in place.
        const int nValue = static_cast<int>(pClose - pValue);
        const char* lpszName = Terminate(DecodeName(pName, nName, bNameReference, m_szName));
        const char* lpszValue =
            Terminate(DecodeName(pValue, nValue, HasReference(pValue, nValue), m_szValue));
        const HXMLATTR attrib = m_tree.AddAttrib(node, previous);
        if (!attrib) return false;
        m_tree.SetAttribNameValue(attrib, lpszName, lpszValue);
        previous = attrib;
    }
}

bool XmlTextParser::EndTag(HXMLNODE node, bool bInstruction) {
    SkipWhiteSpace();
    if (bInstruction) {
        if (!LookingAt("?>")) return false;
        m_tree.SetNodeType(node, XML_PI);
        m_p += 2;
        return true;
    }
    if (LookingAt("/>")) {
        // A reused root element with children stays an element, or they would not be written.
        m_tree.SetNodeType(node, m_tree.GetFirstChild(node) ? XML_ELEMENT : XML_EMPTY_ELEMENT);
        m_p += 2;
        return true;
    }
    if (!LookingAt(">")) return false;
    m_tree.SetNodeType(node, XML_ELEMENT);
    m_parent = node;
    m_last = m_tree.GetFirstChild(node);
    while (const HXMLNODE next = m_last ? m_tree.GetNextSibling(m_last) : nullptr) m_last = next;
    m_p += 1;
    return true;
}

bool XmlTextParser::Fail(const char* pAt) {
    m_pError = pAt;
    return false;
}

bool XmlTextParser::LookingAt(const char* lpszMarkup) const {
    const size_t nLength = strlen(lpszMarkup);
    return static_cast<size_t>(m_pEnd - m_p) >= nLength && memcmp(m_p, lpszMarkup, nLength) == 0;
}

void XmlTextParser::SkipWhiteSpace() {
    while (m_p < m_pEnd && IsXmlWhiteSpace(*m_p)) ++m_p;
}

bool XmlTextParser::SkipName(bool* pbReference) {
    *pbReference = false;
    for (;;) {
        while (m_p < m_pEnd && !kNameStops[static_cast<unsigned char>(*m_p)]) ++m_p;
        if (m_p == m_pEnd || *m_p != '&') return m_p < m_pEnd;
        *pbReference = true;
        ++m_p;
    }
}

XmlTextParser::Piece XmlTextParser::DecodeName(const char* p, int n, bool bReference, char* pWork) {
    if (!bReference) return {p, n < kWorkSize ? n : kWorkSize - 1};
    XmlUnescape(pWork, kWorkSize, p, n);
    return {pWork, static_cast<int>(strlen(pWork))};
}

bool XmlTextParser::DecodeText(const char* p, int n, Piece* pDecoded) {
    if (!HasReference(p, n)) {
        *pDecoded = {p, n};
        return true;
    }
    char* pWork = m_szText;
    int nWork = kWorkSize;
    if (n >= kWorkSize) {
        m_longText.reset(new (std::nothrow) char[n + 1]);
        if (!m_longText) {
            ClibVerify(__FILE__, __LINE__, "pszTempValue!=NULL");
            return false;
        }
        pWork = m_longText.get();
        nWork = n + 1;
    }
    XmlUnescape(pWork, nWork, p, n);
    *pDecoded = {pWork, static_cast<int>(strlen(pWork))};
    return true;
}

const char* XmlTextParser::Terminate(Piece piece) {
    const_cast<char*>(piece.p)[piece.n] = '\0';
    return piece.p;
}
