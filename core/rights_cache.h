// The rights cache "zxcache.dat" in the host's data directory: the user's rights as the back
// end answers request 320, kept as 1024 zero bytes and one 16-byte record per answer row,
// enciphered with Blowfish under a key the host deciphers it with.
#pragma once

#include <memory>
#include <string>

#include "host/kx_job.h"

constexpr int kRightsCacheFunction = 320;

// The key text the file is enciphered under; it must equal the host's. Default: the 17
// characters "qvm_hlrt904pantry". A null text restores the default.
std::string GetRightsCacheKeyText();
void SetRightsCacheKeyText(const char* keyText);

// The file image of an answer, before encipherment.
struct RightsCacheImage {
    std::unique_ptr<unsigned char[]> bytes;
    unsigned int size = 0;
};

// The image of the answer: the header, then one record per row it announces, filled from the
// rows it delivers (the rest stay zero); of a failed or empty answer the header alone. False
// when the record table cannot be allocated.
bool BuildRightsCacheImage(IKxJob* answer, RightsCacheImage& image);

// Enciphers the image in place and replaces "zxcache.dat" in the data directory with it.
// False when the file cannot be written; the debugger output says why.
bool WriteRightsCache(const char* dataPath, RightsCacheImage& image);
