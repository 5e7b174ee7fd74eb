#include <gtest/gtest.h>

#include "document_texts_exercise.h"
#include "support/fuzz_corpus.h"

namespace {

// The fuzz target's seeds (real descriptions and agreements) and the inputs it once failed on,
// replayed in every build.
TEST(DocumentTextsCorpus, EveryTextIsShownAndLeavesNothingBehind) {
    const auto corpus = qvtest::ReadFuzzCorpus("tests/fixtures/document_texts_corpus");
    EXPECT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus)
        EXPECT_EQ(ExerciseDocumentTexts(bytes.data(), bytes.size()), "") << name;
}

}  // namespace
