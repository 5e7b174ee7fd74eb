// Reads what the containers keep to themselves (a hash table, a block chain, an array's
// capacity), for tests of when memory is taken and given back.
#pragma once

#include "base/containers/array.h"
#include "base/containers/bimap.h"
#include "base/containers/hash_table.h"
#include "base/containers/list.h"

// Reads private members of the containers so that tests can check allocation without changing it.
// The public BlockCount overloads pick out a container's slot pool and pass it to the private one,
// which counts the blocks of its chain. Maps and sets reach the hash table functions through their
// common base.
class CClibContainerProbe {
public:
    template <class KEY, class TAssoc>
    static bool HasTable(const CClibHashTable<KEY, TAssoc>& table) {
        return table.m_pHashTable != nullptr;
    }
    template <class KEY, class TAssoc>
    static UINT TableSize(const CClibHashTable<KEY, TAssoc>& table) {
        return table.m_nHashTableSize;
    }
    // ARG is deduced apart from KEY, so a string map can be asked with a plain character pointer.
    template <class KEY, class TAssoc, class ARG>
    static UINT BucketOf(const CClibHashTable<KEY, TAssoc>& table, ARG key) {
        return table.BucketOf(key);
    }
    template <class KEY, class TAssoc>
    static int BlockCount(const CClibHashTable<KEY, TAssoc>& table) {
        return BlockCount(table.m_slots);
    }
    template <class TYPE>
    static int BlockCount(const CClibList<TYPE>& list) {
        return BlockCount(list.m_slots);
    }

    template <class TYPE>
    static int Capacity(const CClibArray<TYPE>& array) {
        return array.m_nMaxSize;
    }
    // Not the opposite of HasNoTable: with just one of the two tables present, both give false.
    static bool HasTables(const CClibBiMap& map) {
        return map.m_pKeyHashTable != nullptr && map.m_pValueHashTable != nullptr;
    }
    static bool HasNoTable(const CClibBiMap& map) {
        return map.m_pKeyHashTable == nullptr && map.m_pValueHashTable == nullptr;
    }
    static int BlockCount(const CClibBiMap& map) { return BlockCount(map.m_slots); }

private:
    template <class TSlot>
    static int BlockCount(const CClibSlotPool<TSlot>& slots) {
        int nBlocks = 0;
        // Follows pNext from the newest block; an empty chain counts 0.
        for (CClibPlex* p = slots.m_pBlocks; p != nullptr; p = p->pNext) ++nBlocks;
        return nBlocks;
    }
};
