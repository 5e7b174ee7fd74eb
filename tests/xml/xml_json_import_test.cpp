/*
 * Feeds JSON texts to the importer and compares the elements left under the target. Members become
 * elements in their order, with plain values in a Val attribute and objects and arrays as nested
 * elements. An import empties the target before it parses, so one document serves many texts, and
 * a parse that fails leaves what it had built so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/xml_file_document.h"
#include "xml_outline.h"

namespace {

class JsonImportTest : public ::testing::Test {
protected:
    int Import(const std::string& text) {
        // No terminator after the text: the reader must stop at its length.
        std::vector<char> bytes(text.begin(), text.end());
        return m_doc.ImportJson(Target(), bytes.data(), static_cast<int>(bytes.size()));
    }
    HXMLNODE Target() { return m_doc.GetRootElement(); }
    std::string Imported() { return qvtest::Outline(m_doc, Target()); }

    CXmlFileDocument m_doc{"ROOT", 936};
};

TEST_F(JsonImportTest, MembersBecomeElementsWithTheirValuesInVal) {
    struct Case {
        // The reader is lenient: names may lack quotes, a comma between array items may be
        // missing, and a member without a value gets an empty Val. Blanks at the ends of a value
        // are cut even inside quotes.
        const char* text;
        // Containers without a name get a fixed one. In [[{"a":..}]] the outer array is Array, its
        // item ITEM, the inner array NONAME and the object in it ITEM.
        const char* outline;
    } cases[] = {
        {R"({"name": "张三", "age": 30})", "name[Val=张三] age[Val=30]"},
        {R"([{"a":1}, {"b":"x"}])", "Array{ITEM{a[Val=1]} ITEM{b[Val=x]}}"},
        {R"({"key " : "say \"hi\""})", R"(key[Val=say "hi"])"},
        {R"({"o": {"x": 1, "y": [ {"z": true} {"z": null} ]}})",
         "o{x[Val=1] y{ITEM{z[Val=true]} ITEM{z[Val=null]}}}"},
        {R"({"a", "b": , c})", "a[Val=] b[Val=] c[Val=]"},
        {R"({ {"x": 1}, ["y"] })", "NONAME{x[Val=1]} NONAME{ITEM{y[Val=]}}"},
        {R"({"a": 1, "a": 2})", "a[Val=1] a[Val=2]"},
        {R"({ abc-1 :  12  ,"s":"  padded  "})", "abc-1[Val=12] s[Val=padded]"},
        {R"({"u": "\u4e2d\/\t"})", "u[Val=中/\t]"},
        {"\r\n [ [ {\"a\": -1.5e3} ] ] ", "Array{ITEM{NONAME{ITEM{a[Val=-1.5e3]}}}}"},
        {"{}", ""},
        {"[]", "Array"},
        {"  plain text", ""},
    };
    for (const Case& c : cases) {
        // A leftover from before, which the import must remove even for texts that yield no
        // element.
        m_doc.CreateNode(Target(), "stale", XML_ELEMENT, 2);
        EXPECT_EQ(Import(c.text), 1) << c.text;
        EXPECT_EQ(Imported(), c.outline) << c.text;
    }
}

TEST_F(JsonImportTest, LongNamesAndValuesAreCutToTheirBuffers) {
    const std::string name(300, 'n'), value(2000, 'v');
    ASSERT_EQ(Import("{" + name + ": \"" + value + "\"}"), 1);
    HXMLNODE element = m_doc.GetFirstChild(Target());
    // The name keeps 259 of 300 characters and the value 1023 of 2000, one less than 260 and 1024
    // for the terminator. The cut is silent: the import still returns 1.
    EXPECT_EQ(std::string(m_doc.GetNodeName(element)), name.substr(0, 259));
    EXPECT_EQ(std::string(m_doc.GetAttribValue(element, "Val")), value.substr(0, 1023));
}

TEST_F(JsonImportTest, UnreadableTextsGiveZero) {
    // Brackets left open or closed by the wrong kind, a member without a name and a value without
    // its colon are errors, unlike a missing comma.
    const char* texts[] = {
        R"({"a": 1)",   R"({"a)",       R"({"a": "x)",  R"([{"a": 1})", R"({ : 1})",
        R"({"a" 1})",   R"({"a": 1 ])", R"([{"a": 1])", R"([}])",       R"({"a": {"b": 1})",
        R"({"a": [1})",
    };
    for (const char* text : texts) EXPECT_EQ(Import(text), 0) << text;
}

TEST_F(JsonImportTest, NestingTooDeepForTheStackIsRefused) {
    const int nDepth = 100000;
    // The depth must be refused with a 0 before the recursion uses up the stack.
    EXPECT_EQ(Import(std::string(nDepth, '{') + std::string(nDepth, '}')), 0);
    EXPECT_EQ(Import(std::string(nDepth, '[') + std::string(nDepth, ']')), 0);
    std::string nested = "1";
    // Wraps the text from the inside out into 100 nested objects, a depth that must still be
    // accepted.
    for (int i = 0; i < 100; ++i) nested = "{\"a\":" + nested + "}";
    EXPECT_EQ(Import(nested), 1);
}

TEST_F(JsonImportTest, ArgumentsAreCheckedAndTheTargetIsEmptiedFirst) {
    m_doc.CreateNode(Target(), "stale", XML_ELEMENT, 2);
    // Bad arguments are turned away before the target is emptied, which is why stale survives
    // these three calls.
    EXPECT_EQ(m_doc.ImportJson(nullptr, "{}", 2), 0);
    EXPECT_EQ(m_doc.ImportJson(Target(), nullptr, 2), 0);
    EXPECT_EQ(m_doc.ImportJson(Target(), "{}", 0), 0);
    EXPECT_EQ(Imported(), "stale");
    EXPECT_EQ(Import(R"({"a": })"), 1);
    EXPECT_EQ(Imported(), "a[Val=]");
    // The closing brace is missing. By then the old a is gone and b is stored, so a 0 does not
    // mean an unchanged target.
    EXPECT_EQ(Import(R"({"b": x)"), 0);
    EXPECT_EQ(Imported(), "b[Val=x]");
}

TEST_F(JsonImportTest, MembersAreReadUpToTheEndOfTheirObject) {
    // The text starts behind the opening brace, where the member parser expects to begin.
    std::string text = R"( "a": 1, "b": {"c": 2} } tail)";
    char* position = text.data();
    int nDepth = 0;
    EXPECT_EQ(m_doc.ParseJsonMembers(Target(), &nDepth, &position), 1);
    EXPECT_EQ(nDepth, 0);
    // The parser stops on the closing brace without consuming it, leaving that to its caller. The
    // depth is back at 0 after the nested object.
    EXPECT_STREQ(position, "} tail");
    EXPECT_EQ(Imported(), "a[Val=1] b{c[Val=2]}");
}

}  // namespace
