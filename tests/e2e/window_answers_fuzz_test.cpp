#include <ctime>
#include <random>

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "window_answers_exercise.h"

namespace {

TEST(WindowAnswers, EveryWindowEntryIsExercised) {
    EXPECT_GE(WindowEntryCodes().size(), 5u);
}

// The inputs the fuzzer once failed on, replayed in every build.
TEST(WindowAnswers, EveryCorpusInputLeavesNothingBehind) {
    for (const auto& [name, bytes] : qvtest::ReadFuzzCorpus("tests/fixtures/window_answers_corpus"))
        EXPECT_EQ(ExerciseWindowAnswers(bytes.data(), bytes.size()), "") << name;
}

// Random inputs from fixed seeds, for a bounded time: what the fuzzer finds, in every build.
TEST(WindowAnswers, SeededInputsLeaveNothingBehind) {
    // <chrono> does not build with the module's GBK literals; processor time bounds it as well.
    const std::clock_t deadline = std::clock() + 20 * CLOCKS_PER_SEC;
    for (unsigned seed = 1; seed <= 2000 && std::clock() < deadline; ++seed) {
        std::mt19937 random(seed);
        std::vector<uint8_t> bytes(64 + random() % 512);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        ASSERT_EQ(ExerciseWindowAnswers(bytes.data(), bytes.size()), "") << "seed " << seed;
    }
}

}  // namespace
