/*
 * Imports INI texts and compares the elements they produce. A section becomes an element under the
 * target, and a key becomes an empty element inside it with the value in its Val attribute. The
 * table cases each get a new document through Import, so no section carries over from one text to
 * the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/temp_drive.h"
#include "win32sim/win32sim.h"
#include "windows.h"
#include "xml/xml_file_document.h"
#include "xml_outline.h"

namespace {

// The tree an INI text of code page 936 gives under the root element.
std::string Import(const std::string& text) {
    CXmlGbkFileDocument doc(nullptr);
    // The length leaves out the terminator, so values and names that end with the text are bounded
    // by the size alone.
    EXPECT_EQ(doc.ImportIni(doc.GetRootElement(), text.data(), static_cast<int>(text.size()), 936),
              1);
    return qvtest::Outline(doc, doc.GetRootElement());
}

TEST(XmlIniImport, SectionsAndKeysBecomeElements) {
    // A repeated key overwrites the earlier value, so k=1 followed by k=2 leaves one k with 2.
    // Blanks around the equals sign go, but those at the end of a value stay, and double quotes
    // become single ones.
    const struct {
        const char* what;
        // A section line counts when its bracket closes after one name. [b c] and an unfinished [b
        // open nothing, so keys after [b c] still go to a, and [A] returns to the existing a.
        const char* text;
        // The bytes 81 5D form one character whose second byte equals the code of a closing
        // bracket. The scan must step by characters, or the name would be cut in half.
        const char* tree;
    } cases[] = {
        {"a key set twice", "[s]\r\nk=1\r\nk \t= \t2\r\n", "s{k/[Val=2]}"},
        {"quotes and trailing blanks", "[s]\nk= a \"b\"  \n", "s{k/[Val=a 'b'  ]}"},
        {"a value at the end of the text", "[s]\nk=v", "s{k/[Val=v]}"},
        {"an empty value", "[s]\nk=\n", "s{k/[Val=]}"},
        {"a key before any section", "k=0\n[s]\n", "s"},
        {"a key without =", "[s]\nlonely\nx y=1\nz=2", "s{z/[Val=2]}"},
        {"comments", ";c=1\n/c=2\n\\c=3\n[s]\n  ;d=4\nk=v", "s{k/[Val=v]}"},
        {"blanks in a section line", "[ \ta \t]  rest=1\nk=v", "a{k/[Val=v]}"},
        {"a section line without ]", "[a]\n[b c]\nk=v", "a{k/[Val=v]}"},
        {"a section found again", "[a]\nx=1\n[b]\n[A]\ny=2", "a{x/[Val=1] y/[Val=2]} b"},
        {"a section name at the end", "[a]\nk=v\n[b", "a{k/[Val=v]}"},
        {"a [ at the end", "[a]\nk=v\n[", "a{k/[Val=v]}"},
        {"a key at the end", "[a]\nk=v\nlast", "a{k/[Val=v]}"},
        {"a trail byte like ]", "[\x81\x5d]\nk=v", "\x81\x5d{k/[Val=v]}"},
        {"white space alone", " \r\n\t", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Import(c.text), c.tree);
    }
}

TEST(XmlIniImport, TextComesIntoTheDocumentsCodePage) {
    // "中文" in Big5.
    const std::string text = "[\xa4\xa4\xa4\xe5]\nk=\xa4\xe5";
    // Page 950 describes the incoming text only. The document keeps its own page, so the section
    // name and the value both have to be converted.
    CXmlGbkFileDocument doc(nullptr);
    ASSERT_EQ(doc.ImportIni(doc.GetRootElement(), text.data(), static_cast<int>(text.size()), 950),
              1);
    EXPECT_EQ(qvtest::Outline(doc, doc.GetRootElement()), "中文{k/[Val=文]}");
}

TEST(XmlIniImport, RefusesNothingToImport) {
    CXmlGbkFileDocument doc(nullptr);
    const HXMLNODE root = doc.GetRootElement();
    // A null target, a null text, a zero length and a file that does not exist each give 0.
    EXPECT_EQ(doc.ImportIni(nullptr, "[s]", 3, 936), 0);
    EXPECT_EQ(doc.ImportIni(root, nullptr, 3, 936), 0);
    EXPECT_EQ(doc.ImportIni(root, "[s]", 0, 936), 0);
    EXPECT_EQ(doc.ImportIniFile(root, "C:\\none.ini", 936), 0);
}

TEST(XmlIniImport, ReadsAFile) {
    win32sim::Reset();
    qvtest::TempDrive drive;
    drive.write("a.ini", "[WTHOST]\r\nPrimaryHost=1\r\n");
    CXmlGbkFileDocument doc(nullptr);
    EXPECT_EQ(doc.ImportIniFile(doc.GetRootElement(), "C:\\a.ini", 936), 1);
    EXPECT_EQ(qvtest::Outline(doc, doc.GetRootElement()), "WTHOST{PrimaryHost/[Val=1]}");
}

}  // namespace
