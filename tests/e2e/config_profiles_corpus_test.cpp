#include <gtest/gtest.h>

#include "config_profiles_exercise.h"
#include "support/fuzz_corpus.h"

namespace {

// The fuzz target's seeds (the fixture profiles) and the inputs it once failed on, replayed in
// every build.
TEST(ConfigProfilesCorpus, EveryInputLoadsAndLeavesNothingBehind) {
    const auto corpus = qvtest::ReadFuzzCorpus("tests/fixtures/config_profiles_corpus");
    EXPECT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus)
        EXPECT_EQ(ExerciseConfigProfiles(bytes.data(), bytes.size()), "") << name;
}

}  // namespace
