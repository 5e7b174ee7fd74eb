/*
 * Turns the back end's answer about the user's rights into a binary image and stores it as an
 * enciphered file. BuildRightsCacheImage sizes and fills the image from the answer, and
 * WriteRightsCache then enciphers those same bytes and writes them out. After the write step the
 * image no longer holds plain records, so it must be built anew before another write. The key text
 * is one setting shared by the whole process and is read at each write.
 */
#include "core/rights_cache.h"

#include <windows.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/crypto/blowfish.h"
#include "base/crypto/key_text_setting.h"
#include "base/debug/debug_trace.h"

namespace {

constexpr unsigned int kHeaderSize = 1024;
constexpr unsigned int kRecordSize = 16;
constexpr int kFieldRight = 248;
constexpr int kFieldCode = 109;
constexpr int kFieldBufferSize = 128;
// Record layout: the right as a little-endian 32-bit number, a marker 1, then the code's
// characters from the second on, each less '0'.
constexpr unsigned int kMarkerOffset = 4;
constexpr unsigned int kCodeOffset = 5;
// Offset 5 plus 11 characters fills the 16-byte record exactly; a larger count would run into the
// next record.
constexpr unsigned int kCodeCharacters = 11;
constexpr const char* kFileName = "zxcache.dat";

KeyTextSetting& keyText() {
    static KeyTextSetting setting("qvm_hlrt904pantry");
    return setting;
}

// Relies on the record being zeroed beforehand: the bytes after a short code are not written here.
void fillRecord(IKxJob* answer, unsigned char* record) {
    char right[kFieldBufferSize] = "";
    char code[kFieldBufferSize] = "";
    answer->GetField(kFieldRight, right, sizeof right, 0);
    answer->GetField(kFieldCode, code, sizeof code, 0);
    // The parsing below needs terminated texts, so the last byte is set whatever GetField stored.
    right[sizeof right - 1] = code[sizeof code - 1] = '\0';
    const auto value = static_cast<uint32_t>(std::atoi(right));
    // Shifting fixes the byte order independently of the machine: 258 is stored as 2, 1, 0, 0.
    for (unsigned int i = 0; i < 4; ++i) record[i] = static_cast<unsigned char>(value >> (8 * i));
    record[kMarkerOffset] = 1;
    const size_t length = std::strlen(code);
    // The first character is dropped: "A123" stores 1, 2, 3. Writing the test as i + 1 < length
    // also covers an empty code, where length - 1 would wrap around.
    for (size_t i = 0; i + 1 < length && i < kCodeCharacters; ++i)
        record[kCodeOffset + i] = static_cast<unsigned char>(code[i + 1] - 0x30);
}

}  // namespace

std::string GetRightsCacheKeyText() {
    return keyText().Get();
}

void SetRightsCacheKeyText(const char* text) {
    keyText().Set(text);
}

bool BuildRightsCacheImage(IKxJob* answer, RightsCacheImage& image) {
    const int error = answer->GetErrorCode();
    // A failed answer counts as zero rows and still succeeds, giving an image of the header alone.
    const int rows = error == 0 ? answer->GetRowCount() : 0;
    if (error) DebugTrace("rights cache: answer failed, %d %s\n", error, answer->GetErrorText());
    const unsigned int records = rows > 0 ? static_cast<unsigned int>(rows) : 0;
    // Keeps the size computed next from overflowing unsigned int, which would allocate too little
    // for the records.
    if (records > (UINT_MAX - kHeaderSize) / kRecordSize) return false;
    image.size = kHeaderSize + records * kRecordSize;
    // The trailing parentheses zero the array; the header and the unfilled records depend on that.
    image.bytes.reset(new (std::nothrow) unsigned char[image.size]());
    if (!image.bytes) return false;
    answer->Rewind();
    // The announced count bounds the loop, so surplus rows cannot be written past the image.
    for (unsigned int filled = 0; filled < records && answer->NextRow(); ++filled)
        fillRecord(answer, image.bytes.get() + kHeaderSize + filled * kRecordSize);
    return true;
}

bool WriteRightsCache(const char* dataPath, RightsCacheImage& image) {
    const std::string key = GetRightsCacheKeyText();
    CBlowfish cipher(key.data(), static_cast<unsigned int>(key.size()));
    // The host reads only an enciphered file: without a key nothing is written.
    if (!cipher.Encrypt(image.bytes.get(), image.size)) {
        DebugTrace("rights cache: no key to encipher with\n");
        return false;
    }

    std::string path = dataPath ? dataPath : "";
    // Adds a separator only when the path does not already end in one; either slash is accepted.
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
    path += kFileName;
    // Share mode 0 keeps others from opening the file while it is being written.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DebugTrace("rights cache: %s not opened, error %lu\n", path.c_str(),
                   static_cast<unsigned long>(GetLastError()));
        return false;
    }
    DWORD written = 0;
    // A write that stores fewer bytes than the image holds counts as a failure too.
    const bool whole =
        WriteFile(file, image.bytes.get(), image.size, &written, nullptr) && written == image.size;
    CloseHandle(file);
    if (!whole)
        DebugTrace("rights cache: %s not written, error %lu\n", path.c_str(),
                   static_cast<unsigned long>(GetLastError()));
    return whole;
}
