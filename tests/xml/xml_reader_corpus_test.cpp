#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "xml_reader_exercise.h"

namespace {

// The fuzz target's seeds and the inputs it once failed on, replayed in every build (the
// sanitizer build catches reads past the buffer).
TEST(XmlReaderCorpus, EverySeedLoadsAndWhatIsWrittenLoadsAgain) {
    const std::filesystem::path corpus = "tests/fixtures/xml_reader_corpus";
    int nSeeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(ExerciseXmlReader(reinterpret_cast<const uint8_t*>(bytes.data()),
                                      bytes.size()));
        ++nSeeds;
    }
    EXPECT_GT(nSeeds, 0);
}

}  // namespace
