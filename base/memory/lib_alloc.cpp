/*
 * Each function forwards straight to its C runtime counterpart, so LibStrdup's copy is released
 * with LibFree.
 */
#include "base/memory/lib_alloc.h"

#include <cstdlib>
#include <cstring>

void* LibMalloc(size_t nSize) {
    return malloc(nSize);
}

void* LibRealloc(void* pBlock, size_t nSize) {
    return realloc(pBlock, nSize);
}

void LibFree(void* pBlock) {
    free(pBlock);
}

char* LibStrdup(const char* lpszText) {
    return strdup(lpszText);
}
