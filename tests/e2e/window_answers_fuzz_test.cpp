#include <random>

#include <gtest/gtest.h>

#include "core/feature_table.h"
#include "support/fuzz_corpus.h"
#include "window_answers_exercise.h"

namespace {

// As many as the sanitizer build runs in about 20 seconds.
constexpr unsigned kSeeds = 1000;

// Every window entry whose class is built opens, so that none drops out of the runs unseen.
TEST(WindowAnswers, EveryWindowEntryIsExercised) {
    std::vector<std::string> built;
    for (const FeatureTableRow& row : FeatureTable())
        if (row.kind == kFeatureWindow && row.featureClass && row.featureClass->record)
            built.push_back(row.code);
    EXPECT_EQ(WindowEntryCodes(), built);
}

// The inputs the fuzzer once failed on, replayed in every build.
TEST(WindowAnswers, EveryCorpusInputLeavesNothingBehind) {
    for (const auto& [name, bytes] : qvtest::ReadFuzzCorpus("tests/fixtures/window_answers_corpus"))
        EXPECT_EQ(ExerciseWindowAnswers(bytes.data(), bytes.size()), "") << name;
}

// Random inputs from fixed seeds, the same seeds in every build: what the fuzzer finds.
TEST(WindowAnswers, SeededInputsLeaveNothingBehind) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(seed);
        std::vector<uint8_t> bytes(64 + random() % 512);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        ASSERT_EQ(ExerciseWindowAnswers(bytes.data(), bytes.size()), "") << "seed " << seed;
    }
}

}  // namespace
