// CClibSet: the hash map without values, on the same chained hash table. Instances: WORD,
// DWORD and void* keys (hash_set.cpp).
#pragma once

#include "windows.h"
#include "base/containers/hash_table.h"

class CPXSection;

template <class KEY>
struct CClibSetAssoc {
    CClibSetAssoc* pNext;
    [[no_unique_address]] CClibKeptHash<KEY> keptHash;
    KEY key;
};

template <class KEY>
class CClibSet : public CClibHashTable<KEY, CClibSetAssoc<KEY>> {
    using Base = CClibHashTable<KEY, CClibSetAssoc<KEY>>;

public:
    using typename Base::ARG_KEY;

    CClibSet(int nBlockSize, UINT nHashShift) : Base(nBlockSize, nHashShift) {}

    BOOL Lookup(ARG_KEY key) const {
        UINT nBucket;
        return this->GetAssocAt(key, nBucket) != nullptr;
    }

    // The key's position, the key being inserted first when absent; NULL after a report when
    // memory runs out.
    POSITION Add(ARG_KEY key) { return reinterpret_cast<POSITION>(this->FindOrInsert(key)); }

    BOOL Remove(ARG_KEY key) { return this->RemoveAssoc(key); }

    // Stores the keys as "KEY" of the section's "ITEM" children, or adds them back after
    // emptying the set. Always 1.
    // Defined in the XML layer (xml/px_containers.cpp): the container itself needs no XML.
    BOOL Serialize(CPXSection& section);

    void GetNext(POSITION& rNextPosition, KEY& rKey) const {
        rKey = this->NextAt(rNextPosition)->key;
    }
};
