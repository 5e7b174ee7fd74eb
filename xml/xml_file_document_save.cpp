#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/formatting/bounded_printf.h"
#include "xml/xml_code_pages.h"
#include "xml/xml_encoding_names.h"
#include "xml/xml_file_document.h"
#include "xml/xml_unicode_text.h"

namespace {

// The room a file code page asks for, the terminator included, for a text of N bytes.
int NeededSize(int nTextLength, UINT nFileCodePage) {
    if (IsUtf8Or7CodePage(nFileCodePage)) return 2 * nTextLength + 2;
    if (IsUtf16CodePage(nFileCodePage)) return 2 * nTextLength + 4;
    return nTextLength + 1;
}

// A declaration already in order is left as it is, so saving it again changes no record.
void SetAttribWhereDifferent(IXmlNodeTree& tree, HXMLNODE node, const char* lpszName,
                             const char* lpszValue) {
    const char* lpszOld = tree.GetAttribValue(node, lpszName);
    if (lpszOld == nullptr || strcmp(lpszOld, lpszValue) != 0)
        tree.SetAttrib(node, lpszName, lpszValue);
}

// The reader honours the last encoding a declaration names and SetAttrib rewrites only the
// first, so a declaration naming one twice would be written as UTF-16 and read back as GBK;
// each of them names the file's encoding.
void SetDeclaredEncoding(IXmlNodeTree& tree, HXMLNODE declaration, const char* lpszEncoding) {
    bool bNamed = false;
    for (HXMLATTR attrib = tree.GetFirstAttrib(declaration); attrib;
         attrib = tree.GetNextAttrib(attrib)) {
        if (!XmlNamesEqual(tree.GetAttribName(attrib), "encoding")) continue;
        const char* lpszOld = tree.GetAttribValueOf(attrib);
        if (lpszOld == nullptr || strcmp(lpszOld, lpszEncoding) != 0)
            tree.SetAttribValue(attrib, lpszEncoding);
        bNamed = true;
    }
    if (!bNamed) tree.SetAttrib(declaration, "encoding", lpszEncoding);
}

}  // namespace

int CXmlFileDocument::SaveToBuffer(HXMLNODE start, char* lpBuffer, int nSize, int* pnLength,
                                   UINT nTextCodePage, UINT nFileCONVCodePage) {
    int nUnused = 0;
    if (!pnLength) pnLength = &nUnused;
    HXMLNODE first = start;
    if (!start || start == GetRootElement()) {
        HXMLNODE declaration = CreatePath("xml", XML_PI, XMLCREATE_FIRST);
        // A root element named "xml" is found by its name but is no declaration; one goes
        // before it, so that the element keeps its own attributes and the text its encoding.
        if (declaration && GetNodeType(declaration) != XML_PI)
            declaration = CreateNode(nullptr, "xml", XML_PI, XMLCREATE_FIRST | XMLCREATE_ALWAYS);
        char szVersion[32];
        BoundedPrintf(szVersion, sizeof(szVersion), "%.1f", static_cast<double>(m_fVersion));
        SetAttribWhereDifferent(*this, declaration, "version", szVersion);
        SetDeclaredEncoding(*this, declaration, EncodingNameOfCodePage(nFileCONVCodePage));
        first = GetFirstChild(nullptr);
    }
    const bool bQuery = !lpBuffer || nSize == 0;
    try {
        const CXmlWrittenText& written = SavedText(first, bQuery);
        const int nText = static_cast<int>(written.Length());
        if (bQuery) {
            *pnLength = NeededSize(nText, nFileCONVCodePage);
            return 1;
        }
        const int nResult = CopySavedText(written.Data(), nText, lpBuffer, nSize, pnLength,
                                          nTextCodePage, nFileCONVCodePage);
        m_savedText.Release();
        return nResult;
    } catch (const std::bad_alloc&) {
        // Nothing leaves the module as an exception.
        m_bSavedTextKept = false;
        m_savedText.Release();
        return 0;
    }
}

const CXmlWrittenText& CXmlFileDocument::SavedText(HXMLNODE first, bool bQuery) {
    // A tree reached through other node operations has no revision of its own to go by.
    const bool bOwn = HasOwnNodeOperations();
    if (m_bSavedTextKept && !bQuery && bOwn && m_savedFirst == first &&
        m_nSavedRevision == Revision()) {
        m_bSavedTextKept = false;
        return m_savedText;
    }
    // Room for the length written last, so that saving a document again grows no buffer.
    m_savedText.Start(m_nLastSavedLength + m_nLastSavedLength / 8 + 256);
    WriteNodes(first, 0, true, m_savedText);
    m_nLastSavedLength = m_savedText.Length();
    m_bSavedTextKept = bQuery && bOwn;
    m_savedFirst = first;
    m_nSavedRevision = Revision();
    return m_savedText;
}

int CXmlFileDocument::CopySavedText(const char* pText, int nText, char* lpBuffer, int nSize,
                                    int* pnLength, UINT nTextCodePage, UINT nFileCONVCodePage) {
    if (!IsUtf16CodePage(nFileCONVCodePage) && !IsUtf8Or7CodePage(nFileCONVCodePage)) {
        // What fits, and the length of the whole.
        if (nSize > 0) memcpy(lpBuffer, pText, std::min(nText, nSize));
        *pnLength = nText;
        // A text cut at the end of the buffer has no terminator and is left unconverted.
        if (nText < nSize) {
            lpBuffer[nText] = '\0';
            if (IsChineseCounterpart(nTextCodePage)) {
                ConvertDocCodePage(lpBuffer, nSize, nTextCodePage, FALSE);
                // GBK and Big5 forms of a text may differ in length.
                *pnLength = static_cast<int>(strlen(lpBuffer));
            }
        }
        return 1;
    }

    if (IsUtf16CodePage(nFileCONVCodePage) && nSize <= 2) return 0;
    // The work text is as long as the file code page asks and zero past the text.
    const int nNeeded = NeededSize(nText, nFileCONVCodePage);
    auto work = std::make_unique_for_overwrite<char[]>(nNeeded);
    memcpy(work.get(), pText, nText);
    memset(work.get() + nText, 0, nNeeded - nText);
    ConvertDocCodePage(work.get(), nNeeded, nTextCodePage, FALSE);
    std::vector<WCHAR> units =
        CodePageToUtf16(work.get(), static_cast<int>(strlen(work.get())), nTextCodePage);
    if (units.empty()) return 0;

    if (IsUtf16CodePage(nFileCONVCodePage)) {
        const int nUnits = static_cast<int>(units.size());
        // Room for the mark, the units and a terminating unit.
        if (2 * nUnits + 4 > nSize) return 0;
        const bool bBigEndian = nFileCONVCodePage == kCodePageUtf16BigEndian;
        if (bBigEndian) SwapUtf16Bytes(units.data(), nUnits);
        lpBuffer[0] = static_cast<char>(bBigEndian ? 0xFE : 0xFF);
        lpBuffer[1] = static_cast<char>(bBigEndian ? 0xFF : 0xFE);
        memcpy(lpBuffer + 2, units.data(), nUnits * sizeof(WCHAR));
        *pnLength = 2 + 2 * nUnits;
        return 1;
    }

    const std::vector<char> encoded =
        Utf16ToCodePage(units.data(), static_cast<int>(units.size()), nFileCONVCodePage);
    if (encoded.empty()) return 0;
    const int nEncoded = static_cast<int>(encoded.size()) - 1;
    if (nEncoded + 1 >= nSize) return 0;
    memcpy(lpBuffer, encoded.data(), nEncoded + 1);
    *pnLength = nEncoded;
    return 1;
}
