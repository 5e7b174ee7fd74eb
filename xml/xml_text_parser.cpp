#include "xml/xml_text_parser.h"

#include <array>
#include <cstring>
#include <new>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Where a scan over a name stops: its end, a reference inside it, or the terminator.
constexpr std::array<bool, 256> kNameStops = [] {
    std::array<bool, 256> table = kNameDelimiters;
    table['&'] = true;
    table['\0'] = true;
    return table;
}();

// The first byte from p on that the table stops at, four bytes a round. The text's terminator
// must be a stop: no byte past it is read.
[[gnu::always_inline]] inline const char* ScanTo(const std::array<bool, 256>& stops,
                                                 const char* p) {
    const auto stopsAt = [&](const char* q) { return stops[static_cast<unsigned char>(*q)]; };
    for (;; p += 4) {
        if (stopsAt(p)) return p;
        if (stopsAt(p + 1)) return p + 1;
        if (stopsAt(p + 2)) return p + 2;
        if (stopsAt(p + 3)) return p + 3;
    }
}

#if defined(__SSE2__)
// Of 16 bytes, as bit masks: those that end the text, and the references' "&".
struct StopsIn16 {
    unsigned nEnds;
    unsigned nReferences;
};

inline StopsIn16 NameStopsIn16(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto is = [&](char ch) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(ch)); };
    // "<", "=", ">" and "?" are 0x3C-0x3F.
    const __m128i angle =
        _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x03)), _mm_set1_epi8(0x3F));
    const __m128i blank =
        _mm_or_si128(_mm_or_si128(is(' '), is('\t')), _mm_or_si128(is('\r'), is('\n')));
    const __m128i ends = _mm_or_si128(_mm_or_si128(angle, blank), _mm_or_si128(is('"'), is('/')));
    return {static_cast<unsigned>(_mm_movemask_epi8(ends)),
            static_cast<unsigned>(_mm_movemask_epi8(is('&')))};
}

inline StopsIn16 ValueStopsIn16(const char* p, char chQuote) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(chQuote)))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('&'))))};
}

// The end in the 16 bytes at p, or NULL; *pbReference set when an "&" stands before it (in
// all 16 when there is none). Only bit operations depend on the bytes, no branch or load.
inline const char* EndIn16(const char* p, StopsIn16 stops, bool* pbReference) {
    const unsigned nBefore = stops.nEnds != 0 ? (stops.nEnds & (0u - stops.nEnds)) - 1 : ~0u;
    *pbReference |= (stops.nReferences & nBefore) != 0;
    return stops.nEnds != 0 ? p + __builtin_ctz(stops.nEnds) : nullptr;
}
#endif

constexpr std::array<bool, 256> kWhiteSpace = [] {
    std::array<bool, 256> table{};
    for (int ch = 0; ch < 256; ++ch) table[ch] = IsXmlWhiteSpace(static_cast<char>(ch));
    return table;
}();

// Where a scan over an attribute value stops: a quote, a reference, or the terminator.
constexpr std::array<bool, 256> kValueStops = [] {
    std::array<bool, 256> table{};
    for (const char ch : {'"', '\'', '&', '\0'}) table[static_cast<unsigned char>(ch)] = true;
    return table;
}();

// The name is the n bytes, ASCII case ignored, and ends with them; no byte past its
// terminator is read.
bool IsNamedBy(const char* lpszName, const char* p, int n) {
    for (int i = 0; i < n; ++i) {
        if (lpszName[i] == '\0' || AsciiToLower(lpszName[i]) != AsciiToLower(p[i])) return false;
    }
    return lpszName[n] == '\0';
}

bool HasReference(const char* p, int n) {
    return memchr(p, '&', n) != nullptr;
}

}  // namespace

XmlTextParser::XmlTextParser(IXmlNodeTree& tree, char* lpszText, int nLength)
    : XmlTextParser(tree, nullptr, lpszText, nLength) {}

XmlTextParser::XmlTextParser(CXmlDocument* pRecords, char* lpszText, int nLength)
    : XmlTextParser(*pRecords, pRecords, lpszText, nLength) {}

XmlTextParser::XmlTextParser(IXmlNodeTree& tree, CXmlDocument* pRecords, char* lpszText,
                             int nLength)
    : m_tree(tree), m_pRecords(pRecords), m_p(lpszText), m_pEnd(lpszText + nLength) {}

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
    const HXMLNODE node = InsertNode(text.p, text.n, XML_TEXT);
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
    const char* lpszOpen = NodeName(m_parent);
    if (!lpszOpen) lpszOpen = "";
    if (!IsNamedBy(lpszOpen, name.p, name.n)) return Fail(pTag);

    // The closed element is the last node of its level, or was the root element reused for a
    // second top-level element, which other top-level nodes may follow.
    m_last = m_parent;
    while (const HXMLNODE next = NextSibling(m_last)) m_last = next;
    m_parent = Parent(m_parent);
    m_p += pClose + 1 - m_p;
    return true;
}

bool XmlTextParser::ReadMarkedSection(int nOpening, const char* lpszClosing, int nType) {
    const char* pStart = m_p;
    const std::string_view rest(m_p + nOpening, m_pEnd - m_p - nOpening);
    const size_t nContent = rest.find(lpszClosing);
    if (nContent == std::string_view::npos) return Fail(pStart);
    const HXMLNODE node = InsertNode(rest.data(), static_cast<int>(nContent), nType);
    if (!node) return Fail(pStart);
    m_last = node;
    m_p += nOpening + nContent + strlen(lpszClosing);
    return true;
}

inline void XmlTextParser::AddTagText(const char* p, int n, bool bReference) {
    if (bReference || n >= kWorkSize || m_nTexts == m_texts.size() || NearTheEnd(p)) [[unlikely]] {
        AddRareTagText(p, n, bReference);
        return;
    }
    m_texts[m_nTexts++] = {p, n};
}

void XmlTextParser::AddRareTagText(const char* p, int n, bool bReference) {
    if (m_nTexts == m_texts.size()) m_texts.resize(m_texts.size() * 2 + 16);
    // A text with references keeps its whole length until it is decoded. One near the end is
    // copied there too, so that every text has a unit's worth of readable bytes.
    if (bReference || NearTheEnd(p)) {
        m_referenced.push_back(static_cast<int>(m_nTexts));
    } else if (n >= kWorkSize) {
        n = kWorkSize - 1;
    }
    m_texts[m_nTexts++] = {p, n};
}

bool XmlTextParser::ReadTag() {
    const char* pTag = m_p;
    const bool bInstruction = LookingAt("<?");
    m_p += bInstruction ? 2 : 1;
    SkipWhiteSpace();
    const char* pName = m_p;
    bool bReference = false;
    if (m_p == m_pEnd || IsNameDelimiter(*m_p) || !SkipName(&bReference)) return Fail(pTag);
    m_nTexts = 0;
    m_referenced.clear();
    AddTagText(pName, static_cast<int>(m_p - pName), bReference);
    const bool bAttribs = ReadAttributes();
    const TagEnd end = bAttribs ? ReadTagEnd(bInstruction) : TagEnd::kNone;
    if (!m_referenced.empty()) DecodeTagTexts();
    if (!BuildTag(bInstruction ? XML_PI : XML_PENDING) || end == TagEnd::kNone) return Fail(pTag);

    const HXMLNODE node = m_last;
    switch (end) {
        case TagEnd::kInstruction:
            SetNodeType(node, XML_PI);
            break;
        case TagEnd::kEmpty:
            // A reused root element with children stays an element, or they would not be written.
            SetNodeType(node, FirstChild(node) ? XML_ELEMENT : XML_EMPTY_ELEMENT);
            break;
        default:
            SetNodeType(node, XML_ELEMENT);
            m_parent = node;
            m_last = FirstChild(node);
            while (const HXMLNODE next = m_last ? NextSibling(m_last) : nullptr) m_last = next;
            break;
    }
    return true;
}

bool XmlTextParser::ReadAttributes() {
    // On locals: the members are set once, at the end.
    const char* p = m_p;
    const char* const pEnd = m_pEnd;
    XmlReadText* pTexts = m_texts.data();
    size_t nTexts = m_nTexts;
    bool bRead = true;
    for (;;) {
        p = SkipWhiteSpaceFrom(p);
        if (p == pEnd || IsNameDelimiter(*p)) break;
        const char* pName = p;
        bool bNameReference = false;
        p = SkipNameFrom(p, &bNameReference);
        const int nName = static_cast<int>(p - pName);
        // The text's terminator is neither "=" nor a quote. Mostly no blank stands around "=".
        if (*p != '=') p = SkipWhiteSpaceFrom(p);
        if (*p != '=') {
            bRead = false;
            break;
        }
        ++p;
        if (*p != '"' && *p != '\'') p = SkipWhiteSpaceFrom(p);
        const char chQuote = *p;
        if (chQuote != '"' && chQuote != '\'') {
            bRead = false;
            break;
        }
        const char* pValue = ++p;
        bool bValueReference = false;
        p = SkipValueFrom(p, chQuote, &bValueReference);
        if (p == pEnd) {
            bRead = false;
            break;
        }
        const int nValue = static_cast<int>(p - pValue);
        ++p;
        if (bNameReference || bValueReference || nName >= kWorkSize || nValue >= kWorkSize ||
            m_texts.size() - nTexts < 2 || NearTheEnd(pValue)) [[unlikely]] {
            m_nTexts = nTexts;
            AddRareTagText(pName, nName, bNameReference);
            AddRareTagText(pValue, nValue, bValueReference);
            pTexts = m_texts.data();
            nTexts = m_nTexts;
            continue;
        }
        pTexts[nTexts] = {pName, nName};
        pTexts[nTexts + 1] = {pValue, nValue};
        nTexts += 2;
    }
    m_nTexts = nTexts;
    m_p += p - m_p;
    return bRead;
}

inline const char* XmlTextParser::SkipValueFrom(const char* p, char chQuote,
                                                bool* pbReference) const {
#if defined(__SSE2__)
    // Sixteen bytes at a time while they lie before the text's end.
    for (; m_pEnd - p >= 16; p += 16) {
        if (const char* pEnd = EndIn16(p, ValueStopsIn16(p, chQuote), pbReference)) return pEnd;
    }
#endif
    // The terminator after the text stops the scan at its end; one before it is a plain byte.
    for (;; ++p) {
        p = ScanTo(kValueStops, p);
        if (p == m_pEnd || *p == chQuote) return p;
        if (*p == '&') *pbReference = true;
    }
}

XmlTextParser::TagEnd XmlTextParser::ReadTagEnd(bool bInstruction) {
    SkipWhiteSpace();
    if (bInstruction) {
        if (!LookingAt("?>")) return TagEnd::kNone;
        m_p += 2;
        return TagEnd::kInstruction;
    }
    if (LookingAt("/>")) {
        m_p += 2;
        return TagEnd::kEmpty;
    }
    if (!LookingAt(">")) return TagEnd::kNone;
    m_p += 1;
    return TagEnd::kOpen;
}

void XmlTextParser::DecodeTagTexts() {
    // Room for every text at once, so that the decoded texts never move, and a unit's worth
    // after the last.
    const size_t nRoom = m_referenced.size() * kWorkSize + kXmlSmallStrSize;
    if (m_decoded.size() < nRoom) m_decoded.resize(nRoom);
    char* pWork = m_decoded.data();
    for (const int nText : m_referenced) {
        XmlReadText& text = m_texts[nText];
        const std::string_view raw(text.p, static_cast<size_t>(text.n));
        // Profiles repeat their values: one decoded like the last takes its decoding.
        if (raw == m_lastRaw) {
            memcpy(pWork, m_lastDecoded.c_str(), m_lastDecoded.size() + 1);
        } else {
            XmlUnescape(pWork, kWorkSize, text.p, text.n);
            m_lastRaw.assign(raw);
            m_lastDecoded.assign(pWork);
        }
        text.p = pWork;
        text.n = static_cast<int>(m_lastDecoded.size());
        pWork += text.n + 1;
    }
}

bool XmlTextParser::BuildTag(int nType) {
    const int nAttribs = static_cast<int>(m_nTexts / 2);
    if (!m_pRecords || !m_parent) return BuildTagThroughInterface(nType);
    bool bAttribs = false;
    XmlNode* pNode = m_pRecords->ReadTagRecords(ToXmlNode(m_parent), ToXmlNode(m_last), nType,
                                                m_texts.data(), nAttribs, &bAttribs);
    if (!pNode) return false;
    m_last = ToHandle(pNode);
    return bAttribs;
}

bool XmlTextParser::BuildTagThroughInterface(int nType) {
    const HXMLNODE node = m_tree.InsertNode(m_parent, m_last, m_texts[0].p, m_texts[0].n, nType);
    if (!node) return false;
    m_last = node;
    // A reused root element keeps the attributes it has; the tag's follow them.
    HXMLATTR previous = m_tree.GetFirstAttrib(node);
    while (const HXMLATTR next = previous ? m_tree.GetNextAttrib(previous) : nullptr)
        previous = next;
    for (size_t i = 1; i + 1 < m_nTexts; i += 2) {
        const char* lpszName = Terminate({m_texts[i].p, m_texts[i].n});
        const char* lpszValue = Terminate({m_texts[i + 1].p, m_texts[i + 1].n});
        const HXMLATTR attrib = m_tree.AddAttrib(node, previous);
        if (!attrib) return false;
        m_tree.SetAttribNameValue(attrib, lpszName, lpszValue);
        previous = attrib;
    }
    return true;
}

HXMLNODE XmlTextParser::InsertNode(const char* p, int n, int nType) {
    if (!m_pRecords || !m_parent) return m_tree.InsertNode(m_parent, m_last, p, n, nType);
    return ToHandle(m_pRecords->NameNode(
        m_pRecords->NewNode(ToXmlNode(m_parent), ToXmlNode(m_last)), p, n, nType));
}

const char* XmlTextParser::NodeName(HXMLNODE node) {
    return m_pRecords ? ToXmlNode(node)->m_name.m_pStr : m_tree.GetNodeName(node);
}

HXMLNODE XmlTextParser::Parent(HXMLNODE node) {
    if (!m_pRecords) return m_tree.GetParent(node);
    return node ? ToHandle(ToXmlNode(node)->m_pParent) : nullptr;
}

HXMLNODE XmlTextParser::FirstChild(HXMLNODE node) {
    if (!m_pRecords || !node) return m_tree.GetFirstChild(node);
    return ToHandle(ToXmlNode(node)->m_pFirstChild);
}

HXMLNODE XmlTextParser::NextSibling(HXMLNODE node) {
    if (!m_pRecords) return m_tree.GetNextSibling(node);
    return node ? ToHandle(ToXmlNode(node)->m_pNextSibling) : nullptr;
}

void XmlTextParser::SetNodeType(HXMLNODE node, int nType) {
    if (m_pRecords) {
        m_pRecords->NoteChange();
        ToXmlNode(node)->m_nType = nType;
    } else {
        m_tree.SetNodeType(node, nType);
    }
}

bool XmlTextParser::Fail(const char* pAt) {
    m_pError = pAt;
    return false;
}

bool XmlTextParser::LookingAt(const char* lpszMarkup) const {
    const size_t nLength = strlen(lpszMarkup);
    return static_cast<size_t>(m_pEnd - m_p) >= nLength && memcmp(m_p, lpszMarkup, nLength) == 0;
}

inline const char* XmlTextParser::SkipWhiteSpaceFrom(const char* p) const {
    // The terminator is no white space.
    while (kWhiteSpace[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

void XmlTextParser::SkipWhiteSpace() {
    m_p += SkipWhiteSpaceFrom(m_p) - m_p;
}

inline const char* XmlTextParser::SkipNameFrom(const char* p, bool* pbReference) const {
    *pbReference = false;
#if defined(__SSE2__)
    for (; m_pEnd - p >= 16; p += 16) {
        if (const char* pEnd = EndIn16(p, NameStopsIn16(p), pbReference)) return pEnd;
    }
#endif
    for (;; ++p) {
        p = ScanTo(kNameStops, p);
        if (p == m_pEnd || (*p != '&' && *p != '\0')) return p;
        if (*p == '&') *pbReference = true;
    }
}

bool XmlTextParser::SkipName(bool* pbReference) {
    m_p += SkipNameFrom(m_p, pbReference) - m_p;
    return m_p != m_pEnd;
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
