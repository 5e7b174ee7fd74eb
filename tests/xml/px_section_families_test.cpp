/*
 * Checks that a section's typed write and read calls agree on where a value lives: an attribute of
 * the section's own element, one named F plus a number, the Val attribute of an element inside a
 * group, or an attribute of a child element. One test writes each form, compares the whole tree
 * and reads the values back through a new exchange. The others cover the calls that return the
 * value directly and those that look only in the defaults document.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "xml/px_section.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;

void Parse(CXmlFileDocument& doc, const char* text) {
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_EQ(doc.LoadFromBuffer(text, static_cast<int>(strlen(text)), 936), 1);
}

// Section "S" of a document, storing or loading, with defaults under "B" when they are given.
class PXSectionFamiliesTest : public ::testing::Test {
protected:
    CPXSection Section(BOOL bLoading) {
        // The old exchange is destroyed here, so a section from an earlier call must no longer be
        // used.
        px = std::make_unique<CXmlPropExchange>(&doc, bLoading, 0);
        px->SetDefaults(&defaults, "B");
        return px->GetSection("S", 2);
    }
    std::string Tree() { return Outline(doc, doc.GetRootElement()); }

    CXmlGbkFileDocument doc{nullptr};
    CXmlGbkFileDocument defaults{nullptr};
    std::unique_ptr<CXmlPropExchange> px;
};

TEST_F(PXSectionFamiliesTest, EachAddressFormWritesWhereItsReaderFindsIt) {
    void* const pTarget = reinterpret_cast<void*>(UINT_PTR{0x12AB});
    {
        CPXSection section = Section(FALSE);
        EXPECT_EQ(section.Write<PxKind::Rect>("R", RECT{1, 2, 3, 4}), 1);
        EXPECT_EQ(section.Write("T", "text"), 1);
        // The field number is cut to 16 bits: 70000 - 65536 = 4464, so the attribute is F4464.
        EXPECT_EQ(section.WriteField<PxKind::UInt>(static_cast<WORD>(70000), 4000000000u), 1);
        EXPECT_EQ(section.WriteField(123, "acct"), 1);
        EXPECT_EQ(section.WriteItem<PxKind::Bool>("WTFUNC", "ON", TRUE), 1);
        EXPECT_EQ(section.WriteItem("WTFUNC", "Name", "n"), 1);
        // With a null attribute name the value goes to Val, as the expected tree shows.
        EXPECT_EQ(section.WriteChild<PxKind::ULong>("C", nullptr, 4294967295u), 1);
        EXPECT_EQ(section.WriteChild<PxKind::Pointer>("C", "P", pTarget), 1);
        EXPECT_EQ(section.WriteChild("C", "Text", "c"), 1);
    }
    const std::string tree = Tree();
    // A pointer takes two digits a byte of the machine's pointers.
    const std::string pointer = std::string(2 * sizeof(void*) - 4, '0') + "12AB";
    // With 8-byte pointers the padding is 2 * 8 - 4 = 12 zeros before 12AB. The rectangle is
    // written as left, right, top, bottom, and the largest ULONG as -1.
    EXPECT_EQ(tree,
              "S[R=1,3,2,4,T=text,F4464=4000000000,F123=acct]{WTFUNC{ON[Val=YES] Name[Val=n]} "
              "C[Val=-1,P=" +
                  pointer + ",Text=c]}");

    CPXSection section = Section(TRUE);
    RECT rc{};
    EXPECT_EQ(section.Read<PxKind::Rect>("R", &rc, RECT{}), 1);
    EXPECT_EQ((std::array<LONG, 4>{rc.left, rc.top, rc.right, rc.bottom}),
              (std::array<LONG, 4>{1, 2, 3, 4}));
    UINT nField = 0;
    // Asks for 4464 directly, the number that 70000 was cut to when it was written.
    EXPECT_EQ(section.ReadField<PxKind::UInt>(4464, &nField, 0), 1);
    EXPECT_EQ(nField, 4000000000u);
    char szText[8];
    EXPECT_EQ(section.ReadField(123, szText, sizeof(szText), ""), 1);
    EXPECT_STREQ(szText, "acct");
    BOOL bOn = FALSE;
    // Lower-case names find the elements written in upper case.
    EXPECT_EQ(section.ReadItem<PxKind::Bool>("wtfunc", "on", &bOn, FALSE), 1);
    EXPECT_EQ(bOn, TRUE);
    EXPECT_EQ(section.ReadItem("WTFUNC", "Name", szText, sizeof(szText), ""), 1);
    EXPECT_STREQ(szText, "n");
    ULONG nAll = 0;
    EXPECT_EQ(section.ReadChild<PxKind::ULong>("C", nullptr, &nAll, 0), 1);
    EXPECT_EQ(nAll, 4294967295u);
    void* pRead = nullptr;
    EXPECT_EQ(section.ReadChild<PxKind::Pointer>("C", "P", &pRead, nullptr), 1);
    EXPECT_EQ(pRead, pTarget);
    EXPECT_EQ(section.ReadChild("C", "Text", szText, sizeof(szText), ""), 1);
    EXPECT_STREQ(szText, "c");
    int nMissing = 0;
    // A missing child gives the caller's 7 and a return of 0.
    EXPECT_EQ(section.ReadChild<PxKind::Int>("Missing", nullptr, &nMissing, 7), 0);
    EXPECT_EQ(nMissing, 7);
    EXPECT_EQ(Tree(), tree);  // reading made nothing
}

TEST_F(PXSectionFamiliesTest, GetGivesTheValueOrTheDefault) {
    Parse(doc, "<ROOT><S Colour=\"FF8000\" Flag=\"true\" Text=\"abc\"/></ROOT>");
    CPXSection section = Section(TRUE);
    // The text is red, green, blue in hexadecimal, two digits each.
    EXPECT_EQ(section.Get<PxKind::Colour>("Colour", 0), RGB(0xFF, 0x80, 0x00));
    EXPECT_EQ(section.Get<PxKind::Bool>("Flag", FALSE), TRUE);
    EXPECT_EQ(section.Get<PxKind::Short>("Missing", -2), -2);

    char szText[8];
    // Kept in a variable because the last check compares addresses, not characters: Get returns
    // the caller's buffer when the text is found and this very pointer when it is not.
    const char* const lpszDefault = "dflt";
    EXPECT_EQ(section.Get("Text", szText, sizeof(szText), lpszDefault), szText);
    EXPECT_STREQ(szText, "abc");
    EXPECT_EQ(section.Get("Missing", szText, sizeof(szText), lpszDefault), lpszDefault);
}

TEST_F(PXSectionFamiliesTest, GetDefaultReadsOnlyTheDefaultsElement) {
    Parse(doc, "<ROOT><S Num=\"1\" Text=\"own\"/></ROOT>");
    Parse(defaults, "<ROOT><B><S Num=\"7\" Marked=\"[default]\" Text=\"dflt\"/></B></ROOT>");
    CPXSection section = Section(FALSE);
    // The element's own Num of 1 is passed over: the result is 7 from the defaults document, and
    // the argument -1 is used only where that document has no such attribute.
    EXPECT_EQ(section.GetDefault<PxKind::Long>("Num", -1), 7);
    EXPECT_EQ(section.GetDefault<PxKind::Long>("Marked", -1), 0);  // parsed as any text
    EXPECT_EQ(section.GetDefault<PxKind::Int64>("Missing", -1), -1);
    EXPECT_STREQ(section.GetDefault("Text", "fb"), "dflt");
    EXPECT_STREQ(section.GetDefault("Missing", "fb"), "fb");
}

}  // namespace
