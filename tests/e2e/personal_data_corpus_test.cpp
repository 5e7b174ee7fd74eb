#include <gtest/gtest.h>

#include "personal_data_exercise.h"
#include "support/fuzz_corpus.h"

namespace {

// The fuzz target's seeds (the watch list and the back end's answers of the exchange's walk)
// and the inputs it once failed on, replayed in every build.
TEST(PersonalDataCorpus, EveryExchangeAnswersAndLeavesNothingBehind) {
    const auto corpus = qvtest::ReadFuzzCorpus("tests/fixtures/personal_data_corpus");
    EXPECT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus)
        EXPECT_EQ(ExercisePersonalData(bytes.data(), bytes.size()), "") << name;
}

}  // namespace
