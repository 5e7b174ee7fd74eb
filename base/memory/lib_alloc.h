// The C runtime's allocator behind the library's own names, so that memory the library hands
// out is freed by the same runtime.
#pragma once

#include <cstddef>

void* LibMalloc(size_t nSize);
void* LibRealloc(void* pBlock, size_t nSize);
void LibFree(void* pBlock);
char* LibStrdup(const char* lpszText);
