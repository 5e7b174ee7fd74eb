/*
 * Runs CombinePath over tables of style, base and relative text and compares the whole result.
 * Combined lends each call a local buffer and hands back a copy. The first table covers drive,
 * share and rooted paths, the second URLs; the last test covers short buffers, overlong texts and
 * a buffer shared by input and output.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/files/path_combine.h"

namespace {

// The returned text is copied into the string before dest goes out of scope. A size may be below
// 260 to force a cut, but not above it.
std::string Combined(int style, const char* base, const char* relative, int size = 260) {
    char dest[260];
    return CombinePath(style, base, relative, dest, size);
}

TEST(CombinePath, ResolvesRelativePathsAgainstTheBase) {
    struct Case {
        int style;
        const char* base;
        const char* relative;
        const char* result;
    };
    const Case cases[] = {
        {1, "C:\\app\\", "..\\data\\.\\x.ini", "C:\\data\\x.ini"},
        {1, "C:\\app\\main.exe", "cfg\\a.ini", "C:\\app\\cfg\\a.ini"},
        {1, "C:\\app\\", "\\root.ini", "C:\\root.ini"},
        {1, "C:\\app\\", "D:\\y", "D:\\y"},
        {0, "C:\\app\\", "D:/y//z", "D:\\y\\z"},
        {1, "C:\\app\\", " \"sub \\ x.ini\" ", "C:\\app\\sub\\x.ini"},
        {1, "C:\\a\\b\\c\\", "...\\x", "C:\\a\\x"},
        {1, "C:\\a\\", "..\\..\\x", "C:\\..\\x"},
        {1, "C:\\a\\", "b\\..\\..\\..\\x", "C:\\..\\x"},
        {1, "C:\\a\\", "x..\\.y\\z.", "C:\\a\\x..\\.y\\z."},
        {1, "C:\\a\\", "\\/", "C:\\"},
        {1, "C:\\a\\", "\\\\\\", "\\\\"},
        {1, "\\\\srv\\share\\dir\\f.txt", "g.txt", "\\\\srv\\share\\dir\\g.txt"},
        {1, "\\\\srv\\share\\dir\\", "\\top.txt", "\\\\srv\\top.txt"},
        {1, "\\\\srv", "..\\x", "\\\\srv\\..\\x"},
        {1, "C:\\a\\", "\\\\srv\\s\\..\\t", "\\\\srv\\t"},
        {1, "app", "x.ini", "\\app\\x.ini"},
        {0, "/opt/app/", "../lib/x", "/opt/lib/x"},
        {1, "", "x.ini", "\\x.ini"},
        {1, nullptr, nullptr, "\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Combined(c.style, c.base, c.relative), c.result)
            << (c.base ? c.base : "<null>") << " + " << (c.relative ? c.relative : "<null>");
    }
}

TEST(CombinePath, ResolvesUrlsWithForwardSlashes) {
    struct Case {
        int style;
        const char* base;
        const char* relative;
        const char* result;
    };
    // A rooted relative text is returned as it is in style 0, but is put behind the host in style
    // 1.
    const Case cases[] = {
        {0, "http://host/dir/page.html", "img/a.png", "http://host/dir/img/a.png"},
        {0, "http://host/dir/page.html", "/img/a.png", "/img/a.png"},
        {1, "http://host/dir/page.html", "/img/a.png", "http://host/img/a.png"},
        {1, "http://host/dir/page.html", "..\\b\\c.png", "http://host/b/c.png"},
        {0, "http://host", "a.png", "http://host/a.png"},
        {0, "file:///C:/web/index.htm", "../x.htm", "file:///C:/x.htm"},
        {0, "C:\\base\\", "http://other/a/./b//c", "http://other/a/b/c"},
        {0, "", "FILE:///C:/a/../b", "FILE:///C:/b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Combined(c.style, c.base, c.relative), c.result) << c.base << " + " << c.relative;
    }
}

TEST(CombinePath, CutsToTheDestinationAndStopsAtOverlongTexts) {
    EXPECT_EQ(Combined(1, "C:\\app\\", "x.ini", 8), "C:\\app\\");
    // The base has 254 characters, so with the nine of rel\x.ini it passes 259; the relative text
    // then comes back alone, without its quotes.
    const std::string longBase = "C:\\" + std::string(250, 'b') + "\\";
    EXPECT_EQ(Combined(1, longBase.c_str(), "\"rel\\x.ini\""), "rel\\x.ini");
    EXPECT_STREQ(CombinePath(1, "C:\\", "x", nullptr, 10), "");

    // Base and destination are one buffer here, so the base must be taken in before output
    // overwrites it.
    char shared[260] = "C:\\app\\";
    EXPECT_STREQ(CombinePathBackslash(shared, "x.ini", shared, sizeof shared), "C:\\app\\x.ini");
}

}  // namespace
