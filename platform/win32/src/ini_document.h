// The lines of an INI file, read and edited as Windows' profile functions do: sections
// "[name]", entries "key=value" with blanks around both trimmed and one pair of enclosing quotes
// taken off the value, ";" lines as comments, other lines without "=" ignored; names compare ignoring ASCII case and the first
// of equal names counts. Lines that no edit touches are written back as they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32internal {

class IniDocument {
public:
    explicit IniDocument(std::string_view bytes = {});
    std::string Bytes() const;  // lines ended by "\r\n"

    std::vector<std::string> SectionNames() const;
    // Empty when the section is missing.
    std::vector<std::string> KeyNames(std::string_view section) const;
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Each returns whether the document changed.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    struct Range {
        size_t header;  // the line of "[name]"
        size_t end;     // one past the section's last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<std::string> lines_;
};

}  // namespace win32internal
