/*
 * Converts hot keys between text and a packed value of modifier bits and a virtual-key code.
 * ParseHotKey splits a copy of the text at "+" and asks for each part first whether it is a
 * modifier and then whether it is a key. HotKeyText goes the other way but takes the key name from
 * the system instead of the table, so the two directions use different sources of names.
 */
#include "base/formatting/hot_key_text.h"

#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/split_in_place.h"

namespace {

constexpr int kCopySize = 260;
constexpr int kMaxParts = 3;
// Keeps the modifier bits out of the code handed to the system's key mapping.
constexpr DWORD kKeyMask = 0xFFFF;

struct KeyName {
    const char* lpszName;
    WORD nVirtualKey;
};

// After the digits and letters, which name their own keys. "Shift", "Ctrl" and "Alt" are
// taken as modifiers before this table is asked.
constexpr KeyName kKeyNames[] = {
    {"Left Button", 0x01}, {"Right Button", 0x02}, {"Ctrl+Break", 0x03},   {"Middle Button", 0x04},
    {"Backspace", 0x08},   {"Tab", 0x09},          {"Clear", 0x0C},        {"Enter", 0x0D},
    {"Shift", 0x10},       {"Ctrl", 0x11},         {"Alt", 0x12},          {"Pause", 0x13},
    {"Caps Lock", 0x14},   {"Esc", 0x1B},          {"Space", 0x20},        {"Page Up", 0x21},
    {"Page Down", 0x22},   {"End", 0x23},          {"Home", 0x24},         {"Left Arrow", 0x25},
    {"Up Arrow", 0x26},    {"Right Arrow", 0x27},  {"Down Arrow", 0x28},   {"Select", 0x29},
    {"Print", 0x2A},       {"Execute", 0x2B},      {"Snapshot", 0x2C},     {"Ins", 0x2D},
    {"Del", 0x2E},         {"Help", 0x2F},         {"Left Windows", 0x5B}, {"Right Windows", 0x5C},
    {"Application", 0x5D}, {"Num *", 0x6A},        {"Num +", 0x6B},        {"Separator", 0x6C},
    {"Num -", 0x6D},       {"Num .", 0x6E},        {"Num /", 0x6F},        {"F1", 0x70},
    {"F2", 0x71},          {"F3", 0x72},           {"F4", 0x73},           {"F5", 0x74},
    {"F6", 0x75},          {"F7", 0x76},           {"F8", 0x77},           {"F9", 0x78},
    {"F10", 0x79},         {"F11", 0x7A},          {"F12", 0x7B},          {"Num 0", 0x60},
    {"Num 1", 0x61},       {"Num 2", 0x62},        {"Num 3", 0x63},        {"Num 4", 0x64},
    {"Num 5", 0x65},       {"Num 6", 0x66},        {"Num 7", 0x67},        {"Num 8", 0x68},
    {"Num 9", 0x69},       {"Num Lock", 0x90},     {"Scrl Lock", 0x91},    {"Attn", 0xF6},
    {"Crsel", 0xF7},       {"Exsel", 0xF8},        {"Ereof", 0xF9},        {"Play", 0xFA},
    {"Zoom", 0xFB},        {"No Name", 0xFC},      {"Pa1", 0xFD},          {"Oem Clear", 0xFE},
};

struct Modifier {
    const char* lpszName;
    DWORD nBit;
};
constexpr Modifier kModifiers[] = {
    {"Shift", HOTKEY_SHIFT}, {"Ctrl", HOTKEY_CTRL}, {"Alt", HOTKEY_ALT}};

// The virtual-key code a key name stands for, or 0.
WORD KeyCodeOf(const char* lpszName) {
    // Testing the first character before the second keeps an empty name from being read past its
    // terminator.
    if (lpszName[0] != '\0' && lpszName[1] == '\0') {
        // Letter keys have the codes of the upper-case letters, so "a" must become 0x41;
        // unconverted it would be 0x61, the code of "Num 1". A digit keeps its character code: "5"
        // is 0x35, while "Num 5" is 0x65.
        const char ch = AsciiToUpper(lpszName[0]);
        if (IsAsciiDigit(ch) || (ch >= 'A' && ch <= 'Z')) return static_cast<WORD>(ch);
    }
    for (const KeyName& key : kKeyNames)
        if (AsciiEqualNoCase(lpszName, key.lpszName)) return key.nVirtualKey;
    return 0;
}

DWORD ModifierOf(const char* lpszName) {
    for (const Modifier& modifier : kModifiers)
        if (AsciiEqualNoCase(lpszName, modifier.lpszName)) return modifier.nBit;
    return 0;
}

// The name the current keyboard layout gives a key: that of its scan code, without the
// extended-key flag.
void SystemKeyName(UINT nVirtualKey, char* lpszName, int nSize) {
    // Leaves a valid empty text should the system call find no name.
    lpszName[0] = '\0';
    const UINT nScanCode = MapVirtualKeyA(nVirtualKey, MAPVK_VK_TO_VSC);
    // GetKeyNameTextA expects the scan code from bit 16 up, as in a keyboard message's parameter;
    // a scan code of 0x3F is passed as 0x3F0000.
    GetKeyNameTextA(static_cast<LONG>(nScanCode << 16), lpszName, nSize);
}

}  // namespace

DWORD ParseHotKey(const char* lpszText) {
    if (!lpszText || !*lpszText) return 0;
    char szCopy[kCopySize];
    // The splitter gets a writable buffer, so it works on a local copy and the caller's text stays
    // unchanged. The parts are used only while this copy exists.
    CopyText(szCopy, lpszText, kCopySize);
    char* parts[kMaxParts];
    const int nParts = SplitString(szCopy, '+', 0, parts, kMaxParts);
    if (nParts < 0) return 0;
    DWORD nModifiers = 0;
    WORD nKey = 0;
    for (int i = 0; i < nParts; ++i) {
        // Modifiers must be tried first because the key table also holds "Shift", "Ctrl" and
        // "Alt"; asked first, it would make them the key. "Ctrl+F5" becomes 0x20000 | 0x74 =
        // 0x20074. A part that is neither is skipped without failing the text.
        if (const DWORD nBit = ModifierOf(parts[i])) {
            nModifiers |= nBit;
        } else if (const WORD nCode = KeyCodeOf(parts[i])) {
            nKey = nCode;
        }
    }
    // Modifiers without a key do not make a hot key, so "Ctrl+Alt" gives 0.
    return nKey ? nModifiers | nKey : 0;
}

char* HotKeyText(DWORD nHotKey, char* lpszDest, int nSize) {
    if (nSize < 1) return lpszDest;
    lpszDest[0] = '\0';
    if (nHotKey == 0) return lpszDest;
    char szKeyName[kCopySize];
    SystemKeyName(nHotKey & kKeyMask, szKeyName, kCopySize);
    // The modifier order is fixed, whatever order the text was parsed from: "Alt+Ctrl+F5" and
    // "Ctrl+Alt+F5" are both 0x60074 and are written with "Ctrl+" first.
    BoundedPrintf(lpszDest, nSize, "%s%s%s%s", (nHotKey & HOTKEY_SHIFT) ? "Shift+" : "",
                  (nHotKey & HOTKEY_CTRL) ? "Ctrl+" : "", (nHotKey & HOTKEY_ALT) ? "Alt+" : "",
                  szKeyName);
    return lpszDest;
}
