/*
 * Keeps elements in one heap block and relocates them bytewise as it grows or is edited.
 * Operations that add elements first have Resize or OpenGap make room filled with constructed
 * elements, then assign over them; if no room can be had they return without writing. Resize
 * chooses the capacity, Reallocate moves the block, and FreeAll takes the array back to having
 * none. The template bodies live here, so a further element type needs its own instantiation at
 * the end to link.
 */
#include "base/containers/array.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/containers/elements.h"
#include "base/debug/clib_verify.h"

namespace {

// Bounds for the automatic step of size / 8: arrays below 40 elements grow by 4, those of 8192 or
// more by 1024.
constexpr int kMinAutoStep = 4;
constexpr int kMaxAutoStep = 1024;

}  // namespace

template <class TYPE>
CClibArray<TYPE>::CClibArray(int nGrowBy)
    : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(nGrowBy) {}

template <class TYPE>
CClibArray<TYPE>::~CClibArray() {
    FreeAll();
}

template <class TYPE>
void CClibArray<TYPE>::SetSize(int nNewSize, int nGrowBy) {
    if (nGrowBy != -1) m_nGrowBy = nGrowBy;
    Resize(nNewSize);
}

template <class TYPE>
int CClibArray<TYPE>::Append(const CClibArray& src) {
    const int nOldSize = m_nSize;
    // Taken before the resize, which also changes src.m_nSize when src is this array: 3 elements
    // appended to themselves must copy 3, not 6.
    const int nCount = src.m_nSize;
    // Read after the resize, so that an array appended to itself copies from its new block.
    if (Resize(nOldSize + nCount)) CopyElements(m_pData + nOldSize, src.m_pData, nCount);
    return nOldSize;
}

template <class TYPE>
int CClibArray<TYPE>::Append(const TYPE* pSrc, int nCount) {
    const int nOldSize = m_nSize;
    if (Resize(nOldSize + nCount)) CopyElements(m_pData + nOldSize, pSrc, nCount);
    return nOldSize;
}

template <class TYPE>
void CClibArray<TYPE>::Copy(const CClibArray& src) {
    if (&src != this) SetData(src.m_pData, src.m_nSize);
}

template <class TYPE>
void CClibArray<TYPE>::SetData(const TYPE* pSrc, int nCount) {
    if (Resize(nCount)) CopyElements(m_pData, pSrc, nCount);
}

template <class TYPE>
void CClibArray<TYPE>::FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    // Reallocate would ask realloc for zero bytes here, and a null result from that would be taken
    // for a failure.
    if (m_nSize == 0) {
        FreeAll();
        return;
    }
    Reallocate(m_nSize);
}

template <class TYPE>
void CClibArray<TYPE>::SetAtGrow(int nIndex, TYPE newElement) {
    if (nIndex >= m_nSize && !Resize(nIndex + 1)) return;
    m_pData[nIndex] = newElement;
}

// newElement is taken by value, so a caller may pass an element of this array: the copy survives
// OpenGap moving or reallocating the block.
template <class TYPE>
void CClibArray<TYPE>::InsertAt(int nIndex, TYPE newElement, int nCount) {
    if (!OpenGap(nIndex, nCount)) return;
    for (int i = nIndex; i < nIndex + nCount; ++i) m_pData[i] = newElement;
}

template <class TYPE>
void CClibArray<TYPE>::InsertAt(int nStartIndex, const CClibArray& newArray) {
    // An empty source stops here because OpenGap would still grow the array for an index past the
    // end: index 8 in an array of 5 would make it 8 long.
    if (newArray.m_nSize == 0 || !OpenGap(nStartIndex, newArray.m_nSize)) return;
    CopyElements(m_pData + nStartIndex, newArray.m_pData, newArray.m_nSize);
}

template <class TYPE>
void CClibArray<TYPE>::RemoveAt(int nIndex, int nCount) {
    DestructElements(m_pData + nIndex, nCount);
    const int nMoveCount = m_nSize - (nIndex + nCount);
    // With 10 elements, removing 3 at index 2 moves the 5 from index 5 down. The slots left above
    // the new size are not destructed, since their bytes now belong to the moved elements. The
    // block stays even when nothing remains.
    memmove(static_cast<void*>(m_pData + nIndex), m_pData + nIndex + nCount,
            static_cast<size_t>(nMoveCount) * sizeof(TYPE));
    m_nSize -= nCount;
}

template <class TYPE>
int CClibArray<TYPE>::Find(TYPE value,
                           int nStartAfter) const requires std::is_trivially_copyable_v<TYPE> {
    // Index 0 is searched only for a negative nStartAfter; passing the last hit continues the
    // search behind it.
    for (int i = nStartAfter < 0 ? 0 : nStartAfter + 1; i < m_nSize; ++i) {
        if (CompareElements(&m_pData[i], &value)) return i;
    }
    return -1;
}

template <class TYPE>
bool CClibArray<TYPE>::Resize(int nNewSize) {
    if (nNewSize == 0) {
        FreeAll();
        return true;
    }
    if (m_pData == nullptr) {
        // A first block gets no automatic step: size 3 with step 0 allocates 3 elements, with step
        // 16 it allocates 16.
        const int nCapacity = std::max(m_nGrowBy, nNewSize);
        auto* pData = static_cast<TYPE*>(malloc(static_cast<size_t>(nCapacity) * sizeof(TYPE)));
        if (pData == nullptr) {
            ClibVerify("", 0, "m_pData!=NULL");
            return false;
        }
        ConstructElements(pData, nNewSize);
        m_pData = pData;
        m_nSize = nNewSize;
        m_nMaxSize = nCapacity;
        return true;
    }
    if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize) {
            ConstructElements(m_pData + m_nSize, nNewSize - m_nSize);
        } else {
            DestructElements(m_pData + nNewSize, m_nSize - nNewSize);
        }
        m_nSize = nNewSize;
        return true;
    }
    // A full array of 100 with step 0 gets a step of 12, so a request for 101 makes the capacity
    // 112, while one for 200 makes it 200.
    const int nStep =
        m_nGrowBy != 0 ? m_nGrowBy : std::clamp(m_nSize / 8, kMinAutoStep, kMaxAutoStep);
    if (!Reallocate(std::max(nNewSize, m_nMaxSize + nStep))) return false;
    ConstructElements(m_pData + m_nSize, nNewSize - m_nSize);
    m_nSize = nNewSize;
    return true;
}

// Makes nCount new elements (0 or empty) at nIndex: the elements from there move up, or the
// array grows to nIndex + nCount when nIndex is at or past the end.
template <class TYPE>
bool CClibArray<TYPE>::OpenGap(int nIndex, int nCount) {
    const int nOldSize = m_nSize;
    if (nIndex >= nOldSize) return Resize(nIndex + nCount);
    if (!Resize(nOldSize + nCount)) return false;
    // The new elements at the end give way to the moved ones; the gap is made anew.
    DestructElements(m_pData + nOldSize, nCount);
    // For 3 new elements at index 2 of 5, the size is now 8 and elements 2 to 4 move to 5 to 7.
    // Slots 2 to 4 then hold stale duplicates, which must be constructed over and not assigned to
    // or destructed.
    memmove(static_cast<void*>(m_pData + nIndex + nCount), m_pData + nIndex,
            static_cast<size_t>(nOldSize - nIndex) * sizeof(TYPE));
    ConstructElements(m_pData + nIndex, nCount);
    return true;
}

// Moves the elements into a block of nCapacity (at least the size) elements.
template <class TYPE>
bool CClibArray<TYPE>::Reallocate(int nCapacity) {
    void* pBlock = m_pData;  // elements relocate bytewise (elements.h)
    // The result is held apart from m_pData because a failed realloc leaves the old block
    // allocated and still in use.
    auto* pNewData =
        static_cast<TYPE*>(realloc(pBlock, static_cast<size_t>(nCapacity) * sizeof(TYPE)));
    if (pNewData == nullptr) {
        ClibVerify("", 0, "pNewData!=NULL");
        return false;
    }
    m_pData = pNewData;
    m_nMaxSize = nCapacity;
    return true;
}

template <class TYPE>
void CClibArray<TYPE>::FreeAll() {
    DestructElements(m_pData, m_nSize);
    free(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nMaxSize = 0;
}

// The library's array instances, built whether or not the module uses them.
template class CClibArray<BYTE>;
template class CClibArray<WORD>;
template class CClibArray<DWORD>;
template class CClibArray<void*>;
template class CClibArray<CRcString>;
