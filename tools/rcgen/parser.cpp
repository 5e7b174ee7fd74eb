/*
 * A recursive-descent parser over a token vector that must end in an End token. Parse takes one
 * statement at a time and hands it to the method for its kind; these methods all move the shared
 * position pos_ forward and put their results into script_. Numbers and styles go through
 * Expression, which advances the same position and looks names up in the preprocessor's macros.
 * Strings and dialogs have lists of their own, while menus, versions and files become byte blocks
 * that pass through AddData. A fault is thrown as an RcError with its place, and nothing is
 * resumed after it.
 */
#include "parser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "text_encoding.h"
#include "win32/resource_table.h"

namespace rcgen {
namespace {

namespace fs = std::filesystem;

// Window style bits that a resource compiler applies by itself (values of the Win32 API).
constexpr uint32_t kWsPopup = 0x80000000;
constexpr uint32_t kWsChild = 0x40000000;
constexpr uint32_t kWsVisible = 0x10000000;
constexpr uint32_t kWsCaption = 0x00C00000;
constexpr uint32_t kWsBorder = 0x00800000;
constexpr uint32_t kWsSysMenu = 0x00080000;
constexpr uint32_t kWsGroup = 0x00020000;
constexpr uint32_t kWsTabStop = 0x00010000;
constexpr uint32_t kDsSetFont = 0x00000040;

// Holds just for a dialog without a STYLE statement and comes to 0x80880000; a STYLE given
// replaces it whole.
constexpr uint32_t kDialogDefaultStyle = kWsPopup | kWsBorder | kWsSysMenu;
// Comes to 0x50000000. A style given to a control starts from these bits, so it takes NOT
// WS_VISIBLE to hide one.
constexpr uint32_t kControlBaseStyle = kWsChild | kWsVisible;

// The generic control statements: class and default style as a resource compiler gives them.
// `kindBits` of the default name the control's kind; a given style that names a kind of its own
// replaces them rather than adding to them (CBS_SIMPLE | CBS_DROPDOWN would read as
// CBS_DROPDOWNLIST).
struct ControlStatement {
    std::string_view keyword;
    const char* className;
    // Added to kControlBaseStyle; the plain hex digit is the class's own style, the rest are
    // general window bits.
    uint32_t style;
    // Whether a text and a comma stand before the id; EDITTEXT and the like begin with the id.
    bool hasText;
    // Zero means that a given style is simply added to the default.
    uint32_t kindBits = 0;
};
constexpr ControlStatement kControlStatements[] = {
    {"PUSHBUTTON", "BUTTON", 0x0 | kWsTabStop, true},
    {"DEFPUSHBUTTON", "BUTTON", 0x1 | kWsTabStop, true},
    {"CHECKBOX", "BUTTON", 0x2 | kWsTabStop, true},
    {"AUTOCHECKBOX", "BUTTON", 0x3 | kWsTabStop, true},
    {"RADIOBUTTON", "BUTTON", 0x4 | kWsTabStop, true},
    {"STATE3", "BUTTON", 0x5 | kWsTabStop, true},
    {"AUTO3STATE", "BUTTON", 0x6 | kWsTabStop, true},
    {"GROUPBOX", "BUTTON", 0x7, true},
    {"AUTORADIOBUTTON", "BUTTON", 0x9 | kWsTabStop, true},
    {"PUSHBOX", "BUTTON", 0xA | kWsTabStop, true},
    {"LTEXT", "STATIC", 0x0 | kWsGroup, true},
    {"CTEXT", "STATIC", 0x1 | kWsGroup, true},
    {"RTEXT", "STATIC", 0x2 | kWsGroup, true},
    {"EDITTEXT", "EDIT", 0x0 | kWsBorder | kWsTabStop, false},
    {"COMBOBOX", "COMBOBOX", 0x1 | kWsTabStop, false, 0x3},
    {"LISTBOX", "LISTBOX", 0x1 | kWsBorder, false},
    {"SCROLLBAR", "SCROLLBAR", 0x0, false},
};

// CONTROL stores these in upper case however they are written; other class names stay as they are
// in the file.
constexpr std::string_view kPredefinedClasses[] = {"BUTTON",  "EDIT",      "STATIC",
                                                   "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// Resource kinds a .rc may hold that the tables do not carry.
constexpr std::string_view kUnsupportedKinds[] = {
    "ICON",    "CURSOR", "FONT",        "ACCELERATORS", "TOOLBAR", "MESSAGETABLE",
    "DLGINIT", "MENUEX", "TEXTINCLUDE", "DESIGNINFO",   "MANIFEST"};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The place is that of the statement naming the file, so the message leads to the .rc line and not
// to the file that cannot be read.
std::vector<uint8_t> ReadFile(const std::string& path, const Location& where) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RcError(where, "cannot read " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Returns the error instead of throwing it, so that each caller's own throw shows that control
// ends there.
RcError Duplicate(const Location& where, const std::string& what, const Location& first) {
    return RcError(where, what + " is defined twice (first at " + first.file + ":" +
                              std::to_string(first.line) + ")");
}

// Packs two version parts into one word: 1 and 2 give 0x00010002. Each part is cut to its low 16
// bits.
uint32_t VersionHalf(int64_t high, int64_t low) {
    return static_cast<uint32_t>((high & 0xFFFF) << 16 | (low & 0xFFFF));
}

}  // namespace

// Both arguments are kept by reference and must outlive the parser. The tokens must end in End,
// since Peek and Next do not check the position against the size.
Parser::Parser(const std::vector<Token>& tokens, const Macros& macros)
    : tokens_(tokens), macros_(macros) {}

const Token& Parser::Peek() const {
    return tokens_[pos_];
}

// Stays on the End token instead of passing it, so pos_ remains a valid index however often this
// is called. The reference points into the token vector and stays good after further calls.
const Token& Parser::Next() {
    const Token& token = tokens_[pos_];
    if (token.kind != Token::End) ++pos_;
    return token;
}

// Moves on only if the operator matches; otherwise the position is untouched and the caller can
// try something else.
bool Parser::Accept(std::string_view op) {
    if (!Peek().IsOperator(op)) return false;
    Next();
    return true;
}

void Parser::Expect(std::string_view op) {
    const Token& token = Next();
    if (!token.IsOperator(op)) throw RcError(token.where, "'" + std::string(op) + "' expected");
}

bool Parser::AcceptKeyword(std::string_view keyword) {
    if (!Peek().IsKeyword(keyword)) return false;
    Next();
    return true;
}

// BEGIN and '{' are interchangeable, as are END and '}' in AcceptEnd; the two ends of a block need
// not be of the same form.
void Parser::Begin() {
    if (!AcceptKeyword("BEGIN") && !Accept("{")) throw RcError(Peek().where, "BEGIN expected");
}

bool Parser::AcceptEnd() {
    // Without this check the loops that run until AcceptEnd would meet an unclosed block as some
    // other error about its contents.
    if (Peek().kind == Token::End) throw RcError(Peek().where, "END expected before the end");
    return AcceptKeyword("END") || Accept("}");
}

// Expression gets pos_ itself and leaves it at the first token after the number.
int64_t Parser::Number() {
    return Expression(tokens_, pos_, macros_, Expression::Context::Statement).Parse();
}

int16_t Parser::Coordinate() {
    // Taken before Number moves on, so that the error points to the start of the value.
    const Token& at = Peek();
    const int64_t value = Number();
    // Checked before the cast, which would otherwise wrap: 40000 would turn into -25536.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RcError(at.where, "coordinate out of range");
    return static_cast<int16_t>(value);
}

// Looks at the half-open range from..to for the identifier as written, case included, whatever its
// value is. Control uses it to see if a style mentions a bit at all, which the finished number
// cannot tell.
bool Parser::Names(size_t from, size_t to, std::string_view identifier) const {
    for (size_t i = from; i < to; ++i)
        if (tokens_[i].Is(Token::Identifier, identifier)) return true;
    return false;
}

// Style terms joined by '|'; a term after NOT clears its bits from what is set so far.
uint32_t Parser::Style(uint32_t base) {
    // Terms apply from left to right. With base 0x50000000, "NOT WS_VISIBLE | WS_BORDER" first
    // clears to 0x40000000 and then gives 0x40800000. Order matters: a bit set after its NOT stays
    // set.
    uint32_t style = base;
    do {
        const bool clear = AcceptKeyword("NOT");
        const auto bits = static_cast<uint32_t>(
            Expression(tokens_, pos_, macros_, Expression::Context::Statement).ParseStyleTerm());
        style = clear ? style & ~bits : style | bits;
    } while (Accept("|"));
    return style;
}

std::string Parser::Text() {
    if (Peek().kind != Token::String) throw RcError(Peek().where, "text in quotes expected");
    std::string text;
    while (Peek().kind == Token::String) text += Next().text;  // adjacent texts join
    return text;
}

std::string Parser::GbkText() {
    // Copied before Text moves on, so an error names the first of several joined strings.
    const Location where = Peek().where;
    const std::string text = Text();
    std::optional<std::string> gbk = Utf8ToGbk(text);
    if (!gbk) throw RcError(where, "the text \"" + text + "\" does not convert to GBK");
    return *gbk;
}

std::u16string Parser::Utf16Text() {
    const Location where = Peek().where;
    const std::string text = Text();
    // The result is UTF-16, but the text must have a GBK form as well, so menus and version texts
    // obey the same limit as strings and dialogs. The dereference below depends on this check
    // having turned away text that cannot be converted.
    if (!Utf8ToGbk(text)) throw RcError(where, "the text \"" + text + "\" does not convert to GBK");
    return *Utf8ToUtf16(text);
}

// A macro's name is read as a number and any other identifier as a name: IDD_MAIN defined as 101
// gives the id 101, undefined it gives the name "IDD_MAIN". Names are put in upper case so that
// they compare without regard to case.
ResourceId Parser::NameOrNumber() {
    const Token& token = Peek();
    if (token.kind == Token::String) return {true, 0, Upper(Next().text)};
    if (token.kind == Token::Identifier && !macros_.count(token.text))
        return {true, 0, Upper(Next().text)};
    const int64_t value = Number();
    if (value < 0 || value > 0xFFFF) throw RcError(token.where, "a resource id must be 0 to 65535");
    return {false, static_cast<uint32_t>(value), {}};
}

// Reads any number of these statements in any order and drops their values. If there is none, the
// position does not move, so callers may call it wherever one could stand.
void Parser::SkipOptionalStatements() {
    for (;;) {
        if (AcceptKeyword("LANGUAGE")) {
            Next();  // the language names need no header: one language is served
            Expect(",");
            Next();
        } else if (AcceptKeyword("CHARACTERISTICS") || AcceptKeyword("VERSION")) {
            Number();
        } else {
            return;
        }
    }
}

// Meant for one call on each parser, because the result is moved out of script_ at the end.
Script Parser::Parse() {
    while (Peek().kind != Token::End) {
        if (AcceptKeyword("STRINGTABLE")) {
            StringTable();
            continue;
        }
        // Like STRINGTABLE, this has no name in front of it, so it must be caught before
        // NameOrNumber takes the word for a resource's name.
        if (Peek().IsKeyword("LANGUAGE")) {
            SkipOptionalStatements();
            continue;
        }
        const Location where = Peek().where;
        const ResourceId name = NameOrNumber();
        const Token& kind = Peek();
        if (kind.kind == Token::End) throw RcError(kind.where, "resource type expected");
        // These have to be refused before the last branch below, which would accept the word as a
        // type of one's own and read a file for it.
        for (std::string_view unsupported : kUnsupportedKinds)
            if (kind.IsKeyword(unsupported))
                throw RcError(kind.where, kind.text + " resources are not supported");
        if (AcceptKeyword("DIALOG") || AcceptKeyword("DIALOGEX"))
            Dialog(name, where);
        else if (AcceptKeyword("MENU"))
            Menu(name, where);
        else if (AcceptKeyword("VERSIONINFO"))
            Version(name, where);
        else if (AcceptKeyword("BITMAP"))
            DataFile(win32res::kTypeBitmap, name, where);
        else if (AcceptKeyword("HTML"))
            DataFile(win32res::kTypeHtml, name, where);
        else if (AcceptKeyword("RCDATA"))
            DataFile(win32res::kTypeRcData, name, where);
        else
            DataFile(NameOrNumber(), name, where);
    }
    // Ids are unique by now, as StringTable and Dialog refuse duplicates, so the order is fully
    // determined. Data resources keep the order in which they were read.
    std::sort(script_.strings.begin(), script_.strings.end(),
              [](const StringDef& a, const StringDef& b) { return a.id < b.id; });
    std::sort(script_.dialogs.begin(), script_.dialogs.end(),
              [](const DialogDef& a, const DialogDef& b) { return a.id < b.id; });
    return std::move(script_);
}

void Parser::StringTable() {
    SkipOptionalStatements();
    Begin();
    while (!AcceptEnd()) {
        const Location where = Peek().where;
        const int64_t id = Number();
        if (id < 0 || id > 0xFFFF) throw RcError(where, "a string id must be 0 to 65535");
        // The comma between id and text is optional.
        Accept(",");
        std::string text = GbkText();
        // The map spans all string tables of the script, so an id repeated in another table is
        // caught too. A failed emplace leaves the first entry in place, which gives the message
        // its earlier location.
        const auto [first, added] = stringIds_.emplace(static_cast<uint32_t>(id), where);
        if (!added) throw Duplicate(where, "string " + std::to_string(id), first->second);
        script_.strings.push_back({static_cast<uint32_t>(id), std::move(text), where});
    }
}

// Reads the position and size, the optional statements in any order, and then the controls up to
// END. The dialog joins the script only after its whole body has been read and its id found to be
// new.
void Parser::Dialog(const ResourceId& name, const Location& where) {
    if (name.isName) throw RcError(where, "a dialog needs a number as its id");
    DialogDef dialog{};
    dialog.id = name.number;
    dialog.where = where;
    dialog.x = Coordinate();
    Expect(",");
    dialog.y = Coordinate();
    Expect(",");
    dialog.cx = Coordinate();
    Expect(",");
    dialog.cy = Coordinate();
    if (Accept(",")) Number();  // help id

    dialog.style = kDialogDefaultStyle;
    bool hasCaption = false, hasFont = false;
    for (;;) {
        if (AcceptKeyword("STYLE")) {
            // Starts from 0 and not from the default, so STYLE WS_CHILD does not keep WS_POPUP.
            dialog.style = Style(0);
        } else if (AcceptKeyword("EXSTYLE")) {
            dialog.exStyle = Style(0);
        } else if (AcceptKeyword("CAPTION")) {
            dialog.caption = GbkText();
            hasCaption = true;
        } else if (AcceptKeyword("FONT")) {
            dialog.pointSize = static_cast<uint16_t>(Number());
            Expect(",");
            dialog.fontName = GbkText();
            while (Accept(",")) Number();  // weight, italic, character set
            hasFont = true;
        } else if (Peek().IsKeyword("MENU") || Peek().IsKeyword("CLASS")) {
            throw RcError(Peek().where, "a dialog's " + Peek().text + " is not supported");
        } else if (Peek().IsKeyword("LANGUAGE") || Peek().IsKeyword("CHARACTERISTICS") ||
                   Peek().IsKeyword("VERSION")) {
            SkipOptionalStatements();
        } else {
            break;
        }
    }
    // Applied after the loop so that it does not matter whether STYLE comes before or after
    // CAPTION and FONT. STYLE WS_POPUP with both gives 0x80C00040.
    if (hasCaption) dialog.style |= kWsCaption;
    if (hasFont) dialog.style |= kDsSetFont;

    Begin();
    while (!AcceptEnd()) dialog.items.push_back(Control());

    const auto [first, added] = dialogIds_.emplace(dialog.id, where);
    if (!added) throw Duplicate(where, "dialog " + std::to_string(dialog.id), first->second);
    script_.dialogs.push_back(std::move(dialog));
}

// Reads one control in either of two layouts. CONTROL has text, id, class, style and rectangle;
// the generic statements have an optional text, id and rectangle, with the style after them and
// optional. Both end in the same optional tail.
ItemDef Parser::Control() {
    const Token& keyword = Next();
    ItemDef item{};
    auto readRectangle = [&] {
        item.x = Coordinate();
        Expect(",");
        item.y = Coordinate();
        Expect(",");
        item.cx = Coordinate();
        Expect(",");
        item.cy = Coordinate();
    };
    auto readTail = [&] {  // [, exstyle [, help id]]
        if (Accept(",")) item.exStyle = Style(0);
        if (Accept(",")) Number();
    };

    if (keyword.IsKeyword("CONTROL")) {
        item.text = GbkText();
        Expect(",");
        item.id = static_cast<int32_t>(Number());
        Expect(",");
        const Token& cls = Next();
        // The class may be quoted or a bare word; either way its text is compared in upper case
        // with the predefined ones.
        if (cls.kind != Token::String && cls.kind != Token::Identifier)
            throw RcError(cls.where, "control class expected");
        item.className = cls.text;
        const std::string upper = Upper(cls.text);
        for (std::string_view predefined : kPredefinedClasses)
            if (upper == predefined) item.className = upper;
        Expect(",");
        item.style = Style(kControlBaseStyle);
        Expect(",");
        readRectangle();
        readTail();
        return item;
    }
    for (const ControlStatement& statement : kControlStatements) {
        if (!keyword.IsKeyword(statement.keyword)) continue;
        if (statement.hasText) {
            item.text = GbkText();
            Expect(",");
        }
        item.className = statement.className;
        item.id = static_cast<int32_t>(Number());
        Expect(",");
        readRectangle();
        item.style = kControlBaseStyle | statement.style;
        if (Accept(",")) {
            // Remembers where the style begins, so that its tokens can be searched once Style has
            // moved past them.
            const size_t styleStart = pos_;
            const uint32_t defaultKind = statement.style & statement.kindBits;
            // The default kind steps aside before the given style is added, and returns if that
            // style names none. For COMBOBOX the default kind is 0x1: a style with 0x2 ends with
            // 0x2 and not 0x3, and one with only WS_VSCROLL gets 0x1 back. Other default bits,
            // such as WS_TABSTOP, stay unless cleared with NOT.
            item.style = Style(item.style & ~defaultKind);
            if (!(item.style & statement.kindBits)) item.style |= defaultKind;
            // Microsoft's resource compiler keeps the default styles under a style given, the
            // toolchain's for Windows keeps only the base style: a static text says what it
            // wants of its default WS_GROUP, so that the two builds agree.
            if ((statement.style & kWsGroup) && !Names(styleStart, pos_, "WS_GROUP"))
                throw RcError(tokens_[styleStart].where,
                              "a static text given a style names WS_GROUP or NOT WS_GROUP in it");
        }
        // Without a style there is no comma left here, and the extended style stays 0.
        readTail();
        return item;
    }
    throw RcError(keyword.where, keyword.kind == Token::End
                                     ? std::string("END expected before the end")
                                     : "unknown control statement " + keyword.text);
}

void Parser::Menu(const ResourceId& name, const Location& where) {
    SkipOptionalStatements();
    Begin();
    std::vector<MenuItem> items = MenuItems();
    // The menu is stored as the bytes of its template, a data resource like those read from files,
    // so AddData checks it for duplicates.
    AddData({{false, win32res::kTypeMenu, {}}, name, MenuTemplate(items), where});
}

// Reads items up to the END of the current level and calls itself for each popup, so the nesting
// of the result is that of the BEGIN and END pairs.
std::vector<MenuItem> Parser::MenuItems() {
    std::vector<MenuItem> items;
    while (!AcceptEnd()) {
        MenuItem item;
        const Token& keyword = Next();
        if (keyword.IsKeyword("MENUITEM")) {
            if (AcceptKeyword("SEPARATOR")) {
                // A separator is an item left at its defaults, with no text or id read.
                items.push_back(item);
                continue;
            }
            item.text = Utf16Text();
            Expect(",");
            item.id = static_cast<uint16_t>(Number());
        } else if (keyword.IsKeyword("POPUP")) {
            item.popup = true;
            item.text = Utf16Text();
        } else {
            throw RcError(keyword.where, "MENUITEM or POPUP expected");
        }
        // Options may follow with or without commas and are or-ed together. The list ends at the
        // first token that is no identifier or for which MenuOption gives 0; that token is left
        // for the next round, since it may be the next MENUITEM, the BEGIN of a popup or the END.
        for (;;) {
            Accept(",");
            const uint16_t option =
                Peek().kind == Token::Identifier ? MenuOption(Upper(Peek().text)) : 0;
            if (!option) break;
            Next();
            item.options |= option;
        }
        // The options of a popup stand before its BEGIN, so the children can be read only now.
        if (item.popup) {
            Begin();
            item.children = MenuItems();
        }
        items.push_back(std::move(item));
    }
    return items;
}

void Parser::Version(const ResourceId& name, const Location& where) {
    VersionInfo info;
    // Reads one to four parts, and those left out stay 0: "1,2,3,4" gives 0x00010002 and
    // 0x00030004, while "1,2" gives 0x00010002 and 0.
    auto readVersion = [&](uint32_t(&halves)[2]) {
        int64_t parts[4] = {0, 0, 0, 0};
        parts[0] = Number();
        for (int i = 1; i < 4 && Accept(","); ++i) parts[i] = Number();
        halves[0] = VersionHalf(parts[0], parts[1]);
        halves[1] = VersionHalf(parts[2], parts[3]);
    };
    // The fixed fields may come in any order, and a repeated one overwrites the earlier value. The
    // first other token ends them and must be BEGIN or '{'.
    for (;;) {
        if (AcceptKeyword("FILEVERSION"))
            readVersion(info.fileVersion);
        else if (AcceptKeyword("PRODUCTVERSION"))
            readVersion(info.productVersion);
        else if (AcceptKeyword("FILEFLAGSMASK"))
            info.fileFlagsMask = static_cast<uint32_t>(Number());
        else if (AcceptKeyword("FILEFLAGS"))
            info.fileFlags = static_cast<uint32_t>(Number());
        else if (AcceptKeyword("FILEOS"))
            info.fileOs = static_cast<uint32_t>(Number());
        else if (AcceptKeyword("FILETYPE"))
            info.fileType = static_cast<uint32_t>(Number());
        else if (AcceptKeyword("FILESUBTYPE"))
            info.fileSubtype = static_cast<uint32_t>(Number());
        else
            break;
    }
    Begin();
    while (!AcceptEnd()) {
        if (!Peek().IsKeyword("BLOCK")) throw RcError(Peek().where, "BLOCK expected");
        info.blocks.push_back(Block());
    }
    AddData({{false, win32res::kTypeVersion, {}}, name, VersionRecord(info), where});
}

// The caller has already seen the BLOCK keyword, which is why it is dropped unchecked. Blocks nest
// by recursion, and values and inner blocks may be mixed; they go into separate lists, each in the
// order read.
VersionBlock Parser::Block() {
    Next();  // BLOCK
    VersionBlock block;
    block.key = Utf16Text();
    Begin();
    while (!AcceptEnd()) {
        if (Peek().IsKeyword("BLOCK")) {
            block.blocks.push_back(Block());
            continue;
        }
        if (!AcceptKeyword("VALUE")) throw RcError(Peek().where, "VALUE or BLOCK expected");
        VersionValue value;
        value.key = Utf16Text();
        Expect(",");
        // The first token decides the form. A string makes it a text, with adjacent strings
        // joined; anything else makes it a list of numbers, each cut to 16 bits: "0x804, 1200"
        // gives the words 0x0804 and 1200.
        if (Peek().kind == Token::String) {
            value.text = Utf16Text();
        } else {
            value.isText = false;
            do value.words.push_back(static_cast<uint16_t>(Number()));
            while (Accept(","));
        }
        block.values.push_back(std::move(value));
    }
    return block;
}

// For the types with a keyword, which are known by number.
void Parser::DataFile(uint32_t type, const ResourceId& name, const Location& where) {
    DataFile(ResourceId{false, type, {}}, name, where);
}

void Parser::DataFile(const ResourceId& type, const ResourceId& name, const Location& where) {
    SkipOptionalStatements();
    if (Peek().kind != Token::String)
        throw RcError(Peek().where, "the resource's file in quotes expected");
    std::string relative = Text();
    // The .rc escapes are already resolved here, so "res\\logo.bmp" arrives with one backslash and
    // becomes res/logo.bmp, which works on other systems as well.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // The path counts from the directory of the file holding the statement, which may be an
    // included one, and not from the main input or the include directories. In res/app.rc,
    // "../img/a.bmp" leads to img/a.bmp.
    const std::string path =
        (fs::path(where.file).parent_path() / relative).lexically_normal().string();
    std::vector<uint8_t> bytes = ReadFile(path, where);
    // The test is on the type's number, so a type written as that number is converted just like
    // one written as a keyword. Types with a name and other numbers keep the file's bytes
    // unchanged.
    if (!type.isName && type.number == win32res::kTypeBitmap) {
        std::vector<uint8_t> bitmap;
        if (!BitmapResource(bytes, bitmap)) throw RcError(where, path + " is no .bmp file");
        bytes = std::move(bitmap);
    } else if (!type.isName && type.number == win32res::kTypeHtml) {
        const std::optional<std::string> gbk =
            Utf8ToGbk(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!gbk) throw RcError(where, "the text of " + path + " does not convert to GBK");
        bytes.assign(gbk->begin(), gbk->end());
    }
    dataFiles_.push_back(path);
    AddData({type, name, std::move(bytes), where});
}

// Type and name together identify a resource, so the same id may serve a menu and a bitmap. The
// search runs through all data so far, which includes menus and version records.
void Parser::AddData(DataDef data) {
    for (const DataDef& other : script_.data)
        if (other.type == data.type && other.name == data.name)
            throw Duplicate(data.where,
                            "resource " + data.name.ToString() + " of type " + data.type.ToString(),
                            other.where);
    script_.data.push_back(std::move(data));
}

}  // namespace rcgen
