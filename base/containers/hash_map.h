// CClibMap: the base library's hash map, keys of one type to values of another, on the
// chained hash table of hash_table.h. Instances: WORD, DWORD, void* and CRcString keys;
// DWORD, void* and CRcString values (the nine pairs of hash_map.cpp). String keys and values
// go in and come out as texts; the map owns its copies.
#pragma once

#include "windows.h"
#include "base/containers/hash_table.h"
#include "base/containers/map_value.h"
#include "base/containers/string_elements.h"

class CPXSection;

template <class KEY, class VALUE>
struct CClibMapAssoc {
    CClibMapAssoc* pNext;
    [[no_unique_address]] CClibKeptHash<KEY> keptHash;
    KEY key;
    VALUE value;
};

template <class KEY, class VALUE>
class CClibMap : public CClibHashTable<KEY, CClibMapAssoc<KEY, VALUE>> {
    using Base = CClibHashTable<KEY, CClibMapAssoc<KEY, VALUE>>;
    using Value = CClibMapValue<VALUE>;

public:
    using typename Base::ARG_KEY;
    using ARG_VALUE = typename Value::ARG;
    using VALUE_RESULT = typename Value::RESULT;

    CClibMap(int nBlockSize, UINT nHashShift) : Base(nBlockSize, nHashShift) {}

    // 1 and the value copied out when the key is present; else 0, rValue untouched.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
        UINT nBucket;
        const auto* pAssoc = this->GetAssocAt(key, nBucket);
        if (pAssoc == nullptr) return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }

    // The key's value, or zero (the empty text) when absent; never inserts.
    VALUE_RESULT GetValue(ARG_KEY key) const {
        UINT nBucket;
        const auto* pAssoc = this->GetAssocAt(key, nBucket);
        return pAssoc != nullptr ? Value::Get(pAssoc->value) : Value::Zero();
    }

    // The key's value, the key being inserted with a zero value first when absent.
    VALUE_RESULT GetOrAddValue(ARG_KEY key) {
        const auto* pAssoc = this->FindOrInsert(key);
        return pAssoc != nullptr ? Value::Get(pAssoc->value) : Value::Zero();
    }

    // 1 when the key existed and its value was replaced in place, 0 when it was inserted.
    BOOL SetAt(ARG_KEY key, ARG_VALUE newValue) {
        const int nCountBefore = this->GetCount();
        auto* pAssoc = this->FindOrInsert(key);
        if (pAssoc == nullptr) return FALSE;
        pAssoc->value = newValue;
        const bool bInserted = this->GetCount() != nCountBefore;
        return !bInserted;
    }

    BOOL RemoveKey(ARG_KEY key) { return this->RemoveAssoc(key); }

    // Stores the pairs as "KEY" and "VALUE" of the section's "ITEM" children, or loads them
    // back with SetAt after emptying the map (a later key replaces an earlier one). Always 1.
    // Defined in the XML layer (xml/px_containers.cpp): the container itself needs no XML.
    BOOL Serialize(CPXSection& section);

    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        const auto* pAssoc = this->NextAt(rNextPosition);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }
};
