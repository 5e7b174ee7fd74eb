// The product description's markup: the attribute list of an opening tag read into a format and
// a link, and the blocks of a text processed in a rich edit into shown text and formatted ranges.
#include "features/quoted_repo_trading/descriptions/rich_format_markup.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "win32sim/win32sim.h"

namespace {

// A row names only what its attribute list sets. The members it leaves out stay zero or empty, and
// the test compares these too, so an attribute that spills into another field fails its row.
struct AttributeCase {
    const char* attributes;
    DWORD mask;
    DWORD effects;
    LONG height = 0;
    COLORREF colour = 0;
    const char* face = "";
    const char* link = "";
};

TEST(RichFormatAttributesTest, PairsSetTheirAttributesUntilOneIsMalformed) {
    const std::string face40(40, 'F');
    const AttributeCase cases[] = {
        {"", 0, 0},
        {R"(BOLD="1" ITALIC="0")", CFM_BOLD | CFM_ITALIC, CFE_BOLD},
        {R"(BOLD="x")", CFM_BOLD, 0},
        {R"(underline = " 7 "  StrikeOut="-2")", CFM_UNDERLINE | CFM_STRIKEOUT,
         CFE_UNDERLINE | CFE_STRIKEOUT},
        {R"(BOLD="1" bold="0")", CFM_BOLD, 0},                       // the last value counts
        {R"(BOLD="1" ITALIC=1 UNDERLINE="1")", CFM_BOLD, CFE_BOLD},  // no quotes: the rest is lost
        {R"(BOLD="1" ITALIC)", CFM_BOLD, CFE_BOLD},
        {R"(BOLD="1" ITALIC="1)", CFM_BOLD, CFE_BOLD},  // no closing quote
        {R"(SIZE="240")", CFM_SIZE, 0, 240},
        {R"(SIZE="+30" BOLD="0x1")", CFM_SIZE | CFM_BOLD, 0, 30},
        {R"(SIZE="-40pt")", CFM_SIZE, 0, -40},
        {R"(SIZE="- 5")", CFM_SIZE, 0, 0},
        {R"(SIZE="99999999999")", CFM_SIZE, 0, INT_MAX},
        {R"(SIZE="-99999999999999999999999")", CFM_SIZE, 0, INT_MIN},
        {R"(COLOR="FF0000")", CFM_COLOR, 0, 0, RGB(255, 0, 0)},
        {R"x(COLOR="rgb(255,0,0)")x", CFM_COLOR, 0, 0, RGB(255, 0, 0)},
        {R"(COLOR="#FF0000")", CFM_COLOR, 0, 0, RGB(0, 0, 0)},
        {R"(COLOR="80FF0000")", CFM_COLOR, 0, 0, 0x800000FF},
        {R"(FACE="黑体")", CFM_FACE, 0, 0, 0, "黑体"},
        {R"(FACE="")", CFM_FACE, 0, 0, 0, ""},
        {R"(LINK="http://a.cn/x" OTHER="1")", CFM_LINK, CFE_LINK, 0, 0, "", "http://a.cn/x"},
        // Signs and blanks are read by character: a lead byte takes the byte after it.
        {"BOLD\xB0=\"1\" ITALIC=\"1\"", 0, 0},
        {"BOLD\xB0 =\"1\" ITALIC=\"1\"", CFM_ITALIC, CFE_ITALIC},
        {"FACE=\"\xB0\"x\" BOLD=\"1\"", CFM_FACE | CFM_BOLD, CFE_BOLD, 0, 0, "\xB0\"x"},
        {"FACE=\" ab\xB0 \"", CFM_FACE, 0, 0, 0, "ab\xB0 "},
    };
    // The mask says which attributes were given, the effects which of them are on. ITALIC="0"
    // therefore sets CFM_ITALIC without CFE_ITALIC, which turns italics off and is not the same as
    // leaving the attribute out.
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        CHARFORMAT2 format;
        format.dwMask = 0xFFFFFFFF;  // a fresh record is made
        // Both outputs start with leftovers, so a row passes only if the parser overwrites them,
        // even for an empty list, which must give mask 0 and an empty link.
        CString link("stale");
        ParseRichFormatAttributes(c.attributes, format, link);
        EXPECT_EQ(format.cbSize, 84u);
        EXPECT_EQ(format.dwMask, c.mask);
        EXPECT_EQ(format.dwEffects, c.effects);
        // The number is read as far as it goes: "-40pt" gives -40, "- 5" gives 0 because a blank
        // follows the sign, and a value too large for an int stops at the limit. Flags are read
        // the same way, so BOLD="0x1" counts as 0 and is off.
        EXPECT_EQ(format.yHeight, c.height);
        // The text is hexadecimal in the order red, green, blue, while a COLORREF holds red in its
        // lowest byte. FF0000 thus becomes 0x000000FF, and 80FF0000 becomes 0x800000FF with its
        // top byte kept. A leading "#" ends the number at once, which gives black.
        EXPECT_EQ(format.crTextColor, c.colour);
        EXPECT_STREQ(format.szFaceName, c.face);
        EXPECT_STREQ(link, c.link);
    }
    CHARFORMAT2 format;
    CString link;
    ParseRichFormatAttributes(("FACE=\"" + face40 + "\"").c_str(), format, link);
    // szFaceName has room for 32 bytes with the terminator, so a face of 40 letters is cut to 31
    // and the field still ends in a null.
    EXPECT_EQ(std::string(format.szFaceName), face40.substr(0, 31));
}

// What is expected of one block: where its content stands in the control, as a half-open range,
// and which attributes its tag gave.
struct Block {
    CHARRANGE range;
    DWORD mask;
};

struct MarkupCase {
    const char* file;
    const char* shown;
    std::vector<Block> blocks;
};

// Each test gets a read-only rich edit under a hidden parent, and result vectors that start empty.
// The tests put marked-up text into the control, run the processing and then look at the control
// itself as well as at the vectors.
class RichFormatMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        m_parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_TRUE(
            m_edit.Attach(CreateWindowExA(0, "RICHEDIT", "", WS_CHILD | ES_MULTILINE | ES_READONLY,
                                          0, 0, 300, 200, m_parent, nullptr, nullptr, nullptr)));
    }
    void TearDown() override {
        // Detaching comes first because destroying the parent also destroys its child edit, and
        // the wrapper would otherwise go on holding a dead handle into its destructor.
        m_edit.Detach();
        DestroyWindow(m_parent);
    }

    // The vectors are not cleared here. Tests that process several texts in a row compare the
    // sizes with the last text alone, so the function has to empty them itself.
    void process(const char* text) {
        m_edit.SetWindowText(text);
        ProcessRichFormatMarkup(m_edit, ranges, formats, links);
    }
    std::string shown() const {
        CString text;
        m_edit.GetWindowText(text);
        return std::string(text);
    }
    // The format the control shows over the range.
    CHARFORMAT2 formatOf(CHARRANGE range) {
        // Reading a format moves the selection, so a test that checks the selection left by the
        // processing must do so before it calls this.
        m_edit.SetSel(range);
        CHARFORMAT2 format{};
        // The control tells the versions of the structure apart by its size, so this must be set
        // before the call.
        format.cbSize = sizeof format;
        m_edit.GetSelectionCharFormat(format);
        return format;
    }

    HWND m_parent = nullptr;
    CRichEditCtrl m_edit;
    std::vector<CHARRANGE> ranges;
    std::vector<CHARFORMAT2> formats;
    std::vector<CString> links;
};

TEST_F(RichFormatMarkupTest, BlocksLoseTheirTagsAndKeepWhereTheirContentNowStands) {
    const MarkupCase cases[] = {
        {"plain\r\ntext", "plain\r\ntext", {}},
        {"<RichFormat>t</RichFormat>", "t", {{{0, 1}, 0}}},
        {R"(a <RichFormat BOLD="1">b</RichFormat> c <RichFormat ITALIC="1">dd</RichFormat>!)",
         "a b c dd!",
         {{{2, 3}, CFM_BOLD}, {{6, 8}, CFM_ITALIC}}},
        // A block without ">" or closing tag stays as text, and so does everything after it.
        {R"(<RichFormat BOLD="1">x</RichFormat> <RichFormat BOLD="1" y)",
         R"(x <RichFormat BOLD="1" y)",
         {{{0, 1}, CFM_BOLD}}},
        {R"(<RichFormat BOLD="1">x</RichFormat> <RichFormat BOLD="1" y</RichFormat>)",
         R"(x <RichFormat BOLD="1" y</RichFormat>)",
         {{{0, 1}, CFM_BOLD}}},
        {R"(<RichFormat BOLD="1">x</RichFormat> <RichFormat ITALIC="1">y <RichFormat>z)",
         R"(x <RichFormat ITALIC="1">y <RichFormat>z)",
         {{{0, 1}, CFM_BOLD}}},
        // An opening tag inside a block pairs with the next closing tag; the first range stays.
        {R"(<RichFormat BOLD="1">a<RichFormat ITALIC="1">b</RichFormat>c</RichFormat>)",
         "abc",
         {{{0, 25}, CFM_BOLD}, {{1, 3}, CFM_ITALIC}}},
        // Tags that the deletion of a block's tags joins are found: the next search starts
        // before the block.
        {"<Rich<RichFormat></RichFormat>Format>y</RichFormat>", "y", {{{5, 5}, 0}, {{0, 1}, 0}}},
        // After the first block an opening tag must end a word; the first need not.
        {"<RichFormatX>a</RichFormat> <RichFormat>b</RichFormat><RichFormat_>c</RichFormat>",
         "a b<RichFormat_>c</RichFormat>",
         {{{0, 1}, 0}, {{2, 3}, 0}}},
        // A match starts on a character: a "<" after a lead byte is that character's trail.
        {"<RichFormat>a</RichFormat>\xB0<RichFormat>b</RichFormat>",
         "a\xB0<RichFormat>b</RichFormat>",
         {{{0, 1}, 0}}},
        {"<RichFormat>a\xB0</RichFormat>b</RichFormat>", "a\xB0</RichFormat>b", {{{0, 16}, 0}}},
        {"\xB0\xB0<RichFormat>a</RichFormat>\xB0\xB0\xB0<RichFormat>b</RichFormat>",
         "\xB0\xB0"
         "a\xB0\xB0\xB0<RichFormat>b</RichFormat>",
         {{{2, 3}, 0}}},
        {"<RichFormat \xB0>x</RichFormat>y</RichFormat>", "y", {{{0, 1}, 0}}},
        // Later blocks are found after double-byte text and punctuation too.
        {R"(<RichFormat>一</RichFormat>说明<RichFormat SIZE="300">二</RichFormat>(<RichFormat BOLD="1">三</RichFormat>))",
         "一说明二(三)",
         {{{0, 2}, 0}, {{6, 8}, CFM_SIZE}, {{9, 11}, CFM_BOLD}}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.file);
        process(c.file);
        EXPECT_EQ(shown(), c.shown);
        // The three vectors run in parallel, one entry for each block. The sizes are asserted
        // before the loop indexes them, and a mismatch ends the whole test, later cases included.
        ASSERT_EQ(ranges.size(), c.blocks.size());
        ASSERT_EQ(formats.size(), c.blocks.size());
        ASSERT_EQ(links.size(), c.blocks.size());
        for (size_t i = 0; i < c.blocks.size(); ++i) {
            // Positions count bytes of the text as it stands once the tags before the block are
            // gone. In the double-byte case the first character takes 0 to 2 and the two plain
            // ones 2 to 6, so the second block is 6 to 8; a bracket follows at 8, and the third is
            // 9 to 11.
            EXPECT_EQ(ranges[i].cpMin, c.blocks[i].range.cpMin) << i;
            // A range is not adjusted when a later block loses its tags. In the nested case the
            // first content is "a", an opening tag of 23 characters and "b", so its end stays 25
            // although the shown text is only 3 long.
            EXPECT_EQ(ranges[i].cpMax, c.blocks[i].range.cpMax) << i;
            EXPECT_EQ(formats[i].dwMask, c.blocks[i].mask) << i;
        }
    }
    // A rich edit reports clicks on links to its parent only when its event mask holds ENM_LINK.
    // The comparison is exact, so no other notification may be asked for.
    EXPECT_EQ(m_edit.GetEventMask(), static_cast<DWORD>(ENM_LINK));
}

TEST_F(RichFormatMarkupTest, TheLastRangeStaysSelectedAndATextWithoutBlocksIsLeftAsItIs) {
    // The shown text is "abcdde", where "dd" takes 3 to 5.
    process("a<RichFormat>b</RichFormat>c<RichFormat>dd</RichFormat>e");
    CHARRANGE selection{};
    m_edit.GetSel(selection);
    EXPECT_EQ(selection.cpMin, 3);
    EXPECT_EQ(selection.cpMax, 5);
    // The opening tag has no ">", so there is no block. The selection set next must survive, and
    // the vectors must lose the two entries of the call above.
    m_edit.SetWindowText("plain <RichFormat");
    m_edit.SetSel(2, 4);
    ProcessRichFormatMarkup(m_edit, ranges, formats, links);
    m_edit.GetSel(selection);
    EXPECT_EQ(selection.cpMin, 2);
    EXPECT_EQ(selection.cpMax, 4);
    EXPECT_EQ(shown(), "plain <RichFormat");
    EXPECT_TRUE(ranges.empty());
}

// Many blocks over a long text, each in its own format, the text between in the default.
TEST_F(RichFormatMarkupTest, ALongTextOfManyBlocksShowsEachBlockInItsFormat) {
    // The marked-up text and the text expected in the control grow side by side, so any loss or
    // shift over the 300 blocks shows up.
    std::string file, expected;
    for (int i = 0; i < 300; ++i) {
        const std::string filler = "说明 " + std::to_string(i) + " ";
        file += filler + "<RichFormat SIZE=\"" + std::to_string(100 + i) +
                "\" LINK=\"http://a.cn/" + std::to_string(i) + "\">" + std::to_string(i) +
                "</RichFormat>";
        expected += filler + std::to_string(i);
    }
    process(file.c_str());
    EXPECT_EQ(shown(), expected);
    ASSERT_EQ(ranges.size(), 300u);
    // Walks the shown text in bytes. The first filler is 7 long (two double-byte characters, a
    // blank, a digit, a blank), so block 0 is 7 to 8 and block 1 is 15 to 16. The steps grow as
    // the numbers gain digits.
    LONG at = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const std::string filler = "说明 " + std::to_string(i) + " ";
        at += static_cast<LONG>(filler.size());
        const auto end = at + static_cast<LONG>(std::to_string(i).size());
        // Asserted rather than expected, because one shifted range would shift every later one and
        // bury the first failure.
        ASSERT_EQ(ranges[i].cpMin, at);
        ASSERT_EQ(ranges[i].cpMax, end);
        EXPECT_STREQ(links[i], ("http://a.cn/" + std::to_string(i)).c_str());
        const CHARFORMAT2 shownFormat = formatOf(ranges[i]);
        EXPECT_EQ(shownFormat.yHeight, 100 + i);
        EXPECT_TRUE(shownFormat.dwEffects & CFE_LINK);
        // The filler before this block lies between two formatted blocks. It is read after all
        // blocks have been processed, so a format that leaked from either neighbour would show
        // here.
        const CHARFORMAT2 between = formatOf({at - static_cast<LONG>(filler.size()), at});
        // Heights are in twips, twentieths of a point, so the default of 180 is 9 points. The
        // blocks' sizes run from 100 to 399, and only block 80 shares it.
        EXPECT_EQ(between.yHeight, 180);
        EXPECT_FALSE(between.dwEffects & CFE_LINK);
        at = end;
    }
}

TEST_F(RichFormatMarkupTest, EachRangeTakesItsFormatAndTheTextBetweenKeepsTheDefault) {
    process(R"(x <RichFormat BOLD="1" COLOR="FF0000" FACE="黑体">bold</RichFormat> y )"
            R"(<RichFormat LINK="http://a.cn">link</RichFormat>)");
    ASSERT_EQ(ranges.size(), 2u);
    const CHARFORMAT2 bold = formatOf(ranges[0]);
    EXPECT_TRUE(bold.dwEffects & CFE_BOLD);
    EXPECT_EQ(bold.crTextColor, RGB(255, 0, 0));
    EXPECT_STREQ(bold.szFaceName, "黑体");
    const CHARFORMAT2 between = formatOf({ranges[0].cpMax, ranges[1].cpMin});
    EXPECT_FALSE(between.dwEffects & CFE_BOLD);
    // The block's red is an explicit colour, which clears the automatic one. The text after it
    // must still have the automatic colour.
    EXPECT_TRUE(between.dwEffects & CFE_AUTOCOLOR);
    EXPECT_TRUE(formatOf(ranges[1]).dwEffects & CFE_LINK);
    EXPECT_STREQ(links[1], "http://a.cn");
    // A block without a link still has an entry, an empty one, so that one index means the same
    // block in all three vectors.
    EXPECT_STREQ(links[0], "");
}

TEST(FindBlockLinkTest, TheFirstBlockWithALinkWhoseRangeHoldsThePositionWins) {
    // The ranges overlap on purpose. Position 2 lies in the first two, but the first has no link
    // and is passed over. Position 6 lies in all three, and the order of the vector decides
    // between the two links. Position 9 lies only in the first, so the result is null although a
    // block is there.
    const std::vector<CHARRANGE> ranges = {{0, 10}, {2, 6}, {4, 8}};
    const std::vector<CString> links = {"", "http://b.cn", "http://c.cn"};
    EXPECT_EQ(FindBlockLink(ranges, links, 1), nullptr);  // only a block without a link
    EXPECT_STREQ(*FindBlockLink(ranges, links, 2), "http://b.cn");
    EXPECT_STREQ(*FindBlockLink(ranges, links, 6), "http://b.cn");  // both ends count
    EXPECT_STREQ(*FindBlockLink(ranges, links, 7), "http://c.cn");
    EXPECT_EQ(FindBlockLink(ranges, links, 9), nullptr);
}

}  // namespace
