// The code page 936 mapping as constant tables for the converters that make no system call.
// The definitions are generated at build time from the same ICU converter that the system's
// code-page services use, so both families of converters agree on every character.
#pragma once

#include <cstdint>

constexpr int kGbkFirstLead = 0x81;
constexpr int kGbkLastLead = 0xFE;
constexpr int kGbkFirstTrail = 0x40;
constexpr int kGbkLastTrail = 0xFE;
constexpr int kGbkTrailCount = kGbkLastTrail - kGbkFirstTrail + 1;

// One row per lead byte, one unit per trail byte; codes the code page leaves undefined map to
// "?" and the user-defined areas to the private-use area.
extern const uint16_t g_GbkToUnicode[kGbkLastLead - kGbkFirstLead + 1][kGbkTrailCount];

// The single bytes above ASCII that are characters of their own rather than lead bytes.
extern const uint16_t g_GbkUnit80;
extern const uint16_t g_GbkUnitFF;

// Indexed by the high byte of a unit; codes[low - first] for first <= low <= last, 0 where the
// unit has no GBK form. A code below 0x100 is a single byte (ASCII maps to itself, U+0000 is
// outside row 0's range). An empty row has first > last.
struct UnicodeToGbkRow {
    uint8_t first;
    uint8_t last;
    const uint16_t* codes;
};
extern const UnicodeToGbkRow g_UnicodeToGbk[256];
