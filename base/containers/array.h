// CClibArray: the base library's growable array, one contiguous block of elements with a size,
// a capacity and a growth step. Elements below the size are always constructed: numbers and
// pointers hold a value (new ones 0), strings are valid (new ones empty). Instances: BYTE,
// WORD, DWORD (which is also the unsigned 32-bit long), void* and CRcString (array.cpp).
//
// Growth past the capacity adds the step given to the constructor or SetSize; step 0 means
// size / 8, at least 4 and at most 1024 elements. A block that cannot be had is reported
// through ClibVerify and the operation ends with the array unchanged.
//
// Indexes and counts are the caller's to keep in range where an operation does not grow the
// array (element access, RemoveAt). A value passed in may be an element of the same array.
#pragma once

#include <type_traits>

#include "windows.h"
#include "base/strings/rc_string.h"

class CPXSection;

template <class TYPE>
class CClibArray {
public:
    explicit CClibArray(int nGrowBy = 0);
    ~CClibArray();
    CClibArray(const CClibArray&) = delete;
    CClibArray& operator=(const CClibArray&) = delete;

    int GetSize() const { return m_nSize; }
    TYPE* GetData() { return m_pData; }
    const TYPE* GetData() const { return m_pData; }
    TYPE GetAt(int nIndex) const { return m_pData[nIndex]; }
    TYPE& operator[](int nIndex) { return m_pData[nIndex]; }
    const TYPE& operator[](int nIndex) const { return m_pData[nIndex]; }

    // nGrowBy -1 keeps the stored step. Size 0 frees the block; shrinking keeps it.
    void SetSize(int nNewSize, int nGrowBy = -1);
    // Return the index of the first appended element (the size before the call).
    int Append(const CClibArray& src);
    int Append(const TYPE* pSrc, int nCount);
    void Copy(const CClibArray& src);
    void SetData(const TYPE* pSrc, int nCount);
    // Trims the block to exactly the size (no block for size 0).
    void FreeExtra();

    // Grows the array to nIndex + 1 elements first when nIndex is at or past the end.
    void SetAtGrow(int nIndex, TYPE newElement);
    // nCount copies before nIndex; an index at or past the end puts them at nIndex onwards,
    // the elements between the old end and nIndex being 0 or empty.
    void InsertAt(int nIndex, TYPE newElement, int nCount);
    // The elements of another array (not this one), in order, before nStartIndex.
    void InsertAt(int nStartIndex, const CClibArray& newArray);
    void RemoveAt(int nIndex, int nCount);

    // The first index above nStartAfter holding the value, or -1.
    int Find(TYPE value, int nStartAfter) const requires std::is_trivially_copyable_v<TYPE>;

    // Stores the elements as "VALUE" of the section's "ITEM" children, or loads them back
    // after emptying the array. Always 1.
    // Defined in the XML layer (xml/px_containers.cpp): the container itself needs no XML.
    BOOL Serialize(CPXSection& section);

private:
    bool Resize(int nNewSize);
    bool OpenGap(int nIndex, int nCount);
    bool Reallocate(int nCapacity);
    void FreeAll();

    TYPE* m_pData;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;

    friend class CClibContainerProbe;
};

extern template class CClibArray<BYTE>;
extern template class CClibArray<WORD>;
extern template class CClibArray<DWORD>;
extern template class CClibArray<void*>;
extern template class CClibArray<CRcString>;
