// libFuzzer target of the INI import and the enciphered image (scripts/fuzz.sh runs it).
#include <cstdlib>

#include "xml/xml_file_import_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (!ExerciseXmlFileImport(pData, nSize)) abort();
    return 0;
}
