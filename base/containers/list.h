// CClibList: the base library's doubly linked list. Its nodes come from a slot pool (a free
// list over a block chain of nBlockSize nodes per block), and when the last node goes the
// whole chain goes with it. A position is a node; 0 means none. Instances: WORD, DWORD (which
// is also the unsigned 32-bit long), void*, CRcString and the tree's node record (list.cpp).
//
// Removing from an empty list and positions of another list are the caller's errors.
#pragma once

#include "windows.h"
#include "base/containers/position.h"
#include "base/containers/slot_pool.h"
#include "base/containers/tree_node.h"
#include "base/strings/rc_string.h"

class CPXSection;

template <class TYPE>
class CClibList {
public:
    // A string list takes a text or a CRcString, the record list a record or its six words.
    using ARG_TYPE = const TYPE&;

    explicit CClibList(int nBlockSize);
    ~CClibList();
    CClibList(const CClibList&) = delete;
    CClibList& operator=(const CClibList&) = delete;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    // The element at rPosition; rPosition moves to the next (previous) node, 0 past the end.
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, &Node::pNext); }
    const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, &Node::pNext); }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, &Node::pPrev); }
    const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, &Node::pPrev); }
    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }

    // Return the new node's position, 0 after a report when memory runs out.
    POSITION AddHead(ARG_TYPE newElement);
    POSITION AddTail(ARG_TYPE newElement);
    // Copies of the other list's elements, in its order, in front or at the back.
    void AddHead(const CClibList& newList);
    void AddTail(const CClibList& newList);
    TYPE RemoveHead();
    TYPE RemoveTail();
    // Position 0 inserts at the head (InsertBefore) or at the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);
    void RemoveAt(POSITION position);
    // Removes the node holding *pElement, an element of this list; NULL does nothing.
    void RemoveData(const TYPE* pElement);
    void RemoveAll();

    // Stores the elements from the head as "VALUE" of the section's "ITEM" children, or loads
    // them back at the tail after emptying the list. Always 1.
    // Defined in the XML layer (xml/px_containers.cpp): the container itself needs no XML.
    BOOL Serialize(CPXSection& section);

    // 0 for an index below 0 or not below the count.
    POSITION FindIndex(int nIndex) const;
    // The first node after startAfter (from the head for 0) whose element equals the value:
    // strings byte by byte, records word by word.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter) const;
    // Removes the first equal element; 1 when there was one.
    BOOL RemoveValue(ARG_TYPE searchValue);

private:
    struct Node {
        Node* pNext;
        Node* pPrev;
        TYPE data;
    };

    static POSITION ToPosition(Node* pNode) { return reinterpret_cast<POSITION>(pNode); }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }
    static TYPE& Step(POSITION& rPosition, Node* Node::*pLink) {
        Node* pNode = ToNode(rPosition);
        rPosition = ToPosition(pNode->*pLink);
        return pNode->data;
    }

    Node* NewNode(Node* pPrev, Node* pNext);
    void FreeNode(Node* pNode);
    // Links a new node holding the element between two neighbours (NULL at either end).
    Node* Link(Node* pPrev, Node* pNext, ARG_TYPE newElement);
    void Unlink(Node* pNode);

    Node* m_pNodeHead;
    Node* m_pNodeTail;
    int m_nCount;
    CClibSlotPool<Node> m_slots;  // the free list, the block chain and the block size
    BOOL m_bAutoFree;

    friend class CClibContainerProbe;
};

extern template class CClibList<WORD>;
extern template class CClibList<DWORD>;
extern template class CClibList<void*>;
extern template class CClibList<CRcString>;
extern template class CClibList<CClibTreeNode>;
