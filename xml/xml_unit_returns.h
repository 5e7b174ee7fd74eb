// Units on their way back to a document's heaps: each heap takes them in the order given, a
// batch at a time, so that freeing a branch takes each heap's lock once a batch instead of once
// a unit. What is left goes back when the object goes.
#pragma once

#include "base/memory/mem_heap.h"

class CXmlUnitReturns {
public:
    CXmlUnitReturns(IMemHeap* pNodes, IMemHeap* pAttribs, IMemHeap* pSmallStrs)
        : m_nodes(pNodes), m_attribs(pAttribs), m_smallStrs(pSmallStrs) {}
    CXmlUnitReturns(const CXmlUnitReturns&) = delete;
    CXmlUnitReturns& operator=(const CXmlUnitReturns&) = delete;

    void Node(void* pUnit) { m_nodes.Add(pUnit); }
    void Attrib(void* pUnit) { m_attribs.Add(pUnit); }
    void SmallStr(void* pUnit) { m_smallStrs.Add(pUnit); }

private:
    class CBatch {
    public:
        explicit CBatch(IMemHeap* pHeap) : m_pHeap(pHeap) {}
        ~CBatch() { Flush(); }
        void Add(void* pUnit) {
            m_units[m_nCount++] = pUnit;
            if (m_nCount == kUnits) Flush();
        }

    private:
        static constexpr int kUnits = 64;
        void Flush() {
            if (m_nCount > 0) m_pHeap->FreeUnits(m_units, m_nCount);
            m_nCount = 0;
        }

        IMemHeap* m_pHeap;
        int m_nCount = 0;
        void* m_units[kUnits];
    };

    CBatch m_nodes;
    CBatch m_attribs;
    CBatch m_smallStrs;
};
