// Builds the node tree of an XML text, through the node interface or straight into the records
// of a library document that would build them the same way. The parser is lenient about
// white space, the kind of quote and the case of end tags, and stops at the first construct it
// cannot read; there is no recovery. It works in place: it writes terminators into the text,
// which must therefore be the caller's writable copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xml/xml_document.h"
#include "xml/xml_node_tree.h"

class XmlTextParser {
public:
    // Work buffers of names, values and short texts: a decoded name or value is cut to one
    // byte less than this, texts are not cut.
    static constexpr int kWorkSize = 4096;

    // lpszText holds nLength bytes and a terminator. Every node and attribute goes through the
    // tree's node operations.
    XmlTextParser(IXmlNodeTree& tree, char* lpszText, int nLength);
    // Into the records of a document whose node operations are the library's own, as those
    // operations would build them.
    XmlTextParser(CXmlDocument* pRecords, char* lpszText, int nLength);
    XmlTextParser(const XmlTextParser&) = delete;
    XmlTextParser& operator=(const XmlTextParser&) = delete;

    // Adds the text's nodes below the document's top level. False at the first error; the
    // nodes built until then stay.
    bool Parse();
    // Where the construct that failed begins.
    const char* ErrorPosition() const { return m_pError; }

private:
    // A decoded piece of the text: either in place or in a work buffer; not terminated.
    struct Piece {
        const char* p;
        int n;
    };
    enum class TagEnd { kNone, kInstruction, kEmpty, kOpen };

    XmlTextParser(IXmlNodeTree& tree, CXmlDocument* pRecords, char* lpszText, int nLength);

    bool ReadCharacterData();
    bool ReadEndTag();
    bool ReadMarkedSection(int nOpening, const char* lpszClosing, int nType);
    // A tag is read to its end first, then its node and attributes are built in the order of
    // the tag; what stood before an error in it is built too.
    bool ReadTag();
    // The attributes' names and values into m_texts; false at a construct that is no attribute.
    bool ReadAttributes();
    // The closing quote from p on, or the text's end.
    [[gnu::always_inline]] const char* SkipValueFrom(const char* p, char chQuote,
                                                     bool* pbReference) const;
    TagEnd ReadTagEnd(bool bInstruction);
    // A text of the tag in m_texts, cut as its decoding would cut it. Every text there has
    // kXmlSmallStrSize readable bytes from its start, which the records copy at once.
    void AddTagText(const char* p, int n, bool bReference);
    bool NearTheEnd(const char* p) const { return m_pEnd - p < kXmlSmallStrSize - 1; }
    [[gnu::noinline]] void AddRareTagText(const char* p, int n, bool bReference);
    // Resolves the references of the texts that have them, into m_decoded.
    void DecodeTagTexts();
    // The node of the tag in m_texts and its attributes; false when a record is missing.
    bool BuildTag(int nType);
    bool BuildTagThroughInterface(int nType);

    // The tree operations of the reader: on the records, or through the interface.
    HXMLNODE InsertNode(const char* p, int n, int nType);
    const char* NodeName(HXMLNODE node);
    HXMLNODE Parent(HXMLNODE node);
    HXMLNODE FirstChild(HXMLNODE node);
    HXMLNODE NextSibling(HXMLNODE node);
    void SetNodeType(HXMLNODE node, int nType);

    bool Fail(const char* pAt);
    bool LookingAt(const char* lpszMarkup) const;
    void SkipWhiteSpace();
    [[gnu::always_inline]] const char* SkipWhiteSpaceFrom(const char* p) const;
    // The end of the name from p on, or the text's end.
    [[gnu::always_inline]] const char* SkipNameFrom(const char* p, bool* pbReference) const;
    // Advances over a name; false when the text ends inside it. *pbReference tells whether
    // the name holds an "&", so that a name without one needs no second look.
    bool SkipName(bool* pbReference);
    // With bReference, the references of the name or value resolved into pWork.
    Piece DecodeName(const char* p, int n, bool bReference, char* pWork);
    // The decoded text of character data; its own buffer when it is too long for the work one.
    bool DecodeText(const char* p, int n, Piece* pDecoded);
    // A terminated form of a decoded piece, for the operations that take terminated texts.
    const char* Terminate(Piece piece);

    IXmlNodeTree& m_tree;
    CXmlDocument* const m_pRecords;  // null: through the interface
    char* m_p;
    char* const m_pEnd;
    const char* m_pError = nullptr;
    HXMLNODE m_parent = nullptr;  // null: the top level
    HXMLNODE m_last = nullptr;    // the last node at the current level
    char m_szName[kWorkSize];
    char m_szText[kWorkSize];
    std::unique_ptr<char[]> m_longText;
    // The tag's name, then each attribute's name and value; those at the indices in
    // m_referenced hold references, which are resolved into m_decoded.
    std::vector<XmlReadText> m_texts;  // the first m_nTexts in use
    size_t m_nTexts = 0;
    std::vector<int> m_referenced;
    std::vector<char> m_decoded;
    // The last text decoded there, as it stood and decoded.
    std::string m_lastRaw;
    std::string m_lastDecoded;
};
