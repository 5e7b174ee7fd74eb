/*
 * Renders bytes as hexadecimal columns followed by their printable characters, either as a
 * returned text or as one entry in the log. Both dumps walk the data line by line, collect the
 * character column in a second string and append it once the hexadecimal part is full. A short
 * last line is padded so that its characters line up with those above.
 */
#include <cstdarg>

#include "base/debug/log_file.h"
#include "base/formatting/bounded_printf.h"
#include "base/strings/ascii.h"
#include "base/strings/rc_string_text.h"

namespace {

constexpr int kLogBytesPerLine = 16;
constexpr int kLogGapAfter = 8;
constexpr int kTitleSize = 1024;

// LogWrite writes the first argument of a null format's list as a ready text, without the
// length limit of a formatted line.
void LogReadyText(int nUnused, ...) {
    // va_start needs a named parameter to start behind, which is all nUnused is for.
    va_list args;
    va_start(args, nUnused);
    LogWrite(nullptr, nullptr, args);
    va_end(args);
}

char Printable(unsigned char byte) {
    return IsPrintableAscii(static_cast<char>(byte)) ? static_cast<char>(byte) : '.';
}

void AppendHexByte(CRcString& strText, unsigned char byte) {
    // Two digits, a space and the terminator fill the four bytes exactly.
    char szHex[4];
    BoundedPrintf(szHex, sizeof szHex, "%02X ", byte);
    strText += szHex;
}

}  // namespace

CRcString HexDumpText(const void* pBytes, int nLength, int nLineWidth) {
    CRcString strDump;
    if (pBytes == nullptr || nLength <= 0) return strDump;
    const auto* pData = static_cast<const unsigned char*>(pBytes);
    // Each byte takes three columns: a width of 49 gives (49 - 1) / 3 = 16 bytes a line. Widths
    // below 4 leave no room for a byte, and the whole dump then goes on one line.
    const int nPerLine =
        nLineWidth > 0 && (nLineWidth - 1) / 3 > 0 ? (nLineWidth - 1) / 3 : nLength;
    for (int nStart = 0; nStart < nLength; nStart += nPerLine) {
        CRcString strChars;
        for (int i = 0; i < nPerLine; ++i) {
            if (nStart + i < nLength) {
                AppendHexByte(strDump, pData[nStart + i]);
                strChars += Printable(pData[nStart + i]);
            } else {
                strDump += "   ";
            }
        }
        strDump += " - ";
        strDump += strChars;
        strDump += "\r\n";
    }
    return strDump;
}

void HexDumpLog(const void* pBytes, int nLength, const char* lpszTitleFormat, ...) {
    char szTitle[kTitleSize];
    va_list args;
    va_start(args, lpszTitleFormat);
    BoundedVPrintf(szTitle, kTitleSize, lpszTitleFormat, args);
    va_end(args);

    CRcString strDump;
    strDump.Format("%s,SIZE=%d\r\n", szTitle, nLength);
    const auto* pData = static_cast<const unsigned char*>(pBytes);
    // With no data pointer only the title line is logged.
    for (int nOffset = 0; pData && nOffset < nLength; nOffset += kLogBytesPerLine) {
        CRcString strLine;
        strLine.Format("%04X   ", nOffset);
        CRcString strChars;
        for (int i = 0; i < kLogBytesPerLine; ++i) {
            if (nOffset + i < nLength) {
                AppendHexByte(strLine, pData[nOffset + i]);
                strChars += Printable(pData[nOffset + i]);
            } else {
                strLine += "   ";
            }
            // Stands outside the test above so that padded lines get the gap as well.
            if (i + 1 == kLogGapAfter) strLine += "  ";
        }
        strDump += strLine + strChars + "\r\n";
    }
    // The dump goes in as an argument, not as a format, since it may contain percent signs.
    LogReadyText(0, static_cast<const char*>(strDump));
}
