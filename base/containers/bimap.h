// CClibBiMap: DWORD keys to DWORD values that also answers which keys have a given value. Each
// key has one value; a value may belong to many keys. Two bucket tables lie over the same
// associations: the key table chains every association of a key bucket; on the value side the
// associations of one value form a group, and only its head is chained into its value bucket.
//
// Bucket = (key or value >> its shift, low 5 bits) modulo the table size (17 unless set).
// Both tables are allocated together at the first insertion, and released together with every
// block when the last key goes.
//
// The keys of one value come out as: the group's head (the earliest key still present that
// got the value while no other key had it), then the others from the most recently given the
// value to the earliest.
#pragma once

#include "windows.h"
#include "base/containers/position.h"
#include "base/containers/slot_pool.h"

class CPXSection;

class CClibBiMap {
public:
    CClibBiMap(int nBlockSize, UINT nKeyShift, UINT nValueShift);
    ~CClibBiMap();
    CClibBiMap(const CClibBiMap&) = delete;
    CClibBiMap& operator=(const CClibBiMap&) = delete;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // 1 and the value when the key is present; else 0, rValue untouched.
    BOOL Lookup(DWORD key, DWORD& rValue) const;
    // Gives the key this value, moving it out of its old value's group.
    void SetAt(DWORD key, DWORD newValue);
    BOOL RemoveKey(DWORD key);
    void RemoveAll();

    // The first key of the value (0: no key has it); GetNextKey moves the position on to the
    // next key of the same value and returns it (0 after the last).
    POSITION GetFirstKeyPosition(DWORD value) const;
    POSITION GetNextKey(POSITION& rNextPosition, DWORD& rKey) const;

    // Every association, bucket by bucket of the key table, each from its newest key.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, DWORD& rKey, DWORD& rValue) const;

    // Releases both tables; with bAllocNow two zeroed tables of nHashSize buckets are made at
    // once, otherwise at the next insertion. For an empty map.
    void InitHashTable(UINT nHashSize, BOOL bAllocNow);

    // Stores the pairs as "KEY" and "VALUE" of the section's "ITEM" children, or loads them
    // back with SetAt after emptying the map. Always 1.
    // Defined in the XML layer (xml/px_containers.cpp): the container itself needs no XML.
    BOOL Serialize(CPXSection& section);

private:
    struct CAssoc {
        CAssoc* pNext;            // in the same key bucket
        CAssoc* pNextValueGroup;  // the next group of the value bucket (group heads only)
        CAssoc* pNextKeyOfValue;  // the next member of the same value's group
        DWORD key;
        DWORD value;
    };

    UINT KeyBucket(DWORD key) const;
    UINT ValueBucket(DWORD value) const;
    bool AllocHashTables();
    void FreeHashTables();
    CAssoc* NewAssoc();
    void FreeAssoc(CAssoc* pAssoc);
    // The key's association or NULL; nBucket is always the key's bucket.
    CAssoc* GetAssocAt(DWORD key, UINT& nBucket) const;
    // The head of the value's group or NULL; nBucket is always the value's bucket.
    CAssoc* GetValueAssocAt(DWORD value, UINT& nBucket) const;
    void JoinValueGroup(CAssoc* pAssoc);
    void LeaveValueGroup(CAssoc* pAssoc);
    CAssoc* FirstInKeyBucketsFrom(UINT nBucket) const;

    CAssoc** m_pKeyHashTable;
    CAssoc** m_pValueHashTable;
    UINT m_nHashTableSize;
    UINT m_nKeyShift;
    UINT m_nValueShift;
    int m_nCount;
    CClibSlotPool<CAssoc> m_slots;  // the free list, the block chain and the block size
    BOOL m_bAutoFree;

    friend class CClibContainerProbe;
};
