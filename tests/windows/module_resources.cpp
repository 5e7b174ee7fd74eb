/*
 * Turns a loaded module's resources into sorted text lines that can be compared with a listing
 * made elsewhere. The system enumerates the types, then the names of each type, and every resource
 * found adds its lines to one Walk passed along as the callback parameter. Strings are listed one
 * by one, dialogs are decoded field by field with a Reader moving over the template, and other
 * resources are reduced to a size and a hash.
 */
#include "module_resources.h"

#include "rcgen/listing_format.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

using rcgen::listing::Format;
using rcgen::listing::HexText;

// Converts to the system's ANSI code page in two calls, the first only to learn the size. Because
// the length is passed explicitly, neither the size nor the result includes a terminating zero.
std::string Ansi(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// A template's walk over 16-bit words.
struct Reader {
    // The next byte to read. The reader keeps no end, so its callers must read the fields exactly
    // in the template's order.
    const BYTE* at;

    uint16_t Word() {
        uint16_t w;
        memcpy(&w, at, 2);
        at += 2;
        return w;
    }
    uint32_t Dword() { return Word() | static_cast<uint32_t>(Word()) << 16; }
    int16_t Short() { return static_cast<int16_t>(Word()); }
    // The loop also consumes the terminating zero, which leaves the position at the next field,
    // but does not count it.
    std::string Text() {
        const wchar_t* start = reinterpret_cast<const wchar_t*>(at);
        int length = 0;
        while (Word()) ++length;
        return Ansi(start, length);
    }
    // A name or an ordinal (0xFFFF and the number).
    std::string NameOrOrdinal(const char* const* ordinalNames = nullptr) {
        // Looks at the first word without moving on, because it may already be a character of the
        // text. A zero word here is an empty text, which is also how an absent menu or class
        // reads.
        uint16_t first;
        memcpy(&first, at, 2);
        if (first != 0xFFFF) return Text();
        Word();
        // With the class table, 0xFFFF 0x0081 gives "EDIT"; without it, the same words give
        // "#129".
        const uint16_t ordinal = Word();
        if (ordinalNames && ordinal >= 0x80 && ordinal <= 0x85) return ordinalNames[ordinal - 0x80];
        return "#" + std::to_string(ordinal);
    }
    // Alignment counts from the start of the template, not from address zero: at offset 30 it
    // skips two bytes to 32.
    void AlignDword(const BYTE* base) {
        while ((at - base) % 4) ++at;
    }
};

// In the order of the ordinals 0x80 to 0x85 that dialog templates use for these classes.
const char* const kPredefinedClasses[] = {"BUTTON",  "EDIT",      "STATIC",
                                          "LISTBOX", "SCROLLBAR", "COMBOBOX"};

void ListDialog(UINT id, const BYTE* base, std::vector<std::string>& lines) {
    Reader r{base};
    // An extended template opens with the words 1 and 0xFFFF. In a classic one these bytes belong
    // to the style, so the other branch goes back to the base and reads them again. The two forms
    // also store style and extended style in opposite order.
    const bool extended = r.Word() == 1 && r.Word() == 0xFFFF;
    uint32_t style, exStyle;
    if (extended) {
        r.Dword();  // help id
        exStyle = r.Dword();
        style = r.Dword();
    } else {
        r.at = base;
        style = r.Dword();
        exStyle = r.Dword();
    }
    const uint16_t count = r.Word();
    const int16_t x = r.Short(), y = r.Short(), cx = r.Short(), cy = r.Short();
    // Menu and class are not listed, but they vary in length and must be read to reach the
    // caption.
    r.NameOrOrdinal();  // menu
    r.NameOrOrdinal();  // class
    const std::string caption = r.Text();
    uint16_t pointSize = 0;
    std::string font;
    // The font fields exist only when the style asks for them; reading them unasked would shift
    // every item that follows.
    if (style & (DS_SETFONT | DS_SHELLFONT)) {
        pointSize = r.Word();
        if (extended) r.Dword();  // weight, italic, character set
        font = r.Text();
    }
    lines.push_back(Format("dialog %u style %08X exstyle %08X at %d %d %d %d font %u %s caption %s",
                           id, style, exStyle, x, y, cx, cy, pointSize, HexText(font).c_str(),
                           HexText(caption).c_str()));
    for (uint16_t i = 0; i < count; ++i) {
        // Each item starts on a 4-byte boundary, while the texts before it can end on any word.
        r.AlignDword(base);
        uint32_t itemStyle, itemExStyle;
        if (extended) {
            r.Dword();  // help id
            itemExStyle = r.Dword();
            itemStyle = r.Dword();
        } else {
            itemStyle = r.Dword();
            itemExStyle = r.Dword();
        }
        const int16_t ix = r.Short(), iy = r.Short(), icx = r.Short(), icy = r.Short();
        // The id has 32 bits in an extended item and 16 in a classic one. Reading the short as
        // signed makes 0xFFFF come out as -1, the same as 0xFFFFFFFF in the extended form.
        const int32_t itemId = extended ? static_cast<int32_t>(r.Dword()) : r.Short();
        const std::string cls = rcgen::listing::Upper(r.NameOrOrdinal(kPredefinedClasses));
        const std::string text = r.NameOrOrdinal();
        r.at += r.Word();  // creation data
        lines.push_back(
            Format("dialog %u item %03u id %d class %s text %s style %08X exstyle "
                   "%08X at %d %d %d %d",
                   id, i, itemId, HexText(cls).c_str(), HexText(text).c_str(), itemStyle,
                   itemExStyle, ix, iy, icx, icy));
    }
}

// An id below 0x10000 is a number carried in the pointer itself and must not be read as text.
std::string IdText(LPCSTR id) {
    return IS_INTRESOURCE(id) ? std::to_string(reinterpret_cast<ULONG_PTR>(id)) : std::string(id);
}

struct Walk {
    HMODULE module;
    std::vector<std::string> lines;
};

BOOL CALLBACK listResource(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param) {
    Walk& walk = *reinterpret_cast<Walk*>(param);
    HRSRC found = FindResourceA(module, name, type);
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    // Predefined types are numbers in pointer form, so comparing the pointers is enough.
    if (type == RT_STRING) {
        // A block holds the 16 strings from (number - 1) * 16, each a counted UTF-16 text;
        // the system reads each one back through LoadString.
        const UINT first = (static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)) - 1) * 16;
        // The block is walked only to learn which of its strings exist. Block 7, for example,
        // covers the ids 96 to 111.
        Reader r{bytes};
        for (UINT i = 0; i < 16; ++i) {
            const uint16_t length = r.Word();
            // The length counts UTF-16 units, so the step in bytes is twice that; it comes before
            // the check for an empty string so that the walk stays in step.
            r.at += length * 2;
            if (!length) continue;
            char text[4096];
            const int n = LoadStringA(module, first + i, text, sizeof text);
            walk.lines.push_back(
                Format("string %u %s", first + i, HexText(std::string(text, n)).c_str()));
        }
    } else if (type == RT_DIALOG) {
        ListDialog(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)), bytes, walk.lines);
    } else {
        // The hash stands in for the content, so a changed byte shows up without printing the
        // data.
        walk.lines.push_back(Format("data %s %s size %lu hash %08X", IdText(type).c_str(),
                                    IdText(name).c_str(), size,
                                    rcgen::listing::Fnv1a(bytes, size)));
    }
    return TRUE;
}

// Passes the same parameter on, so the names of all types end up in one Walk. Returning TRUE here
// and in listResource keeps the enumeration going.
BOOL CALLBACK listType(HMODULE module, LPSTR type, LONG_PTR param) {
    EnumResourceNamesA(module, type, &listResource, param);
    return TRUE;
}

}  // namespace

std::vector<std::string> ListModuleResources(HMODULE module) {
    Walk walk{module, {}};
    EnumResourceTypesA(module, &listType, reinterpret_cast<LONG_PTR>(&walk));
    // The system enumerates in its own order; sorting makes the result comparable line by line.
    std::sort(walk.lines.begin(), walk.lines.end());
    return walk.lines;
}
