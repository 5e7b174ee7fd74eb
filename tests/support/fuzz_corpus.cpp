/*
 * Loads a folder's files into a map ordered by name. Subfolders are not descended into, and a
 * folder that cannot be opened throws.
 */
#include "support/fuzz_corpus.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qvtest {

std::map<std::string, std::vector<std::uint8_t>> ReadFuzzCorpus(const std::string& folder) {
    std::map<std::string, std::vector<std::uint8_t>> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps the bytes exact where text mode would translate line ends.
        std::ifstream file(entry.path(), std::ios::binary);
        corpus[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(file),
                                                        std::istreambuf_iterator<char>());
    }
    return corpus;
}

}  // namespace qvtest
