// The framework's arrays of strings and bytes: indexed from 0, growing as items are added.
#pragma once

#include <vector>

#include "afx/cstring.h"

// Wraps a std::vector behind signed indexes, with ArgItem as the type items are passed in, so a
// CStringArray takes plain text and stores CString copies. No index is checked here: callers keep
// it within 0 to GetUpperBound().
template <class Item, class ArgItem = const Item&>
class CArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // Gives -1 when empty, so a loop up to and including it runs zero times.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    void SetSize(INT_PTR nNewSize) { m_items.resize(static_cast<size_t>(nNewSize)); }
    const Item& GetAt(INT_PTR nIndex) const { return m_items[static_cast<size_t>(nIndex)]; }
    Item& ElementAt(INT_PTR nIndex) { return m_items[static_cast<size_t>(nIndex)]; }
    void SetAt(INT_PTR nIndex, ArgItem item) { m_items[static_cast<size_t>(nIndex)] = item; }
    const Item& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    Item& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    INT_PTR Add(ArgItem item) {
        m_items.push_back(item);
        return GetUpperBound();
    }
    // An index equal to GetSize() appends; later items move up by one.
    void InsertAt(INT_PTR nIndex, ArgItem item) { m_items.insert(m_items.begin() + nIndex, item); }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
        m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
    }
    void RemoveAll() { m_items.clear(); }
    // Adding, inserting or resizing can reallocate the items, so fetch the pointer again
    // afterwards.
    Item* GetData() { return m_items.data(); }
    const Item* GetData() const { return m_items.data(); }

private:
    std::vector<Item> m_items;
};

class CStringArray : public CArray<CString, LPCTSTR> {};
class CByteArray : public CArray<BYTE, BYTE> {};
