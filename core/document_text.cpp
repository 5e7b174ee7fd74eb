/*
 * Loads a whole text file into a zero-filled buffer and, when the module's strings come from
 * another module, converts the Chinese script there in place before returning the text.
 */
#include "core/document_text.h"

#include <string>
#include <vector>

#include "base/encodings/chinese_script.h"
#include "base/files/whole_file.h"
#include "core/shared_helpers.h"
#include "xml/res_string_table.h"

namespace {

// Room after the text: the terminator and what a conversion may grow by.
constexpr size_t kSlack = 33;

// A null handle means no other module was set, and the text then stays unconverted.
bool TextsFromAnotherModule() {
    const HMODULE texts = GetResStringTableLanguage(nullptr);
    return texts && texts != AfxGetInstanceHandle();
}

}  // namespace

CString ReadDocumentText(IAddinPort* host, const char* path) {
    std::string bytes;
    if (!path || !FileExists(path) || !ReadWholeFile(path, bytes)) return CString();
    // For a file of 100 bytes the buffer has 133, and the converter is told of 132. The last byte
    // is held back as the terminator.
    std::vector<char> buffer(bytes.size() + kSlack, '\0');
    bytes.copy(buffer.data(), bytes.size());
    if (host && TextsFromAnotherModule())
        ConvertChineseInPlace(buffer.data(), static_cast<int>(bytes.size() + kSlack - 1),
                              host->GetLanguageCodePage(), host->GetLanguage(), 1);
    return CString(buffer.data());
}
