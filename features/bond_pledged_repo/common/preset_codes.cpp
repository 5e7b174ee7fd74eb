#include "features/bond_pledged_repo/common/preset_codes.h"

namespace {

const PresetCodes kPresets[] = {
    {42, "", ""},  // trader and dealer of the Shanghai declarations
    {52, "", ""},  // trader of the Shanghai and Shenzhen declarations
};

const PresetCodes kNoPresets = {0, "", ""};

}  // namespace

const PresetCodes& PresetCodesOf(int broker) {
    for (const PresetCodes& row : kPresets)
        if (row.broker == broker) return row;
    return kNoPresets;
}

bool ApplyPreset(CString& member, const char* preset) {
    if (!preset || !*preset) return false;
    member = preset;
    return true;
}
