/*
 * Drives CXmlPropExchange, which finds sections of a document while loading and makes missing ones
 * while storing. The tests follow sections, flags, defaults, text and file loading, and who owns
 * the document. The fixture holds one parsed profile and watches the library's report list: it is
 * emptied before each test and must be empty after it, so a test that provokes reports has to take
 * them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clib_reports.h"
#include "support/temp_drive.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"
#include "xml_forwarding_document.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;
using qvtest::TakeClibReports;
using Reports = std::vector<std::string>;

// ASSERT_EQ needs a function returning void, and its failure leaves only this helper; the calling
// test goes on.
void Parse(CXmlFileDocument& doc, const std::string& text) {
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
}

class XmlPropExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taking the reports also clears them, so leftovers of an earlier test are not charged to
        // this one.
        TakeClibReports();
        Parse(doc,
              "<?xml version=\"1.0\"?><!--profile--><ROOT><LoginInfo QSID=\"47\"/>"
              "<SysSet><other NFontSizeSet=\"1\"/></SysSet></ROOT>");
    }
    void TearDown() override { EXPECT_EQ(TakeClibReports(), Reports{}); }
    // Starts below the root element, so the declaration, the comment and the root's own name stay
    // out of the picture.
    std::string Tree() { return Outline(doc, doc.GetRootElement()); }

    CXmlGbkFileDocument doc{nullptr};
};

TEST_F(XmlPropExchangeTest, SectionsAreFoundWhileLoadingAndMadeWhileStoring) {
    // Kept to show further down that lookups while loading, failed ones included, leave the tree
    // as it was.
    const std::string loaded = Tree();
    CXmlPropExchange px(&doc, TRUE, 0);
    EXPECT_EQ(px.GetRootSection().GetNode(), doc.GetRootElement());
    LONG lQsid = 0;
    // Section names are matched without regard to case.
    EXPECT_EQ(px.GetSection("logininfo", 2).ReadLong("QSID", &lQsid, -1), 1);
    EXPECT_EQ(lQsid, 47);
    // Blanks around the slash do not belong to the names.
    EXPECT_EQ(px.GetSectionByPath("SysSet / other", 2).GetNode(), doc.FindPath("//SysSet/other"));

    EXPECT_FALSE(px.GetSection("Missing", 2).IsValid());
    EXPECT_FALSE(px.GetSectionByPath("SysSet/none", 2).IsValid());
    // An invalid section can still be asked for a child and gives another invalid one, so calls
    // can be chained without a check at each step.
    EXPECT_FALSE(px.GetSection("Missing", 2).GetChild("Deeper", 2).IsValid());
    EXPECT_EQ(Tree(), loaded);

    // Asked for, a missing section is made while loading too.
    EXPECT_TRUE(px.GetSection("Made", PXCHILD_CREATE | 2).IsValid());

    // From here the same calls create what they do not find: "a/b" and then "c" add three nested
    // elements behind Made.
    px.SetLoading(FALSE);
    EXPECT_TRUE(px.IsStoring());
    CPXSection deep = px.GetSectionByPath("a/b", 2).GetChild("c", 2);
    EXPECT_STREQ(deep.GetName(), "c");
    EXPECT_EQ(deep.GetNode(), doc.FindPath("//a/b/c"));
    EXPECT_EQ(Tree(), "LoginInfo/[QSID=47] SysSet{other/[NFontSizeSet=1]} Made a{b{c}}");
}

TEST_F(XmlPropExchangeTest, FlagsAndTheirMarking) {
    CXmlPropExchange px(&doc, TRUE, 0);
    EXPECT_FALSE(px.UseDefaultMarking());
    // SetFlags and ModifyFlags return the flags as they were before the call.
    EXPECT_EQ(px.SetFlags(PXF_REMOVEDEFAULT | 8), 0u);
    EXPECT_TRUE(px.UseDefaultMarking());
    // The first argument is taken out and the second put in: 10 is returned and 9 remains.
    EXPECT_EQ(px.ModifyFlags(PXF_REMOVEDEFAULT, PXF_MARKDEFAULT), 10u);
    EXPECT_EQ(px.GetFlags(), 9u);
    EXPECT_EQ(px.ModifyFlags(PXF_MARKDEFAULT, 0), 9u);
    EXPECT_FALSE(px.UseDefaultMarking());

    CPXSection root = px.GetRootSection();
    // The section starts with the exchange's flags, 8 at this point.
    EXPECT_EQ(root.SetFlags(PXF_MARKDEFAULT), 8u);
    EXPECT_TRUE(root.UseDefaultMarking());
    EXPECT_EQ(root.GetDocument(), &doc);
    EXPECT_TRUE(root.IsLoading());
}

TEST_F(XmlPropExchangeTest, DefaultsComeFromABranchOfTheDefaultsDocument) {
    CXmlGbkFileDocument defaults(nullptr);
    Parse(defaults,
          "<D><Other><LoginInfo QSID=\"1\"/></Other>"
          "<Mine><LoginInfo QSID=\"2\" Mode=\"3\"/><SysSet><other Zoom=\"4\"/></SysSet>"
          "</Mine></D>");
    CXmlPropExchange px(&doc, TRUE, 0);
    // The branch name ignores case too. Both branches hold a LoginInfo, so the value 3 for Mode
    // can only come from Mine.
    EXPECT_EQ(px.SetDefaults(&defaults, "mine"), 1);
    EXPECT_EQ(px.GetDefaultsDocument(), &defaults);
    EXPECT_EQ(px.GetRootSection().GetDefaultsNode(), defaults.FindPath("//Mine"));

    LONG lValue = 0;
    CPXSection login = px.GetSection("LoginInfo", 2);
    EXPECT_EQ(login.ReadLong("Mode", &lValue, -1), 1);
    EXPECT_EQ(lValue, 3);
    // The document's own 47 wins over the 2 in the defaults.
    EXPECT_EQ(login.ReadLong("QSID", &lValue, -1), 1);
    EXPECT_EQ(lValue, 47);
    EXPECT_EQ(px.GetSectionByPath("SysSet/other", 2).ReadLong("Zoom", &lValue, -1), 1);
    EXPECT_EQ(lValue, 4);
    // A section the document lacks still has its defaults.
    EXPECT_EQ(px.GetSection("Missing", 2).GetDefaultsNode(), nullptr);
    CXmlGbkFileDocument rootless(nullptr);
    // Removes the root element as well, so there is nothing to look for the branch under, and the
    // defaults node set earlier must not survive.
    rootless.DeleteNode(XMLNODE_ALL);
    px.SetDefaults(&rootless, "Mine");
    EXPECT_EQ(px.GetRootSection().GetDefaultsNode(), nullptr);
}

TEST_F(XmlPropExchangeTest, AnExchangeOverAForwardingDocumentReadsTheTargetsValues) {
    CXmlForwardingDocument profile(doc);
    CXmlPropExchange px(&profile, TRUE, 0);
    char szQsid[8] = {};
    EXPECT_EQ(px.GetSection("LoginInfo", 2).ReadString("QSID", szQsid, sizeof(szQsid), ""), 1);
    EXPECT_STREQ(szQsid, "47");
}

TEST_F(XmlPropExchangeTest, LoadFromTextTellsAFailedParseFromAGoodOne) {
    // Given a root name in place of a document, the exchange works on one of its own.
    CXmlPropExchange px("ROOT", 936, TRUE, 0);
    const std::string good = "<ROOT><A x=\"1\"/></ROOT>";
    EXPECT_EQ(px.LoadFromText(good.data(), static_cast<int>(good.size()), 936), 1);
    EXPECT_TRUE(px.GetSection("A", 2).IsValid());

    const std::string bad = "<ROOT><A x=\"1\"></B></ROOT>";
    EXPECT_EQ(px.LoadFromText(bad.data(), static_cast<int>(bad.size()), 936), 0);
    // Left with a bare root element, which the exchange works on.
    IXmlNodeTree* tree = px.GetDocument();
    // Fetched after the failed load, because the exchange has to follow the new root; the
    // comparison with the tree's first node would show a stale handle.
    const HXMLNODE root = px.GetRootSection().GetNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Outline(*tree), "ROOT");
    EXPECT_EQ(tree->GetFirstChild(nullptr), root);

    // Without a document there is nothing to parse into, so even good text gives 0.
    CXmlPropExchange withoutDocument(static_cast<IXmlNodeTree*>(nullptr), TRUE, 0);
    EXPECT_EQ(withoutDocument.LoadFromText(good.data(), static_cast<int>(good.size()), 936), 0);
}

TEST_F(XmlPropExchangeTest, FilesAreLoadedAndSavedPlain) {
    // Paths on C: land in this temporary drive, which must live until the last load.
    qvtest::TempDrive drive;
    CXmlPropExchange out(&doc, FALSE, 0);
    out.GetSection("Saved", 2).SetAttr("Text", "认证口令管理");
    // The tree is held in code page 936 and written as UTF-8, so the declaration, which had only a
    // version, gains an encoding.
    ASSERT_EQ(out.SaveFile("C:\\px.xml", 936, 65001), 1);
    EXPECT_NE(drive.read("px.xml").find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
              std::string::npos);

    CXmlPropExchange in("ROOT", 936, TRUE, 0);
    ASSERT_EQ(in.LoadFile("C:\\px.xml", 936), 1);
    char szText[32];
    EXPECT_EQ(in.GetSection("Saved", 2).ReadString("Text", szText, sizeof(szText), ""), 1);
    EXPECT_STREQ(szText, "认证口令管理");

    // A failed load drops the earlier content and leaves a bare root that can still be used.
    EXPECT_EQ(in.LoadFile("C:\\missing.xml", 936), 0);
    EXPECT_EQ(Outline(*in.GetDocument()), "ROOT");
    EXPECT_TRUE(in.GetRootSection().IsValid());
}

TEST_F(XmlPropExchangeTest, ABorrowedDocumentOutlivesItsExchange) {
    {
        // The inner scope destroys the exchange before the document is read again.
        CXmlPropExchange px(&doc, FALSE, 0);
        px.GetSection("Kept", 2).SetAttr("a", "1");
    }
    EXPECT_STREQ(doc.GetAttribValue(doc.FindPath("//Kept"), "a"), "1");
}

TEST_F(XmlPropExchangeTest, WorkingWithoutARootElementIsReported) {
    doc.DeleteNode(XMLNODE_ALL);
    CXmlPropExchange px(&doc, FALSE, 0);
    EXPECT_FALSE(px.GetSection("A", 2).IsValid());
    EXPECT_FALSE(px.GetSectionByPath("A/B", 2).IsValid());
    // Each call reports once, the two-part path included. Taking the reports here also keeps
    // TearDown from failing.
    EXPECT_EQ(TakeClibReports(), (Reports{"m_hRoot!=NULL", "m_hRoot!=NULL"}));
    EXPECT_EQ(Outline(doc), "");
}

}  // namespace
