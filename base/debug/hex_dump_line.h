// One line of a hex dump: 16 bytes of the data as "%04X   " (the line number), then "%02X "
// per byte or three blanks past the end, two blanks after the eighth and the sixteenth
// position, then optionally a 16-character column of the printable bytes ("." for the others,
// a blank past the end), and "\r\n".
#pragma once

constexpr int kHexDumpBytesPerLine = 16;
constexpr int kHexDumpLineSize = 256;

int HexDumpLineCount(int nSize);

// Formats line nLine of the nSize bytes at pData into lpszLine (kHexDumpLineSize bytes).
void FormatHexDumpLine(const unsigned char* pData, int nSize, int nLine, bool bCharColumn,
                       char* lpszLine);

// Formats every line of the dump in turn and hands it to emit(const char* line); returns the
// number of lines.
template <typename Emit>
int EmitHexDumpLines(const void* pData, int nSize, bool bCharColumn, Emit emit) {
    const int nLines = HexDumpLineCount(nSize);
    for (int nLine = 0; nLine < nLines; ++nLine) {
        char szLine[kHexDumpLineSize];
        FormatHexDumpLine(static_cast<const unsigned char*>(pData), nSize, nLine, bCharColumn,
                          szLine);
        emit(static_cast<const char*>(szLine));
    }
    return nLines;
}
