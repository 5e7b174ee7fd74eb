// The personal-data exchange on arbitrary bytes: the user's data file and what the back end
// answers. Shared by the libFuzzer target (tests/fuzz/personal_data_fuzz.cpp) and the test
// that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes are pieces parted by zero bytes: the data file, the pre-query's time of the last
// upload, the upload's message, the download's compressed flag, the message of the upload on a
// connection of its own, and (to the end, zero bytes and all) the download's data. Uploads the
// file, downloads it (the user confirms both), uploads it on a connection of its own, and unloads.
// Returns what was wrong afterwards
// ("" when nothing): a call that did not answer 1, a job or client not released, a dialog left
// open.
std::string ExercisePersonalData(const uint8_t* data, size_t size);
