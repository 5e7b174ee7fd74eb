// libFuzzer target of the JSON-like import (scripts/fuzz_xml.sh builds and runs it).
#include <cstdlib>

#include "xml/json_import_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (!ExerciseJsonImport(pData, nSize)) abort();
    return 0;
}
