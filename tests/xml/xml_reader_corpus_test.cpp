#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "xml_reader_exercise.h"

namespace {

// The fuzz target's seeds and the inputs it once failed on, replayed in every build (the
// sanitizer build catches reads past the buffer).
TEST(XmlReaderCorpus, EverySeedLoadsAndWhatIsWrittenLoadsAgain) {
    const auto corpus = qvtest::ReadFuzzCorpus("tests/fixtures/xml_reader_corpus");
    EXPECT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus) {
        EXPECT_TRUE(ExerciseXmlReader(bytes.data(), bytes.size())) << name;
    }
}

}  // namespace
