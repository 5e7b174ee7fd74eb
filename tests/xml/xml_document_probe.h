// Opens the document's record store to tests: its heaps, its texts and its linking.
#pragma once

#include "base/memory/mem_heap.h"
#include "xml/xml_document.h"
#include "xml/xml_document_texts.h"

// Widens access to the document's protected members and can swap its three record heaps for small
// capped ones, so that a test can run a document out of nodes, attributes or small strings.
// CapHeaps empties the document, keeps the old heap pointers and installs the capped heaps; the
// destructor puts the old ones back.
class CXmlDocumentProbe : public CXmlDocument {
public:
    explicit CXmlDocumentProbe(const char* lpszRootName = nullptr) : CXmlDocument(lpszRootName) {}
    ~CXmlDocumentProbe() override {
        // A null entry means CapHeaps never ran, so the heaps are not this object's to destroy.
        if (m_pSavedHeaps[0] == nullptr) return;
        // The records must be gone before their heaps are destroyed, and the old pointers back in
        // place before the base destructor runs.
        DeleteNode(XMLNODE_ALL);
        IMemHeap** heaps[] = {&m_pheapXmlNodes, &m_pheapXmlAttribs, &m_pheapXmlSmallStrs};
        for (int i = 0; i < 3; ++i) {
            DestroyMemHeap(*heaps[i]);
            *heaps[i] = m_pSavedHeaps[i];
        }
    }

    using CXmlDocument::AllocXmlStr;
    using CXmlDocument::FreeXmlStr;
    using CXmlDocument::NewChildAfterDeclarations;
    using CXmlDocument::NewNode;
    using CXmlDocument::SetXmlStr;

    IMemHeap* NodeHeap() const { return m_pheapXmlNodes; }
    IMemHeap* AttribHeap() const { return m_pheapXmlAttribs; }
    IMemHeap* SmallStrHeap() const { return m_pheapXmlSmallStrs; }
    const char* RootName() const { return m_szRootName; }
    static XmlNode* Record(HXMLNODE node) { return ToXmlNode(node); }

    // Empties the document; from now on each kind of record has only so many units.
    void CapHeaps(int nNodes, int nAttribs, int nSmallStrs) {
        // A record has to return to the heap it came from, so none may remain when the pointers
        // change.
        DeleteNode(XMLNODE_ALL);
        IMemHeap** heaps[] = {&m_pheapXmlNodes, &m_pheapXmlAttribs, &m_pheapXmlSmallStrs};
        const int caps[] = {nNodes, nAttribs, nSmallStrs};
        for (int i = 0; i < 3; ++i) {
            m_pSavedHeaps[i] = *heaps[i];
            *heaps[i] = CreateMemHeap("CAPPED", 0, 0, 1, m_pSavedHeaps[i]->GetUnitSize(), caps[i],
                                      1, nullptr);
        }
    }

private:
    IMemHeap* m_pSavedHeaps[3] = {};
};
