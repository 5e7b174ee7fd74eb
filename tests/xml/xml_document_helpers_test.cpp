/*
 * Checks the helpers that find, create, edit and clear nodes in an XML document. Parse loads a
 * text and refreshes root, each test calls one group of helpers, and Tree turns the result into an
 * outline, so that a wrong position or a node added by mistake shows up as well as a wrong return
 * value. Tree of a node lists what lies under it, and Tree(nullptr) starts at the top level.
 */
#include <gtest/gtest.h>

#include <string>

#include "xml/xml_file_document.h"
#include "xml_forwarding_document.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;

class XmlDocumentHelpersTest : public ::testing::Test {
protected:
    void Parse(const std::string& text) {
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
        // Each parse brings new handles. If loading fails, the ASSERT returns first and root stays
        // as it was.
        root = doc.GetRootElement();
    }
    HXMLNODE Node(const char* path) { return doc.FindPath(path); }
    std::string Tree(HXMLNODE node) { return Outline(doc, node); }

    CXmlGbkFileDocument doc{nullptr};
    HXMLNODE root = nullptr;
};

TEST_F(XmlDocumentHelpersTest, RootElementIsTheFirstNodeThatIsNoDeclarationCommentOrCData) {
    Parse("<?xml version=\"1.0\"?><!--note--><Profile><a/></Profile>");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(doc.GetNodeName(root), "Profile");

    doc.DeleteNode(XMLNODE_ALL);
    // 14 is the length of the text. With a comment as the only node there is no root element.
    doc.InsertNode(nullptr, nullptr, "only a comment", 14, XML_COMMENT);
    EXPECT_EQ(doc.GetRootElement(), nullptr);
}

TEST_F(XmlDocumentHelpersTest, HelpersWorkOnADocumentThatForwardsItsNodeOperations) {
    Parse(
        "<!--c--><Login><Users><User UID=\"u1\"/><User UID=\"U2\" F253=\"1\"/></Users>"
        "<Gddms><Values/></Gddms></Login>");
    // Works on doc's own nodes, so handles from either one can be compared.
    CXmlForwardingDocument profile(doc);

    const HXMLNODE login = profile.GetRootElement();
    ASSERT_EQ(login, root);
    const HXMLNODE users = profile.FindPathUnder(login, "Users");
    // Element name, attribute name and value each differ in case from the document's User, UID and
    // U2.
    const HXMLNODE user = profile.FindChildByAttr(users, "user", "uid", "u2");
    ASSERT_NE(user, nullptr);
    EXPECT_STREQ(profile.GetAttribValue(user, "F253"), "1");
    // The index counts from 0, so 1 is the second User.
    EXPECT_EQ(profile.FindChildByIndex(users, "User", 1, FALSE), user);
    const HXMLNODE value = profile.CreatePathUnder(login, "Gddms/Values/Value", XML_ELEMENT, 2);
    EXPECT_EQ(value, doc.FindPath("//Gddms/Values/Value"));
    EXPECT_EQ(profile.ClearNode(users), 1);
    EXPECT_EQ(Tree(root), "Users Gddms{Values{Value}}");
}

TEST_F(XmlDocumentHelpersTest, ChildTextsOfEachType) {
    Parse("<R><n><e/>first<!--c1--><![CDATA[d1]]>second<!--c2--></n><bare/></R>");
    const HXMLNODE n = Node("//n");
    // The first child of the wanted type is meant, not the first child: e stands before the text.
    EXPECT_STREQ(doc.GetChildText(n), "first");
    EXPECT_STREQ(doc.GetChildComment(n), "c1");
    EXPECT_STREQ(doc.GetChildCData(n), "d1");
    EXPECT_EQ(doc.GetChildText(Node("//bare")), nullptr);
    EXPECT_EQ(doc.GetChildText(nullptr), nullptr);

    // The first child of the type is replaced wherever it stands.
    EXPECT_EQ(doc.SetChildText(n, "one"), 1);
    EXPECT_EQ(doc.SetChildComment(n, "note"), 1);
    EXPECT_EQ(doc.SetChildCData(n, "data"), 1);
    EXPECT_EQ(Tree(n), "e/ \"one\" !note [data] \"second\" !c2");
}

TEST_F(XmlDocumentHelpersTest, MissingChildTextIsInsertedFirst) {
    Parse("<R><n><e/><f/></n></R>");
    const HXMLNODE n = Node("//n");
    // Each call puts its node first, so the three end up in the reverse order of the calls.
    EXPECT_EQ(doc.SetChildText(n, "t"), 1);
    EXPECT_EQ(doc.SetChildComment(n, "c"), 1);
    EXPECT_EQ(doc.SetChildCData(n, "d"), 1);
    EXPECT_EQ(Tree(n), "[d] !c \"t\" e/ f/");

    EXPECT_EQ(doc.SetChildText(nullptr, "t"), 0);
    EXPECT_EQ(doc.SetChildText(n, nullptr), 0);
    EXPECT_EQ(Tree(n), "[d] !c \"t\" e/ f/");
}

TEST_F(XmlDocumentHelpersTest, ChildByAttributeIgnoresCaseAndPassesOverComments) {
    // The comment reads Item but is no element. Both b and B match the value, and the first in
    // document order wins.
    Parse(
        "<R><!--Item--><item id=\"A\"/><Item ID=\"b\" n=\"1\"/><Item id=\"B\" n=\"2\"/>"
        "<Other id=\"b\"/></R>");
    const HXMLNODE found = doc.FindChildByAttr(root, "ITEM", "Id", "B");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(doc.GetAttribValue(found, "n"), "1");
    EXPECT_EQ(doc.FindChildByAttr(root, "Item", "id", "c"), nullptr);
    // Two items have an attribute n, yet a null value matches neither.
    EXPECT_EQ(doc.FindChildByAttr(root, "Item", "n", nullptr), nullptr);
    // The top level for a NULL parent.
    EXPECT_EQ(doc.FindChildByAttr(nullptr, "R", "id", "x"), nullptr);
    doc.SetAttrib(root, "id", "x");
    EXPECT_EQ(doc.FindChildByAttr(nullptr, "r", "id", "X"), root);
}

TEST_F(XmlDocumentHelpersTest, ChildByIndexCountsMatchesOnly) {
    Parse("<R><Value n=\"0\"/><!--Value--><other/><value n=\"1\"/></R>");
    EXPECT_STREQ(doc.GetAttribValue(doc.FindChildByIndex(root, "Value", 1, FALSE), "n"), "1");
    // A null name matches each element; the comment is still not counted, so index 1 is other.
    EXPECT_EQ(doc.FindChildByIndex(root, nullptr, 1, FALSE), Node("//other"));
    EXPECT_EQ(doc.FindChildByIndex(root, "Value", 2, FALSE), nullptr);
    // A negative index or an empty name gives null and adds nothing, even when creating is
    // allowed.
    EXPECT_EQ(doc.FindChildByIndex(root, "Value", -1, TRUE), nullptr);
    EXPECT_EQ(doc.FindChildByIndex(root, "", 9, TRUE), nullptr);
    EXPECT_EQ(Tree(root), "Value/[n=0] !Value other/ value/[n=1]");

    // Created ones follow the last match.
    const HXMLNODE third = doc.FindChildByIndex(root, "Value", 3, TRUE);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Tree(root), "Value/[n=0] !Value other/ value/[n=1] Value Value");
    EXPECT_EQ(doc.GetNextSibling(third), nullptr);
}

TEST_F(XmlDocumentHelpersTest, ChildByIndexCreatesTheFirstOnesAsFirstChildren) {
    Parse("<R><a/></R>");
    // Without a match, indexes 0 to 2 are created ahead of a, and the third is returned.
    const HXMLNODE value = doc.FindChildByIndex(root, "Value", 2, TRUE);
    EXPECT_EQ(Tree(root), "Value Value Value a/");
    EXPECT_EQ(doc.GetNextSibling(value), Node("//a"));
    // The top level has one element: asking for a later one there ends with the root.
    EXPECT_EQ(doc.FindChildByIndex(nullptr, "R", 2, TRUE), root);
}

TEST_F(XmlDocumentHelpersTest, RelativePaths) {
    Parse("<R><a><b/></a><t>text</t></R>");
    const HXMLNODE a = Node("//a");
    // Blanks around names are ignored, as are repeated or outer slashes and letter case in the
    // next path.
    EXPECT_EQ(doc.FindPathUnder(root, " a / b "), Node("//a/b"));
    EXPECT_EQ(doc.FindPathUnder(root, "//A///B//"), Node("//a/b"));
    EXPECT_EQ(doc.FindPathUnder(root, "a/c"), nullptr);
    // An empty path means the start node itself, a null path no node.
    EXPECT_EQ(doc.FindPathUnder(root, ""), root);
    EXPECT_EQ(doc.FindPathUnder(root, nullptr), nullptr);
    EXPECT_EQ(doc.FindOrCreatePathUnder(root, "a/c/d", FALSE), nullptr);
    EXPECT_EQ(Tree(a), "b/");

    // a exists, so just c and d are added, and asking again finds d instead of adding another.
    const HXMLNODE d = doc.FindOrCreatePathUnder(root, "a/c/d", TRUE);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(doc.GetNodeType(d), XML_ELEMENT);
    EXPECT_EQ(doc.FindOrCreatePathUnder(root, "a/c/d", TRUE), d);

    // The type passed shows on y, which is outlined as y/, and XMLCREATE_FIRST puts x ahead of b.
    const HXMLNODE y = doc.CreatePathUnder(a, "x/y", XML_EMPTY_ELEMENT, XMLCREATE_FIRST);
    EXPECT_EQ(y, Node("//a/x/y"));
    EXPECT_EQ(Tree(a), "x{y/} b/ c{d}");
    EXPECT_EQ(doc.CreatePathUnder(a, "", XML_ELEMENT, 2), a);
    EXPECT_EQ(doc.CreatePathUnder(a, nullptr, XML_ELEMENT, 2), nullptr);
    // A text node takes no children.
    EXPECT_EQ(doc.CreatePathUnder(doc.GetFirstChild(Node("//t")), "z", XML_ELEMENT, 2), nullptr);
}

TEST_F(XmlDocumentHelpersTest, Clearing) {
    Parse("<R k=\"1\"><a x=\"1\" y=\"2\"><b/>t</a><c/></R>");
    // Attributes and children go, while the node and its sibling c stay.
    EXPECT_EQ(doc.ClearNode(Node("//a")), 1);
    EXPECT_EQ(Tree(nullptr), "R[k=1]{a c/}");

    // NULL would be the whole document.
    EXPECT_EQ(doc.ClearNode(nullptr), 0);
    EXPECT_EQ(Tree(nullptr), "R[k=1]{a c/}");

    // Unlike ClearNode, this keeps the attributes of the node passed.
    doc.RemoveAllChildren(root);
    EXPECT_EQ(Tree(nullptr), "R[k=1]");
    // For a null node a bare R remains: k, which the call on root left in place, is gone too.
    doc.RemoveAllChildren(nullptr);
    EXPECT_EQ(Tree(nullptr), "R");
}

}  // namespace
