// Linking new records, and the reader's tags built with it, their units taken from each heap a
// run at a time.
#include <algorithm>
#include <cstring>

#include "base/debug/clib_verify.h"
#include "xml/xml_document.h"
#include "xml/xml_document_texts.h"

namespace {

// Attributes whose units are asked for at once.
constexpr int kAttribRun = 16;

bool TakesSmallUnit(const XmlReadText& text) {
    return text.n + 1 <= kXmlSmallStrSize;
}

int AllocRun(IMemHeap* pHeap, void** ppUnits, int nCount) {
    return pHeap != nullptr && nCount > 0 ? pHeap->AllocUnits(ppUnits, nCount) : 0;
}

}  // namespace

XmlNode* CXmlDocument::LinkNode(void* pUnit, XmlNode* pParent, XmlNode* pAfter) {
    auto* pNode = static_cast<XmlNode*>(pUnit);
    NoteChange();
    memset(pNode, 0, sizeof(*pNode));
    pNode->m_pParent = pParent;
    if (pAfter == nullptr) {
        XmlNode*& pFirst = FirstLink(pParent);
        pNode->m_pNextSibling = pFirst;
        pFirst = pNode;
    } else {
        pNode->m_pNextSibling = pAfter->m_pNextSibling;
        pAfter->m_pNextSibling = pNode;
        if (pParent != nullptr && pParent->m_pFirstChild == nullptr) pParent->m_pFirstChild = pNode;
    }
    if (m_pFirstNode == nullptr) {
        m_pFirstNode = pNode;
        if (pParent != nullptr) ClibVerify(__FILE__, __LINE__, "pParentNode==NULL");
    }
    return pNode;
}

XmlAttrib* CXmlDocument::LinkAttrib(void* pUnit, XmlNode* pNode, XmlAttrib* pAfter) {
    auto* pAttrib = static_cast<XmlAttrib*>(pUnit);
    NoteChange();
    memset(pAttrib, 0, sizeof(*pAttrib));
    if (pAfter == nullptr) {
        // At the head, also on a node that has attributes: a new one is never left unlinked.
        pAttrib->m_pNext = pNode->m_pFirstAttrib;
        pNode->m_pFirstAttrib = pAttrib;
    } else {
        pAttrib->m_pNext = pAfter->m_pNext;
        pAfter->m_pNext = pAttrib;
        if (pNode->m_pFirstAttrib == nullptr) pNode->m_pFirstAttrib = pAttrib;
    }
    return pAttrib;
}

XmlNode* CXmlDocument::ReadTagRecords(XmlNode* pParent, XmlNode* pAfter, int nType,
                                      const XmlReadText* pTexts, int nAttribs, bool* pbAttribs) {
    *pbAttribs = true;
    void* pNodeUnit = nullptr;
    if (AllocRun(m_pheapXmlNodes, &pNodeUnit, 1) == 0) {
        ReportNoNode();
        return nullptr;
    }
    XmlNode* pNode = nullptr;
    XmlAttrib** ppLink = nullptr;
    const XmlReadText* pText = pTexts;
    int nDone = 0;
    do {
        void* attribUnits[kAttribRun];
        const int nWanted = std::min(nAttribs - nDone, kAttribRun);
        const int nGot = AllocRun(m_pheapXmlAttribs, attribUnits, nWanted);
        // The run's texts: the node's name with the first run, then each attribute's two.
        const XmlReadText* pRunEnd = pText + (nDone == 0 ? 1 : 0) + 2 * nGot;
        void* smallUnits[1 + 2 * kAttribRun];
        int nSmall = 0;
        for (const XmlReadText* p = pText; p < pRunEnd; ++p) nSmall += TakesSmallUnit(*p);
        const int nSmallGot = AllocRun(m_pheapXmlSmallStrs, smallUnits, nSmall);
        // The records are written once the first run's units are taken: taking a heap's lock
        // waits for the stores before it.
        if (nDone == 0) {
            pNode = LinkNode(pNodeUnit, pParent, pAfter);
            ppLink = &pNode->m_pFirstAttrib;
        }
        int nNextSmall = 0;
        // Once the run's units are used up, a text asks for its own as SetXmlStr does, and an
        // exhausted heap is reported for it.
        const auto store = [&](XmlStr & str, const XmlReadText& text)
            __attribute__((always_inline)) {
            if (TakesSmallUnit(text) && nNextSmall < nSmallGot) {
                char* pUnit = static_cast<char*>(smallUnits[nNextSmall++]);
                xml_document_texts::CopyShortTextIntoUnit(pUnit, text.p, text.n);
                str.m_pStr = pUnit;
                str.m_bSmall = TRUE;
            } else {
                SetXmlStr(str, text.p, text.n);
            }
        };
        if (nDone == 0) {
            store(pNode->m_name, *pText++);
            pNode->m_nType = nType;
        }
        // Linked as LinkAttrib links them after one another on a new node; the node's link
        // already counted the change.
        for (int i = 0; i < nGot; ++i) {
            auto* pAttrib = static_cast<XmlAttrib*>(attribUnits[i]);
            memset(pAttrib, 0, sizeof(*pAttrib));
            *ppLink = pAttrib;
            ppLink = &pAttrib->m_pNext;
            store(pAttrib->m_name, pText[0]);
            store(pAttrib->m_value, pText[1]);
            pText += 2;
        }
        nDone += nGot;
        if (nGot < nWanted) {
            ReportNoAttrib();
            *pbAttribs = false;
            break;
        }
    } while (nDone < nAttribs);
    return pNode;
}
