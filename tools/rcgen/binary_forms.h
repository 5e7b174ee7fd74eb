// The binary forms that Windows gives menu, version and bitmap resources, so that code
// reading them as raw resources sees what it would see on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rcgen {

struct MenuItem {
    std::u16string text;
    uint16_t id = 0;       // not used by a pop-up
    uint16_t options = 0;  // MF_GRAYED, MF_CHECKED, ... as the .rc options give them
    bool popup = false;
    std::vector<MenuItem> children;
};
// A MENU template: header, then each item with MF_POPUP and MF_END set where they belong.
std::vector<uint8_t> MenuTemplate(const std::vector<MenuItem>& items);

// Menu item options by their .rc keyword, or 0 when the word is none.
uint16_t MenuOption(const std::string& upperKeyword);

struct VersionValue {
    std::u16string key;
    bool isText = true;
    std::u16string text;
    std::vector<uint16_t> words;  // a binary value such as "Translation"
};
struct VersionBlock {
    std::u16string key;
    std::vector<VersionBlock> blocks;
    std::vector<VersionValue> values;
};
struct VersionInfo {
    uint32_t fileVersion[2] = {0, 0};  // most and least significant halves
    uint32_t productVersion[2] = {0, 0};
    uint32_t fileFlagsMask = 0, fileFlags = 0, fileOs = 0, fileType = 0, fileSubtype = 0;
    std::vector<VersionBlock> blocks;
};
// A VS_VERSIONINFO record with its fixed file information.
std::vector<uint8_t> VersionRecord(const VersionInfo& info);

// A bitmap resource is its .bmp file without the file header. False when the bytes are no
// .bmp file.
bool BitmapResource(const std::vector<uint8_t>& file, std::vector<uint8_t>& resource);

}  // namespace rcgen
