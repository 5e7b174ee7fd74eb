// The chained hash table under the hash map and the hash set: buckets of associations taken
// from a slot pool, the newest key at the head of its bucket, and everything released at once
// when the last association goes (auto-free). TAssoc starts with its bucket link pNext and
// holds the key as `key` and the hash it keeps of it as `keptHash`; the map adds its value.
//
// Bucket = hash of the key (Probe of CClibHashKey) modulo the table size. The table is
// allocated at the first insertion (or by InitHashTable) and 17 buckets long unless set.
// Iteration walks the buckets in increasing index, each from its newest key.
#pragma once

#include <new>

#include "windows.h"
#include "base/containers/hash_key.h"
#include "base/containers/position.h"
#include "base/containers/slot_pool.h"
#include "base/debug/clib_verify.h"

template <class KEY, class TAssoc>
class CClibHashTable {
public:
    using ARG_KEY = typename CClibHashKey<KEY>::ARG;
    using PROBE = typename CClibHashKey<KEY>::PROBE;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }

    // Releases the table; with bAllocNow a zeroed table of nHashSize buckets is allocated at
    // once, otherwise at the next insertion. For an empty container.
    void InitHashTable(UINT nHashSize, BOOL bAllocNow) {
        delete[] m_pHashTable;
        m_pHashTable = nullptr;
        m_nHashTableSize = nHashSize;
        if (bAllocNow) AllocHashTable();
    }

    // Table size, hash shift, block size and the auto-free flag stay. The associations go in
    // their slots' order, not the buckets': their texts go back to the string pool in about the
    // order they were taken, for the next keys to be handed out in (see the slot pool).
    void RemoveAll() {
        m_slots.DestroyAll();
        delete[] m_pHashTable;
        m_pHashTable = nullptr;
        m_nCount = 0;
    }

protected:
    CClibHashTable(int nBlockSize, UINT nHashShift)
        : m_pHashTable(nullptr),
          m_nHashTableSize(17),
          m_nHashShift(nHashShift),
          m_nCount(0),
          m_slots(nBlockSize),
          m_bAutoFree(TRUE) {}
    ~CClibHashTable() { RemoveAll(); }
    CClibHashTable(const CClibHashTable&) = delete;
    CClibHashTable& operator=(const CClibHashTable&) = delete;

    PROBE ProbeOf(ARG_KEY key) const { return CClibHashKey<KEY>::Probe(key, m_nHashShift); }
    UINT BucketAt(UINT_PTR nHash) const { return static_cast<UINT>(nHash % m_nHashTableSize); }
    UINT BucketOf(ARG_KEY key) const { return BucketAt(ProbeOf(key).nHash); }

    // The key's association or NULL; nBucket is always the key's bucket.
    TAssoc* GetAssocAt(ARG_KEY key, UINT& nBucket) const {
        const PROBE probe = ProbeOf(key);
        nBucket = BucketAt(probe.nHash);
        return FindIn(nBucket, probe);
    }

    // The key's association, inserted at the head of its bucket when absent; NULL after a
    // report when memory runs out.
    TAssoc* FindOrInsert(ARG_KEY key) {
        const PROBE probe = ProbeOf(key);
        const UINT nBucket = BucketAt(probe.nHash);
        if (TAssoc* pAssoc = FindIn(nBucket, probe)) return pAssoc;
        if (m_pHashTable == nullptr && !AllocHashTable()) return nullptr;
        TAssoc* pAssoc = NewAssoc();
        if (pAssoc == nullptr) return nullptr;
        pAssoc->key = key;
        pAssoc->keptHash.Keep(probe.nHash);
        pAssoc->pNext = m_pHashTable[nBucket];
        m_pHashTable[nBucket] = pAssoc;
        return pAssoc;
    }

    BOOL RemoveAssoc(ARG_KEY key) {
        if (m_pHashTable == nullptr) return FALSE;
        const PROBE probe = ProbeOf(key);
        for (TAssoc** ppLink = &m_pHashTable[BucketAt(probe.nHash)]; *ppLink != nullptr;
             ppLink = &(*ppLink)->pNext) {
            TAssoc* pAssoc = *ppLink;
            if (Holds(pAssoc, probe)) {
                *ppLink = pAssoc->pNext;
                FreeAssoc(pAssoc);
                return TRUE;
            }
        }
        return FALSE;
    }

    // The association at rPos (BEFORE_START_POSITION: the first); rPos moves to the next one,
    // or to NULL after the last.
    TAssoc* NextAt(POSITION& rPos) const {
        TAssoc* pAssoc =
            rPos == BEFORE_START_POSITION ? FirstInBucketsFrom(0) : reinterpret_cast<TAssoc*>(rPos);
        TAssoc* pNext = pAssoc->pNext;
        if (pNext == nullptr) pNext = FirstInBucketsFrom(BucketOf(pAssoc->key) + 1);
        rPos = reinterpret_cast<POSITION>(pNext);
        return pAssoc;
    }

private:
    static bool Holds(const TAssoc* pAssoc, const PROBE& probe) {
        return !pAssoc->keptHash.Differs(probe.nHash) &&
               CClibHashKey<KEY>::Equals(pAssoc->key, probe);
    }

    TAssoc* FindIn(UINT nBucket, const PROBE& probe) const {
        if (m_pHashTable == nullptr) return nullptr;
        for (TAssoc* pAssoc = m_pHashTable[nBucket]; pAssoc != nullptr; pAssoc = pAssoc->pNext) {
            if (Holds(pAssoc, probe)) return pAssoc;
        }
        return nullptr;
    }

    bool AllocHashTable() {
        m_pHashTable = new (std::nothrow) TAssoc*[m_nHashTableSize]();
        if (m_pHashTable == nullptr) {
            ClibVerify(__FILE__, __LINE__, "m_pHashTable!=NULL");
            return false;
        }
        return true;
    }

    TAssoc* NewAssoc() {
        TAssoc* pAssoc = m_slots.New();
        if (pAssoc != nullptr) ++m_nCount;
        return pAssoc;
    }

    void FreeAssoc(TAssoc* pAssoc) {
        m_slots.Delete(pAssoc);
        if (--m_nCount == 0 && m_bAutoFree) RemoveAll();
    }

    TAssoc* FirstInBucketsFrom(UINT nBucket) const {
        for (; nBucket < m_nHashTableSize; ++nBucket) {
            if (m_pHashTable[nBucket] != nullptr) return m_pHashTable[nBucket];
        }
        return nullptr;
    }

    TAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    UINT m_nHashShift;
    int m_nCount;
    CClibSlotPool<TAssoc> m_slots;  // the free list, the block chain and the block size
    BOOL m_bAutoFree;

    friend class CClibContainerProbe;
};
