/*
 * Turns raw bytes into the document tree. LoadFromBuffer decodes them, converts the text in place
 * and passes it to ParseText, which records the code pages and version and runs the parser. The
 * conversion must come before the parser, which is given a pointer into the same buffer and its
 * length.
 */
#include <cstring>
#include <optional>

#include "xml/xml_file_document.h"
#include "xml/xml_input_text.h"
#include "xml/xml_text_parser.h"

// The result becomes ParseText's own, so the 0 here makes a syntax error a failed load.
int CXmlDocument::ReportSyntaxError(const char*, const char*, const char*, int) {
    return 0;
}

int CXmlFileDocument::LoadFromBuffer(const char* pData, int nLength, UINT nTargetCodePage) {
    Clear();
    XmlInputText input;
    if (!DecodeXmlInput(reinterpret_cast<const BYTE*>(pData), nLength, nTargetCodePage, &input))
        return 0;
    ConvertDocCodePage(input.text.data(), static_cast<int>(input.text.size()), input.nTextCodePage,
                       TRUE);
    if (ParseText(input.text.data(), input.nTextCodePage, input.nDeclaredCodePage, input.fVersion))
        return 1;
    // A parse that fails midway may have built some nodes already; they are dropped.
    Clear();
    return 0;
}

int CXmlFileDocument::ParseText(char* lpszText, UINT nCodePage, UINT nDeclaredCodePage,
                                float fVersion) {
    DeleteNode(XMLNODE_ALL);
    m_nCodePage = nCodePage;
    m_nFileCodePage = nDeclaredCodePage;
    m_fVersion = fVersion;
    // An empty text is a success that leaves an empty tree.
    if (!lpszText || !*lpszText) return 1;
    const int nLength = static_cast<int>(strlen(lpszText));
    // A document whose node operations go elsewhere (the host-profile adapter) is built
    // through them; the library's own documents have their records filled directly.
    std::optional<XmlTextParser> parser;
    if (HasOwnNodeOperations()) {
        parser.emplace(this, lpszText, nLength);
    } else {
        parser.emplace(*this, lpszText, nLength);
    }
    if (parser->Parse()) return 1;
    return ReportSyntaxError("Syntax Error", lpszText, parser->ErrorPosition(),
                             static_cast<int>(parser->ErrorPosition() - lpszText));
}
