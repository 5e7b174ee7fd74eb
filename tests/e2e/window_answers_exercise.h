// One run of a feature window against a back end whose every answer comes from arbitrary bytes,
// shared by the libFuzzer target (tests/fuzz/window_answers_fuzz.cpp), the seeded driver and the
// test that replays the corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The codes of the entries that open a window: each window entry the module lists is opened
// once (its class record is the host's only while the module builds the class), so that new
// windows join the runs by themselves.
std::vector<std::string> WindowEntryCodes();

// Loads the module in a simulated host, opens the window entry the bytes choose, acts on its
// controls and answers each request it sends, all as the bytes say, then answers what still
// waits, closes the window and unloads. Returns what was wrong afterwards ("" when nothing):
// the host left busy, a job or client not released, a dialog left open.
std::string ExerciseWindowAnswers(const uint8_t* data, size_t size);
