// The report list's cell order, fixed-width pieces, delimited fields and the display texts of
// coded back-end values.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/field_text.h"
#include "core/list_compare.h"

namespace {

TEST(CompareListText, OrdersByKindAfterTrimmingAndTurnsForDescendingOrders) {
    struct Case {
        const char* a;
        const char* b;
        int order;
        int kind;
        int result;
    };
    // Kind 1 compares integers, 2 bytes and 3 single-precision numbers; orders 1 and 3 ascend, 2
    // and 4 descend. So " 10" against "9" gives 1 as integers, since 10 is above 9, but -1 as
    // bytes, since '1' is below '9'. Any other order or kind makes the texts equal.
    const Case cases[] = {
        {" 10", "9", 1, 1, 1},   // integers
        {" 10", "9", 1, 2, -1},  // bytes, after trimming
        {" 10", "9", 2, 1, -1},  // descending
        {" 10", "9", 4, 2, 1},
        {"10", "10 ", 3, 1, 0},
        {"5", "12", 3, 1, -1},
        {"abc", "abd", 1, 2, -1},
        {"a", "B", 1, 2, 1},   // case counts: 'a' is above 'B'
        {"深", "a", 1, 2, 1},  // GBK lead bytes are above ASCII
        {"ab", "abc", 2, 2, 1},
        {"1.00000001", "1.00000002", 1, 3, 0},  // equal at single precision
        {"1.5", "1.25", 1, 3, 1},
        {"1.5", "1.25", 2, 3, -1},
        {"x", "x", 1, 3, 0},
        {" 10", "9", 0, 1, 0},  // unknown orders
        {" 10", "9", 5, 1, 0},
        {" 10", "9", -1, 2, 0},
        {" 10", "9", 1, 0, 0},  // unknown kinds
        {" 10", "9", 2, 4, 0},
    };
    // Results are compared exactly, so both functions must return -1, 0 or 1 and not just a value
    // of the right sign.
    for (const Case& c : cases) {
        EXPECT_EQ(CompareListText(c.a, c.b, c.order, c.kind), c.result)
            << c.a << " / " << c.b << " order " << c.order << " kind " << c.kind;
        // A sort reads each text once into a key, which compares the same.
        EXPECT_EQ(CompareListKeys(CListSortKey(c.a, c.kind), CListSortKey(c.b, c.kind), c.order),
                  c.result)
            << c.a << " / " << c.b << " order " << c.order << " kind " << c.kind;
    }
    // A missing cell's key, and keys of different kinds, are equal to any.
    EXPECT_EQ(CompareListKeys(CListSortKey(), CListSortKey("5", 1), 1), 0);
    EXPECT_EQ(CompareListKeys(CListSortKey("5", 1), CListSortKey(), 2), 0);
    EXPECT_EQ(CompareListKeys(CListSortKey("5", 1), CListSortKey("6", 2), 1), 0);
}

TEST(SplitFixed, CopiesWholePiecesIntoTerminatedSlotsAndDropsTheRest) {
    // 70 bytes: two whole pieces of 32 and a rest of 6, which is dropped. The slots are filled
    // with '#' beforehand, so an untouched third slot shows that nothing was written there.
    const std::string text = std::string(32, 'a') + std::string(32, 'b') + "cccccc";
    FixedPieceSlot slots[4];
    std::memset(slots, '#', sizeof slots);
    SplitFixed(text.c_str(), slots, 32, 4);
    EXPECT_EQ(std::string(slots[0]), std::string(32, 'a'));
    EXPECT_EQ(std::string(slots[1]), std::string(32, 'b'));
    EXPECT_EQ(slots[2][0], '#');

    std::memset(slots, '#', sizeof slots);
    // One byte short of a piece, then empty and null texts: none of them may write to a slot.
    SplitFixed(std::string(31, 'a').c_str(), slots, 32, 4);
    SplitFixed("", slots, 32, 4);
    SplitFixed(nullptr, slots, 32, 4);
    EXPECT_EQ(slots[0][0], '#');
}

TEST(SplitFixed, NeverWritesPastTheSlotsItIsGiven) {
    // Three whole pieces for two slots, so it is the slot count and not the end of the text that
    // must stop the copying. A piece of 33 and its terminator fit a slot; 34 no longer do.
    const std::string text(33 * 3, 'x');
    FixedPieceSlot slots[3];
    std::memset(slots, '#', sizeof slots);
    SplitFixed(text.c_str(), slots, 33, 2);
    EXPECT_EQ(std::string(slots[1]), std::string(33, 'x'));
    EXPECT_EQ(slots[2][0], '#');
    // A piece that does not fit a slot, or no piece at all, copies nothing.
    SplitFixed(text.c_str(), slots, 34, 3);
    SplitFixed(text.c_str(), slots, 0, 3);
    EXPECT_EQ(slots[2][0], '#');
}

TEST(GetDelimitedField, FindsTheNthFieldAndTellsWhetherItExists) {
    struct Case {
        const char* text;
        int field;
        BOOL found;
        const char* value;
    };
    // Fields count from 1, and 0 or less means the first. A delimiter at the end opens one more
    // empty field, so "a,b," has three, and an empty text has one. Only the return value tells an
    // empty field from one that does not exist.
    const Case cases[] = {
        {"a,,c", 1, TRUE, "a"}, {"a,,c", 2, TRUE, ""},    {"a,,c", 3, TRUE, "c"},
        {"a,,c", 4, FALSE, ""}, {"a,,c", 0, TRUE, "a"},   {"a,,c", -3, TRUE, "a"},
        {"a,b,", 3, TRUE, ""},  {"", 1, TRUE, ""},        {"", 2, FALSE, ""},
        {",x", 1, TRUE, ""},    {"深圳,A", 2, TRUE, "A"},
    };
    for (const Case& c : cases) {
        char dest[8];
        // Filled with a marker so that a missing terminator shows up, also where the expected
        // value is empty.
        std::memset(dest, '#', sizeof dest);
        EXPECT_EQ(GetDelimitedField(c.text, dest, sizeof dest, static_cast<int16_t>(c.field), ','),
                  c.found)
            << c.text << " field " << c.field;
        EXPECT_STREQ(dest, c.value) << c.text << " field " << c.field;
    }
}

TEST(GetDelimitedField, CutsTheFieldToTheBufferAndClearsItFirst) {
    char dest[4];
    std::memset(dest, '#', sizeof dest);
    EXPECT_TRUE(GetDelimitedField("x|abcdef|y", dest, sizeof dest, 2, '|'));
    // Four bytes hold three characters and the terminator, so "abcdef" becomes "abc". Cutting is
    // not reported: the result is still TRUE.
    EXPECT_EQ(std::string(dest, sizeof dest), std::string("abc\0", 4));
    std::memset(dest, '#', sizeof dest);
    EXPECT_FALSE(GetDelimitedField("x|y", dest, sizeof dest, 3, '|'));
    // All four bytes must be zero, not just the first.
    EXPECT_EQ(std::string(dest, sizeof dest), std::string(4, '\0'));
}

TEST(FormatFieldValue, ShowsCodedValuesAsTheirTextsAndLeavesTheRest) {
    struct Case {
        int field;
        const char* value;
        const char* text;
    };
    // Number codes are read as numbers, so for field 125 both "" and "V" count as 0 and give the
    // text of 0, while an unlisted number such as 5 or -1 is shown as it came. In field 130 the
    // letters count only as the whole value and in upper case: "A" has its own text, but "a" and
    // "AV" fall back to that of 0. Fields without a code table, such as 140, pass through.
    const Case cases[] = {
        {125, "0", "深圳A股"},
        {125, "1", "上海A股"},
        {125, "2", "深圳B股"},
        {125, "3", "上海B股"},
        {125, "12", "三板A股"},
        {125, "13", "三板B股"},
        {125, "14", "三板港币"},
        {125, "5", "5"},
        {125, "", "深圳A股"},
        {125, "-1", "-1"},
        {130, "A", "中签放弃"},
        {130, "V", "行权"},
        {130, "a", "买入"},
        {130, "0", "买入"},
        {130, "1", "卖出"},
        {130, "2", "撤单"},
        {130, "3", "撤买"},
        {130, "4", "撤卖"},
        {130, "5", "定期定额申购"},
        {130, "6", "融券"},
        {130, "7", "还券"},
        {130, "8", "展期"},
        {130, "9", "9"},
        {130, "AV", "买入"},
        {132, "0", "人民币"},
        {132, "1", "美元"},
        {132, "2", "港币"},
        {132, "3", "3"},
        {513, "0", "开仓"},
        {513, "1", "平仓"},
        {513, "2", "平今仓"},
        {514, "0", "投机"},
        {514, "1", "套期保值"},
        {514, "2", "2"},
        {140, "0", "0"},
        {999, "A", "A"},
        {125, "V", "深圳A股"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFieldValue(c.field, c.value), c.text) << c.field << " " << c.value;
}

}  // namespace
