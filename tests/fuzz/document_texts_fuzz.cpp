// libFuzzer target of the texts windows show from the host's files (scripts/fuzz.sh runs it).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/document_texts_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string wrong = ExerciseDocumentTexts(pData, nSize);
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "%s\n", wrong.c_str());
    abort();
}
