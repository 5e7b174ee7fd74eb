/*
 * Loads the document from a file and saves it to one, enciphered when a key is given. Reading goes
 * from file bytes through the optional deciphering to LoadFromBuffer, and LoadFromFile then
 * resolves the includes. Saving runs the other way and opens the file only once the whole text is
 * ready, so a failed conversion leaves an existing file as it was.
 */
#include <cstddef>

#include "base/files/path_parts.h"
#include "xml/xml_cipher_image.h"
#include "xml/xml_file_document.h"
#include "xml/xml_file_io.h"
#include "xml/xml_load_errors.h"

int CXmlFileDocument::ReadFile(const char* lpszPath, const char* lpszKey, UINT nTargetCodePage) {
    // Whatever the outcome, the tree read before is gone.
    Clear();
    CXmlWorkBytes bytes;
    int nRead = 0;
    if (!ReadWholeFile(lpszPath, bytes, &nRead)) return 0;
    if (!lpszKey) return LoadFromBuffer(bytes.Data(), nRead, nTargetCodePage);
    // A negative length means the image was not deciphered. Otherwise the text starts behind the
    // header, and only nTextLength bytes of it are parsed.
    const int nTextLength = DecipherXmlImage(bytes.Data(), nRead, lpszKey);
    if (nTextLength < 0) return 0;
    return LoadFromBuffer(bytes.Data() + kXmlCipherHeaderSize, nTextLength, nTargetCodePage);
}

int CXmlFileDocument::LoadFromFile(const char* lpszPath, char* lpszError, int nErrorSize,
                                   const char* lpszKey, UINT nTargetCodePage) {
    if (!ReadFile(lpszPath, lpszKey, nTargetCodePage)) {
        ReportLoadFailed(lpszError, nErrorSize, lpszPath);
        return 0;
    }
    const HXMLNODE root = GetRootElement();
    // A document without a root element has nothing to include and counts as loaded.
    if (!root) return 1;
    char szBaseFolder[260];
    GetFolderPart(lpszPath, szBaseFolder, sizeof(szBaseFolder));
    return ProcessIncludes(root, szBaseFolder, lpszError, nErrorSize, lpszKey, nTargetCodePage);
}

int CXmlFileDocument::LoadFromFile(const char* lpszPath, const char* lpszKey,
                                   UINT nTargetCodePage) {
    return LoadFromFile(lpszPath, nullptr, 0, lpszKey, nTargetCodePage);
}

int CXmlFileDocument::SaveToFile(const char* lpszPath, const char* lpszKey, UINT nTextCodePage,
                                 UINT nFileCodePage) {
    int nNeeded = 0;
    // The null buffer only asks for the room. With a single-byte or GBK file code page, 100 bytes
    // of text ask for 101, and the second call reports 100, so the terminator never reaches the
    // file.
    if (!SaveToBuffer(nullptr, nullptr, 0, &nNeeded, nTextCodePage, nFileCodePage)) return 0;
    CXmlWorkBytes bytes;
    if (!bytes.Allocate(lpszKey ? XmlCipherBodySize(nNeeded) : nNeeded)) return 0;
    int nWritten = 0;
    if (!SaveToBuffer(nullptr, bytes.Data(), nNeeded, &nWritten, nTextCodePage, nFileCodePage))
        return 0;
    if (!lpszKey)
        return WriteWholeFile(lpszPath, {{bytes.Data(), static_cast<std::size_t>(nWritten)}});

    EncipherXmlText(bytes.Data(), nWritten, lpszKey);
    char header[kXmlCipherHeaderSize];
    PutXmlCipherHeader(header, nWritten);
    return WriteWholeFile(
        lpszPath, {header, {bytes.Data(), static_cast<std::size_t>(XmlCipherBodySize(nWritten))}});
}
