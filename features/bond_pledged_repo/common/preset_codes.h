// The own trader and dealer codes that single brokers put into the bond-repo forms: settings of
// this module, one row per broker, empty until a broker's values are set here. A window applies
// a preset only when it is not empty.
#pragma once

#include <afxwin.h>

struct PresetCodes {
    int broker;
    const char* traderCode;
    const char* dealerCode;
};

// The broker's row; the empty row for a broker without presets.
const PresetCodes& PresetCodesOf(int broker);

// The member takes the preset, unless the preset is empty; true when it did.
bool ApplyPreset(CString& member, const char* preset);
