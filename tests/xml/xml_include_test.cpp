/*
 * Loads small files from a temporary drive and checks how Include directives are replaced by the
 * children of the file they name. A test writes its files, calls Load and compares the outline of
 * the tree or the error message. In the outline a slash marks an empty-element tag, brackets hold
 * attributes, braces hold children and an exclamation mark starts a comment. One document serves
 * several loads within a test, each load replacing the tree before it.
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

class XmlIncludeTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
    }

    // Loads C:\cfg\main.xml; the message, if any, lands in error.
    int Load(const std::string& mainText, const char* lpszKey = nullptr) {
        // With a key the test has already saved an enciphered main.xml, which a plain write would
        // destroy.
        if (!lpszKey) drive->write("cfg/main.xml", mainText);
        // Emptied before each load, so a message left by an earlier one cannot pass for a new one.
        error[0] = '\0';
        return doc.LoadFromFile("C:\\cfg\\main.xml", error, sizeof(error), lpszKey, 936);
    }
    std::string Tree() { return qvtest::Outline(doc); }

    // Held by pointer so that the drive is made in SetUp, after the simulated Win32 state has been
    // reset.
    std::unique_ptr<qvtest::TempDrive> drive;
    CXmlGbkFileDocument doc{nullptr};
    char error[256] = {};
};

TEST_F(XmlIncludeTest, MustExistMakesAMissingFileAnErrorUnlessItIsYes) {
    // A missing file that may be missing leaves its directive in the tree.
    const struct {
        // YES, in either case, tolerates the missing file, as does leaving the attribute out. NO,
        // TRUE and an empty value make the load fail.
        const char* attribute;
        int nResult;
        // Null where the load fails and the message is checked instead of the tree.
        const char* tree;
    } cases[] = {
        {"", 1, "R{a/ Include/[File=gone.xml] b/}"},
        {" MustExist=\"YES\"", 1, "R{a/ Include/[File=gone.xml,MustExist=YES] b/}"},
        {" MustExist=\"yes\"", 1, "R{a/ Include/[File=gone.xml,MustExist=yes] b/}"},
        {" MustExist=\"NO\"", 0, nullptr},
        {" MustExist=\"\"", 0, nullptr},
        {" MustExist=\"TRUE\"", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        EXPECT_EQ(
            Load(std::string("<R><a/><Include File=\"gone.xml\"") + c.attribute + "/><b/></R>"),
            c.nResult);
        if (c.tree) {
            EXPECT_EQ(Tree(), c.tree);
        } else {
            EXPECT_STREQ(error, "C:\\cfg\\gone.xml load failed");
        }
    }
}

TEST_F(XmlIncludeTest, IncludedChildrenTakeTheDirectivesPlace) {
    drive->write("cfg/part.xml", "<P keep=\"no\"><x a=\"1\"/><!--c--><y>t</y></P>");
    // P and its attribute are dropped. Its two elements and the comment between them move up, in
    // order, to stand between a and b.
    ASSERT_EQ(Load("<R><a/><Include File=\"part.xml\"/><b/></R>"), 1);
    EXPECT_EQ(Tree(), "R{a/ x/[a=1] !c y{\"t\"} b/}");
}

TEST_F(XmlIncludeTest, DirectiveOfAnEmptyBranchDisappears) {
    drive->write("cfg/part.xml", "<P a=\"1\"/>");
    // P has no children to put in the directive's place, and its own attribute is not carried
    // over. The tag name also matches in capitals.
    ASSERT_EQ(Load("<R><a/><INCLUDE File=\"part.xml\"/><b/></R>"), 1);
    EXPECT_EQ(Tree(), "R{a/ b/}");
}

TEST_F(XmlIncludeTest, OnlyAnEmptyElementTagIsADirective) {
    drive->write("cfg/part.xml", "<P><x/></P>");
    // Both elements are written with an end tag, so they stay ordinary elements even though
    // part.xml exists and could be read.
    ASSERT_EQ(Load("<Include File=\"part.xml\"><Include File=\"part.xml\"></Include></Include>"),
              1);
    EXPECT_EQ(Tree(), "Include[File=part.xml]{Include[File=part.xml]}");
}

TEST_F(XmlIncludeTest, NestedDirectivesResolveAgainstTheFirstFilesFolder) {
    drive->write("cfg/sub/outer.xml", "<P><o/><Include File=\"inner.xml\"/></P>");
    drive->write("cfg/inner.xml", "<P><i/></P>");
    drive->write("cfg/sub/inner.xml", "<P><wrong/></P>");
    // The directive inside sub\outer.xml names inner.xml, which is taken from cfg and gives i.
    // Resolving it beside outer.xml would give the element named wrong.
    ASSERT_EQ(Load("<R><Include File=\"sub\\outer.xml\"/></R>"), 1);
    EXPECT_EQ(Tree(), "R{o/ i/}");
}

TEST_F(XmlIncludeTest, RootAttributeChoosesTheIncludedNode) {
    drive->write("cfg/part.xml", "<P><skip/><Take><x/><y/></Take></P>");
    // The children of Take are inserted instead of those of P, so skip does not appear.
    ASSERT_EQ(Load("<R><Include File=\"part.xml\" Root=\"//Take\"/></R>"), 1);
    EXPECT_EQ(Tree(), "R{x/ y/}");

    EXPECT_EQ(Load("<R><Include File=\"part.xml\" Root=\"//Other\"/></R>"), 0);
    EXPECT_STREQ(error, "xmlnode <//Other> not exist");
}

TEST_F(XmlIncludeTest, FirstFailureEndsTheLoadWithWhatCameBeforeKept) {
    drive->write("cfg/good.xml", "<P><g/></P>");
    drive->write("cfg/bad.xml", "<P><unclosed></P>");
    // The directives are worked through in order: good.xml has become g, the failing directive
    // stays, and z after it is untouched.
    EXPECT_EQ(Load("<R><Include File=\"good.xml\"/><Include File=\"bad.xml\"/><z/></R>"), 0);
    EXPECT_STREQ(error, "C:\\cfg\\bad.xml load failed");
    EXPECT_EQ(Tree(), "R{g/ Include/[File=bad.xml] z/}");

    // A directive without a File attribute fails without writing a message.
    EXPECT_EQ(Load("<R><Include Name=\"good.xml\"/></R>"), 0);
    EXPECT_STREQ(error, "");
}

TEST_F(XmlIncludeTest, NameMustStayInsideTheBaseFolder) {
    // This file exists one level above the base folder, so ..\outside.xml is refused for its name
    // and not because nothing is there.
    drive->write("outside.xml", "<P><out/></P>");
    drive->write("cfg/inside.xml", "<P><in/></P>");
    const struct {
        const char* file;
        int nResult;
    } cases[] = {
        {"..\\outside.xml", 0},
        {"sub/../../outside.xml", 0},
        {"...\\cfg\\inside.xml", 0},
        {".. \\outside.xml", 0},
        {"\\outside.xml", 0},
        {"/outside.xml", 0},
        {"C:\\outside.xml", 0},
        {"C:outside.xml", 0},
        {"\\\\server\\share\\outside.xml", 0},
        {"sub\\..\\inside.xml", 1},
        {".\\inside.xml", 1},
        {"a..b\\..\\inside.xml", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The placeholder files make the folders sub and a..b exist for the names that pass
        // through them.
        drive->write("cfg/sub/.keep", "");
        drive->write("cfg/a..b/.keep", "");
        EXPECT_EQ(Load(std::string("<R><Include File=\"") + c.file + "\"/></R>"), c.nResult);
        if (c.nResult == 1) {
            EXPECT_EQ(Tree(), "R{in/}");
        } else {
            // The message repeats the name as written, with its steps unresolved.
            EXPECT_EQ(std::string(error), std::string("C:\\cfg\\") + c.file + " load failed");
        }
    }
}

TEST_F(XmlIncludeTest, FileThatIncludesItselfFails) {
    drive->write("cfg/a.xml", "<P><a/><Include File=\"b.xml\"/></P>");
    drive->write("cfg/b.xml", "<P><b/><Include File=\"a.xml\"/></P>");
    // The chain is main, a, b and then a again while the first a is still being processed. The
    // message names the file that was met the second time.
    EXPECT_EQ(Load("<R><Include File=\"a.xml\"/></R>"), 0);
    EXPECT_STREQ(error, "C:\\cfg\\a.xml load failed");

    // The same file twice side by side is no cycle.
    EXPECT_EQ(Load("<R><Include File=\"inc.xml\"/><Include File=\"inc.xml\"/></R>"), 1);
    // The load above passed with the file absent, as a missing include is tolerated. Now that it
    // exists, each directive yields its own i.
    drive->write("cfg/inc.xml", "<P><i/></P>");
    EXPECT_EQ(Load("<R><Include File=\"inc.xml\"/><Include File=\"inc.xml\"/></R>"), 1);
    EXPECT_EQ(Tree(), "R{i/ i/}");
}

TEST_F(XmlIncludeTest, EncipheredFilesIncludeWithTheSameKey) {
    // Creates the cfg folder, which SaveToFile needs and which Load does not create when it is
    // given a key.
    drive->write("cfg/.keep", "");
    CXmlGbkFileDocument part(nullptr);
    part.CreateNode(part.GetRootElement(), "secret", XML_EMPTY_ELEMENT, 2);
    ASSERT_EQ(part.SaveToFile("C:\\cfg\\part.xml", "key", 936, 936), 1);
    CXmlGbkFileDocument main(nullptr);
    // It must be an empty element to count as a directive once the file is read back.
    const HXMLNODE directive =
        main.CreateNode(main.GetRootElement(), "Include", XML_EMPTY_ELEMENT, 2);
    main.SetAttrib(directive, "File", "part.xml");
    ASSERT_EQ(main.SaveToFile("C:\\cfg\\main.xml", "key", 936, 936), 1);

    // One key opens both files: it is handed on from main.xml to the included part.xml.
    ASSERT_EQ(Load("", "key"), 1);
    EXPECT_EQ(qvtest::Outline(doc, doc.GetRootElement()), "secret/");
}

TEST_F(XmlIncludeTest, NullBaseFolderIsRefused) {
    // Called directly, because a load supplies the base folder itself. The refusal returns 0 and
    // shows one box with the failed condition.
    EXPECT_EQ(doc.ProcessIncludes(doc.GetRootElement(), nullptr, nullptr, 936), 0);
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_NE(win32sim::Boxes()[0].text.find("pszHomeDir != NULL"), std::string::npos);
}

}  // namespace
