// libFuzzer target of the personal-data exchange, its file and the back end's answers
// (scripts/fuzz.sh runs it).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/personal_data_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string wrong = ExercisePersonalData(pData, nSize);
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "%s\n", wrong.c_str());
    abort();
}
