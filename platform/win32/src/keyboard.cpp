/*
 * Translates virtual keys to scan codes and scan codes to key names from fixed tables of a US
 * keyboard. Both directions share the character rows, where a key's scan code is the row's first
 * code plus its position; keys that type no character have tables of their own. MapVirtualKeyA
 * goes from key to scan code, and GetKeyNameTextA takes the scan code out of a key message's data
 * and copies the name.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "windows.h"

namespace {

// The US layout. Keys that type a character are named by it, in rows of scan codes.
struct CharacterRow {
    // Scan code of characters[0]; the following characters take the following codes, so "W" in the
    // row from 0x10 is 0x11.
    UINT firstScan;
    std::string_view characters;
};
// The backslash stands in two rows. A search by character meets the row at 0x2B first, while 0x56
// still gets its name from the last row.
constexpr CharacterRow kCharacterRows[] = {
    {0x02, "1234567890-="}, {0x10, "QWERTYUIOP[]"}, {0x1E, "ASDFGHJKL;'`"},
    {0x2B, "\\ZXCVBNM,./"}, {0x56, "\\"},
};

// The other keys: their name, and the name with the extended-key flag where it differs.
struct NamedKey {
    // A null name means that the plain key is named elsewhere or not at all: 0x35 without the
    // extended flag falls through to "/" in the character rows.
    UINT scan;
    const char* name;
    const char* extendedName;
};
constexpr NamedKey kNamedKeys[] = {
    {0x01, "Esc", nullptr},          {0x0E, "Backspace", nullptr},
    {0x0F, "Tab", nullptr},          {0x1C, "Enter", "Num Enter"},
    {0x1D, "Ctrl", "Right Ctrl"},    {0x2A, "Shift", nullptr},
    {0x35, nullptr, "Num /"},        {0x36, "Right Shift", nullptr},
    {0x37, "Num *", "Prnt Scrn"},    {0x38, "Alt", "Right Alt"},
    {0x39, "Space", nullptr},        {0x3A, "Caps Lock", nullptr},
    {0x3B, "F1", nullptr},           {0x3C, "F2", nullptr},
    {0x3D, "F3", nullptr},           {0x3E, "F4", nullptr},
    {0x3F, "F5", nullptr},           {0x40, "F6", nullptr},
    {0x41, "F7", nullptr},           {0x42, "F8", nullptr},
    {0x43, "F9", nullptr},           {0x44, "F10", nullptr},
    {0x45, "Pause", "Num Lock"},     {0x46, "Scroll Lock", "Break"},
    {0x47, "Num 7", "Home"},         {0x48, "Num 8", "Up"},
    {0x49, "Num 9", "Page Up"},      {0x4A, "Num -", nullptr},
    {0x4B, "Num 4", "Left"},         {0x4C, "Num 5", nullptr},
    {0x4D, "Num 6", "Right"},        {0x4E, "Num +", nullptr},
    {0x4F, "Num 1", "End"},          {0x50, "Num 2", "Down"},
    {0x51, "Num 3", "Page Down"},    {0x52, "Num 0", "Insert"},
    {0x53, "Num Del", "Delete"},     {0x54, "Sys Req", nullptr},
    {0x57, "F11", nullptr},          {0x58, "F12", nullptr},
    {0x5B, nullptr, "Left Windows"}, {0x5C, nullptr, "Right Windows"},
    {0x5D, nullptr, "Application"},
};

// Virtual keys that do not type a character, by the scan code of their key.
struct VirtualKey {
    UINT vk;
    UINT scan;
};
// Several keys may share a scan code, as 0x24 and 0x67 share 0x47, or 0xA2 and 0xA3 share 0x1D.
// The result carries no extended flag to tell them apart.
constexpr VirtualKey kVirtualKeys[] = {
    {0x03, 0x46}, {0x08, 0x0E}, {0x09, 0x0F}, {0x0C, 0x4C}, {0x0D, 0x1C}, {0x10, 0x2A},
    {0x11, 0x1D}, {0x12, 0x38}, {0x13, 0x45}, {0x14, 0x3A}, {0x1B, 0x01}, {0x20, 0x39},
    {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F}, {0x24, 0x47}, {0x25, 0x4B}, {0x26, 0x48},
    {0x27, 0x4D}, {0x28, 0x50}, {0x2C, 0x54}, {0x2D, 0x52}, {0x2E, 0x53}, {0x5B, 0x5B},
    {0x5C, 0x5C}, {0x5D, 0x5D}, {0x60, 0x52}, {0x61, 0x4F}, {0x62, 0x50}, {0x63, 0x51},
    {0x64, 0x4B}, {0x65, 0x4C}, {0x66, 0x4D}, {0x67, 0x47}, {0x68, 0x48}, {0x69, 0x49},
    {0x6A, 0x37}, {0x6B, 0x4E}, {0x6D, 0x4A}, {0x6E, 0x53}, {0x6F, 0x35}, {0x70, 0x3B},
    {0x71, 0x3C}, {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40}, {0x76, 0x41},
    {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58}, {0x90, 0x45},
    {0x91, 0x46}, {0xA0, 0x2A}, {0xA1, 0x36}, {0xA2, 0x1D}, {0xA3, 0x1D}, {0xA4, 0x38},
    {0xA5, 0x38}, {0xE2, 0x56},
};

// The character that the OEM virtual keys type.
constexpr std::pair<UINT, char> kOemKeys[] = {
    {0xBA, ';'}, {0xBB, '='}, {0xBC, ','},  {0xBD, '-'}, {0xBE, '.'},  {0xBF, '/'},
    {0xC0, '`'}, {0xDB, '['}, {0xDC, '\\'}, {0xDD, ']'}, {0xDE, '\''},
};

UINT scanOfCharacter(char c) {
    for (const CharacterRow& row : kCharacterRows) {
        const size_t at = row.characters.find(c);
        if (at != std::string_view::npos) return row.firstScan + static_cast<UINT>(at);
    }
    return 0;
}

UINT scanOfVirtualKey(UINT vk) {
    // Digits and capital letters have their ASCII codes as virtual keys. Small letters must not be
    // let in here: 0x61 is "a" in ASCII but a numeric-pad key in the table below.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return scanOfCharacter(static_cast<char>(vk));
    for (const auto& [oem, c] : kOemKeys)
        if (oem == vk) return scanOfCharacter(c);
    for (const VirtualKey& key : kVirtualKeys)
        if (key.vk == vk) return key.scan;
    // Zero stands for no scan code, as no table row uses it.
    return 0;
}

std::string nameOfScan(UINT scan, bool extended) {
    for (const NamedKey& key : kNamedKeys) {
        if (key.scan != scan) continue;
        // An extended key without a name of its own takes the plain one, so 0x01 is "Esc" with or
        // without the flag.
        if (extended && key.extendedName) return key.extendedName;
        if (key.name) return key.name;
    }
    for (const CharacterRow& row : kCharacterRows) {
        if (scan >= row.firstScan && scan < row.firstScan + row.characters.size())
            return std::string(1, row.characters[scan - row.firstScan]);
    }
    return {};
}

}  // namespace

extern "C" {

UINT MapVirtualKeyA(UINT code, UINT mapType) {
    return mapType == MAPVK_VK_TO_VSC ? scanOfVirtualKey(code) : 0;
}

int GetKeyNameTextA(LONG keyData, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Made unsigned so that the shift and the mask work on plain bits even when the top bit is
    // set.
    const auto bits = static_cast<DWORD>(keyData);
    // Bits 16 to 23 hold the scan code and bit 24 the extended flag: 0x011C0000 gives scan code
    // 0x1C, extended, and so "Num Enter".
    const std::string name = nameOfScan((bits >> 16) & 0xFF, bits & (1u << 24));
    // Leaves room for the terminator: with size 4, "Num Enter" is cut to "Num" and 3 is returned.
    // An unknown key gives an empty string and 0.
    const size_t length = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
}
