#include <gtest/gtest.h>

#include "json_import_exercise.h"
#include "support/fuzz_corpus.h"

namespace {

// The fuzz target's seeds, replayed in every build (the sanitizer build catches reads past the
// text).
TEST(JsonImportCorpus, EverySeedImportsTheSameWayTwice) {
    const auto corpus = qvtest::ReadFuzzCorpus("tests/fixtures/json_import_corpus");
    EXPECT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus) {
        EXPECT_TRUE(ExerciseJsonImport(bytes.data(), bytes.size())) << name;
    }
}

}  // namespace
