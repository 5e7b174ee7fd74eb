// libFuzzer target of the feature windows against arbitrary back-end answers
// (scripts/fuzz.sh window_answers runs it).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/window_answers_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string wrong = ExerciseWindowAnswers(pData, nSize);
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "%s\n", wrong.c_str());
    abort();
}
