/*
 * Reads and writes node texts and attributes of one small document by path, as strings, integers
 * and times. The fixture loads the same text afresh for each test, so writes in one test do not
 * reach another. The cases separate three states that the calls treat differently: a missing node
 * or attribute, one without text, and one whose text is empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/time/date_time_parse.h"
#include "xml/xml_file_document.h"
#include "xml_outline.h"

namespace {

class XmlPathValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text =
            "<ROOT><Name>abcdef</Name><Empty></Empty><Bare/><Count>42x</Count>"
            "<When>2024-01-02 03:04:05</When>"
            "<Item DATA=\"17\" Code=\"A1\" Blank=\"\" Stamp=\"2023-12-31 23:59:58\"/></ROOT>";
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // half-loaded document.
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
    }

    CXmlGbkFileDocument doc{nullptr};
};

TEST_F(XmlPathValuesTest, NodeTexts) {
    EXPECT_STREQ(doc.GetPathNodeText("//Name"), "abcdef");
    // The node exists but has no text, which reads as null here and as the default in GetPathText.
    EXPECT_EQ(doc.GetPathNodeText("//Bare"), nullptr);
    EXPECT_STREQ(doc.GetPathText("//Bare", "dflt"), "dflt");
    EXPECT_STREQ(doc.GetPathText("//Missing", "dflt"), "dflt");
    // "42x" gives 42: the number ends at the first character that is no digit.
    EXPECT_EQ(doc.GetPathInt("//Count", -1), 42);
    EXPECT_EQ(doc.GetPathInt("//Missing", -1), -1);
    EXPECT_EQ(doc.GetPathTime("//When"), ParseDateTime("2024-01-02 03:04:05"));
    EXPECT_EQ(doc.GetPathTime("//Missing"), 0);
}

TEST_F(XmlPathValuesTest, CopyPathTextCutsAndTakesTheDefaultOnlyForNoText) {
    char buffer[8];
    // The size counts the terminator and the returned length does not: "abcdef" into 4 bytes
    // stores "abc" and returns 3. The default is cut the same way, "dflt" into 3 bytes giving
    // "df".
    const struct {
        const char* path;
        int size;
        int length;
        const char* text;
    } cases[] = {
        {"//Name", 4, 3, "abc"}, {"//Name", 8, 6, "abcdef"}, {"//Missing", 8, 4, "dflt"},
        {"//Bare", 3, 2, "df"},  {"//Name", 1, 0, ""},
    };
    for (const auto& c : cases) {
        // Filled without a terminator, so the string comparison holds only if the call wrote one.
        memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(doc.CopyPathText(c.path, "dflt", buffer, c.size), c.length) << c.path;
        EXPECT_STREQ(buffer, c.text) << c.path;
    }
    // With no room at all not even a terminator is written, so the first byte stays 'x'.
    memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(doc.CopyPathText("//Name", "dflt", buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(doc.CopyPathText("//Name", "dflt", nullptr, 8), 0);
}

TEST_F(XmlPathValuesTest, AnEmptyTextIsNotReplacedByTheDefault) {
    // Bare had no text and would give "dflt"; storing "" gives it a text of length 0.
    ASSERT_EQ(doc.SetPathText("//Bare", ""), 1);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(doc.CopyPathText("//Bare", "dflt", buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(XmlPathValuesTest, AttributeValues) {
    // A null attribute name stands for DATA, which holds 17.
    EXPECT_EQ(doc.GetPathAttribInt("//Item", nullptr, -1), 17);
    // "A1" is present but starts with no digit, so it reads as 0; the default -1 is for what is
    // missing.
    EXPECT_EQ(doc.GetPathAttribInt("//Item", "Code", -1), 0);
    EXPECT_EQ(doc.GetPathAttribInt("//Item", "Missing", -1), -1);
    EXPECT_EQ(doc.GetPathAttribInt("//Missing", nullptr, -1), -1);
    // Attribute names are matched without regard to case.
    EXPECT_STREQ(doc.GetPathAttrib("//Item", "code"), "A1");
    EXPECT_STREQ(doc.GetPathAttrib("//Item", nullptr), "17");
    EXPECT_EQ(doc.GetPathAttrib("//Missing", "Code"), nullptr);
    EXPECT_STREQ(doc.GetPathAttribText("//Item", "Missing", "dflt"), "dflt");
    EXPECT_STREQ(doc.GetPathAttribText("//Item", "Blank", "dflt"), "");
    EXPECT_EQ(doc.GetPathAttribTime("//Item", "Stamp"), ParseDateTime("2023-12-31 23:59:58"));
    EXPECT_EQ(doc.GetPathAttribTime("//Item", "Missing"), 0);
}

TEST_F(XmlPathValuesTest, CopyPathAttribTextLeavesTheBufferAloneWhenNothingIsThere) {
    char buffer[8] = "kept";
    EXPECT_EQ(doc.CopyPathAttribText("//Item", "Missing", "dflt", buffer, sizeof(buffer)), 0);
    // The default passed in is not copied either, unlike in CopyPathText.
    EXPECT_EQ(doc.CopyPathAttribText("//Missing", "Code", "dflt", buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(doc.CopyPathAttribText("//Item", "Code", "dflt", buffer, 2), 1);
    EXPECT_STREQ(buffer, "A");
    // Blank returns 0 just as a missing attribute does, but the buffer is now overwritten with "".
    // The return value alone cannot tell the two apart.
    EXPECT_EQ(doc.CopyPathAttribText("//Item", "Blank", "dflt", buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(XmlPathValuesTest, WritesCreateThePathAndReadBack) {
    const Time32 t = ParseDateTime("2024-05-06 07:08:09");
    // The text has no New element, so this first write makes both New and Count.
    EXPECT_EQ(doc.SetPathInt("//New/Count", -12), 1);
    EXPECT_EQ(doc.SetPathTime("//New/When", t), 1);
    EXPECT_EQ(doc.SetPathText("//Name", "changed"), 1);
    EXPECT_EQ(doc.SetPathAttribInt("//New", nullptr, 7), 1);
    EXPECT_EQ(doc.SetPathAttribTime("//New", "At", t), 1);
    EXPECT_EQ(doc.SetPathAttribText("//New", "Tag", "x"), 1);

    EXPECT_STREQ(doc.GetPathNodeText("//New/Count"), "-12");
    EXPECT_STREQ(doc.GetPathNodeText("//New/When"), "2024-05-06 07:08:09");
    EXPECT_EQ(doc.GetPathTime("//New/When"), t);
    EXPECT_STREQ(doc.GetPathNodeText("//Name"), "changed");
    EXPECT_STREQ(doc.GetPathAttrib("//New", "DATA"), "7");
    EXPECT_STREQ(doc.GetPathAttrib("//New", "At"), "2024-05-06 07:08:09");
    // Outline shows the children of New and not New itself, so its three attributes do not appear.
    EXPECT_EQ(qvtest::Outline(doc, doc.FindPath("//New")),
              "Count{\"-12\"} When{\"2024-05-06 07:08:09\"}");

    // A node whose first child is an element keeps its children.
    EXPECT_EQ(doc.SetPathText("//New", "text"), 0);
    EXPECT_EQ(doc.SetPathText(nullptr, "text"), 0);
    EXPECT_EQ(doc.SetPathAttrib(nullptr, "A", "1"), 0);
}

}  // namespace
