/*
 * Sets up and tears down a document's heaps and makes the blank node and attribute records that
 * the other operations fill in. The heaps are taken before the root element is created, because
 * that element already draws its units from them, and the node chain is freed before the heaps are
 * released. A new record follows one path: a unit is taken from its heap, a failed take is
 * reported and gives NULL, and a good unit is linked at the place the caller chose.
 */
#include "xml/xml_document.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/debug/clib_verify.h"
#include "base/memory/mem_heap.h"
#include "xml/xml_document_texts.h"
#include "xml/xml_heaps.h"

namespace {

void* AllocUnit(IMemHeap* pHeap) {
    // A heap that does not exist counts as an exhausted one, so callers have a single failure to
    // handle.
    return pHeap != nullptr ? pHeap->Alloc() : nullptr;
}

}  // namespace

CXmlDocument::CXmlDocument(const char* lpszRootName)
    : m_pheapXmlNodes(nullptr),
      m_pheapXmlAttribs(nullptr),
      m_pheapXmlSmallStrs(nullptr),
      m_pFirstNode(nullptr),
      m_szRootName(),
      m_bSharedHeaps(FALSE) {
    TakeHeaps();
    // During construction this reaches CXmlDocument's own CreateNode even when a derived object is
    // being built. The top level is still empty, so there is nothing to rename: the name goes into
    // m_szRootName and a new node is appended.
    CreateNode(nullptr, lpszRootName != nullptr ? lpszRootName : "ROOT", XML_ELEMENT, 2);
}

CXmlDocument::~CXmlDocument() {
    FreeChain(m_pFirstNode);
    m_pFirstNode = nullptr;
    ReleaseHeaps();
}

// The heaps are either all shared or all private to this document, so the one flag tells
// ReleaseHeaps how to give them back.
void CXmlDocument::TakeHeaps() {
    IMemHeap* heaps[XMLHEAP_COUNT] = {};
    m_bSharedHeaps = AcquireSharedXmlHeaps(heaps);
    if (!m_bSharedHeaps) {
        for (int kind = 0; kind < XMLHEAP_COUNT; ++kind) {
            heaps[kind] = CreateXmlHeap(static_cast<XmlHeapKind>(kind));
        }
    }
    m_pheapXmlNodes = heaps[XMLHEAP_NODES];
    m_pheapXmlAttribs = heaps[XMLHEAP_ATTRIBS];
    m_pheapXmlSmallStrs = heaps[XMLHEAP_SMALLSTRS];
}

void CXmlDocument::ReleaseHeaps() {
    if (m_bSharedHeaps) {
        ReleaseSharedXmlHeaps();
    } else {
        DestroyMemHeap(m_pheapXmlNodes);
        DestroyMemHeap(m_pheapXmlAttribs);
        DestroyMemHeap(m_pheapXmlSmallStrs);
    }
    m_pheapXmlNodes = m_pheapXmlAttribs = m_pheapXmlSmallStrs = nullptr;
    m_bSharedHeaps = FALSE;
}

// Leaves the pointer NULL when malloc fails. Only the tail the caller will not write is cleared:
// with nSize 20 and nWritten 19, just the last byte, the terminator. The clamp keeps the tail's
// length from going negative when nWritten exceeds nSize.
void CXmlDocument::AllocLongXmlStr(XmlStr& str, int nSize, int nWritten) {
    str.m_pStr = static_cast<char*>(malloc(nSize));
    if (str.m_pStr == nullptr) return;
    const int nFirstUnwritten = std::clamp(nWritten, 0, nSize);
    memset(str.m_pStr + nFirstUnwritten, 0, nSize - nFirstUnwritten);
}

void CXmlDocument::ReportNoSmallStr() {
    ClibVerify(__FILE__, __LINE__, "XmlStr.m_pStr");
}

void CXmlDocument::ReportNoNode() {
    ClibVerify(__FILE__, __LINE__, "pNode");
}

void CXmlDocument::ReportNoAttrib() {
    ClibVerify(__FILE__, __LINE__, "pAttrib");
}

XmlNode* CXmlDocument::NewNode(XmlNode* pParent, XmlNode* pAfter) {
    void* pUnit = AllocUnit(m_pheapXmlNodes);
    if (pUnit == nullptr) {
        ReportNoNode();
        return nullptr;
    }
    return LinkNode(pUnit, pParent, pAfter);
}

XmlNode* CXmlDocument::NewFirstChild(XmlNode* pParent) {
    return NewNode(pParent, nullptr);
}

XmlNode* CXmlDocument::NewLastChild(XmlNode* pParent) {
    return NewNode(pParent, LastSibling(FirstLink(pParent)));
}

// The walk stops at the first child that is not XML_PI, so a declaration further on is ignored.
// For the children PI, PI, element, the new node goes third; with no leading PI the NULL position
// makes it the first child.
XmlNode* CXmlDocument::NewChildAfterDeclarations(XmlNode* pParent) {
    XmlNode* pLastDeclaration = nullptr;
    for (XmlNode* pChild = FirstLink(pParent); pChild != nullptr && pChild->m_nType == XML_PI;
         pChild = pChild->m_pNextSibling) {
        pLastDeclaration = pChild;
    }
    return NewNode(pParent, pLastDeclaration);
}

XmlAttrib* CXmlDocument::NewAttrib(XmlNode* pNode, XmlAttrib* pAfter) {
    void* pUnit = AllocUnit(m_pheapXmlAttribs);
    if (pUnit == nullptr) {
        ReportNoAttrib();
        return nullptr;
    }
    return LinkAttrib(pUnit, pNode, pAfter);
}

XmlAttrib* CXmlDocument::NewLastAttrib(XmlNode* pNode) {
    return NewAttrib(pNode, LastAttrib(pNode->m_pFirstAttrib));
}

CXmlUnitReturns CXmlDocument::UnitReturns() const {
    return CXmlUnitReturns(m_pheapXmlNodes, m_pheapXmlAttribs, m_pheapXmlSmallStrs);
}
