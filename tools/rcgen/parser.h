// Reads the statements of a .rc file into a Script: STRINGTABLE, DIALOG and DIALOGEX (STYLE,
// EXSTYLE, CAPTION, FONT; CONTROL and the generic control statements), MENU, VERSIONINFO, and
// resources read from files (BITMAP, HTML, RCDATA, types of one's own). Texts, HTML files
// included, are UTF-8 and become GBK; other files are taken as they are. It refuses, with the
// place, a duplicate id, a text without a GBK form and whatever the tables cannot carry.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "binary_forms.h"
#include "expression.h"
#include "script.h"

namespace rcgen {

class Parser {
public:
    Parser(const std::vector<Token>& tokens, const Macros& macros);

    Script Parse();
    // The files that data resources were read from, for the build's dependency list.
    const std::vector<std::string>& dataFiles() const { return dataFiles_; }

private:
    const Token& Peek() const;
    const Token& Next();
    bool Accept(std::string_view op);
    void Expect(std::string_view op);
    bool AcceptKeyword(std::string_view keyword);
    void Begin();
    bool AcceptEnd();

    int64_t Number();
    int16_t Coordinate();
    uint32_t Style(uint32_t base);
    // Whether the tokens from..to name the identifier.
    bool Names(size_t from, size_t to, std::string_view identifier) const;
    std::string Text();
    std::string GbkText();
    std::u16string Utf16Text();
    ResourceId NameOrNumber();
    void SkipOptionalStatements();

    void StringTable();
    void Dialog(const ResourceId& name, const Location& where);
    ItemDef Control();
    void Menu(const ResourceId& name, const Location& where);
    std::vector<MenuItem> MenuItems();
    void Version(const ResourceId& name, const Location& where);
    VersionBlock Block();
    void DataFile(uint32_t type, const ResourceId& name, const Location& where);
    void DataFile(const ResourceId& type, const ResourceId& name, const Location& where);
    void AddData(DataDef data);

    const std::vector<Token>& tokens_;
    size_t pos_ = 0;
    const Macros& macros_;
    Script script_;
    std::map<uint32_t, Location> stringIds_;
    std::map<uint32_t, Location> dialogIds_;
    std::vector<std::string> dataFiles_;
};

}  // namespace rcgen
