/*
 * Checks copying a branch of one XML document into another, from a parsed document, a text or a
 * file. SetUp parses source and target afresh for each test, and results are compared as one-line
 * outlines: attributes in brackets after the name, children in braces, text in quotes, ! before a
 * comment, [d] for CDATA and a slash for an element of the empty kind. The two flags that end a
 * graft call put the branch under the node as a child instead of into it, and give the node the
 * source's name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/temp_drive.h"
#include "win32sim/win32sim.h"
#include "windows.h"
#include "xml/xml_file_document.h"
#include "xml_outline.h"

namespace {

// ASSERT_EQ leaves only this helper, so the calling test runs on after a failed parse.
void Parse(CXmlFileDocument& doc, const std::string& text) {
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
}

class XmlBranchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Parse(source, "<S k=\"v\"><a x=\"1\"><b/>text<!--c--><![CDATA[d]]></a><e/></S>");
        Parse(target, "<T><old q=\"2\"><gone/></old></T>");
        // The handle belongs to this parse; a test that parses target again looks its nodes up
        // anew.
        old = target.FindPath("//old");
    }
    std::string Tree() { return qvtest::Outline(target); }

    CXmlGbkFileDocument source{nullptr};
    CXmlGbkFileDocument target{nullptr};
    HXMLNODE old = nullptr;
    char error[128] = {};
};

TEST_F(XmlBranchTest, GraftReplacesTheTargetsAttributesAndChildren) {
    // With no path the source's root is grafted: its content fills old, whose q and gone
    // disappear, while the name stays.
    ASSERT_EQ(target.GraftBranch(old, &source, nullptr, FALSE, FALSE), 1);
    EXPECT_EQ(Tree(), "T{old[k=v]{a[x=1]{b/ \"text\" !c [d]} e/}}");

    // The same handle still works after the first graft, and this time the name changes too.
    ASSERT_EQ(target.GraftBranch(old, &source, "//a", FALSE, TRUE), 1);
    EXPECT_EQ(Tree(), "T{a[x=1]{b/ \"text\" !c [d]}}");
}

TEST_F(XmlBranchTest, GraftAsChildRefillsAChildOfTheSameName) {
    Parse(target, "<T><S stale=\"1\"><gone/></S><z/></T>");
    ASSERT_EQ(target.GraftBranch(nullptr, &source, nullptr, TRUE, FALSE), 1);
    // The second graft finds the S that is there and refills it, so T still has one S, ahead of z.
    ASSERT_EQ(target.GraftBranch(nullptr, &source, nullptr, TRUE, FALSE), 1);
    EXPECT_EQ(Tree(), "T{S[k=v]{a[x=1]{b/ \"text\" !c [d]} e/} z/}");

    ASSERT_EQ(target.GraftBranch(target.FindPath("//z"), &source, "//a/b", TRUE, FALSE), 1);
    EXPECT_EQ(qvtest::Outline(target, target.FindPath("//z")), "b");
}

TEST_F(XmlBranchTest, MissingSourceNodeIsReported) {
    EXPECT_EQ(target.GraftBranch(old, &source, error, sizeof(error), "//a/none", FALSE, FALSE), 0);
    EXPECT_STREQ(error, "xmlnode <//a/none> not exist");

    // With the source emptied, the null path has no root element to stand for, and the message
    // says root instead of a path.
    source.DeleteNode(XMLNODE_ALL);
    EXPECT_EQ(target.GraftBranch(old, &source, error, sizeof(error), nullptr, FALSE, FALSE), 0);
    EXPECT_STREQ(error, "xmlnode <root> not exist");
    EXPECT_EQ(Tree(), "T{old[q=2]{gone/}}");
}

TEST_F(XmlBranchTest, CopyKeepsTheLastValueOfARepeatedAttribute) {
    // The second a overwrites the value but keeps the place of the first, so a=3 stays ahead of b.
    // The last argument of the copy decides about children: FALSE keeps gone, TRUE removes it.
    Parse(source, "<S a=\"1\" b=\"2\" a=\"3\"/>");
    target.CopyNodeContent(old, &source, source.GetRootElement(), FALSE);
    EXPECT_EQ(Tree(), "T{old[a=3,b=2]{gone/}}");
    target.CopyNodeContent(old, &source, source.GetRootElement(), TRUE);
    EXPECT_EQ(Tree(), "T{old[a=3,b=2]}");
}

TEST_F(XmlBranchTest, CopiesABranchDeeperThanTheCallStackAllows) {
    CXmlGbkFileDocument deep(nullptr);
    HXMLNODE node = deep.GetRootElement();
    // One child per level: a copy that called itself for each level would need 100000 nested
    // calls.
    constexpr int kDepth = 100000;
    for (int i = 0; i < kDepth; ++i) node = deep.CreateNode(node, "n", XML_ELEMENT, 2);
    target.CopyNodeContent(old, &deep, deep.GetRootElement(), TRUE);
    int nDepth = 0;
    for (HXMLNODE n = target.GetFirstChild(old); n; n = target.GetFirstChild(n)) ++nDepth;
    EXPECT_EQ(nDepth, kDepth);
}

TEST_F(XmlBranchTest, BranchFromTextCanTakeTheName) {
    const std::string text = "<N a=\"1\"><c/></N>";
    const int nLength = static_cast<int>(text.size());
    ASSERT_EQ(target.LoadBranchFromText(old, text.c_str(), nLength, 936, nullptr, FALSE, TRUE), 1);
    EXPECT_EQ(Tree(), "T{N[a=1]{c/}}");

    // The tag is not closed, so loading fails, and the node must be left as it was.
    EXPECT_EQ(target.LoadBranchFromText(old, "<N>", 3, 936, nullptr, FALSE), 0);
    EXPECT_EQ(Tree(), "T{N[a=1]{c/}}");
}

TEST_F(XmlBranchTest, BranchFromFileReportsAFileItCannotRead) {
    win32sim::Reset();
    qvtest::TempDrive drive;
    drive.write("part.xml", "<P><p/></P>");
    // As a child, P joins gone and the attribute q stays, unlike a graft into the node itself.
    ASSERT_EQ(target.LoadBranchFromFile(old, "C:\\part.xml", nullptr, 936, nullptr, TRUE), 1);
    EXPECT_EQ(Tree(), "T{old[q=2]{gone/ P{p/}}}");

    EXPECT_EQ(target.LoadBranchFromFile(old, "C:\\none.xml", error, sizeof(error), nullptr, 936,
                                        nullptr, TRUE),
              0);
    EXPECT_STREQ(error, "C:\\none.xml load failed");
}

}  // namespace
