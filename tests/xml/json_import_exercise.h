// One round of the JSON-like import on arbitrary bytes, shared by the fuzz target and the test
// that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>

// Imports the bytes twice under the same node and fingerprints the branch each time. False
// when the second import differs from the first in result or branch: an import replaces what
// the node held and depends on nothing but the text.
bool ExerciseJsonImport(const uint8_t* pData, size_t nSize);
