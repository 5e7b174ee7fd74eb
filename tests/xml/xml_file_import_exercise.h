// One run of the XML document's outside file forms on arbitrary bytes: the INI import and the
// enciphered image. Shared by the libFuzzer target (tests/fuzz/xml_file_import_fuzz.cpp) and
// the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>

// The bytes imported as an INI text in both Chinese code pages, read as an enciphered image,
// and enciphered and deciphered back. False when something was wrong: the import refused a
// text, an image read as a text longer than it holds, or the text did not come back.
bool ExerciseXmlFileImport(const uint8_t* data, size_t size);
