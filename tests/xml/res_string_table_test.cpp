/*
 * Exercises the string table that serves a module's string resources out of a fixed-size cache,
 * through the free functions and through CResStringTable itself. A null table argument stands for
 * the current table, which SetCurrentResStringTable installs and TearDown takes away again, so
 * that no test hands its table on to the next. ResLibraryTest adds a loadable library as a further
 * source of texts and follows who holds it: loading takes a reference, and dropping the library,
 * resetting to another module, attaching again or replacing the table must give it back.
 */
#include "xml/res_string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/scoped_resources.h"
#include "win32sim/modules.h"

namespace {

// Makes a handle from a plain number; no module is loaded behind it.
HINSTANCE fakeModule(uintptr_t n) {
    return reinterpret_cast<HINSTANCE>(n);
}

win32res::DataResource html(UINT id, const char* bytes, size_t size) {
    return {
        win32res::kTypeHtml, id, false, false, reinterpret_cast<const unsigned char*>(bytes), size};
}

// sizeof kPage counts the terminator, so resource 1 ends in a zero byte, while the three bytes of
// kUnterminated have none.
const char kPage[] = "<p>协议</p>";
const char kUnterminated[] = {'a', 'b', 'c'};

class ResStringTableTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the current table is detached while
    // table and both modules' texts still exist.
    void TearDown() override { SetCurrentResStringTable(nullptr, nullptr, "noname", 10240); }

    // Declared before table, and so destroyed after it.
    qvtest::ScopedResources own{
        fakeModule(0x7a000000),
        {{10002, "认证口令管理"}, {10003, "互动"}},
        {},
        {html(1, kPage, sizeof kPage), html(2, kUnterminated, 3), html(3, "", 0)}};
    qvtest::ScopedResources other{fakeModule(0x7b000000), {{10002, "other"}}};
    CResStringTable table;
};

TEST_F(ResStringTableTest, WithNoTableEveryTextIsEmpty) {
    EXPECT_STREQ(GetResString(nullptr, 10002), "");
    ResetResStringTable(nullptr, own.module());  // nothing to reset
    EXPECT_EQ(LoadResStringLibrary(nullptr, "C:\\app\\none.dll"), 0);
    EXPECT_EQ(GetResStringTableLanguage(nullptr), nullptr);
    // Starts nonempty to show that the call clears it even without a table.
    char buffer[8] = "stale";
    EXPECT_EQ(LoadResHtmlText(nullptr, 1, buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_STREQ(table.GetText(10002), "");  // never attached
}

TEST_F(ResStringTableTest, ATextIsLoadedOnceAndKeepsItsAddress) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    const char* first = GetResString(nullptr, 10002);
    EXPECT_STREQ(first, "认证口令管理");
    EXPECT_EQ(GetResString(nullptr, 10002), first);
    EXPECT_EQ(GetResString(&table, 10002), first);
    EXPECT_EQ(GetResString(nullptr, 0x10000 + 10002), first);  // ids are 16-bit
    EXPECT_STREQ(GetResString(nullptr, 10003), "互动");
    EXPECT_STREQ(GetResString(nullptr, 4), "");  // no such string
}

TEST_F(ResStringTableTest, AMissingStringIsCachedAsOneEmptyByte) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    const char* missing = GetResString(nullptr, 4);
    EXPECT_STREQ(missing, "");
    EXPECT_EQ(GetResString(nullptr, 4), missing);
    // Texts are packed one after another: the empty one takes just its terminator, so the next
    // starts one byte on. Had the second lookup cached it again, the distance would be 2.
    EXPECT_EQ(GetResString(nullptr, 10003), missing + 1);
}

TEST_F(ResStringTableTest, ResettingToAnotherModuleServesItsTexts) {
    SetCurrentResStringTable(&table, own.module(), nullptr, 10240);
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
    // The text cached from own must go as well, or 10002 would still give the old string.
    ResetResStringTable(nullptr, other.module());
    EXPECT_EQ(GetResStringTableLanguage(nullptr), other.module());
    EXPECT_STREQ(GetResString(nullptr, 10002), "other");
    ResetResStringTable(nullptr, nullptr);  // back to the instance
    EXPECT_EQ(GetResStringTableLanguage(nullptr), own.module());
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
}

TEST_F(ResStringTableTest, AFullBufferGivesEmptyTextsUntilReset) {
    // Each character takes two bytes. Of the 12 bytes one is kept for the terminator, and the 11
    // left hold five whole characters (10 bytes), not half of a sixth. The next text then finds no
    // room until a reset empties the cache.
    SetCurrentResStringTable(&table, own.module(), "noname", 12);
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管");  // cut to the 11 bytes free
    EXPECT_STREQ(GetResString(nullptr, 10003), "");
    ResetResStringTable(nullptr, nullptr);
    EXPECT_STREQ(GetResString(nullptr, 10003), "互动");
}

TEST_F(ResStringTableTest, DetachingLeavesNoTableCurrent) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    SetCurrentResStringTable(nullptr, nullptr, "noname", 10240);
    EXPECT_STREQ(GetResString(nullptr, 10002), "");
}

TEST_F(ResStringTableTest, DestroyingTheCurrentTableLeavesNoneCurrent) {
    {
        CResStringTable temporary;
        SetCurrentResStringTable(&temporary, own.module(), "noname", 10240);
        EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
    }
    // The destructor must have given up the table's place as the current one, or this lookup would
    // go through a dead object.
    EXPECT_STREQ(GetResString(nullptr, 10002), "");
}

TEST_F(ResStringTableTest, LookupsFromManyThreadsShareOneCachedText) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    // Sized up front and not resized, and each thread writes only its own element, so seen needs
    // no lock.
    std::vector<const char*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] {
            // The last round has n = 199, an odd number, so each thread ends with the address of
            // text 10003.
            for (int n = 0; n < 200; ++n) seen[i] = GetResString(nullptr, 10002 + n % 2);
        });
    }
    for (std::thread& thread : threads) thread.join();
    const char* text = GetResString(nullptr, 10003);
    for (const char* s : seen) EXPECT_EQ(s, text);
}

// Each test registers a library of its own: the registry keeps a path's first module.
std::string uniqueLibraryPath() {
    static int count;
    return "C:\\app\\lang_cht" + std::to_string(++count) + ".dll";
}

class ResLibraryTest : public ResStringTableTest {
protected:
    // The order of these members matters: libraryPath points into path, and the texts are attached
    // to the handle that registering path returned.
    const std::string path = uniqueLibraryPath();
    const char* libraryPath = path.c_str();
    HMODULE library = win32sim::RegisterModule(path, {});
    qvtest::ScopedResources libraryTexts{library, {{10002, "認證口令管理"}}};

    // A library the table still holds can be freed once more; one it let go cannot.
    bool stillLoaded() {
        // Loading again puts back the reference just taken, so the check leaves the table's hold
        // as it found it.
        if (!FreeLibrary(library)) return false;
        LoadLibraryA(libraryPath);
        return true;
    }
};

TEST_F(ResLibraryTest, TextsComeFromALoadedLibraryUntilItIsDropped) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    // Caches the instance's text first, so the library's text below also proves that loading a
    // library empties the cache.
    GetResString(nullptr, 10002);
    // 0 comes back here and also with no table at all, so the handle on the next line is what
    // shows that the library is in use.
    EXPECT_EQ(LoadResStringLibrary(nullptr, libraryPath), 0);
    EXPECT_EQ(GetResStringTableLanguage(nullptr), library);
    EXPECT_STREQ(GetResString(nullptr, 10002), "認證口令管理");
    EXPECT_TRUE(stillLoaded());

    LoadResStringLibrary(nullptr, nullptr);
    EXPECT_FALSE(stillLoaded());
    EXPECT_EQ(GetResStringTableLanguage(nullptr), own.module());
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
}

TEST_F(ResLibraryTest, ALibraryThatDoesNotLoadLeavesTheInstance) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    // Moves off the instance first: a failed load has to return to own, not stay with other.
    ResetResStringTable(nullptr, other.module());
    LoadResStringLibrary(nullptr, "C:\\app\\missing.dll");
    EXPECT_EQ(GetResStringTableLanguage(nullptr), own.module());
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
}

TEST_F(ResLibraryTest, ResettingToAnotherModuleFreesTheLibraryButNotToItself) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    LoadResStringLibrary(nullptr, libraryPath);
    // Resetting to the library already held must not free it, since its texts are still to be
    // read.
    ResetResStringTable(nullptr, library);
    EXPECT_TRUE(stillLoaded());
    EXPECT_STREQ(GetResString(nullptr, 10002), "認證口令管理");
    ResetResStringTable(nullptr, other.module());
    EXPECT_FALSE(stillLoaded());
    EXPECT_STREQ(GetResString(nullptr, 10002), "other");
}

TEST_F(ResLibraryTest, MakingAnotherTableCurrentOrSwitchingDropsTheOldOnesLibrary) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    LoadResStringLibrary(nullptr, libraryPath);
    CResStringTable second;
    // The library that table holds is released here, although table itself lives on.
    SetCurrentResStringTable(&second, other.module(), "", 10240);
    EXPECT_FALSE(stillLoaded());
    EXPECT_STREQ(GetResString(nullptr, 10002), "other");

    LoadResStringLibrary(nullptr, libraryPath);
    // Drops the library second holds and attaches table without making it current; second goes
    // back to its instance, other.
    SwitchResStringTable(&second, &table, own.module(), nullptr, 10240);
    EXPECT_FALSE(stillLoaded());
    EXPECT_STREQ(GetResString(&table, 10002), "认证口令管理");
    EXPECT_STREQ(GetResString(nullptr, 10002), "other");  // still the current one
    // second is a local, so it is detached before it goes out of scope.
    SetCurrentResStringTable(nullptr, nullptr, "noname", 10240);
}

TEST_F(ResLibraryTest, AttachingAgainFreesALibraryLoadedBefore) {
    // Works on the object directly: no table is current here, and attaching alone has to release
    // the library.
    table.Attach(own.module(), "noname", 10240);
    table.LoadResLibrary(libraryPath);
    table.Attach(own.module(), "noname", 10240);
    EXPECT_FALSE(stillLoaded());
    EXPECT_EQ(table.GetResModule(), own.module());
}

TEST_F(ResStringTableTest, HtmlTextsAreCutToTheBufferAndTheResource) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    // The size includes the terminator: 4 leaves three characters of kPage, and 3 leaves two of
    // abc.
    struct Case {
        UINT id;
        int size;
        std::string text;
    } cases[] = {
        {1, 64, kPage}, {1, 4, "<p>"}, {2, 64, "abc"},  // no terminator in the resource
        {2, 3, "ab"},   {3, 64, ""},                    // empty resource
        {9, 64, ""},                                    // none
    };
    for (const Case& c : cases) {
        char buffer[64];
        // Leaves no zero byte in the buffer, so a text that compares equal was terminated by the
        // call.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadResHtmlText(nullptr, c.id, buffer, c.size), buffer);
        EXPECT_EQ(buffer, c.text) << c.id << " " << c.size;
    }
    EXPECT_EQ(LoadResHtmlText(nullptr, 1, nullptr, 64), nullptr);
    char untouched = 'x';
    LoadResHtmlText(nullptr, 1, &untouched, 0);
    EXPECT_EQ(untouched, 'x');
}

}  // namespace
