// The bytes of an XML file made into the text the parser reads: the byte-order mark and the
// declared encoding are recognised, and Unicode texts are converted into a target code page.
// GBK and Big5 texts stay as they are.
#pragma once

#include <vector>

#include "windows.h"

struct XmlInputText {
    std::vector<char> text;      // terminated
    UINT nTextCodePage = 0;      // the target after a conversion, else the declared one
    UINT nDeclaredCodePage = 0;  // 0 when the declaration names none
    float fVersion = 1.0f;
};

// False for a text the reader refuses: a marked text whose declaration names another
// encoding, a UTF-16 text without its mark, or a conversion that yields nothing.
bool DecodeXmlInput(const BYTE* pData, int nLength, UINT nTargetCodePage, XmlInputText* pInput);
