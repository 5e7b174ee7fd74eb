/*
 * Checks the small reference objects that point at a node or attribute of a document. They keep
 * the document and a handle, so what is written through them shows up in the document, and the
 * tests look the node up again by path to compare. A node reference also stores its XML text once
 * it has been asked for, which can then lag behind the document. Failed checks land in a shared
 * report list that the tests take and compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clib_reports.h"
#include "xml/xml_file_document.h"
#include "xml/xml_node_ref.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;
using qvtest::TakeClibReports;
using Reports = std::vector<std::string>;

class XmlNodeRefTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taking the reports empties the list, so those of an earlier test cannot mix with this
        // one's.
        TakeClibReports();
        const std::string text =
            "<ROOT><a><b n=\"1\"/><!--b--><b n=\"2\"/>t</a><c/>"
            "<Item DATA=\"7\" Price=\"2.5\" Code=\"x9\"/></ROOT>";
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
        root = doc.GetRootElement();
    }
    HXMLNODE Node(const char* path) { return doc.FindPath(path); }

    CXmlGbkFileDocument doc{nullptr};
    HXMLNODE root = nullptr;
};

TEST_F(XmlNodeRefTest, PathStepsResolveByPathOrByPosition) {
    EXPECT_EQ(ResolvePathStep(&doc, root, CXmlPathStep("a/b", FALSE)), Node("//a/b"));
    EXPECT_EQ(ResolvePathStep(&doc, root, CXmlPathStep("a/c", FALSE)), nullptr);
    // Positions count from 0 among the elements of that name. Position 1 is the second b, two
    // siblings on because a comment lies between them.
    EXPECT_EQ(ResolvePathStep(&doc, Node("//a"), CXmlPathStep("b", 1, FALSE)),
              doc.GetNextSibling(doc.GetNextSibling(Node("//a/b"))));
    EXPECT_EQ(ResolvePathStep(nullptr, root, CXmlPathStep("a", FALSE)), nullptr);
    EXPECT_EQ(ResolvePathStep(&doc, nullptr, CXmlPathStep("ROOT", FALSE)), nullptr);

    const HXMLNODE made = ResolvePathStep(&doc, root, CXmlPathStep("x/y", TRUE));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, Node("//x/y"));
    // There is no z yet, so reaching position 1 creates two of them, and they go in front of y.
    ResolvePathStep(&doc, Node("//x"), CXmlPathStep("z", 1, TRUE));
    EXPECT_EQ(Outline(doc, Node("//x")), "z z y");
    EXPECT_EQ(TakeClibReports(), Reports{});
}

TEST_F(XmlNodeRefTest, PathStepsReportWhatTheyCannotDo) {
    CXmlPathStep unnamed("", TRUE);
    CXmlPathStep negative("b", -2, FALSE);
    CXmlPathStep copy(negative);
    EXPECT_EQ(copy.GetIndex(), -2);
    // Three objects give two reports: the constructors check their arguments, but copying a step
    // does not check again.
    EXPECT_EQ(TakeClibReports(), (Reports{"!bCreateIfNotExist||(*pszName)!='\\0'", "nIndex>=0"}));
    // An empty path resolves to the starting node itself, and the create flag adds nothing.
    EXPECT_EQ(ResolvePathStep(&doc, root, unnamed), root);
}

TEST_F(XmlNodeRefTest, ReferencesFromTheFileDocument) {
    EXPECT_EQ(doc.GetRootRef().GetNode(), root);
    // An explicit step with FALSE leaves the missing child missing, whereas the plain name below
    // creates it.
    EXPECT_EQ(doc.GetChildRef(CXmlPathStep("new", FALSE)).GetNode(), nullptr);
    const CXmlNodeRef made = doc.GetChildRef("new");
    EXPECT_NE(made.GetNode(), nullptr);
    EXPECT_EQ(made.GetNode(), Node("//new"));
    EXPECT_EQ(doc.GetRootRef().GetChild(CXmlPathStep("a/b", FALSE)).GetNode(), Node("//a/b"));
}

TEST_F(XmlNodeRefTest, CountsAndElementChildren) {
    const CXmlNodeRef a(&doc, root, "a", FALSE);
    // B matches both b elements regardless of case, but not the comment between them.
    EXPECT_EQ(a.CountChildren("B"), 2);
    EXPECT_EQ(a.CountChildren(nullptr), 3);
    EXPECT_EQ(CXmlNodeRef(&doc, nullptr).CountChildren(nullptr), 0);
    EXPECT_TRUE(a.HasElementChildren());

    const HXMLNODE c = Node("//c");
    EXPECT_FALSE(CXmlNodeRef(&doc, c).HasElementChildren());
    doc.SetChildText(c, "text");
    doc.SetChildComment(c, "note");
    EXPECT_FALSE(CXmlNodeRef(&doc, c).HasElementChildren());
    // Text and comments do not count as element children, but a processing instruction does.
    doc.CreateNode(c, "pi", XML_PI, 2);
    EXPECT_TRUE(CXmlNodeRef(&doc, c).HasElementChildren());
}

TEST_F(XmlNodeRefTest, XmlTextIsMadeOnceInUtf8) {
    const HXMLNODE item = Node("//Item");
    doc.SetAttrib(item, "Name", "中文");
    CXmlNodeRef ref(&doc, item);
    // Nothing is stored until GetXml is first called.
    EXPECT_STREQ(ref.GetCachedXml(), "");
    const std::string expected = reinterpret_cast<const char*>(
        u8"<Item DATA=\"7\" Price=\"2.5\" Code=\"x9\" Name=\"中文\"/>\r\n");
    EXPECT_EQ(ref.GetXml(), expected);

    doc.SetAttrib(item, "DATA", "8");
    // The stored text is returned again, so the new DATA value does not show. A reference made
    // afresh is needed to see it.
    EXPECT_EQ(ref.GetXml(), expected);
    EXPECT_EQ(ref.GetCachedXml(), expected);
    CXmlNodeRef assigned(&doc, nullptr);
    // Assignment carries the stored text along, while the copy constructor below starts without
    // one.
    assigned = ref;
    EXPECT_EQ(assigned.GetCachedXml(), expected);
    const CXmlNodeRef copy(ref);
    EXPECT_STREQ(copy.GetCachedXml(), "");

    CRcString gbk;
    // FormatXml builds the text anew in the requested code page, so here DATA is 8.
    EXPECT_EQ(CXmlNodeRef(copy).FormatXml(gbk, 936), 1);
    EXPECT_EQ(std::string(gbk), "<Item DATA=\"8\" Price=\"2.5\" Code=\"x9\" Name=\"中文\"/>\r\n");
    EXPECT_STREQ(CXmlNodeRef(nullptr, item).GetXml(), "");
}

TEST_F(XmlNodeRefTest, XmlTextOfANodeTooLargeIsEmpty) {
    const HXMLNODE c = Node("//c");
    doc.SetAttrib(c, "big", std::string(140000, 'v').c_str());
    CRcString text("stale");
    // The value is too long for the text to be built. The call returns 0 and clears the old
    // content instead of leaving part of a text.
    EXPECT_EQ(CXmlNodeRef(&doc, c).FormatXml(text, 936), 0);
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_STREQ(CXmlNodeRef(&doc, c).GetXml(), "");
}

TEST_F(XmlNodeRefTest, SetXmlGivesTheNodeTheTextsRootElement) {
    CXmlNodeRef ref(&doc, Node("//a"));
    // The name, attributes and children of a are replaced where it stands, ahead of c, and the
    // reference goes on pointing at the result.
    ref.SetXml("<New k=\"v\"><m/>text</New>");
    EXPECT_EQ(Outline(doc), "ROOT{New[k=v]{m/ \"text\"} c/ Item/[DATA=7,Price=2.5,Code=x9]}");
    EXPECT_EQ(ref.GetNode(), Node("//New"));
}

TEST_F(XmlNodeRefTest, AttributeReferences) {
    const HXMLNODE item = Node("//Item");
    const CXmlNodeRef ref(&doc, item);
    EXPECT_EQ(ref.GetAttrib("data").GetInt(), 7);
    EXPECT_EQ(ref.GetAttrib("Price").GetDouble(), 2.5);
    // A value that does not start with a number reads as 0.
    EXPECT_EQ(ref.GetAttrib("Code").GetLong(), 0);
    EXPECT_STREQ(ref.GetAttrib("Code").GetString(), "x9");

    // Reading a missing attribute gives an empty text or zero and does not create it.
    CXmlAttribRef missing = ref.GetAttrib("Missing");
    EXPECT_STREQ(missing.GetString(), "");
    EXPECT_EQ(missing.GetInt(), 0);
    EXPECT_EQ(missing.GetDouble(), 0.0);
    EXPECT_EQ(doc.FindAttrib(item, "Missing"), nullptr);

    // The first write creates the attribute through the same reference.
    missing.SetInt(-42);
    EXPECT_STREQ(doc.GetAttribValue(item, "Missing"), "-42");
    const CXmlAttribRef found(missing);
    EXPECT_EQ(found.GetInt(), -42);
    // The setters can be chained, and the last one decides the value.
    ref.GetAttrib("Price").SetDouble(0.125).SetString("cheap");
    EXPECT_STREQ(doc.GetAttribValue(item, "Price"), "cheap");
    ref.GetAttrib("Rate").SetDouble(0.125);
    // Doubles are written with six decimals, so 0.125 becomes 0.125000.
    EXPECT_STREQ(doc.GetAttribValue(item, "Rate"), "0.125000");

    // Nothing to name: nothing is read or made.
    CXmlAttribRef unnamed(&doc, item, "");
    unnamed.SetString("x");
    CXmlAttribRef(&doc, nullptr, "A").SetString("x");
    // Without a name or without a node the write is dropped.
    EXPECT_STREQ(unnamed.GetString(), "");
    // The outline is compared from Item onwards. New attributes stand at the end in the order they
    // were made, and the two dropped writes left no trace.
    EXPECT_EQ(Outline(doc, root).substr(Outline(doc, root).find("Item")),
              "Item/[DATA=7,Price=cheap,Code=x9,Missing=-42,Rate=0.125000]");
}

}  // namespace
