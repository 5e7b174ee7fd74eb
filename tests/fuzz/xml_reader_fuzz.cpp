// libFuzzer target of the XML reader (scripts/fuzz_xml.sh builds and runs it).
#include <cstdlib>

#include "xml/xml_reader_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (!ExerciseXmlReader(pData, nSize)) abort();
    return 0;
}
