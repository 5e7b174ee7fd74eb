// The small readers of the road: row texts of the list's notifications, dates of eight digits,
// the parts of composite fields, the searches of an answer's field.
#include <gtest/gtest.h>

#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/row_text.h"
#include "hostsim/lib/backend.h"
#include "win32sim/win32sim.h"

namespace {

// Runs the readers over tables of inputs and expected results, edge cases included. The text
// readers and the part cutter need nothing set up, the field searches walk an answer completed on
// a simulated back end, and the date tests start from a reset win32sim. The row readers share one
// text but judge it differently: ParseRowList keeps the non-negative numbers closed by a comma,
// CountRowPieces counts the closed pieces whatever they hold, and LeadingRow gives -1 when no
// number stands at the start.
TEST(RowTextTest, RowsAreTheNumbersEndedByACommaAndOneRowWindowsReadTheLeadingNumber) {
    struct Case {
        const char* text;
        std::vector<int> rows;
        int pieces;
        int leading;
    };
    // In "0,,-1,2," four commas close four pieces, but the empty one and -1 name no row, so the
    // rows are 0 and 2. The piece count can thus exceed the rows. Order and duplicates are kept,
    // as "12,1,12," shows.
    const Case cases[] = {
        {"0,3,", {0, 3}, 2, 0},
        {"3", {}, 0, 3},  // no comma: no row for a window that takes
                          // several
        {"", {}, 0, -1},
        {",,", {}, 2, -1},
        {"0,,-1,2,", {0, 2}, 4, 0},
        {"5,7", {5}, 1, 5},  // the last piece has no comma
        {"-1", {}, 0, -1},
        {"x,4,", {4}, 2, -1},
        {"12,1,12,", {12, 1, 12}, 3, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRowList(c.text), c.rows) << c.text;
        EXPECT_EQ(CountRowPieces(c.text), c.pieces) << c.text;
        EXPECT_EQ(LeadingRow(c.text), c.leading) << c.text;
    }
    EXPECT_TRUE(ParseRowList(nullptr).empty());
    EXPECT_EQ(LeadingRow(nullptr), -1);
}

// A field is read as the window reads it, into a buffer of the window's size (a longer value is
// cut to size - 1 characters, a missing field reads empty), and compared whole.
TEST(AnswerFieldSearchTest, RowsAreFoundAndCountedByTheFieldAsTheWindowReadsIt) {
    hostsim::Backend backend;
    hostsim::SimJob job(backend, 1, "C1");
    // Row 2 has no field 140, so a search for the empty text finds it. Row 5 starts with a blank,
    // which is not trimmed, so "600003" is not found.
    job.Complete(hostsim::Answer::Ok({{{140, "600001"}},
                                      {{140, "600002"}},
                                      {{118, "205001"}},
                                      {{140, "600002"}},
                                      {{140, "60000212345"}},
                                      {{140, " 600003"}}}));
    struct Case {
        const char* text;
        int size;
        int found;
        int count;
    };
    // A size of 7 leaves six characters: "60000212345" in row 4 is cut to "600002" and joins rows
    // 1 and 3, hence a count of 3. A size of 0 reads each row as empty, so "" matches all six and
    // "6" none. A null text searches as an empty one.
    const Case cases[] = {
        {"600002", 200, 1, 2},     {"", 200, 2, 1},        {nullptr, 200, 2, 1},
        {"600002", 7, 1, 3},       {"600003", 200, -1, 0}, {"600002123456", 200, -1, 0},
        {"6000021", 8, 4, 1},     {"", 0, 0, 6},          {"6", 0, -1, 0},
        {"60000212345", 12, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " in " + std::to_string(c.size));
        EXPECT_EQ(FindRowWithField(job, 140, c.size, c.text), c.found);
        EXPECT_EQ(CountRowsWithField(job, 140, c.size, c.text), c.count);
    }
    // The search leaves the answer at the row it found.
    ASSERT_EQ(FindRowWithField(job, 140, 200, "600002"), 1);
    char value[16] = "";
    job.GetField(140, value, sizeof value, 0);
    EXPECT_STREQ(value, "600002");
}

class DatesTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(DatesTest, EightDigitsAreAValidatedLocalMidnight) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"20240229", true},  {"20230229", false},  {"", false},
                          {"2024031", false},  {"202403011", false}, {"2024a301", false},
                          {"20241301", false}, {"20240400", false},  {"20241231", true}};
    // A time other than midnight serves two checks: a refused text must leave the caller's date as
    // it was, and an accepted one must clear the hour, minute and second.
    const CTime untouched(2001, 2, 3, 4, 5, 6);
    for (const Case& c : cases) {
        CTime date = untouched;
        EXPECT_EQ(ParseYmd(c.text, date) != FALSE, c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(date, untouched) << c.text;
            continue;
        }
        EXPECT_EQ(FormatYmd(date), c.text);
        EXPECT_EQ(date.GetHour() + date.GetMinute() + date.GetSecond(), 0) << c.text;
    }
}

TEST_F(DatesTest, AYmdNumberIsItsDayAtMidnightAndAnImpossibleDayIsInvalid) {
    const COleDateTime date = ParseYmdDate("  20270105 ");
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetYear(), 2027);
    EXPECT_EQ(date.GetMonth(), 1);
    EXPECT_EQ(date.GetDay(), 5);
    EXPECT_EQ(date.GetHour() + date.GetMinute() + date.GetSecond(), 0);
    // Failure shows in the status of the returned date, so a caller has to look at it before using
    // the value.
    EXPECT_NE(ParseYmdDate("20270231").GetStatus(), COleDateTime::valid);
    EXPECT_NE(ParseYmdDate("").GetStatus(), COleDateTime::valid);
}

TEST_F(DatesTest, DaysAreCalendarDaysAtTheSameTime) {
    const CTime start(2024, 3, 1, 9, 30, 0);
    const CTime later = AddCalendarDays(start, 30);
    EXPECT_EQ(FormatYmd(later), "20240331");
    EXPECT_EQ(later.GetHour(), 9);
    EXPECT_EQ(later.GetMinute(), 30);
    EXPECT_EQ(FormatYmd(AddCalendarDays(CTime(2024, 2, 28, 0, 0, 0), 1)), "20240229");
    EXPECT_EQ(FormatYmd(AddCalendarDays(CTime(2024, 1, 1, 0, 0, 0), -1)), "20231231");
    EXPECT_EQ(DaysBetween(start, later), 30);
    // Two minutes apart but on either side of midnight is one day: the dates are compared, not
    // spans of 24 hours. The sign follows the order of the arguments.
    EXPECT_EQ(DaysBetween(CTime(2024, 3, 1, 23, 59, 0), CTime(2024, 3, 2, 0, 1, 0)), 1);
    EXPECT_EQ(DaysBetween(later, start), -30);
    EXPECT_EQ(DaysBetween(CTime(2023, 1, 1, 0, 0, 0), CTime(2024, 1, 1, 0, 0, 0)), 365);
}

TEST(FieldPartsTest, APartIsCutFromTheTrimmedText) {
    EXPECT_EQ(std::string(CompositePart("  HT1,KEY2  ", ',', 1)), "HT1");
    EXPECT_EQ(std::string(CompositePart("  HT1,KEY2  ", ',', 2)), "KEY2");
    // The literal is broken after each \x01 because a hex escape takes in all hex digits that
    // follow, and b and c are such digits.
    EXPECT_EQ(std::string(CompositePart("a\x01"
                                        "b\x01"
                                        "c",
                                        '\x01', 3)),
              "c");
    EXPECT_EQ(std::string(CompositePart("a,b", ',', 3)), "");
    // The size counts the closing zero, so 4 leaves three characters of "abcdef".
    EXPECT_EQ(std::string(CompositePart("abcdef,x", ',', 1, 4)), "abc");
    EXPECT_EQ(std::string(CompositePart(nullptr, ',', 1)), "");
}

}  // namespace
