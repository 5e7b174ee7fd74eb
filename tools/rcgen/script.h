// What a .rc file defines, as the generator emits it: texts already in GBK, data resources
// already in their binary form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace rcgen {

// A resource's type or name: a number, or a name (upper case, as Windows keeps it).
struct ResourceId {
    bool isName = false;
    uint32_t number = 0;
    std::string name;

    bool operator==(const ResourceId&) const = default;
    std::string ToString() const { return isName ? name : std::to_string(number); }
};

struct StringDef {
    uint32_t id;
    std::string text;
    Location where;
};

struct ItemDef {
    int32_t id;
    std::string className;
    std::string text;
    uint32_t style;
    uint32_t exStyle;
    int16_t x, y, cx, cy;
};

struct DialogDef {
    uint32_t id;
    uint32_t style;
    uint32_t exStyle = 0;
    std::string caption;
    std::string fontName;
    uint16_t pointSize = 0;
    int16_t x, y, cx, cy;
    std::vector<ItemDef> items;
    Location where;
};

struct DataDef {
    ResourceId type;
    ResourceId name;
    std::vector<uint8_t> bytes;
    Location where;
};

struct Script {
    std::vector<StringDef> strings;  // sorted by id
    std::vector<DialogDef> dialogs;  // sorted by id
    std::vector<DataDef> data;       // in the order of the file
};

}  // namespace rcgen
