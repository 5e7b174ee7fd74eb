/*
 * Puts one input of arbitrary bytes through three checks: import as INI text in two code pages,
 * reading as an enciphered image, and a round trip through the cipher. False means that a rule was
 * broken; an image that is merely refused counts as a pass.
 */
#include "xml_file_import_exercise.h"

#include <cstring>
#include <vector>

#include "xml/xml_cipher_image.h"
#include "xml/xml_file_document.h"

namespace {

constexpr char kKey[] = "profile-key";

bool Imports(const char* text, int length, UINT nCodePage) {
    CXmlFileDocument doc("ROOT", 936);
    if (!doc.ImportIni(doc.GetRootElement(), text, length, nCodePage)) return false;
    int nNeeded = 0;
    doc.SaveToBuffer(nullptr, nullptr, 0, &nNeeded, 936, 936);
    return nNeeded > 0;
}

// The bytes as an image: refused, or a text within it that the document may load.
bool ReadsAsImage(const uint8_t* data, int length) {
    // Deciphering works in place, so it needs a writable copy.
    std::vector<char> image(data, data + length);
    const int nTextLength = DecipherXmlImage(image.data(), length, kKey);
    if (nTextLength < 0) return true;
    // An accepted length must fit in the bytes after the header, or the load below would read past
    // the image.
    if (nTextLength > length - kXmlCipherHeaderSize) return false;
    CXmlFileDocument doc(nullptr, 936);
    doc.LoadFromBuffer(image.data() + kXmlCipherHeaderSize, nTextLength, 936);
    return true;
}

bool ComesBack(const uint8_t* data, int length) {
    std::vector<char> image(kXmlCipherHeaderSize + XmlCipherBodySize(length));
    PutXmlCipherHeader(image.data(), length);
    // An empty input may come with a null pointer, so the copy and the comparison are skipped for
    // it.
    if (length > 0) std::memcpy(image.data() + kXmlCipherHeaderSize, data, length);
    EncipherXmlText(image.data() + kXmlCipherHeaderSize, length, kKey);
    if (DecipherXmlImage(image.data(), static_cast<int>(image.size()), kKey) != length)
        return false;
    return length == 0 || std::memcmp(image.data() + kXmlCipherHeaderSize, data, length) == 0;
}

}  // namespace

bool ExerciseXmlFileImport(const uint8_t* data, size_t size) {
    // Inputs over 1048576 bytes pass untested, which also keeps the conversion to int in range.
    if (size > 1 << 20) return true;
    const int length = static_cast<int>(size);
    const std::vector<char> text(data, data + size);
    if (length > 0 && (!Imports(text.data(), length, 936) || !Imports(text.data(), length, 950)))
        return false;
    return ReadsAsImage(data, length) && ComesBack(data, length);
}
