// The seed corpus of a fuzz target, for the tests that replay it in every build (the sanitizer
// build then catches what the fuzzer would).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qvtest {

// The bytes of every file in a folder of the source tree, by file name.
std::map<std::string, std::vector<std::uint8_t>> ReadFuzzCorpus(const std::string& folder);

}  // namespace qvtest
