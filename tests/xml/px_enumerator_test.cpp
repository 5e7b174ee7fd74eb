/*
 * Checks which children of a section an enumerator counts and walks, and how asking for a number
 * of children while storing rebuilds the matching ones. SetUp loads one document whose "Values"
 * element mixes elements, a comment and CDATA, and Walk steps a cursor through First and Next.
 * SetUp drains the report list and TearDown requires it to be empty, so a test that provokes a
 * report must take it before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clib_reports.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;
using qvtest::TakeClibReports;
using Reports = std::vector<std::string>;

class PXEnumeratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TakeClibReports();
        // The comment and the CDATA both read "Value" and one element differs only in case, so
        // matching on text or on exact case gives different counts.
        const std::string text =
            "<ROOT><Values><Value n=\"1\"/><!--Value--><Other n=\"x\"/><![CDATA[Value]]>"
            "<VALUE n=\"2\"/><Value2 n=\"3\"/></Values></ROOT>";
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
        values = doc.FindPath("//Values");
    }
    void TearDown() override { EXPECT_EQ(TakeClibReports(), Reports{}); }

    // The "n" of each section the enumerator gives.
    std::vector<std::string> Walk(const CPXEnumerator& enumerator) {
        std::vector<std::string> seen;
        CPXSection section;
        for (HXMLNODE cursor = enumerator.First(); cursor;) {
            // Next fills the section from the cursor's node and moves the cursor on, which ends
            // the loop once it is null. A section without "n" is recorded as "?".
            enumerator.Next(section, &cursor);
            EXPECT_EQ(section.GetDefaultsNode(), nullptr);
            char szN[8];
            section.ReadString("n", szN, sizeof(szN), "?");
            seen.push_back(szN);
        }
        return seen;
    }
    using Seen = std::vector<std::string>;

    CXmlGbkFileDocument doc{nullptr};
    HXMLNODE values = nullptr;
};

TEST_F(PXEnumeratorTest, MatchesNamesOrWildcardsAndNeverCommentsOrCData) {
    CXmlPropExchange px(&doc, TRUE, 0);
    CPXSection section = px.GetSection("Values", 2);
    // The five question marks take Value, Other and VALUE but not the six-letter Value2. The star
    // takes the four elements and leaves out the comment and the CDATA. The empty pattern counts
    // all six children, yet walking it gives none.
    const struct {
        const char* pattern;
        int count;
        Seen seen;
    } cases[] = {
        {"value", 2, {"1", "2"}},
        {"Value*", 2, {"1", "3"}},  // wildcards keep case; plain equality does not
        {"?????", 3, {"1", "x", "2"}},
        {"*", 4, {"1", "x", "2", "3"}},
        {"", 6, {}},  // counted: every child
        {"None", 0, {}},
    };
    for (const auto& c : cases) {
        const CPXEnumerator enumerator = section.EnumChildren(c.pattern, -1);
        EXPECT_EQ(enumerator.GetLikeCompare(), c.count) << c.pattern;
        EXPECT_EQ(Walk(enumerator), c.seen) << c.pattern;
    }
}

TEST_F(PXEnumeratorTest, SectionsFromAnEnumeratorHaveNoDefaults) {
    CXmlGbkFileDocument defaults(nullptr);
    const std::string text = "<ROOT><B><Values><Value n=\"d\" extra=\"e\"/></Values></B></ROOT>";
    ASSERT_EQ(defaults.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
    CXmlPropExchange px(&doc, TRUE, 0);
    px.SetDefaults(&defaults, "B");
    CPXSection section;
    HXMLNODE cursor = px.GetSection("Values", 2).EnumChildren("Value", -1).First();
    // The cursor made by one enumerator is advanced by another, equal one: the position lives in
    // the cursor, not in the enumerator.
    px.GetSection("Values", 2).EnumChildren("Value", -1).Next(section, &cursor);
    char szExtra[8];
    // The defaults document has "extra" at the matching path, but the enumerated section does not
    // look there, so the caller's text is used and 0 returned.
    EXPECT_EQ(section.ReadString("extra", szExtra, sizeof(szExtra), "none"), 0);
    EXPECT_STREQ(szExtra, "none");
}

TEST_F(PXEnumeratorTest, StoringWithACountLeavesExactlyThatManyChildren) {
    CXmlPropExchange px(&doc, FALSE, 0);
    CPXSection section = px.GetSection("Values", 2);

    // A count of -1 only enumerates and leaves the children alone, even while storing.
    EXPECT_EQ(section.EnumChildren("Value", -1).GetLikeCompare(), 2);
    EXPECT_EQ(Outline(doc, values),
              "Value/[n=1] !Value Other/[n=x] [Value] VALUE/[n=2] Value2/[n=3]");

    // Asking for three does not top up the two matches. Value and VALUE go, together with the
    // comment and the CDATA of that text, and three elements without attributes stand at the end,
    // which is why the walk gives "?" for each.
    const CPXEnumerator three = section.EnumChildren("Value", 3);
    EXPECT_EQ(three.GetLikeCompare(), 3);
    EXPECT_EQ(Outline(doc, values), "Other/[n=x] Value2/[n=3] Value Value Value");
    EXPECT_EQ(Walk(three), (Seen{"?", "?", "?"}));

    EXPECT_EQ(section.EnumChildren("Value", 0).GetLikeCompare(), 0);
    EXPECT_EQ(Outline(doc, values), "Other/[n=x] Value2/[n=3]");

    // Sections of the new list are written to one by one.
    const CPXEnumerator two = px.GetSection("List", 2).EnumChildren("Item", 2);
    CPXSection item;
    int n = 0;
    for (HXMLNODE cursor = two.First(); cursor;) {
        two.Next(item, &cursor);
        item.Write<PxKind::Int>("n", ++n);
    }
    EXPECT_EQ(Outline(doc, doc.FindPath("//List")), "Item[n=1] Item[n=2]");
}

TEST_F(PXEnumeratorTest, WhatAnEnumeratorCannotDoIsReported) {
    CXmlPropExchange px(&doc, FALSE, 0);
    const std::string before = Outline(doc);
    // A wildcard gives no name to create children with, so the count of 1 is reported and the two
    // existing matches, Value and Value2, stay.
    EXPECT_EQ(px.GetSection("Values", 2).EnumChildren("Val*", 1).GetLikeCompare(), 2);
    EXPECT_EQ(TakeClibReports(), Reports{"m_pPX->IsLoading()||!m_bLikeCompare"});

    // Storing through an invalid section changes nothing either.
    EXPECT_EQ(CPXSection(&px, nullptr, nullptr).EnumChildren("Value", 3).First(), nullptr);
    EXPECT_EQ(Outline(doc), before);

    const CPXEnumerator orphan(nullptr, values, "Value", -1);
    EXPECT_EQ(orphan.First(), nullptr);
    // Made with an exchange and a node, so that its invalid state afterwards is the work of Next.
    CPXSection section(&px, values, nullptr);
    orphan.Next(section, nullptr);
    EXPECT_FALSE(section.IsValid());
    EXPECT_EQ(TakeClibReports(), (Reports{"m_pPX!=NULL", "m_pPX!=NULL"}));
}

TEST_F(PXEnumeratorTest, EnumeratingTheRootsChildren) {
    CXmlPropExchange px(&doc, TRUE, 0);
    // EnumSections works on the root's children, with the same rules: a plain name ignores case, a
    // 300-character name simply finds nothing, and a null pattern counts the root's single child.
    EXPECT_EQ(px.EnumSections("values", -1).First(), values);
    const std::string longName(300, 'n');
    EXPECT_EQ(px.EnumSections(longName.c_str(), -1).GetLikeCompare(), 0);
    EXPECT_EQ(px.EnumSections(nullptr, -1).GetLikeCompare(), 1);
}

}  // namespace
