#include "xml/xml_heaps.h"

#include <cstdlib>
#include <mutex>

#include "base/memory/mem_heap.h"
#include "base/sync/static_lock.h"
#include "xml/xml_records.h"

namespace {

struct XmlHeapShape {
    const char* lpszName;
    int nUnitSize;
};

constexpr XmlHeapShape kXmlHeapShapes[XMLHEAP_COUNT] = {
    {"XMLNODE", sizeof(XmlNode)},
    {"XMLATTRIB", sizeof(XmlAttrib)},
    {"XMLSMALLSTR", kXmlSmallStrSize},
};

struct SharedXmlHeaps {
    IMemHeap* heaps[XMLHEAP_COUNT];
    bool bOpen;      // from CreateSharedXmlHeaps to DestroySharedXmlHeaps
    int nDocuments;  // documents drawing from the heaps
};

// Constant-initialised: documents built before the set opens, or destroyed after the lock's
// own static lifetime would have ended, still find a closed set and a usable lock.
constinit SharedXmlHeaps g_shared = {};
constinit CStaticLock g_sharedLock;

void DestroyHeapsOnceUnused() {
    if (g_shared.bOpen || g_shared.nDocuments > 0) return;
    for (IMemHeap*& pHeap : g_shared.heaps) {
        DestroyMemHeap(pHeap);
        pHeap = nullptr;
    }
}

// Module start: the set opens during static initialisation and closes at process exit.
[[maybe_unused]] const bool g_bXmlHeapsStarted = [] {
    CreateSharedXmlHeaps();
    RegisterXmlHeapCleanup();
    return true;
}();

}  // namespace

IMemHeap* CreateXmlHeap(XmlHeapKind kind) {
    const XmlHeapShape& shape = kXmlHeapShapes[kind];
    return CreateMemHeap(shape.lpszName, 0, 1, 128, shape.nUnitSize, 0, 1, nullptr);
}

void CreateSharedXmlHeaps() {
    std::lock_guard<CStaticLock> lock(g_sharedLock);
    for (int kind = 0; kind < XMLHEAP_COUNT; ++kind) {
        if (g_shared.heaps[kind] == nullptr) {
            g_shared.heaps[kind] = CreateXmlHeap(static_cast<XmlHeapKind>(kind));
        }
    }
    g_shared.bOpen = true;
}

void DestroySharedXmlHeaps() {
    std::lock_guard<CStaticLock> lock(g_sharedLock);
    g_shared.bOpen = false;
    DestroyHeapsOnceUnused();
}

void RegisterXmlHeapCleanup() {
    atexit(DestroySharedXmlHeaps);
}

BOOL AcquireSharedXmlHeaps(IMemHeap* heaps[XMLHEAP_COUNT]) {
    std::lock_guard<CStaticLock> lock(g_sharedLock);
    if (!g_shared.bOpen) return FALSE;
    for (IMemHeap* pHeap : g_shared.heaps) {
        if (pHeap == nullptr) return FALSE;
    }
    for (int kind = 0; kind < XMLHEAP_COUNT; ++kind) heaps[kind] = g_shared.heaps[kind];
    ++g_shared.nDocuments;
    return TRUE;
}

void ReleaseSharedXmlHeaps() {
    std::lock_guard<CStaticLock> lock(g_sharedLock);
    --g_shared.nDocuments;
    DestroyHeapsOnceUnused();
}
