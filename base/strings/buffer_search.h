// Searches and replacements in counted buffers, which may hold NUL bytes.
#pragma once

#include <cstddef>

// First place where the bytes of lpszText occur; an empty text gives the buffer's start; a
// null buffer or a text longer than the buffer gives null.
const char* FindInBuffer(const char* pBuffer, int nCount, const char* lpszText);
// The same with ASCII case ignored.
const char* FindInBufferNoCase(const char* pBuffer, int nCount, const char* lpszText);
// First byte equal to ch, or null (also for an empty buffer).
const char* FindByteInBuffer(const char* pBuffer, int nCount, char ch);
// Last byte equal to ch, or null (also for an empty buffer).
const char* FindLastByteInBuffer(const char* pBuffer, size_t nCount, char ch);

void ReplaceByteInBuffer(char* pBuffer, int nCount, char chFrom, char chTo);
