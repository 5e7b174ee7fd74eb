/*
 * Gathers every line of the listing in one vector, sorts it and only then writes it, so the order
 * of statements in the .rc file leaves no trace in the output. Strings, dialogs and data give a
 * line each, and a dialog adds one for each of its items. The line pieces come from
 * listing_format.h, so a change to a format string here changes what the other side has to match.
 */
#include "listing.h"

#include "listing_format.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace rcgen {
namespace {

using listing::Format;
using listing::HexText;
using listing::Upper;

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
        // The index is padded to three digits so that sorting as text keeps the items in order:
        // 002 comes before 010, where 10 would come before 2.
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
                               d.name.ToString().c_str(), d.bytes.size(),
                               listing::Fnv1a(d.bytes.data(), d.bytes.size())));
    // The order is that of the text, not of the ids: "string 10" sorts before "string 9".
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out << line << "\n";
}

}  // namespace rcgen
