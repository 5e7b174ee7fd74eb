/*
 * Checks the resource generator in two ways. The GeneratedTables tests look up resources in the
 * tables linked into this program, through the ordinary resource calls, and compare them with
 * expected values or byte strings. The Generator tests run the tool itself on fixture scripts and
 * check its exit code, its messages and whether it left an output file. The small helpers at the
 * top load resources and build the little-endian pieces of the expected bytes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "windows.h"

// The tables generated from tests/fixtures/rcgen/full.rc, linked into this program.
extern "C" const win32res::ModuleResources qv_resources_full;

namespace {

HINSTANCE FixtureModule() {
    return QvModuleHandleOf(&qv_resources_full);
}

std::string String(UINT id) {
    char buffer[128];
    const int length = LoadStringA(FixtureModule(), id, buffer, sizeof buffer);
    // The length returned is what bounds the text; a string that is not found has length 0 and
    // comes back empty.
    return std::string(buffer, static_cast<size_t>(length));
}

std::string Data(LPCSTR name, LPCSTR type) {
    HRSRC found = FindResourceA(FixtureModule(), name, type);
    // A marker instead of an empty string, so a missing resource cannot pass for one without data.
    if (!found) return "(missing)";
    const void* bytes = LockResource(LoadResource(FixtureModule(), found));
    return std::string(static_cast<const char*>(bytes), SizeofResource(FixtureModule(), found));
}

const win32res::DialogTemplate* Dialog(UINT id) {
    HRSRC found = FindResourceA(FixtureModule(), MAKEINTRESOURCE(id), RT_DIALOG);
    return found ? static_cast<const win32res::DialogTemplate*>(
                       LockResource(LoadResource(FixtureModule(), found)))
                 : nullptr;
}

// Writes each unit low byte first and ends with a two-byte null: u"A" becomes 41 00 00 00 in hex.
std::string Utf16Bytes(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out + std::string(2, '\0');
}

// Low byte first: 30564 is 0x7764 and becomes the bytes 64 77 in hex.
std::string Word(uint16_t value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

uint32_t DwordAt(const std::string& bytes, size_t at) {
    uint32_t value;
    // Copied because the offset need not be aligned for a 32-bit read. The caller makes sure that
    // four bytes exist there.
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

TEST(GeneratedTables, StringsComeWithTheirIdsAndEscapesResolved) {
    EXPECT_EQ(String(100), "认证口令管理");
    EXPECT_EQ(String(101), "say \"hi\"\tnow\\");
    EXPECT_EQ(String(102), "two parts");
    EXPECT_EQ(String(103), "http://host/x");
    EXPECT_EQ(String(104), "AA");
}

TEST(GeneratedTables, DialogsKeepStyleFontAndItemsAsAResourceCompilerSetsThem) {
    const win32res::DialogTemplate* dialog = Dialog(200);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->style, 0x80C000C0u);  // given style, with caption and font bits
    EXPECT_EQ(dialog->exStyle, 0x80u);
    EXPECT_STREQ(dialog->caption, "委托确认");
    EXPECT_STREQ(dialog->fontName, "宋体");
    EXPECT_EQ(dialog->pointSize, 9);
    EXPECT_EQ(dialog->x, 10);
    EXPECT_EQ(dialog->cy, 100);

    struct Expected {
        int id;
        const char* className;
        const char* text;
        DWORD style;
        DWORD exStyle;
    };
    const Expected items[] = {
        {1, "BUTTON", "确定", 0x50010001, 0},        {2, "BUTTON", "取消", 0x50000000, 0},
        {-1, "STATIC", "账号:", 0x50020000, 0},      {1001, "EDIT", "", 0x50010080, 0},
        {1002, "COMBOBOX", "", 0x50210003, 0},  // the given kind replaces the default one
        {1005, "COMBOBOX", "", 0x50210002, 0},  // so a drop-down stays editable
        {1006, "COMBOBOX", "", 0x50010001, 0},  // no style: simple, with a tab stop
        {-1, "BUTTON", "市场", 0x50000007, 0},       {1003, "SysListView32", "", 0x50800001, 0},
        {1004, "BUTTON", "Check", 0x40000003, 0x20},
    };
    // This one must stop the test, as the loop indexes the dialog's items by the expected count.
    ASSERT_EQ(dialog->itemCount, std::size(items));
    for (size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog->items[i].id, items[i].id);
        EXPECT_STREQ(dialog->items[i].className, items[i].className);
        EXPECT_STREQ(dialog->items[i].text, items[i].text);
        EXPECT_EQ(dialog->items[i].style, items[i].style);
        EXPECT_EQ(dialog->items[i].exStyle, items[i].exStyle);
    }
    // Item 9 is the "Check" button; its negative y shows that coordinates keep their sign.
    EXPECT_EQ(dialog->items[9].y, -90);
    EXPECT_EQ(dialog->items[9].cx, 40);

    const win32res::DialogTemplate* plain = Dialog(3000);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->style, 0x80880000u);  // popup, border and system menu by default
    EXPECT_EQ(plain->itemCount, 0u);
}

TEST(GeneratedTables, FileResourcesByNumberOrNameWithHtmlInGbk) {
    EXPECT_EQ(Data(MAKEINTRESOURCE(3001), RT_HTML), "<html><body>页</body></html>");
    EXPECT_EQ(Data("MAIN_LAYOUT", RT_HTML), "RECT_0=1,2,3,4\n");
    // The three escaped bytes are the UTF-8 form of the same character that the HTML page above
    // holds, so a conversion of this file would show.
    EXPECT_EQ(Data(MAKEINTRESOURCE(7), "layout"), "<html><body>\xE9\xA1\xB5</body></html>")
        << "a file of a type of its own keeps its UTF-8";
    // A bitmap resource starts with its info header: the file header is gone.
    const std::string bitmap = Data(MAKEINTRESOURCE(3025), RT_BITMAP);
    // The 40-byte header leaves 8 bytes of pixel data. The size is asserted first because the
    // reads below rely on it.
    ASSERT_EQ(bitmap.size(), 48u);
    EXPECT_EQ(DwordAt(bitmap, 0), 40u);
    EXPECT_EQ(DwordAt(bitmap, 4), 2u);  // width
}

TEST(GeneratedTables, AMenuIsAWindowsMenuTemplate) {
    // Two zero words form the template's header. A pop-up then has flags and text but no id, while
    // a plain item has flags, id and text.
    std::string expected = Word(0) + Word(0);
    expected += Word(0x10 | 0x80) + Utf16Bytes(u"列表菜单");  // the last pop-up
    expected += Word(0) + Word(30564) + Utf16Bytes(u"输出(P)");
    expected += Word(0x01) + Word(30568) + Utf16Bytes(u"汇总(H)");
    // A separator: zero flags, zero id and an empty text, which is only its two-byte null.
    expected += Word(0) + Word(0) + Utf16Bytes(u"");
    // The end flag, 0x80, marks the last item of the pop-up; the pop-up itself carries it too,
    // being the last at its level.
    expected += Word(0x80) + Word(30569) + Utf16Bytes(u"刷新(R)");
    EXPECT_EQ(Data(MAKEINTRESOURCE(3060), RT_MENU), expected);
}

TEST(GeneratedTables, TheVersionRecordHasItsFixedInformationAndTexts) {
    const std::string record = Data(MAKEINTRESOURCE(1), RT_VERSION);
    // The fixed information starts at byte 40 and takes 52, so it ends at 92 and the texts must
    // follow it. The reads below depend on this length.
    ASSERT_GT(record.size(), 92u);
    EXPECT_EQ(record.size() % 4, 0u);
    EXPECT_EQ(DwordAt(record, 0) & 0xFFFF, record.size());  // the length covers it all
    EXPECT_EQ(DwordAt(record, 0) >> 16, 52u);               // the fixed information's size
    // Three words precede the key. Its 15 characters and null take 32 bytes and end at 38, and
    // padding to a multiple of four puts the fixed information at 40.
    EXPECT_EQ(record.substr(6, 32), Utf16Bytes(u"VS_VERSION_INFO"));
    EXPECT_EQ(DwordAt(record, 40), 0xFEEF04BDu);
    // The high word comes first in the version: 0x0006 and 0x0003 read as 6.3.
    EXPECT_EQ(DwordAt(record, 48), 0x00060003u);  // file version 6.3
    EXPECT_EQ(DwordAt(record, 52), 0x0000000Cu);  // .0.12
    EXPECT_EQ(DwordAt(record, 56), 0x00060003u);  // product version 6.3
    EXPECT_EQ(DwordAt(record, 60), 0u);
    EXPECT_NE(record.find(Utf16Bytes(u"认证口令管理")), std::string::npos);
    // The zero word is padding: 6 header bytes and 24 for the key end at 30, and the value starts
    // at 32. The two words after it are the language and the code page.
    EXPECT_NE(record.find(Utf16Bytes(u"Translation") + Word(0) + Word(0x804) + Word(1200)),
              std::string::npos);
}

std::string ScratchOutput(const std::string& name) {
    // The process id keeps test programs running at the same time from sharing an output file.
    return (std::filesystem::temp_directory_path() /
            ("rcgen_" + name + "_" + std::to_string(getpid()) + ".cpp"))
        .string();
}

// Runs the generator on a fixture; gives its exit code and what it printed.
int RunGenerator(const std::string& fixture, std::string& printed, const std::string& output) {
    // The fixture path is relative, so the tests must run from the source root. Error output is
    // merged into the pipe, so the messages are captured whichever stream they use.
    const std::string command =
        std::string(RCGEN_PATH) + " tests/fixtures/rcgen/" + fixture + " -o " + output + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char chunk[256];
    while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) printed.append(chunk, n);
    // The pipe has been read to its end by now, so the generator cannot be stuck writing to it.
    const int status = pclose(pipe);
    // A generator that did not exit normally gives -1, which matches neither the 1 of a refusal
    // nor the 0 of success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Generator, RefusesFaultsWithTheirPlace) {
    struct Case {
        const char* fixture;
        const char* where;
        const char* message;
    };
    const Case cases[] = {
        {"duplicate_string.rc", "duplicate_string.rc:5:", "string 10002 is defined twice"},
        {"duplicate_string_across_tables.rc",
         "duplicate_string_across_tables.rc:8:", "string 10004 is defined twice"},
        {"duplicate_dialog.rc", "duplicate_dialog.rc:5:", "dialog 8040 is defined twice"},
        {"duplicate_data.rc", "duplicate_data.rc:2:", "resource 3001 of type 23 is defined twice"},
        {"not_gbk_string.rc", "not_gbk_string.rc:4:", "does not convert to GBK"},
        {"not_gbk_control.rc", "not_gbk_control.rc:4:", "does not convert to GBK"},
        {"not_gbk_html.rc", "not_gbk_html.rc:1:", "thai.htm does not convert to GBK"},
        {"undefined_name.rc", "undefined_name.rc:5:", "'IDS_UNKNOWN' is not defined"},
        {"static_style_without_group.rc", "static_style_without_group.rc:5:",
         "a static text given a style names WS_GROUP or NOT WS_GROUP in it"},
    };
    const std::string output = ScratchOutput("refused");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // A file left by an earlier run would fail the last check, which proves that a refused
        // script produces no output.
        std::filesystem::remove(output);
        std::string printed;
        EXPECT_EQ(RunGenerator(std::string("refused/") + c.fixture, printed, output), 1);
        EXPECT_NE(printed.find(c.where), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST(Generator, AcceptsTheFixtureWithEveryStatement) {
    const std::string output = ScratchOutput("accepted");
    std::string printed;
    // The generator's messages are shown if it refuses the script.
    EXPECT_EQ(RunGenerator("full.rc", printed, output), 0) << printed;
    EXPECT_TRUE(std::filesystem::exists(output));
    std::filesystem::remove(output);
}

}  // namespace
