/*
 * Turns raw file bytes into terminated text for the parser, choosing the decoder by the leading
 * mark first and by the declaration only when no mark is found. Marked texts and unmarked UTF-8 or
 * UTF-7 go through UTF-16 into the target code page; other unmarked texts keep their bytes. The
 * declaration is read from the converted text, so it still names the source encoding and can be
 * checked against the mark. A refusal may come after the output struct has been partly filled, so
 * its fields count only when the result is true.
 */
#include "xml/xml_input_text.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "xml/xml_code_pages.h"
#include "xml/xml_declaration.h"
#include "xml/xml_unicode_text.h"

namespace {

bool StartsWith(const BYTE* pData, int nLength, std::initializer_list<BYTE> mark) {
    if (nLength < static_cast<int>(mark.size())) return false;
    return memcmp(pData, mark.begin(), mark.size()) == 0;
}

// Takes the converted text when there is one and reads its declaration.
bool TakeConverted(std::vector<char> text, UINT nTargetCodePage, XmlInputText* pInput) {
    if (text.empty()) return false;
    pInput->text = std::move(text);
    pInput->nTextCodePage = nTargetCodePage;
    pInput->nDeclaredCodePage = ReadXmlDeclaration(pInput->text.data(), &pInput->fVersion);
    return true;
}

bool DecodeUtf16(const BYTE* pData, int nLength, bool bBigEndian, UINT nTargetCodePage,
                 XmlInputText* pInput) {
    // An odd last byte is dropped: 7 bytes give 3 units.
    const int nUnits = nLength / 2;
    if (nUnits == 0) return false;
    // The units are copied because the input is const and big-endian text is swapped in place.
    std::vector<WCHAR> units(nUnits);
    memcpy(units.data(), pData, nUnits * sizeof(WCHAR));
    if (bBigEndian) SwapUtf16Bytes(units.data(), nUnits);
    return TakeConverted(Utf16ToCodePage(units.data(), nUnits, nTargetCodePage), nTargetCodePage,
                         pInput) &&
           IsUtf16CodePage(pInput->nDeclaredCodePage);
}

bool DecodeMultiByte(const char* pText, int nLength, UINT nCodePage, UINT nTargetCodePage,
                     XmlInputText* pInput) {
    const std::vector<WCHAR> units = CodePageToUtf16(pText, nLength, nCodePage);
    return TakeConverted(
        Utf16ToCodePage(units.data(), static_cast<int>(units.size()), nTargetCodePage),
        nTargetCodePage, pInput);
}

}  // namespace

bool DecodeXmlInput(const BYTE* pData, int nLength, UINT nTargetCodePage, XmlInputText* pInput) {
    if (!pData || nLength < 0) return false;
    if (StartsWith(pData, nLength, {0xEF, 0xBB, 0xBF})) {
        // The three mark bytes are skipped. A declaration that names no encoding gives 0, not
        // CP_UTF8, and is refused too.
        return DecodeMultiByte(reinterpret_cast<const char*>(pData) + 3, nLength - 3, CP_UTF8,
                               nTargetCodePage, pInput) &&
               pInput->nDeclaredCodePage == CP_UTF8;
    }
    if (StartsWith(pData, nLength, {0xFF, 0xFE}))
        return DecodeUtf16(pData + 2, nLength - 2, false, nTargetCodePage, pInput);
    if (StartsWith(pData, nLength, {0xFE, 0xFF}))
        return DecodeUtf16(pData + 2, nLength - 2, true, nTargetCodePage, pInput);

    const char* pBytes = reinterpret_cast<const char*>(pData);
    pInput->text.reserve(static_cast<size_t>(nLength) + 1);
    pInput->text.assign(pBytes, pBytes + nLength);
    // The declaration reader gets no length, so the terminator must be in place before it runs.
    pInput->text.push_back('\0');
    const UINT nDeclared = ReadXmlDeclaration(pInput->text.data(), &pInput->fVersion);
    // A declaration that could be read byte by byte cannot belong to UTF-16 text.
    if (IsUtf16CodePage(nDeclared)) return false;
    if (IsUtf8Or7CodePage(nDeclared)) {
        // The bytes move to a local, leaving the output's text free for the result; nLength leaves
        // out the terminator added above.
        const std::vector<char> bytes = std::move(pInput->text);
        return DecodeMultiByte(bytes.data(), nLength, nDeclared, nTargetCodePage, pInput);
    }
    pInput->nTextCodePage = nDeclared;
    pInput->nDeclaredCodePage = nDeclared;
    return true;
}
