#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "xml_file_import_exercise.h"

namespace {

// The fuzz target's seeds and the inputs it once failed on, replayed in every build.
TEST(XmlFileImportCorpus, EverySeedImportsAndComesBackThroughTheCipher) {
    const auto corpus = qvtest::ReadFuzzCorpus("tests/fixtures/xml_file_import_corpus");
    EXPECT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus)
        EXPECT_TRUE(ExerciseXmlFileImport(bytes.data(), bytes.size())) << name;
}

}  // namespace
