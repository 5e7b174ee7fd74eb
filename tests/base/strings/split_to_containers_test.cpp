/*
 * Checks the splitters that fill CRcString arrays and lists, running both container kinds on the
 * same cases. The TextsOf overloads copy either kind into a vector, so one expected value serves
 * both. The pair functions split the text into items first and then each item into a key and a
 * value, which stand at the same position in two containers. Old contents are put in beforehand to
 * show that a call replaces them instead of appending.
 */
#include "base/strings/split_to_containers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const CClibArray<CRcString>& array) {
    Texts texts;
    for (int i = 0; i < array.GetSize(); ++i) texts.emplace_back(array[i]);
    return texts;
}

Texts TextsOf(const CClibList<CRcString>& list) {
    Texts texts;
    // The loop has no step of its own because GetNext returns the current element and moves pos
    // on.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.emplace_back(list.GetNext(pos));
    return texts;
}

TEST(SplitToContainersTest, PiecesAreTrimmedAndEmptyOnesKept) {
    struct Case {
        const char* text;
        const char* sep;
        Texts pieces;
    } cases[] = {
        {"a, b ,c", ",", {"a", "b", "c"}},
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"x--y", "--", {"x", "y"}},
        {"\t x \t", ",", {"x"}},
        {"认证,口令", ",", {"认证", "口令"}},
        {"a,b", "", {"a,b"}},  // an empty separator never separates
    };
    for (const Case& c : cases) {
        CClibArray<CRcString> array(0);
        SplitToArray(c.text, c.sep, array);
        EXPECT_EQ(TextsOf(array), c.pieces) << c.text;
        CClibList<CRcString> list(10);
        SplitToList(c.text, c.sep, list);
        EXPECT_EQ(TextsOf(list), c.pieces) << c.text;
    }
}

// Empty text is where the two containers differ: the array ends up with no elements, the list with
// a single empty one.
TEST(SplitToContainersTest, OldContentsGoAndAnEmptyTextGivesNoPieceExceptInAList) {
    CClibArray<CRcString> array(0);
    array.SetAtGrow(0, "old");
    SplitToArray("", ",", array);
    EXPECT_EQ(array.GetSize(), 0);

    CClibList<CRcString> list(10);
    list.AddTail("old");
    SplitToList("", ",", list);
    EXPECT_EQ(TextsOf(list), Texts{""});
    SplitToList("n", ",", list);
    EXPECT_EQ(TextsOf(list), Texts{"n"});
}

TEST(SplitToContainersTest, ALongPieceIsCutAndTheNextStartsAfterItsSeparator) {
    const std::string longPiece(5000, 'p');
    CClibArray<CRcString> array(0);
    SplitToArray((longPiece + ",next").c_str(), ",", array);
    // A piece keeps at most 4095 characters. The other 905 are skipped, not carried into a further
    // piece, so "next" is still the second element.
    EXPECT_EQ(TextsOf(array), (Texts{std::string(4095, 'p'), "next"}));
}

// Blanks are trimmed from the item before it is cut: " k = v " becomes "k = v", then "k " and "
// v". An item without the pair separator gets an empty value, which keeps keys and values aligned.
TEST(SplitToContainersTest, PairsSplitAtTheFirstPairSeparatorWithoutTrimmingAgain) {
    struct Case {
        const char* text;
        const char* pairSep;
        Texts keys;
        Texts values;
    } cases[] = {
        {"a=1;b;c=", "=", {"a", "b", "c"}, {"1", "", ""}},
        {" k = v ", "=", {"k "}, {" v"}},
        {"a=b=c", "=", {"a"}, {"b=c"}},
        {"k:=v;w", ":=", {"k", "w"}, {"v", ""}},  // the value starts after the whole separator
    };
    for (const Case& c : cases) {
        CClibArray<CRcString> arrKeys(0);
        CClibArray<CRcString> arrValues(0);
        // Growing to index 3 gives four elements, more than any case produces, so leftovers would
        // show up in the size.
        arrKeys.SetAtGrow(3, "old");
        SplitPairsToArrays(c.text, ";", c.pairSep, arrKeys, arrValues);
        EXPECT_EQ(TextsOf(arrKeys), c.keys) << c.text;
        EXPECT_EQ(TextsOf(arrValues), c.values) << c.text;

        CClibList<CRcString> lstKeys(10);
        CClibList<CRcString> lstValues(10);
        lstValues.AddTail("old");
        SplitPairsToLists(c.text, ";", c.pairSep, lstKeys, lstValues);
        EXPECT_EQ(TextsOf(lstKeys), c.keys) << c.text;
        EXPECT_EQ(TextsOf(lstValues), c.values) << c.text;
    }

    CClibList<CRcString> lstKeys(10);
    CClibList<CRcString> lstValues(10);
    lstKeys.AddTail("old");
    // Unlike SplitToList, an empty text leaves both lists empty.
    SplitPairsToLists("", ";", "=", lstKeys, lstValues);
    EXPECT_TRUE(lstKeys.IsEmpty());
    EXPECT_TRUE(lstValues.IsEmpty());
}

}  // namespace
