// One round of the XML reader on arbitrary bytes, shared by the fuzz target and the test that
// replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>

// Loads the bytes and, when they load into a tree whose names are plain names, writes it in
// each file encoding and loads every written text again. False when a written text does not
// load: what the writer writes, the reader must read.
bool ExerciseXmlReader(const uint8_t* pData, size_t nSize);
