// In-place deletion of bytes by class, in one pass; the bytes that stay keep their order.
#pragma once

void RemoveSpaces(char* lpszText);  // every blank
void RemoveBlanks(char* lpszText);  // every blank and tab
void KeepAlnum(char* lpszText);     // only ASCII letters and digits stay
// Only 0x20 to 0x7E stay: control bytes, 0x7F and every byte of a GBK character go.
void KeepPrintable(char* lpszText);
// Every byte that occurs in lpszSet.
void RemoveChars(char* lpszText, const char* lpszSet);
