#include "listing.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace rcgen {
namespace {

std::string HexText(const std::string& bytes) {
    std::string out;
    char pair[3];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", c);
        out += pair;
    }
    return out.empty() ? "-" : out;
}

std::string Format(const char* format, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Window classes are matched ignoring case; resource compilers keep a class name in upper case or
// as written.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

uint32_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint32_t hash = 2166136261u;
    for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
    return hash;
}

}  // namespace

void EmitListing(const Script& script, std::ostream& out) {
    std::vector<std::string> lines;
    // An empty string is no string to LoadString; resource compilers leave it out.
    for (const StringDef& s : script.strings)
        if (!s.text.empty()) lines.push_back(Format("string %u %s", s.id, HexText(s.text).c_str()));
    for (const DialogDef& d : script.dialogs) {
        lines.push_back(
            Format("dialog %u style %08X exstyle %08X at %d %d %d %d font %u %s "
                   "caption %s",
                   d.id, d.style, d.exStyle, d.x, d.y, d.cx, d.cy, d.pointSize,
                   HexText(d.fontName).c_str(), HexText(d.caption).c_str()));
        for (size_t i = 0; i < d.items.size(); ++i) {
            const ItemDef& item = d.items[i];
            lines.push_back(
                Format("dialog %u item %03zu id %d class %s text %s style %08X "
                       "exstyle %08X at %d %d %d %d",
                       d.id, i, item.id, HexText(Upper(item.className)).c_str(),
                       HexText(item.text).c_str(), item.style, item.exStyle, item.x, item.y,
                       item.cx, item.cy));
        }
    }
    for (const DataDef& d : script.data)
        lines.push_back(Format("data %s %s size %zu hash %08X", d.type.ToString().c_str(),
                               d.name.ToString().c_str(), d.bytes.size(), Fnv1a(d.bytes)));
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out << line << "\n";
}

}  // namespace rcgen
