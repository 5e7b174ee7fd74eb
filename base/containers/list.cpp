/*
 * Keeps elements in nodes linked both ways, each taken from the slot pool and given back to it.
 * Insertions all end in Link, which gets a node from NewNode and then hooks it between its
 * neighbours; single removals end in RemoveAt, which unlinks the node before FreeNode destroys it.
 * The node count decides when memory goes back: at zero, with auto-free set, RemoveAll releases
 * the blocks.
 */
#include "base/containers/list.h"

#include <cstddef>

#include "base/containers/elements.h"

template <class TYPE>
CClibList<TYPE>::CClibList(int nBlockSize)
    : m_pNodeHead(nullptr),
      m_pNodeTail(nullptr),
      m_nCount(0),
      m_slots(nBlockSize),
      m_bAutoFree(TRUE) {}

template <class TYPE>
CClibList<TYPE>::~CClibList() {
    RemoveAll();
}

template <class TYPE>
POSITION CClibList<TYPE>::AddHead(ARG_TYPE newElement) {
    return ToPosition(Link(nullptr, m_pNodeHead, newElement));
}

template <class TYPE>
POSITION CClibList<TYPE>::AddTail(ARG_TYPE newElement) {
    return ToPosition(Link(m_pNodeTail, nullptr, newElement));
}

// Both walks take the other list's count first, so a list may be added to itself.
template <class TYPE>
void CClibList<TYPE>::AddHead(const CClibList& newList) {
    // Going from the other list's tail and adding each element in front keeps its order: A, B put
    // before C gives B, C and then A, B, C.
    Node* pNode = newList.m_pNodeTail;
    for (int i = newList.m_nCount; i > 0; --i, pNode = pNode->pPrev) AddHead(pNode->data);
}

template <class TYPE>
void CClibList<TYPE>::AddTail(const CClibList& newList) {
    Node* pNode = newList.m_pNodeHead;
    for (int i = newList.m_nCount; i > 0; --i, pNode = pNode->pNext) AddTail(pNode->data);
}

template <class TYPE>
TYPE CClibList<TYPE>::RemoveHead() {
    Node* pNode = m_pNodeHead;
    // Copied out first, because RemoveAt destroys the node and may release its block. The list
    // must hold an element, or pNode is null here.
    TYPE element = pNode->data;
    RemoveAt(ToPosition(pNode));
    return element;
}

template <class TYPE>
TYPE CClibList<TYPE>::RemoveTail() {
    Node* pNode = m_pNodeTail;
    TYPE element = pNode->data;
    RemoveAt(ToPosition(pNode));
    return element;
}

template <class TYPE>
POSITION CClibList<TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement) {
    if (position == nullptr) return AddHead(newElement);
    Node* pNext = ToNode(position);
    // If pNext is the head, its pPrev is null and Link makes the new node the head.
    return ToPosition(Link(pNext->pPrev, pNext, newElement));
}

template <class TYPE>
POSITION CClibList<TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement) {
    if (position == nullptr) return AddTail(newElement);
    Node* pPrev = ToNode(position);
    return ToPosition(Link(pPrev, pPrev->pNext, newElement));
}

template <class TYPE>
void CClibList<TYPE>::RemoveAt(POSITION position) {
    Node* pNode = ToNode(position);
    // Must come before FreeNode, which destroys the node and reuses its first word as the free
    // list link.
    Unlink(pNode);
    FreeNode(pNode);
}

template <class TYPE>
void CClibList<TYPE>::RemoveData(const TYPE* pElement) {
    if (pElement == nullptr) return;
    // Steps back from the element to the start of its node; with 4-byte pointers a WORD element
    // lies 8 bytes in.
    const auto* pBytes = reinterpret_cast<const char*>(pElement) - offsetof(Node, data);
    RemoveAt(ToPosition(const_cast<Node*>(reinterpret_cast<const Node*>(pBytes))));
}

template <class TYPE>
void CClibList<TYPE>::RemoveAll() {
    for (Node* pNode = m_pNodeHead; pNode != nullptr;) {
        // Read while the node still exists; the destructor on the next line ends its life.
        Node* pNext = pNode->pNext;
        pNode->~Node();
        pNode = pNext;
    }
    m_pNodeHead = nullptr;
    m_pNodeTail = nullptr;
    m_nCount = 0;
    // FreeAll runs no element destructors, so the walk above has to be finished by now.
    m_slots.FreeAll();
}

template <class TYPE>
POSITION CClibList<TYPE>::FindIndex(int nIndex) const {
    // Keeps the walk inside the list: index 2 of 3 takes two steps and ends on the tail.
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    Node* pNode = m_pNodeHead;
    while (nIndex-- > 0) pNode = pNode->pNext;
    return ToPosition(pNode);
}

template <class TYPE>
POSITION CClibList<TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const {
    // The search begins behind startAfter, so passing the last hit finds the next equal element;
    // passing the tail gives null.
    Node* pNode = startAfter == nullptr ? m_pNodeHead : ToNode(startAfter)->pNext;
    for (; pNode != nullptr; pNode = pNode->pNext) {
        if (CompareElements(&pNode->data, &searchValue)) return ToPosition(pNode);
    }
    return nullptr;
}

template <class TYPE>
BOOL CClibList<TYPE>::RemoveValue(ARG_TYPE searchValue) {
    const POSITION position = Find(searchValue, nullptr);
    if (position == nullptr) return FALSE;
    RemoveAt(position);
    return TRUE;
}

template <class TYPE>
typename CClibList<TYPE>::Node* CClibList<TYPE>::NewNode(Node* pPrev, Node* pNext) {
    Node* pNode = m_slots.New();  // element zero (string empty)
    if (pNode == nullptr) return nullptr;
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    ++m_nCount;
    return pNode;
}

template <class TYPE>
void CClibList<TYPE>::FreeNode(Node* pNode) {
    m_slots.Delete(pNode);
    // When the last node goes, Unlink has already set head and tail to null, so RemoveAll destroys
    // nothing twice and just releases the blocks.
    if (--m_nCount == 0 && m_bAutoFree) RemoveAll();
}

template <class TYPE>
typename CClibList<TYPE>::Node* CClibList<TYPE>::Link(Node* pPrev, Node* pNext,
                                                      ARG_TYPE newElement) {
    Node* pNode = NewNode(pPrev, pNext);
    // No neighbour has been changed yet, so a failed allocation leaves the list as it was.
    if (pNode == nullptr) return nullptr;
    pNode->data = newElement;
    (pPrev != nullptr ? pPrev->pNext : m_pNodeHead) = pNode;
    (pNext != nullptr ? pNext->pPrev : m_pNodeTail) = pNode;
    return pNode;
}

// A side without a neighbour means the node is the head or tail there, so the list's own pointer
// moves instead; for a sole node both become null.
template <class TYPE>
void CClibList<TYPE>::Unlink(Node* pNode) {
    (pNode->pPrev != nullptr ? pNode->pPrev->pNext : m_pNodeHead) = pNode->pNext;
    (pNode->pNext != nullptr ? pNode->pNext->pPrev : m_pNodeTail) = pNode->pPrev;
}

// The library's list instances, built whether or not the module uses them.
template class CClibList<WORD>;
template class CClibList<DWORD>;
template class CClibList<void*>;
template class CClibList<CRcString>;
template class CClibList<CClibTreeNode>;
