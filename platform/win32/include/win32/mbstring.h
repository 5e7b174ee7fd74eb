// The C runtime's multibyte string routines, in the ANSI code page (936) as the multibyte code
// page of the process. A lead byte and the byte after it are one character, a lead byte before
// the terminator stands alone, so no routine stops on the trail byte of a double-byte
// character. A character value is the byte of a single-byte character, or lead byte * 256 +
// trail byte. Case changes touch only the single-byte letters a-z and A-Z.
#pragma once

#include <cstddef>

#include "win32/types.h"

extern "C" {
WIN32_API unsigned char* _mbsinc(const unsigned char* current);
WIN32_API unsigned int _mbsnextc(const unsigned char* str);
// The character value 0 finds the terminator.
WIN32_API unsigned char* _mbschr(const unsigned char* str, unsigned int c);
WIN32_API unsigned char* _mbsrchr(const unsigned char* str, unsigned int c);
// Matches start only at character boundaries; an empty search text matches at the start.
WIN32_API unsigned char* _mbsstr(const unsigned char* str, const unsigned char* search);
WIN32_API unsigned char* _mbspbrk(const unsigned char* str, const unsigned char* set);
// Byte lengths of the leading run of characters that are (spn) or are not (cspn) in the set.
WIN32_API size_t _mbsspn(const unsigned char* str, const unsigned char* set);
WIN32_API size_t _mbscspn(const unsigned char* str, const unsigned char* set);
WIN32_API unsigned char* _mbsupr(unsigned char* str);
WIN32_API unsigned char* _mbslwr(unsigned char* str);
// Reverses the order of the characters; a double-byte character keeps its two bytes in order.
WIN32_API unsigned char* _mbsrev(unsigned char* str);
}
