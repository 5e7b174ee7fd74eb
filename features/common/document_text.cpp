/*
 * Loads a file into a zero-filled buffer, converts it there when the string table's module is not
 * the application's own instance, and returns the text up to its first zero byte.
 */
#include "features/common/document_text.h"

#include <vector>

#include "base/encodings/chinese_script.h"
#include "xml/res_string_table.h"

namespace {

// The file's length plus room for the terminator and a conversion that grows the text.
constexpr int kSlack = 33;

}  // namespace

CString ReadDocumentText(IAddinPort& host, const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return CString();
    const DWORD length = GetFileSize(file, nullptr);
    std::vector<char> text(static_cast<size_t>(length) + kSlack, '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), length, &read, nullptr);
    CloseHandle(file);
    // Ends the text at the bytes really read; a failed read leaves 0 and gives an empty text.
    text[read] = '\0';
    // A 100-byte file has a 133-byte buffer and passes 132, keeping the last zero out of the
    // conversion's range.
    if (GetResStringTableLanguage(nullptr) != AfxGetInstanceHandle())
        ConvertChineseInPlace(text.data(), static_cast<int>(length) + kSlack - 1,
                              host.GetLanguageCodePage(), host.GetLanguage(), 1);
    return CString(text.data());
}
