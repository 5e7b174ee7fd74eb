// Builds the node tree of an XML text through the node interface. The parser is lenient about
// white space, the kind of quote and the case of end tags, and stops at the first construct it
// cannot read; there is no recovery. It works in place: it writes terminators into the text,
// which must therefore be the caller's writable copy.
#pragma once

#include <memory>

#include "xml/xml_node_tree.h"

class XmlTextParser {
public:
    // Work buffers of names, values and short texts: a decoded name or value is cut to one
    // byte less than this, texts are not cut.
    static constexpr int kWorkSize = 4096;

    // lpszText holds nLength bytes and a terminator.
    XmlTextParser(IXmlNodeTree& tree, char* lpszText, int nLength);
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

    bool ReadCharacterData();
    bool ReadEndTag();
    bool ReadMarkedSection(int nOpening, const char* lpszClosing, int nType);
    bool ReadTag();
    bool ReadAttributes(HXMLNODE node);
    bool EndTag(HXMLNODE node, bool bInstruction);

    bool Fail(const char* pAt);
    bool LookingAt(const char* lpszMarkup) const;
    void SkipWhiteSpace();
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
    char* m_p;
    char* const m_pEnd;
    const char* m_pError = nullptr;
    HXMLNODE m_parent = nullptr;  // null: the top level
    HXMLNODE m_last = nullptr;    // the last node at the current level
    char m_szName[kWorkSize];
    char m_szValue[kWorkSize];
    char m_szText[kWorkSize];
    std::unique_ptr<char[]> m_longText;
};
