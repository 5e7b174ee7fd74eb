// libFuzzer target of the configuration load from the host's profiles (scripts/fuzz.sh runs it).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/config_profiles_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string wrong = ExerciseConfigProfiles(pData, nSize);
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "%s\n", wrong.c_str());
    abort();
}
