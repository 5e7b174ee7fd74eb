// The heaps that documents take their records from. Three process-wide heaps, one per kind of
// record, are shared by every document: they are created during the module's static
// initialisation and shut down at process exit. A document that still holds them then keeps
// them alive until it is destroyed, so no document ever frees into a destroyed heap; documents
// built after the shut-down get heaps of their own.
#pragma once

#include "windows.h"

class IMemHeap;

enum XmlHeapKind {
    XMLHEAP_NODES,      // "XMLNODE": one node record per unit
    XMLHEAP_ATTRIBS,    // "XMLATTRIB": one attribute record per unit
    XMLHEAP_SMALLSTRS,  // "XMLSMALLSTR": 16-byte text buffers
    XMLHEAP_COUNT
};

// A pooled heap of that kind: 128 units per block, one block taken now, no limit, no quota.
// NULL when it cannot be made.
IMemHeap* CreateXmlHeap(XmlHeapKind kind);

// Creates whichever shared heap is missing and opens the set to new documents.
void CreateSharedXmlHeaps();
// Closes the set to new documents; the heaps go now, or with the last document that holds them.
void DestroySharedXmlHeaps();
// DestroySharedXmlHeaps at process exit.
void RegisterXmlHeapCleanup();

// While the set is open and complete: TRUE and the three heaps, held for the caller until it
// calls ReleaseSharedXmlHeaps. Otherwise FALSE and the array is left alone.
BOOL AcquireSharedXmlHeaps(IMemHeap* heaps[XMLHEAP_COUNT]);
void ReleaseSharedXmlHeaps();
