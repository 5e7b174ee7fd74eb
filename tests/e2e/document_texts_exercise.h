// The text files of the host's installation that windows show as they stand, made of arbitrary
// bytes: the product description with its markup, and the initial-trade agreement read and
// agreed to at the feature gate. Shared by the libFuzzer target
// (tests/fuzz/document_texts_fuzz.cpp) and the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the bytes as both files, opens the product description and clicks along its text,
// lets broker 12's gate show the agreement and accepts it, and unloads. Returns what was wrong
// afterwards ("" when nothing): the host left busy, a job or client not released, a dialog
// left open.
std::string ExerciseDocumentTexts(const uint8_t* data, size_t size);
