/*
 * Checks the simulated profile, a tree of XML elements reached through node handles. Nodes are
 * found by name or by path, created, changed and removed, and values read through GetAttribValue
 * are logged with the place of their element. Before each test the fixture loads a small tree with
 * two elements under ROOT, one of which has a text child. A null handle stands for the level above
 * the root element.
 */
#include "hostsim/lib/profile.h"

#include <gtest/gtest.h>

namespace hostsim {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(profile.LoadXml(
            "<ROOT><LoginInfo QSID=\"61\"/><A1 QSFlag=\"0\"><Sub>text</Sub></A1></ROOT>"));
    }
    HXMLNODE root() { return profile.FindChild(nullptr, "ROOT"); }

    SimProfile profile;
};

TEST_F(ProfileTest, ANewProfileIsAnEmptyRoot) {
    SimProfile fresh;
    EXPECT_EQ(fresh.Xml(), "<ROOT />\n");
}

TEST_F(ProfileTest, ChildrenAreFoundByNameWithoutRegardToCase) {
    // The search ignores case, but the node keeps the spelling of the document, so its name still
    // reads "LoginInfo".
    HXMLNODE login = profile.FindChild(root(), "logininfo");
    ASSERT_NE(login, nullptr);
    EXPECT_STREQ(profile.GetNodeName(login), "LoginInfo");
    EXPECT_STREQ(profile.GetAttribValue(login, "QSID"), "61");
    EXPECT_EQ(profile.GetParent(login), root());
    // The root element reports no parent, so a walk upwards ends there with null.
    EXPECT_EQ(profile.GetParent(root()), nullptr);
    EXPECT_EQ(profile.FindChild(root(), "missing"), nullptr);
    EXPECT_EQ(profile.GetNextSibling(login), profile.FindChild(root(), "A1"));
}

TEST_F(ProfileTest, PathsStartAtTheTopOrAtTheRootElement) {
    // A leading "//" stands for the root element, so both spellings lead to the same node.
    EXPECT_EQ(profile.FindPath("ROOT/A1/Sub"), profile.FindPath("//A1/Sub"));
    EXPECT_STREQ(profile.GetNodeText(profile.FindPath("//A1/Sub")), "text");
    EXPECT_EQ(profile.FindPath("ROOT/None/Sub"), nullptr);
    // Neither New nor Deeper exists yet. Both levels are made, and the handle returned is that of
    // the last one.
    HXMLNODE made = profile.CreatePath("//New/Deeper", 2, 2);
    EXPECT_EQ(made, profile.FindPath("ROOT/New/Deeper"));
}

TEST_F(ProfileTest, CreateNodeFindsOrAppendsAndTheTopLevelKeepsOneRoot) {
    HXMLNODE a1 = profile.CreateNode(root(), "A1", 2, 2);
    EXPECT_EQ(a1, profile.FindChild(root(), "A1"));
    // The added 8 makes a new element even though an A1 exists; the call above, without it,
    // returned the existing one.
    HXMLNODE second = profile.CreateNode(root(), "A1", 2, 8 | 2);
    EXPECT_NE(second, a1);
    EXPECT_EQ(profile.CreateNode(nullptr, "ROOT", 2, 2), root());
}

TEST_F(ProfileTest, AttributesAreSetAndReadBack) {
    HXMLNODE a2 = profile.CreateNode(root(), "A2", 2, 2);
    EXPECT_EQ(profile.SetAttrib(a2, "QSFlag", "1"), 1);
    // Setting an attribute that exists overwrites it and returns 1 just as creating it does.
    EXPECT_EQ(profile.SetAttrib(a2, "QSFlag", "2"), 1);
    EXPECT_EQ(profile.Attribute("ROOT/A2", "QSFlag"), "2");
    // A missing element gives no value at all, which differs from an attribute that is present but
    // empty.
    EXPECT_EQ(profile.Attribute("ROOT/A3", "QSFlag"), std::nullopt);
    EXPECT_EQ(profile.RemoveAttrib(a2, "QSFlag"), 1);
    EXPECT_EQ(profile.GetAttribValue(a2, "QSFlag"), nullptr);
    EXPECT_EQ(profile.SetAttrib(a2, nullptr, "1"), 0);
}

TEST_F(ProfileTest, RemovalLeavesTheRestAlone) {
    EXPECT_EQ(profile.RemoveChildren(root(), "A1"), 1);
    EXPECT_EQ(profile.FindChild(root(), "A1"), nullptr);
    EXPECT_NE(profile.FindChild(root(), "LoginInfo"), nullptr);
    EXPECT_EQ(profile.DeleteNode(profile.FindChild(root(), "LoginInfo")), 1);
    EXPECT_EQ(profile.FindChild(root(), "LoginInfo"), nullptr);
}

TEST_F(ProfileTest, ValuesReadAreRecordedWithTheirElementsPlace) {
    ASSERT_TRUE(profile.LoadXml(
        "<ROOT><Values><Value F123=\"X\"/><Other/><Value F123=\"Y\"/></Values></ROOT>"));
    HXMLNODE values = profile.FindPath("ROOT/Values");
    // The children are Value, Other and Value, so two steps from the first reach the second Value.
    HXMLNODE second = profile.GetNextSibling(profile.GetNextSibling(profile.GetFirstChild(values)));
    EXPECT_STREQ(profile.GetAttribValue(second, "f123"), "Y");
    EXPECT_EQ(profile.GetAttribValue(second, "F124"), nullptr);
    EXPECT_STREQ(profile.GetAttribValue(profile.FindChild(values, "Other"), "F1"), nullptr);
    ASSERT_EQ(profile.reads().size(), 1u) << "only values that were there";
    // The path starts below ROOT, and the index counts only siblings of the same name, from 1: the
    // element is the third child but the second Value. The name is logged as F123, the document's
    // spelling, although "f123" was asked for.
    EXPECT_EQ(profile.reads()[0].path, "Values/Value[2]");
    EXPECT_EQ(profile.reads()[0].name, "F123");
    EXPECT_EQ(profile.reads()[0].value, "Y");
    profile.clearReads();
    EXPECT_TRUE(profile.reads().empty());
}

TEST_F(ProfileTest, MalformedXmlLeavesTheTreeAsItWas) {
    // A1 is never closed, so parsing fails. The tree from SetUp must still be there afterwards.
    EXPECT_FALSE(profile.LoadXml("<ROOT><A1></ROOT>"));
    EXPECT_NE(profile.FindPath("ROOT/A1"), nullptr);
}

}  // namespace
}  // namespace hostsim
