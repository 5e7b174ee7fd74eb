/*
 * Tests how a path is split into parts and how path text is tidied. The four part functions share
 * one signature, so a single table drives them through PartOf. The cleaning and normalizing
 * functions take no separate destination, so their tests hand them writable copies or arrays.
 * Sizes count the terminator throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/files/path_normalize.h"
#include "base/files/path_parts.h"

namespace {

using PartFn = char* (*)(const char*, char*, int);

std::string PartOf(PartFn part, const char* path, int size = 260) {
    char dest[260];
    return part(path, dest, size);
}

TEST(PathParts, SplitFolderNameTitleAndExtension) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* title;
        const char* extension;
    };
    const Case cases[] = {
        {"C:\\a\\b.txt", "C:\\a\\", "b.txt", "b", "txt"},
        {"C:\\x\\a.tar.gz", "C:\\x\\", "a.tar.gz", "a.tar", "gz"},
        {"b.txt", "", "b.txt", "b", "txt"},
        {"C:\\a\\", "C:\\", "", "", ""},
        {"a\\b\\", "a\\", "", "", ""},
        {"abc\\", "", "", "", ""},
        {"dir.d/README", "dir.d/", "README", "README", ""},
        {".hidden", "", ".hidden", "", "hidden"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartOf(GetFolderPart, c.path), c.folder) << c.path;
        EXPECT_EQ(PartOf(FileNamePart, c.path), c.name) << c.path;
        EXPECT_EQ(PartOf(FileTitlePart, c.path), c.title) << c.path;
        EXPECT_EQ(PartOf(ExtensionPart, c.path), c.extension) << c.path;
    }
    EXPECT_EQ(PartOf(GetFolderPart, "C:\\abc\\d", 4), "C:\\");
    EXPECT_EQ(PartOf(FileNamePart, "C:\\abc", 3), "ab");
}

// Taken by value because CleanPathText needs writable text and the callers pass literals.
std::string Cleaned(std::string path) {
    return CleanPathText(path.data());
}

// The resize pads with zero bytes, so the buffer really has the 260 bytes that the default size
// promises.
std::string Normalized(std::string path, int size = 260) {
    path.resize(260);
    return NormalizePath(path.data(), size);
}

TEST(PathNormalize, CleanRemovesQuotesAndBlanksBesidePathPunctuation) {
    EXPECT_EQ(Cleaned(" \"C: \\ a \\ b\" "), "C:\\a\\b");
    EXPECT_EQ(Cleaned("\t\" a b \"\t"), "a b");
    EXPECT_EQ(Cleaned("x  ;  y | z < w"), "x;y|z<w");
    EXPECT_EQ(Cleaned("\"only one"), "\"only one");
    EXPECT_EQ(Cleaned("a\t\\b"), "a\t\\b");  // tabs are not blanks here
}

TEST(PathNormalize, NormalizeUnifiesSeparatorsAndCollapsesRuns) {
    EXPECT_EQ(Normalized("C: / a//b"), "C:\\a\\b");
    EXPECT_EQ(Normalized("a b\\c"), "a b\\c");
    EXPECT_EQ(Normalized("\\\\server\\\\share"), "\\\\server\\share");
    // Normalizing drops the tab that cleaning leaves in place, and reduces the run of colons to
    // one.
    EXPECT_EQ(Normalized("  C:::\\\t x \\\\y/ "), "C:\\x\\y\\");
    EXPECT_EQ(Normalized(""), "");
}

TEST(PathNormalize, FolderFormsEndInABackslash) {
    std::string path = "C:/a/b";
    path.resize(260);
    EXPECT_STREQ(NormalizeFolderPath(path.data(), 260), "C:\\a\\b\\");
    // Six characters and the terminator fill all seven bytes, so the text stays without its
    // closing backslash.
    char full[7] = "C:\\abc";
    EXPECT_STREQ(NormalizeFolderPath(full, sizeof full), "C:\\abc");  // no room
    char empty[8] = "";
    EXPECT_STREQ(NormalizeFolderPath(empty, sizeof empty), "");

    char parent[260] = "C:\\a\\b\\";
    EXPECT_STREQ(ParentFolder(parent, sizeof parent), "C:\\a\\");
    char file[260] = "C:/a/b.txt";
    EXPECT_STREQ(ParentFolder(file, sizeof file), "C:\\a\\");
    char bare[260] = "name";
    EXPECT_STREQ(ParentFolder(bare, sizeof bare), "name");
}

}  // namespace
