// The XML form of the base library's containers, defined here rather than beside them so that
// the base library needs nothing of the XML layer. Each container's Serialize is built for the
// instances the base library builds.
#include "base/containers/array.h"
#include "base/containers/bimap.h"
#include "base/containers/hash_map.h"
#include "base/containers/hash_set.h"
#include "base/containers/list.h"
#include "xml/px_elements.h"
#include "xml/px_exchange.h"
#include "xml/px_items.h"
#include "xml/px_pair_items.h"

namespace {

// A tree's node record has no text form: it is stored as a fixed text and loads as a zeroed
// record.
BOOL SerializeElement(CClibTreeNode* /*pElement*/, CPXSection& section, const char* lpszName) {
    // Loading reads into this local buffer, which is then dropped, so the record stays as the
    // caller made it.
    char szText[260] = "NotSupport";
    PX_String(section, lpszName, szText, sizeof(szText), "");
    return TRUE;
}

}  // namespace

// The elements go out in index order and are appended in the order read, so the indexes survive a
// round trip. SerializeElement is picked by the element's type, and its overloads, the tree node's
// above included, have to be declared before these templates to be found.
template <class TYPE>
BOOL CClibArray<TYPE>::Serialize(CPXSection& section) {
    if (section.IsStoring()) {
        int nIndex = 0;
        StoreItems(section, m_nSize, [&](CPXSection& item) {
            // The result says whether an element is left: for three elements it is true, true,
            // false.
            SerializeElement(&m_pData[nIndex], item, "VALUE");
            return ++nIndex < m_nSize;
        });
        return TRUE;
    }
    SetSize(0);
    LoadItems(section, [&](CPXSection& item) {
        const int nIndex = m_nSize;
        SetAtGrow(nIndex, TYPE{});
        // If the array did not grow there is no slot at nIndex, and the item is passed over
        // instead of being written past the end.
        if (m_nSize > nIndex) SerializeElement(&m_pData[nIndex], item, "VALUE");
    });
    return TRUE;
}

// The template bodies are visible only in this source file, so other files can link only to the
// instances listed. A new element type needs a line here and a SerializeElement overload.
template BOOL CClibArray<BYTE>::Serialize(CPXSection&);
template BOOL CClibArray<WORD>::Serialize(CPXSection&);
template BOOL CClibArray<DWORD>::Serialize(CPXSection&);
template BOOL CClibArray<void*>::Serialize(CPXSection&);
template BOOL CClibArray<CRcString>::Serialize(CPXSection&);

// Stored from head to tail and loaded by appending at the tail, which keeps the order.
template <class TYPE>
BOOL CClibList<TYPE>::Serialize(CPXSection& section) {
    if (section.IsStoring()) {
        POSITION position = GetHeadPosition();
        StoreItems(section, m_nCount, [&](CPXSection& item) {
            // GetNext gives the element at position and moves position on, so the test below is
            // already about the following element.
            SerializeElement(&GetNext(position), item, "VALUE");
            return position != nullptr;
        });
        return TRUE;
    }
    RemoveAll();
    LoadItems(section, [&](CPXSection& item) {
        const POSITION position = AddTail(TYPE{});
        // A null position means that no node was added, and the item is passed over.
        if (position) SerializeElement(&GetAt(position), item, "VALUE");
    });
    return TRUE;
}

template BOOL CClibList<WORD>::Serialize(CPXSection&);
template BOOL CClibList<DWORD>::Serialize(CPXSection&);
template BOOL CClibList<void*>::Serialize(CPXSection&);
template BOOL CClibList<CRcString>::Serialize(CPXSection&);
template BOOL CClibList<CClibTreeNode>::Serialize(CPXSection&);

template <class KEY>
BOOL CClibSet<KEY>::Serialize(CPXSection& section) {
    if (section.IsStoring()) {
        POSITION position = this->GetStartPosition();
        StoreItems(section, this->GetCount(), [&](CPXSection& item) {
            // The walk hands out keys by copy, so the exchange works on a local.
            KEY key{};
            GetNext(position, key);
            SerializeElement(&key, item, "KEY");
            return position != nullptr;
        });
        return TRUE;
    }
    this->RemoveAll();
    LoadItems(section, [&](CPXSection& item) {
        // The key is read before it is added, because its value decides its place in the hash
        // table; an empty entry cannot be added first and filled in later, as the array and the
        // list do.
        KEY key{};
        SerializeElement(&key, item, "KEY");
        Add(key);
    });
    return TRUE;
}

template BOOL CClibSet<WORD>::Serialize(CPXSection&);
template BOOL CClibSet<DWORD>::Serialize(CPXSection&);
template BOOL CClibSet<void*>::Serialize(CPXSection&);

template <class KEY, class VALUE>
BOOL CClibMap<KEY, VALUE>::Serialize(CPXSection& section) {
    return SerializePairItems<KEY, VALUE>(*this, section);
}

template BOOL CClibMap<WORD, DWORD>::Serialize(CPXSection&);
template BOOL CClibMap<WORD, void*>::Serialize(CPXSection&);
template BOOL CClibMap<DWORD, DWORD>::Serialize(CPXSection&);
template BOOL CClibMap<DWORD, void*>::Serialize(CPXSection&);
template BOOL CClibMap<void*, void*>::Serialize(CPXSection&);
template BOOL CClibMap<void*, DWORD>::Serialize(CPXSection&);
template BOOL CClibMap<CRcString, DWORD>::Serialize(CPXSection&);
template BOOL CClibMap<CRcString, void*>::Serialize(CPXSection&);
template BOOL CClibMap<CRcString, CRcString>::Serialize(CPXSection&);

BOOL CClibBiMap::Serialize(CPXSection& section) {
    return SerializePairItems<DWORD, DWORD>(*this, section);
}
