/*
 * Maps keys to values and values back to their keys by threading each association through two hash
 * tables of the same size. SetAt finds or creates the association by key, then files it under its
 * value; RemoveKey undoes both links before giving the slot back. LeaveValueGroup finds a group
 * through the association's current value, so it has to run before that value changes. The tables
 * exist either both or not at all, which is why testing the key table is enough. Positions handed
 * to callers are association pointers, apart from the start marker.
 */
#include "base/containers/bimap.h"

#include <new>

#include "base/containers/hash_key.h"
#include "base/debug/clib_verify.h"

namespace {

constexpr UINT kDefaultHashTableSize = 17;

}  // namespace

CClibBiMap::CClibBiMap(int nBlockSize, UINT nKeyShift, UINT nValueShift)
    : m_pKeyHashTable(nullptr),
      m_pValueHashTable(nullptr),
      m_nHashTableSize(kDefaultHashTableSize),
      m_nKeyShift(nKeyShift),
      m_nValueShift(nValueShift),
      m_nCount(0),
      m_slots(nBlockSize),
      m_bAutoFree(TRUE) {}

CClibBiMap::~CClibBiMap() {
    RemoveAll();
}

BOOL CClibBiMap::Lookup(DWORD key, DWORD& rValue) const {
    UINT nBucket;
    const CAssoc* pAssoc = GetAssocAt(key, nBucket);
    if (pAssoc == nullptr) return FALSE;
    rValue = pAssoc->value;
    return TRUE;
}

// A key already present keeps its place in the key chain and only changes value group. Giving it
// the same value again still regroups it, so a head with other members drops to second place.
void CClibBiMap::SetAt(DWORD key, DWORD newValue) {
    UINT nBucket;
    CAssoc* pAssoc = GetAssocAt(key, nBucket);
    if (pAssoc != nullptr) {
        LeaveValueGroup(pAssoc);
    } else {
        // nBucket stays right across this allocation, as GetAssocAt computes it from the table
        // size even while there are no tables.
        if (m_pKeyHashTable == nullptr && !AllocHashTables()) return;
        pAssoc = NewAssoc();
        if (pAssoc == nullptr) return;
        pAssoc->key = key;
        pAssoc->pNext = m_pKeyHashTable[nBucket];
        m_pKeyHashTable[nBucket] = pAssoc;
    }
    pAssoc->value = newValue;
    JoinValueGroup(pAssoc);
}

BOOL CClibBiMap::RemoveKey(DWORD key) {
    if (m_pKeyHashTable == nullptr) return FALSE;
    // ppLink addresses the link that leads to the association, so the first of a bucket is
    // unlinked in the same way as a later one.
    for (CAssoc** ppLink = &m_pKeyHashTable[KeyBucket(key)]; *ppLink != nullptr;
         ppLink = &(*ppLink)->pNext) {
        CAssoc* pAssoc = *ppLink;
        if (pAssoc->key == key) {
            LeaveValueGroup(pAssoc);
            *ppLink = pAssoc->pNext;
            // Must come last: freeing the final association releases the tables, and ppLink may
            // point into them.
            FreeAssoc(pAssoc);
            return TRUE;
        }
    }
    return FALSE;
}

// The table size is kept, so the next insertion allocates tables as large as before.
void CClibBiMap::RemoveAll() {
    FreeHashTables();
    m_nCount = 0;
    m_slots.FreeAll();  // the associations hold nothing to release
}

POSITION CClibBiMap::GetFirstKeyPosition(DWORD value) const {
    UINT nBucket;
    return reinterpret_cast<POSITION>(GetValueAssocAt(value, nBucket));
}

POSITION CClibBiMap::GetNextKey(POSITION& rNextPosition, DWORD& rKey) const {
    const auto* pAssoc = reinterpret_cast<const CAssoc*>(rNextPosition);
    rKey = pAssoc->key;
    rNextPosition = reinterpret_cast<POSITION>(pAssoc->pNextKeyOfValue);
    return rNextPosition;
}

// The position must not be null. The start marker is given out only for a map with keys, so the
// search from bucket 0 finds an association.
void CClibBiMap::GetNextAssoc(POSITION& rNextPosition, DWORD& rKey, DWORD& rValue) const {
    const CAssoc* pAssoc = rNextPosition == BEFORE_START_POSITION
                               ? FirstInKeyBucketsFrom(0)
                               : reinterpret_cast<const CAssoc*>(rNextPosition);
    rKey = pAssoc->key;
    rValue = pAssoc->value;
    CAssoc* pNext = pAssoc->pNext;
    // The position carries no bucket number, so it is worked out again from the key. After bucket
    // 16 of 17 the search starts at 17, finds nothing and ends the walk with a null position.
    if (pNext == nullptr) pNext = FirstInKeyBucketsFrom(KeyBucket(pAssoc->key) + 1);
    rNextPosition = reinterpret_cast<POSITION>(pNext);
}

// Associations still present would stay counted and keep their slots, but no chain would reach
// them. nHashSize must be above 0, because the bucket functions divide by it even before the
// tables exist.
void CClibBiMap::InitHashTable(UINT nHashSize, BOOL bAllocNow) {
    FreeHashTables();
    m_nHashTableSize = nHashSize;
    if (bAllocNow) AllocHashTables();
}

// With shift 4 and 17 buckets, key 0x1234 becomes 0x123, which is 291, and lands in bucket 2. Keys
// differing only in the bits shifted out share a bucket.
UINT CClibBiMap::KeyBucket(DWORD key) const {
    return static_cast<UINT>(CClibHashKey<DWORD>::Hash(key, m_nKeyShift) % m_nHashTableSize);
}

UINT CClibBiMap::ValueBucket(DWORD value) const {
    return static_cast<UINT>(CClibHashKey<DWORD>::Hash(value, m_nValueShift) % m_nHashTableSize);
}

bool CClibBiMap::AllocHashTables() {
    m_pKeyHashTable = new (std::nothrow) CAssoc*[m_nHashTableSize]();
    if (m_pKeyHashTable == nullptr) {
        ClibVerify("", 0, "m_pKeyHashTable!=NULL");
        return false;
    }
    m_pValueHashTable = new (std::nothrow) CAssoc*[m_nHashTableSize]();
    if (m_pValueHashTable == nullptr) {
        ClibVerify("", 0, "m_pValueHashTable!=NULL");
        // Gives back the key table as well, so that a later SetAt sees no tables and tries again.
        FreeHashTables();
        return false;
    }
    return true;
}

void CClibBiMap::FreeHashTables() {
    delete[] m_pKeyHashTable;
    delete[] m_pValueHashTable;
    m_pKeyHashTable = nullptr;
    m_pValueHashTable = nullptr;
}

CClibBiMap::CAssoc* CClibBiMap::NewAssoc() {
    CAssoc* pAssoc = m_slots.New();
    if (pAssoc != nullptr) ++m_nCount;
    return pAssoc;
}

void CClibBiMap::FreeAssoc(CAssoc* pAssoc) {
    m_slots.Delete(pAssoc);
    if (--m_nCount == 0 && m_bAutoFree) RemoveAll();
}

CClibBiMap::CAssoc* CClibBiMap::GetAssocAt(DWORD key, UINT& nBucket) const {
    nBucket = KeyBucket(key);
    if (m_pKeyHashTable == nullptr) return nullptr;
    for (CAssoc* pAssoc = m_pKeyHashTable[nBucket]; pAssoc != nullptr; pAssoc = pAssoc->pNext) {
        if (pAssoc->key == key) return pAssoc;
    }
    return nullptr;
}
CClibBiMap::CAssoc* CClibBiMap::GetValueAssocAt(DWORD value, UINT& nBucket) const {
    nBucket = ValueBucket(value);
    if (m_pValueHashTable == nullptr) return nullptr;
    // Only group heads are visited, so the walk is as long as the number of distinct values in the
    // bucket, however many keys share them.
    for (CAssoc* pHead = m_pValueHashTable[nBucket]; pHead != nullptr;
         pHead = pHead->pNextValueGroup) {
        if (pHead->value == value) return pHead;
    }
    return nullptr;
}

// Joins as the second member of an existing group, or heads a new one at the front of its
// value bucket.
void CClibBiMap::JoinValueGroup(CAssoc* pAssoc) {
    UINT nBucket;
    CAssoc* pHead = GetValueAssocAt(pAssoc->value, nBucket);
    if (pHead != nullptr) {
        // Second place leaves the bucket chain untouched: keys 1, 2 and 3 given one value in turn
        // are listed as 1, 3, 2.
        pAssoc->pNextKeyOfValue = pHead->pNextKeyOfValue;
        pHead->pNextKeyOfValue = pAssoc;
        return;
    }
    pAssoc->pNextValueGroup = m_pValueHashTable[nBucket];
    m_pValueHashTable[nBucket] = pAssoc;
}

// A head leaving a group hands its place in the value bucket to the next member.
void CClibBiMap::LeaveValueGroup(CAssoc* pAssoc) {
    UINT nBucket;
    CAssoc* pHead = GetValueAssocAt(pAssoc->value, nBucket);
    if (pHead == nullptr) {
        ClibVerify("", 0, "pAssocValue!=NULL");
        return;
    }
    CAssoc* pPrev = nullptr;
    // Groups are singly linked, so the walk from the head also finds the predecessor; none means
    // pAssoc is the head.
    for (CAssoc* pMember = pHead; pMember != pAssoc; pMember = pMember->pNextKeyOfValue) {
        if (pMember == nullptr) {
            ClibVerify("", 0, "pLink!=NULL");
            return;
        }
        pPrev = pMember;
    }
    if (pPrev != nullptr) {
        pPrev->pNextKeyOfValue = pAssoc->pNextKeyOfValue;
    } else {
        CAssoc** ppLink = &m_pValueHashTable[nBucket];
        while (*ppLink != pAssoc) ppLink = &(*ppLink)->pNextValueGroup;
        CAssoc* pSuccessor = pAssoc->pNextKeyOfValue;
        if (pSuccessor != nullptr) {
            // The new head takes over the link to the next group, without which the later groups
            // of this bucket would be lost.
            pSuccessor->pNextValueGroup = pAssoc->pNextValueGroup;
            *ppLink = pSuccessor;
        } else {
            *ppLink = pAssoc->pNextValueGroup;
        }
    }
    // JoinValueGroup sets just one of these two links and relies on the other being null already.
    pAssoc->pNextValueGroup = nullptr;
    pAssoc->pNextKeyOfValue = nullptr;
}

// Needs the key table to exist; a start at or past the table size gives null.
CClibBiMap::CAssoc* CClibBiMap::FirstInKeyBucketsFrom(UINT nBucket) const {
    for (; nBucket < m_nHashTableSize; ++nBucket) {
        if (m_pKeyHashTable[nBucket] != nullptr) return m_pKeyHashTable[nBucket];
    }
    return nullptr;
}
