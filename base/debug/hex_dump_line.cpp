/*
 * Builds a dump line from left to right, with nUsed marking where the next piece goes, while the
 * character column is collected aside and appended last.
 */
#include "base/debug/hex_dump_line.h"

#include <cstdio>

#include "base/strings/ascii.h"

// Rounds up to whole lines: 17 bytes give (17 + 15) / 16 = 2.
int HexDumpLineCount(int nSize) {
    return nSize > 0 ? (nSize + kHexDumpBytesPerLine - 1) / kHexDumpBytesPerLine : 0;
}

void FormatHexDumpLine(const unsigned char* pData, int nSize, int nLine, bool bCharColumn,
                       char* lpszLine) {
    char szColumn[kHexDumpBytesPerLine + 1] = {};
    int nUsed = snprintf(lpszLine, kHexDumpLineSize, "%04X   ", nLine);
    // Runs over all positions even past the end of the data, so the character column of a short
    // last line stays aligned.
    for (int nPos = 0; nPos < kHexDumpBytesPerLine; ++nPos) {
        const int nOffset = nLine * kHexDumpBytesPerLine + nPos;
        if (nOffset < nSize) {
            const unsigned char byte = pData[nOffset];
            const char ch = static_cast<char>(byte);
            nUsed += snprintf(lpszLine + nUsed, kHexDumpLineSize - nUsed, "%02X ", byte);
            szColumn[nPos] = IsPrintableAscii(ch) ? ch : '.';
        } else {
            nUsed += snprintf(lpszLine + nUsed, kHexDumpLineSize - nUsed, "   ");
            szColumn[nPos] = ' ';
        }
        if (nOffset % 8 == 7) nUsed += snprintf(lpszLine + nUsed, kHexDumpLineSize - nUsed, "  ");
    }
    snprintf(lpszLine + nUsed, kHexDumpLineSize - nUsed, "%s\r\n", bCharColumn ? szColumn : "");
}
