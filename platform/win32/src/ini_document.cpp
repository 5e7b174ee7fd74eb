/*
 * Keeps an INI file as a plain list of lines and searches or edits that list directly, with no
 * parsed copy beside it. The constructor splits the bytes and Bytes() joins the lines again;
 * look-ups in between first find a section's range of lines and then a key inside it. Those ranges
 * and positions are indexes into lines_, so an insertion or removal makes them stale, and each
 * editing method looks up afresh and makes its change last.
 */
#include "ini_document.h"

#include "ansi_text.h"

namespace win32internal {

namespace {

std::string_view trim(std::string_view text) {
    // Blanks are spaces and tabs here. A text of nothing else gives an empty view, which callers
    // must test for before they look at text[0].
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::string_view> sectionNameOf(std::string_view line) {
    const std::string_view text = trim(line);
    if (text.empty() || text[0] != '[') return std::nullopt;
    const size_t close = text.find(']');
    // In "[ab] x" close is 3, so two characters from index 1 give "ab" and the rest is dropped;
    // without "]" the name runs to the end of the line.
    return trim(
        text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// A line without "=" is no entry: its key is neither found nor listed.
bool isEntry(std::string_view line) {
    const std::string_view text = trim(line);
    return !text.empty() && text[0] != ';' && text[0] != '[' &&
           text.find('=') != std::string_view::npos;
}

std::string_view keyOf(std::string_view line) {
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    return trim(line.substr(0, line.find('=')));
}

std::string valueOf(std::string_view line) {
    std::string_view value = trim(line.substr(line.find('=') + 1));
    // The size test keeps a lone quote as it is. Blanks inside the quotes survive, because
    // trimming came before.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // The last line may lack its "\n". A final "\n" adds no empty line, since start then
        // equals the size and the loop ends.
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::string IniDocument::Bytes() const {
    std::string bytes;
    for (const std::string& line : lines_) bytes += line + "\r\n";
    return bytes;
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const std::string& line : lines_)
        if (auto name = sectionNameOf(line)) names.emplace_back(*name);
    return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (auto range = FindSection(section)) {
        for (size_t i = range->header + 1; i < range->end; ++i)
            if (isEntry(lines_[i])) names.emplace_back(keyOf(lines_[i]));
    }
    return names;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    auto range = FindSection(section);
    auto line = range ? FindKey(*range, key) : std::nullopt;
    if (!line) return std::nullopt;
    return valueOf(lines_[*line]);
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    auto range = FindSection(section);
    if (!range) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(entry);
        return true;
    }
    if (auto line = FindKey(*range, key)) {
        // The whole line is compared, so "k = v" set to "v" becomes "k=v" and counts as a change.
        if (lines_[*line] == entry) return false;
        lines_[*line] = entry;
        return true;
    }
    // After the section's last line that is not blank.
    size_t at = range->end;
    while (at > range->header + 1 && trim(lines_[at - 1]).empty()) --at;
    // With the lines "[a]", "x=1", "" and "[b]", end is 3 and at becomes 2, so the blank line
    // still separates the sections.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
    return true;
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    auto range = FindSection(section);
    auto line = range ? FindKey(*range, key) : std::nullopt;
    if (!line) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool IniDocument::RemoveSection(std::string_view section) {
    auto range = FindSection(section);
    if (!range) return false;
    // Comments within the range go too. A later section of the same name is the one found from now
    // on.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    const std::string_view wanted = trim(section);
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = sectionNameOf(lines_[i]);
        if (!name || !EqualsIgnoreAsciiCase(*name, wanted)) continue;
        // The section runs to the next header of whatever name, or to the end of the document.
        size_t end = i + 1;
        while (end < lines_.size() && !sectionNameOf(lines_[end])) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    const std::string_view wanted = trim(key);
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (isEntry(lines_[i]) && EqualsIgnoreAsciiCase(keyOf(lines_[i]), wanted)) return i;
    return std::nullopt;
}

}  // namespace win32internal
