/*
 * Copies an entry's code, reading null as an empty string.
 */
#include "features/common/feature_code.h"

CString FeatureCodeOf(IFeatureEntry* entry) {
    const char* code = entry ? entry->GetCode() : nullptr;
    return code ? code : "";
}
