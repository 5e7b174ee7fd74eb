/*
 * Checks how a section reads, writes, clears and imports, using one document and a second one with
 * defaults. SetUp parses both, attaches the defaults to a loading exchange and then takes section
 * "S"; tests change flags or direction on that exchange, and the section follows. Further tests
 * use sections without an element or without an exchange. SetUp also drains the report list, and
 * TearDown fails when a test leaves reports it did not take.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "clib_reports.h"
#include "support/temp_drive.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;
using qvtest::TakeClibReports;
using Reports = std::vector<std::string>;

void Parse(CXmlFileDocument& doc, const std::string& text) {
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
}

// A section "S" of the document with its element in the defaults document.
class PXSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        TakeClibReports();
        // The attributes are picked for their edge cases: Own stands in both documents, Marked
        // holds the marker in upper case, Empty is present without text, and Num starts with
        // digits but goes on with letters.
        Parse(doc,
              "<ROOT><S Own=\"own\" Marked=\"[DEFAULT]\" Empty=\"\" Num=\"12abc\" "
              "F123=\"field\" F4464=\"70000\">"
              "<WTFUNC><WYLMCX Val=\"yes\"/><OFF Val=\"no\"/><N Val=\"-5\"/></WTFUNC></S>"
              "</ROOT>");
        Parse(defaults,
              "<ROOT><B><S FromDefaults=\"dflt\" Marked=\"[default]\" "
              "Own=\"shadowed\" Num=\"7\"/></B></ROOT>");
        px = std::make_unique<CXmlPropExchange>(&doc, TRUE, 0);
        px->SetDefaults(&defaults, "B");
        section = px->GetSection("S", 2);
        ASSERT_TRUE(section.IsValid());
        // Without this element the fallback tests would fail for a reason that has nothing to do
        // with reading.
        ASSERT_NE(section.GetDefaultsNode(), nullptr);
    }
    void TearDown() override { EXPECT_EQ(TakeClibReports(), Reports{}); }

    std::string Read(const char* name, const char* dflt = "(default)", int* found = nullptr) {
        char buffer[64];
        const int bFound = section.ReadString(name, buffer, sizeof(buffer), dflt);
        if (found) *found = bFound;
        return buffer;
    }
    std::string Tree() { return Outline(doc, doc.GetRootElement()); }

    CXmlGbkFileDocument doc{nullptr};
    CXmlGbkFileDocument defaults{nullptr};
    std::unique_ptr<CXmlPropExchange> px;
    CPXSection section;
};

TEST_F(PXSectionTest, ReadStringTakesTheElementThenTheDefaultsThenTheCallersDefault) {
    // The element comes first, so Own gives "own" and not "shadowed". With no flags, Marked is
    // ordinary text; under either flag it counts as a marker whatever its case, and as the
    // defaults document holds a marker too, the caller's text is used and 0 returned.
    const struct {
        DWORD flags;
        const char* name;
        int found;
        const char* text;
    } cases[] = {
        {0, "Own", 1, "own"},
        {0, "FromDefaults", 1, "dflt"},
        {0, "Missing", 0, "(default)"},
        {0, "Empty", 1, ""},
        {0, "Marked", 1, "[DEFAULT]"},
        {PXF_MARKDEFAULT, "Marked", 0, "(default)"},
        {PXF_REMOVEDEFAULT, "Marked", 0, "(default)"},
        {PXF_MARKDEFAULT, "Own", 1, "own"},
    };
    for (const auto& c : cases) {
        px->SetFlags(c.flags);
        int found = -1;
        EXPECT_EQ(Read(c.name, "(default)", &found), c.text) << c.name << " " << c.flags;
        EXPECT_EQ(found, c.found) << c.name << " " << c.flags;
    }
    // A null default gives an empty string.
    EXPECT_EQ(Read("Missing", nullptr), "");
}

TEST_F(PXSectionTest, ReadStringCutsToTheBuffer) {
    char buffer[5] = "....";
    // A size of 3 leaves room for two characters and the terminator, so "dflt" becomes "df" and
    // the value still counts as found.
    EXPECT_EQ(section.ReadString("FromDefaults", buffer, 3, nullptr), 1);
    EXPECT_STREQ(buffer, "df");
    // With size 0 the buffer must not be touched, so it keeps "df".
    EXPECT_EQ(section.ReadString("Missing", buffer, 0, "xyz"), 0);
    EXPECT_STREQ(buffer, "df");
    // A null buffer is accepted; the return value still tells that the attribute exists.
    EXPECT_EQ(section.ReadString("Own", nullptr, 5, nullptr), 1);
}

TEST_F(PXSectionTest, TypedReadsParseAtMost259Characters) {
    // The attribute is a 1 with 299 zeros, 300 characters in all. Parsing stops after 259 of them,
    // a 1 with 258 zeros, so the result is 1e258 and not 1e299.
    doc.SetAttrib(section.GetNode(), "Long", ("1" + std::string(299, '0')).c_str());
    double dValue = 0;
    EXPECT_EQ(section.Read<PxKind::Double>("Long", &dValue, 0.0), 1);
    EXPECT_EQ(dValue, 1e258);
    EXPECT_EQ(section.Read<PxKind::Double>("Missing", &dValue, 3.5), 0);
    EXPECT_EQ(dValue, 3.5);
}

TEST_F(PXSectionTest, NamedReaders) {
    LONG lValue = 0;
    // Leading digits are enough: "12abc" reads as 12, and the defaults document's 7 is not
    // consulted.
    EXPECT_EQ(section.ReadLong("Num", &lValue, -1), 1);
    EXPECT_EQ(lValue, 12);
    // A present but empty attribute counts as found and parses to 0; the default is for absent
    // ones.
    EXPECT_EQ(section.ReadLong("Empty", &lValue, -1), 1);
    EXPECT_EQ(lValue, 0);
    EXPECT_EQ(section.ReadLong("Missing", &lValue, -1), 0);
    EXPECT_EQ(lValue, -1);

    int nField = 0;
    // Only the index wraps: 70000 - 65536 = 4464 names the attribute F4464, while the value 70000
    // stored there reads back whole.
    const WORD nWrapped = static_cast<WORD>(70000);  // a 16-bit index
    EXPECT_EQ(section.ReadFieldInt(nWrapped, &nField, -1), 1);
    EXPECT_EQ(nField, 70000);
    EXPECT_EQ(std::string(CPXFieldName(nWrapped)), "F4464");
    char szText[16];
    EXPECT_EQ(section.ReadFieldString(123, szText, sizeof(szText), ""), 1);
    EXPECT_STREQ(szText, "field");
    EXPECT_EQ(section.ReadFieldString(124, szText, sizeof(szText), "none"), 0);
    EXPECT_STREQ(szText, "none");

    // Starts at -1, which is neither TRUE nor FALSE, and each default below is the opposite of the
    // expected stored value, so a skipped read cannot pass.
    BOOL bValue = -1;
    EXPECT_EQ(section.ReadItemConverted("wtfunc", "WYLMCX", &bValue, FALSE), 1);
    EXPECT_EQ(bValue, TRUE);
    EXPECT_EQ(section.ReadItemConverted("WTFUNC", "OFF", &bValue, TRUE), 1);
    EXPECT_EQ(bValue, FALSE);
    EXPECT_EQ(section.ReadItemConverted("WTFUNC", "Missing", &bValue, TRUE), 0);
    EXPECT_EQ(bValue, TRUE);
    EXPECT_EQ(section.ReadItemLong("WTFUNC", "N", &lValue, 0), 1);
    EXPECT_EQ(lValue, -5);
    EXPECT_EQ(section.ReadItemString("WTFUNC", "N", szText, sizeof(szText), ""), 1);
    EXPECT_STREQ(szText, "-5");
    EXPECT_EQ(section.ReadItemString("None", "N", szText, sizeof(szText), "d"), 0);
    EXPECT_STREQ(szText, "d");
}

TEST_F(PXSectionTest, ItemReadsWhileStoringMakeTheirElements) {
    px->SetLoading(FALSE);
    LONG lValue = 0;
    // The read finds no value and gives the default, but because the exchange is storing, it also
    // creates both elements on the path.
    EXPECT_EQ(section.ReadItemLong("New", "Item", &lValue, 9), 0);
    EXPECT_EQ(lValue, 9);
    EXPECT_NE(doc.FindPath("//S/New/Item"), nullptr);
}

TEST_F(PXSectionTest, WritingValuesAndDefaults) {
    px->SetLoading(FALSE);
    EXPECT_EQ(section.SetAttr("Own", "new"), 1);
    EXPECT_STREQ(doc.GetAttribValue(section.GetNode(), "Own"), "new");

    // With neither flag set there is no way to express a default, so nothing changes and 0 is
    // returned; the caller has to write the value itself.
    EXPECT_EQ(section.WriteDefault("Own"), 0);
    EXPECT_STREQ(doc.GetAttribValue(section.GetNode(), "Own"), "new");
    // When both flags are set, marking wins over removing.
    px->SetFlags(PXF_MARKDEFAULT | PXF_REMOVEDEFAULT);
    EXPECT_EQ(section.WriteDefault("Own"), 1);
    EXPECT_STREQ(doc.GetAttribValue(section.GetNode(), "Own"), "[default]");
    // Removal alone deletes the attribute, marker included.
    px->SetFlags(PXF_REMOVEDEFAULT);
    EXPECT_EQ(section.WriteDefault("Own"), 1);
    EXPECT_EQ(doc.GetAttribValue(section.GetNode(), "Own"), nullptr);

    EXPECT_STREQ(section.GetDefaultText("FromDefaults", "fb"), "dflt");
    EXPECT_STREQ(section.GetDefaultText("Missing", "fb"), "fb");
}

TEST_F(PXSectionTest, AnInvalidSectionReadsDefaultsAndChangesNothing) {
    px->SetLoading(FALSE);
    // Has an exchange but no element, so the calls below fail by returning 0 or defaults and leave
    // no report.
    CPXSection invalid(px.get(), nullptr, nullptr);
    const std::string before = Tree();

    EXPECT_FALSE(invalid.GetChild("A", 2).IsValid());
    EXPECT_EQ(invalid.SetAttr("A", "1"), 0);
    EXPECT_EQ(invalid.Write<PxKind::Int>("A", 1), 0);
    // Set so that WriteDefault has something to do; without a flag it would return 0 even on a
    // valid section.
    px->SetFlags(PXF_REMOVEDEFAULT);
    EXPECT_EQ(invalid.WriteDefault("A"), 0);
    EXPECT_EQ(invalid.Clear(), 0);
    EXPECT_EQ(invalid.RemoveChildren(), 0);
    const std::string text = "<X a=\"1\"><y/></X>";
    EXPECT_EQ(invalid.ImportText(text.data(), static_cast<int>(text.size()), 936, nullptr, TRUE),
              0);
    EXPECT_EQ(invalid.ImportIniText("[s]\nk=v\n", 8, 936), 0);
    EXPECT_EQ(invalid.GetItem("A", "B").IsValid(), FALSE);
    EXPECT_EQ(invalid.EnumChildren("A", 2).GetLikeCompare(), 0);
    LONG lValue = 0;
    EXPECT_EQ(invalid.ReadLong("A", &lValue, 4), 0);
    EXPECT_EQ(lValue, 4);
    EXPECT_STREQ(invalid.GetName(), "");
    EXPECT_EQ(Tree(), before);
}

TEST_F(PXSectionTest, ASectionWithoutExchangeIsReported) {
    // Has no exchange at all. Reading still hands out the caller's default, but the three calls
    // leave three reports, which must be taken here to satisfy TearDown.
    CPXSection orphan;
    LONG lValue = 0;
    EXPECT_EQ(orphan.ReadLong("A", &lValue, 4), 0);
    EXPECT_EQ(lValue, 4);
    EXPECT_FALSE(orphan.GetChild("A", 2).IsValid());
    EXPECT_FALSE(orphan.IsLoading());
    EXPECT_EQ(TakeClibReports(), (Reports{"m_pPX!=NULL", "m_pPX!=NULL", "m_pPX!=NULL"}));
}

TEST_F(PXSectionTest, ClearingTheElement) {
    // Runs before Clear to show the difference: this removes the children and keeps the
    // attributes, while Clear then takes the attributes too and leaves a bare "S".
    EXPECT_EQ(section.RemoveChildren(), 1);
    EXPECT_EQ(Outline(doc, section.GetNode()), "");
    EXPECT_STREQ(doc.GetAttribValue(section.GetNode(), "Own"), "own");
    EXPECT_EQ(section.Clear(), 1);
    EXPECT_EQ(Tree(), "S");
}

TEST_F(PXSectionTest, ImportsLandInTheSectionsElement) {
    qvtest::TempDrive drive;
    drive.write("branch.xml", "<F><Fa/></F>");
    drive.write("set.ini", "[FileIni]\r\nk=v\r\n");
    CXmlGbkFileDocument source(nullptr);
    Parse(source, "<N><Na/></N>");
    CPXSection target = px->GetSection("S", 2).GetChild("WTFUNC", 2);
    const std::string text = "<T><Ta/></T>";
    const std::string ini = "[TextIni]\nkey = value\n";

    // Empties the group first, so the outline below shows nothing but the imports.
    EXPECT_EQ(target.RemoveChildren(), 1);
    // TRUE adds the branch under its own root name as a further child, so the branches line up in
    // call order.
    EXPECT_EQ(target.ImportFile("C:\\branch.xml", nullptr, 936, nullptr, TRUE), 1);
    EXPECT_EQ(target.ImportText(text.data(), static_cast<int>(text.size()), 936, nullptr, TRUE), 1);
    EXPECT_EQ(target.ImportNode(&source, nullptr, TRUE), 1);
    EXPECT_EQ(target.ImportIniFile("C:\\set.ini", 936), 1);
    // An INI section becomes an element and each key a child with its value in Val; the spaces
    // around the equals sign are dropped.
    EXPECT_EQ(target.ImportIniText(ini.data(), static_cast<int>(ini.size()), 936), 1);
    EXPECT_EQ(Outline(doc, target.GetNode()),
              "F{Fa/} T{Ta/} N{Na/} FileIni{k/[Val=v]} TextIni{key/[Val=value]}");

    // Not as a child: the element takes the branch's content, and keeps its name.
    EXPECT_EQ(target.ImportText(text.data(), static_cast<int>(text.size()), 936, nullptr, FALSE),
              1);
    EXPECT_STREQ(target.GetName(), "WTFUNC");
    // Only the branch's inner element is left: the import replaced all five branches added before
    // it.
    EXPECT_EQ(Outline(doc, target.GetNode()), "Ta/");
}

}  // namespace
