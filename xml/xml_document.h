// CXmlDocument: the library's XML tree, kept in node, attribute and text records drawn from
// the XML heaps (xml_heaps.h). It has one root element from construction on: the first
// top-level node that is not a declaration, comment or CDATA section. Operations that create
// a top-level element rename and reuse it, and removals that empty the top level bring a new
// one back. Used by one thread at a time.
#pragma once

#include <cstdint>

#include "windows.h"
#include "base/time/time_value.h"
#include "xml/xml_node_tree.h"
#include "xml/xml_records.h"
#include "xml/xml_unit_returns.h"

class CXmlWrittenText;

// A text the reader hands to the records: n bytes, not terminated.
struct XmlReadText {
    const char* p;
    int n;
};

class CXmlDocument : public IXmlNodeTree {
public:
    // The root element's name: "ROOT" for NULL, cut to 255 bytes.
    explicit CXmlDocument(const char* lpszRootName);
    ~CXmlDocument() override;
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    int GetNodeType(HXMLNODE node) override;
    const char* GetNodeName(HXMLNODE node) override;
    const char* GetNodeText(HXMLNODE node) override;
    HXMLNODE GetParent(HXMLNODE node) override;
    HXMLNODE GetFirstChild(HXMLNODE node) override;
    HXMLNODE GetNextSibling(HXMLNODE node) override;
    HXMLNODE FindChild(HXMLNODE node, const char* lpszName) override;
    HXMLNODE InsertNode(HXMLNODE parent, HXMLNODE previous, const char* lpszText, int nLength,
                        int nType) override;
    HXMLNODE CreateNode(HXMLNODE parent, const char* lpszName, int nType, int nFlags) override;
    HXMLNODE CreatePath(const char* lpszPath, int nType, int nFlags) override;
    HXMLNODE FindPath(const char* lpszPath) override;
    int RemoveChildrenByAttr(HXMLNODE node, const char* lpszName, const char* lpszAttribName,
                             const char* lpszValue) override;
    int RemoveChildren(HXMLNODE node, const char* lpszName) override;
    int DeleteNode(HXMLNODE node) override;
    int SetNodeText(HXMLNODE node, const char* lpszText) override;
    int SetNodeType(HXMLNODE node, int nType) override;
    const char* GetAttribName(HXMLATTR attrib) override;
    const char* GetAttribValue(HXMLNODE node, const char* lpszName) override;
    const char* GetAttribValueOf(HXMLATTR attrib) override;
    HXMLATTR GetFirstAttrib(HXMLNODE node) override;
    HXMLATTR GetNextAttrib(HXMLATTR attrib) override;
    HXMLATTR FindAttrib(HXMLNODE node, const char* lpszName) override;
    // With a NULL previous on a node that has attributes, the new one becomes the first.
    HXMLATTR AddAttrib(HXMLNODE node, HXMLATTR previous) override;
    HXMLATTR AddEmptyAttrib(HXMLNODE node, const char* lpszName) override;
    int SetAttrib(HXMLNODE node, const char* lpszName, const char* lpszValue) override;
    int SetAttribNameValue(HXMLATTR attrib, const char* lpszName, const char* lpszValue) override;
    int RemoveAttrib(HXMLNODE node, const char* lpszName) override;
    int RemoveAllAttribs(HXMLNODE node) override;
    int PromoteChildren(HXMLNODE node) override;
    int SetAttribValue(HXMLATTR attrib, const char* lpszValue) override;
    int SetAttribName(HXMLATTR attrib, const char* lpszName) override;
    int SetNodeName(HXMLNODE node, const char* lpszName) override;

    // Helpers over the node operations. They reach the tree only through the interface, so
    // they serve every document built on this class, the host-profile adapter included.
    // Names compare with ASCII case ignored.

    // The first top-level node that is not a declaration, comment or CDATA; NULL when none.
    HXMLNODE GetRootElement();

    // The text of the node's first child of that type; NULL for a NULL node or none.
    const char* GetChildText(HXMLNODE node);
    const char* GetChildComment(HXMLNODE node);
    const char* GetChildCData(HXMLNODE node);
    // Replaces the text of the node's first child of that type, inserting one as the first
    // child when there is none. 0 for a NULL node or text, or a failed insertion.
    int SetChildText(HXMLNODE node, const char* lpszText);
    int SetChildComment(HXMLNODE node, const char* lpszText);
    int SetChildCData(HXMLNODE node, const char* lpszText);

    // The first child (top-level node for NULL), comments and CDATA passed over, of that name
    // whose attribute holds the value, the value also compared with case ignored.
    HXMLNODE FindChildByAttr(HXMLNODE parent, const char* lpszName, const char* lpszAttribName,
                             const char* lpszValue);
    // The child numbered nIndex from 0 among those of that name (all for a NULL or empty
    // name), comments and CDATA passed over. With bCreate, elements of that name are inserted
    // after the last match (first when none) until it exists; creating needs a name.
    HXMLNODE FindChildByIndex(HXMLNODE parent, const char* lpszName, int nIndex, BOOL bCreate);

    // Relative paths: steps split as CXmlPathSteps splits them, each taken under the node
    // before it; an empty path gives the node itself, a NULL path NULL.
    // Each step found or made by CreateNode(current, step, nType, nFlags).
    HXMLNODE CreatePathUnder(HXMLNODE node, const char* lpszPath, int nType, int nFlags);
    // Each step found by FindChild; a missing one made as an element when bCreate, else NULL.
    HXMLNODE FindOrCreatePathUnder(HXMLNODE node, const char* lpszPath, BOOL bCreate);
    HXMLNODE FindPathUnder(HXMLNODE node, const char* lpszPath);

    // All children and attributes go; 1. A NULL node, which would stand for the whole
    // document, gives 0 and changes nothing.
    int ClearNode(HXMLNODE node);
    // The node's children; for NULL the whole document, which keeps a bare root element.
    int RemoveAllChildren(HXMLNODE node);

    // Values addressed by path (as CreatePath and FindPath read them). A node's text is
    // GetNodeText's: that of its first child when that is a text node. Integers are read as
    // atol reads them and written with "%d"; times as ParseDateTime reads them and
    // DateTimeText writes them. A NULL attribute name is "DATA".
    const char* GetPathNodeText(const char* lpszPath);
    const char* GetPathText(const char* lpszPath, const char* lpszDefault);
    LONG GetPathInt(const char* lpszPath, LONG nDefault);
    Time32 GetPathTime(const char* lpszPath);  // 0 when there is no text
    // The text, or the default when the node has none (an empty text stays), cut to nSize - 1
    // bytes and terminated; the length copied. 0 and nothing written for a NULL buffer or a
    // size below 1.
    int CopyPathText(const char* lpszPath, const char* lpszDefault, char* lpBuffer, int nSize);
    // The path is created as elements on the way; 0 when it cannot be.
    int SetPathNodeText(const char* lpszPath, const char* lpszText);
    int SetPathText(const char* lpszPath, const char* lpszText);
    int SetPathInt(const char* lpszPath, int nValue);
    int SetPathTime(const char* lpszPath, Time32 tValue);

    const char* GetPathAttrib(const char* lpszPath, const char* lpszAttribName);
    const char* GetPathAttribText(const char* lpszPath, const char* lpszAttribName,
                                  const char* lpszDefault);
    LONG GetPathAttribInt(const char* lpszPath, const char* lpszAttribName, LONG nDefault);
    Time32 GetPathAttribTime(const char* lpszPath, const char* lpszAttribName);
    // 0 with the buffer untouched when the node or the attribute is missing; otherwise as
    // CopyPathText, the default standing in only for a missing value.
    int CopyPathAttribText(const char* lpszPath, const char* lpszAttribName,
                           const char* lpszDefault, char* lpBuffer, int nSize);
    int SetPathAttrib(const char* lpszPath, const char* lpszAttribName, const char* lpszValue);
    int SetPathAttribText(const char* lpszPath, const char* lpszAttribName, const char* lpszValue);
    int SetPathAttribInt(const char* lpszPath, const char* lpszAttribName, int nValue);
    int SetPathAttribTime(const char* lpszPath, const char* lpszAttribName, Time32 tValue);

    // The document behind a tree that the library made, as the helpers need it; NULL for a
    // tree of another kind.
    static CXmlDocument* FromTree(IXmlNodeTree* pTree);

    // A 32-digit lower-case hexadecimal fingerprint of the branch at a path, cut to nSize - 1
    // bytes: the MD5 digest of the branch's dump after its whole 8-byte blocks are enciphered
    // under the fingerprint key (xml_fingerprint_key.h). It changes with any name or text of
    // the branch, and with bWithAttribs with any attribute. 0 when the path finds no node.
    int GetNodeFingerprint(const char* lpszPath, char* lpszOutput, int nSize, BOOL bWithAttribs);
    // Appends a line "<name:text>\r\n" for the node and each node of its branch but text
    // nodes, in document order, each followed with bWithAttribs by one such line per attribute
    // with its name and value. The C-heap buffer grows by at least 10240 bytes when a line does
    // not fit; it holds *pnLength bytes and no terminator.
    void DumpNodeText(HXMLNODE node, char** lppszBuffer, int* pnCapacity, int* pnLength,
                      BOOL bWithAttribs);

    // Appends the lines of the node and its branch at a depth (xml_node_writer.h); a NULL
    // buffer only measures.
    void WriteNode(HXMLNODE node, char* lpBuffer, int nCapacity, int* pnPosition, int nDepth);
    // Replaces target's attributes by those of pSource's node and, with bDeep, its children by
    // copies of that node's branch, node types kept.
    void CopyNodeContent(HXMLNODE target, IXmlNodeTree* pSource, HXMLNODE sourceNode, BOOL bDeep);

    // The reader's report of a construct it cannot read; records nothing and returns 0.
    int ReportSyntaxError(const char* lpszMessage, const char* lpszText, const char* pPosition,
                          int nOffset);

protected:
    // Counts the changes of the records, so that a text written from them can be known to be
    // still theirs: whatever links, unlinks, retypes or renames a record calls NoteChange.
    uint64_t Revision() const { return m_nRevision; }
    void NoteChange() { ++m_nRevision; }
    // The node operations are this class's own, reading its records.
    bool HasOwnNodeOperations() const;
    // Appends the lines of node (and with bSiblings of the siblings after it) at a depth.
    void WriteNodes(HXMLNODE node, int nDepth, bool bSiblings, CXmlWrittenText& text);

    // Texts. A text of n bytes takes a small-string unit when n + 1 is below 17, else n + 1
    // zero-filled bytes of the C heap. Neither SetXmlStr nor AllocXmlStr releases a buffer
    // the record held before.
    // Exactly nCount bytes of lpszText, terminated; NULL or a count below 1 give "".
    void SetXmlStr(XmlStr& str, const char* lpszText, int nCount);
    // A buffer of nSize bytes; below 1 leaves the pointer NULL. The caller writes the first
    // nWritten bytes itself, so only the rest of a C heap buffer is zero-filled.
    void AllocXmlStr(XmlStr& str, int nSize, int nWritten = 0);
    void FreeXmlStr(XmlStr& str);
    // The three are inline (xml_document_texts.h); these are their rare paths.
    void AllocLongXmlStr(XmlStr& str, int nSize, int nWritten);
    static void ReportNoSmallStr();
    static void ReportNoNode();
    static void ReportNoAttrib();

    // Node records. A NULL parent means the top level. A new node follows pAfter, or becomes
    // the first child when pAfter is NULL; its name and type are the caller's to set.
    XmlNode* NewNode(XmlNode* pParent, XmlNode* pAfter);
    XmlNode* NewFirstChild(XmlNode* pParent);
    XmlNode* NewLastChild(XmlNode* pParent);
    // After the leading run of declarations.
    XmlNode* NewChildAfterDeclarations(XmlNode* pParent);
    XmlAttrib* NewAttrib(XmlNode* pNode, XmlAttrib* pAfter);
    // NewNode and NewAttrib on a unit already taken from its heap.
    XmlNode* LinkNode(void* pUnit, XmlNode* pParent, XmlNode* pAfter);
    XmlAttrib* LinkAttrib(void* pUnit, XmlNode* pNode, XmlAttrib* pAfter);
    XmlAttrib* NewLastAttrib(XmlNode* pNode);
    // Batches of units for their heaps, for removals of many records.
    CXmlUnitReturns UnitReturns() const;
    // The record, its name and its attributes: children are the caller's to free first. These
    // three and FreeAttribs are inline (xml_document_texts.h).
    void FreeNode(XmlNode* pNode, CXmlUnitReturns& returns);
    void FreeAttrib(XmlAttrib* pAttrib, CXmlUnitReturns& returns);
    // A text's buffer, for a record that goes with it.
    void ReleaseXmlStr(const XmlStr& str, CXmlUnitReturns& returns);

    IMemHeap* m_pheapXmlNodes;
    IMemHeap* m_pheapXmlAttribs;
    IMemHeap* m_pheapXmlSmallStrs;
    XmlNode* m_pFirstNode;
    char m_szRootName[256];

private:
    // The reader fills the records of a document whose node operations are these.
    friend class XmlTextParser;
    // The reader's tag under a parent (never the top level) after pAfter: a node of that type
    // named by pTexts[0], with nAttribs attributes named and valued by the pairs that follow,
    // as InsertNode, then AddAttrib and SetAttribNameValue for each pair would build it,
    // taking the same units in the same order; each heap is asked for a run of units at once.
    // kXmlSmallStrSize bytes from the start of every text must be readable.
    // NULL when no node; *pbAttribs false when an attribute found no record.
    XmlNode* ReadTagRecords(XmlNode* pParent, XmlNode* pAfter, int nType, const XmlReadText* pTexts,
                            int nAttribs, bool* pbAttribs);

    void TakeHeaps();
    void ReleaseHeaps();

    // The head of the parent's child list, or of the top level for NULL.
    XmlNode*& FirstLink(XmlNode* pParent) {
        return pParent != nullptr ? pParent->m_pFirstChild : m_pFirstNode;
    }
    // Names a new node; NULL stays NULL.
    XmlNode* NameNode(XmlNode* pNode, const char* lpszText, int nCount, int nType);
    // A copy of the text replaces the old one, which is released only once the copy is made,
    // so the new text may point into the old. FALSE, the old text kept, when no memory. Inline
    // (xml_document_texts.h).
    BOOL ReplaceXmlStr(XmlStr& str, const char* lpszText);
    XmlAttrib* FindOrAppendAttrib(XmlNode* pNode, const char* lpszName);

    void SetRootName(const char* lpszText, int nCount);
    // The root element, renamed to m_szRootName when its name differs; NULL when none.
    XmlNode* RenameRootElement();
    // A document whose top level became empty gets its root element back.
    void KeepRootElement();
    HXMLNODE WalkPath(const char* lpszPath, bool bCreate, int nType, int nFlags);

    // Removes the children (top-level nodes for NULL) for which matches is true.
    template <class Predicate>
    void RemoveChildrenIf(XmlNode* pParent, Predicate matches);
    // Unlinks the node at *ppLink, which then holds its next sibling, and frees its branch.
    void RemoveLinked(XmlNode** ppLink);
    // Frees the nodes of a sibling chain with their whole branches, without recursion.
    void FreeChain(XmlNode* pNode);
    void FreeAttribs(XmlNode* pNode, CXmlUnitReturns& returns);

    BOOL m_bSharedHeaps;  // the heaps are the process-wide ones, held until destruction
    uint64_t m_nRevision = 0;
};
