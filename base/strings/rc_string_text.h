// Text utilities built on CRcString: hex dumps for reading and for the log, host-and-port
// splitting, and the comma lists of names ("a#1, b/x, a" names a and b).
#pragma once

#include <cstdint>

#include "base/strings/rc_string.h"

// Lines of (nLineWidth - 1) / 3 bytes (all on one line for a width of 0 or too small), each
// "%02X " per byte padded to three columns a byte, " - ", the bytes as characters (printable,
// else '.') and "\r\n". Empty for no bytes.
CRcString HexDumpText(const void* pBytes, int nLength, int nLineWidth);

// Writes to the library's log, in one write, the title's line "%s,SIZE=%d\r\n" and one line
// per 16 bytes: the offset as "%04X   ", "%02X " per byte (three blanks past the end), two
// more blanks after the eighth, the line's bytes as characters, "\r\n".
void HexDumpLog(const void* pBytes, int nLength, const char* lpszTitleFormat, ...)
    __attribute__((format(printf, 3, 4)));

// The host (trimmed, lower case) and the port of the first 2047 bytes of a host-port text, as
// SplitHostPortInPlace finds them; an absent part is empty.
void SplitHostPort(const char* lpszText, CRcString& strHost, CRcString& strPort, int bKeepBrackets);

// The names of a comma list, each once in the order first met: an item, trimmed, loses what
// follows its last '#', then its last '/', then its last '@', and is trimmed again.
CRcString UniqueListNames(const char* lpszText);
// 1 when a name of such a list reads (atol, taken to 16 bits) as the number.
int ListHasNumber(const char* lpszText, uint16_t nNumber);
