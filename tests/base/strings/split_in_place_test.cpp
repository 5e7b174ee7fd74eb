/*
 * Checks splitters that cut a writable text into parts and store pointers to them in arrays
 * supplied by the caller. RunSplit gives a splitter its own copy of the text and turns the stored
 * pointers into a SplitResult, so count and parts are compared together. Small wrappers fix the
 * remaining arguments of each function. The key/value and titled block tests call their functions
 * directly because those fill two arrays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings/split_in_place.h"

namespace {

using Parts = std::vector<std::string>;

struct SplitResult {
    int count;
    Parts parts;
    bool operator==(const SplitResult&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the parts instead of raw bytes
// when a comparison fails.
void PrintTo(const SplitResult& r, std::ostream* os) {
    *os << r.count << " {";
    for (const std::string& p : r.parts) *os << '[' << p << ']';
    *os << '}';
}

// Runs split(buffer, parts, capacity) on a copy of text and collects the stored parts.
template <typename Split>
SplitResult RunSplit(const char* text, int capacity, Split split) {
    // The parts point into this buffer, so they have to be copied into strings before it goes out
    // of scope.
    std::string buffer = text;
    // The extra element keeps the array non-empty when the capacity is 0.
    std::vector<char*> parts(capacity + 1);
    const int count = split(buffer.data(), parts.data(), capacity);
    SplitResult r{count, {}};
    // A count of -1 skips the loop, so a failed split leaves no parts to compare.
    for (int i = 0; i < count; ++i) r.parts.emplace_back(parts[i]);
    return r;
}

SplitResult String(const char* text, int brackets, int capacity) {
    return RunSplit(text, capacity, [brackets](char* t, char** p, int n) {
        return SplitString(t, ',', brackets, p, n);
    });
}

TEST(SplitString, CutsAtTheSeparatorAndTrimsParts) {
    EXPECT_EQ(String("a, [b,c] ,d", 1, 3), (SplitResult{3, {"a", "b,c", "d"}}));
    // Three parts do not fit in two slots, and the call fails instead of returning the first two.
    EXPECT_EQ(String("a, [b,c] ,d", 1, 2).count, -1);
    EXPECT_EQ(String("a, [b,c] ,d", 0, 4), (SplitResult{4, {"a", "[b", "c]", "d"}}));
    EXPECT_EQ(String("[a,b", 1, 4).count, -1);
    // Only the outer bracket pair is replaced by spaces; the nested [b] stays. At the ends of a
    // part, as in [b,c], trimming then removes those spaces.
    EXPECT_EQ(String("x[a,[b],c]y,z", 1, 4), (SplitResult{2, {"x a,[b],c y", "z"}}));
    // Empty text still counts as one empty part, so it needs a slot and fails with capacity 0.
    EXPECT_EQ(String("", 0, 1), (SplitResult{1, {""}}));
    EXPECT_EQ(String("", 0, 0).count, -1);
    EXPECT_EQ(String(" a ,\tb,", 0, 3), (SplitResult{3, {"a", "b", ""}}));
}

SplitResult ByText(const char* text, const char* sep, int strict, int capacity) {
    return RunSplit(text, capacity, [sep, strict](char* t, char** p, int n) {
        return SplitByText(t, sep, 0, strict, p, n);
    });
}

TEST(SplitByText, StrictFailsAndLenientStopsWhenFull) {
    EXPECT_EQ(ByText("a;b;c", ";", 1, 2).count, -1);
    EXPECT_EQ(ByText("a;b;c", ";", 0, 2), (SplitResult{2, {"a", "b"}}));
    EXPECT_EQ(ByText("a<>b <> c<>", "<>", 1, 4), (SplitResult{4, {"a", "b", "c", ""}}));
    EXPECT_EQ(ByText("a<b>c", "<>", 1, 4), (SplitResult{1, {"a<b>c"}}));
    EXPECT_EQ(ByText("a;b", "", 1, 4).count, 0);
    EXPECT_EQ(RunSplit("a;[b;c]", 2,
                       [](char* t, char** p, int n) { return SplitByTextStrict(t, ";", 1, p, n); }),
              (SplitResult{2, {"a", "b;c"}}));
}

SplitResult Exact(const char* text, int n) {
    // A count below 1 is passed on unchanged to the splitter, while the array size is held at 0 or
    // more.
    return RunSplit(text, n < 1 ? 0 : n,
                    [n](char* t, char** p, int) { return SplitByTextExact(t, "=", n, p); });
}

TEST(SplitByTextExact, TakesTheRestAsTheLastPart) {
    // Cutting stops once n - 1 separators are used, so the second = stays in v=w. Fewer separators
    // than that fail, and parts keep their blanks.
    EXPECT_EQ(Exact("k=v=w", 2), (SplitResult{2, {"k", "v=w"}}));
    EXPECT_EQ(Exact("k=v", 3).count, -1);
    EXPECT_EQ(Exact(" k = v ", 2), (SplitResult{2, {" k ", " v "}}));
    EXPECT_EQ(Exact("kv", 1), (SplitResult{1, {"kv"}}));
    EXPECT_EQ(Exact("kv", 0).count, -1);
}

TEST(SplitKeyValues, SplitsItemsThenKeysFromValues) {
    char text[] = "a = 1&&b&&c=2=3";
    char* keys[4];
    char* values[4];
    ASSERT_EQ(SplitKeyValues(text, 4, 0, keys, values, "&&", "="), 3);
    EXPECT_EQ((Parts{keys[0], keys[1], keys[2]}), (Parts{"a", "b", "c"}));
    // An item without = gets an empty value, and a later = belongs to the value.
    EXPECT_EQ((Parts{values[0], values[1], values[2]}), (Parts{"1", "", "2=3"}));

    char full[] = "a=1&&b=2&&c=3";
    EXPECT_EQ(SplitKeyValuesStrict(full, 2, keys, values, "&&", "="), -1);
    char lenient[] = "a=1&&b=2&&c=3";
    EXPECT_EQ(SplitKeyValues(lenient, 2, 0, keys, values, "&&", "="), 2);
    EXPECT_STREQ(values[1], "2");
}

TEST(SplitTitledBlocks, CutsTitlesAndBodies) {
    char text[] = "intro\r\nName:\r\nAlice\r\nJob:\r\nline 1\r\nline 2";
    char* titles[3];
    char* bodies[3];
    ASSERT_EQ(SplitTitledBlocks(text, 3, titles, bodies), 2);
    EXPECT_STREQ(titles[0], "Name");
    // The line feed before the next title is cut away but its carriage return stays in the body.
    // The last body runs to the end of the text, and "intro" before the first title is dropped.
    EXPECT_STREQ(bodies[0], "Alice\r");
    EXPECT_STREQ(titles[1], "Job");
    EXPECT_STREQ(bodies[1], "line 1\r\nline 2");

    char simple[] = "Name:\r\nAlice";
    ASSERT_EQ(SplitTitledBlocks(simple, 1, titles, bodies), 1);
    EXPECT_STREQ(titles[0], "Name");
    EXPECT_STREQ(bodies[0], "Alice");

    char capped[] = "A:\r\n1\nB:\r\n2";
    // A full array ends the split with the blocks stored so far, not with -1.
    EXPECT_EQ(SplitTitledBlocks(capped, 1, titles, bodies), 1);
    EXPECT_EQ(SplitTitledBlocks(capped, 0, titles, bodies), 0);
}

}  // namespace
