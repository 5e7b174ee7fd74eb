/*
 * Checks that a module's generated string tables are found through the module's handle in two
 * settings: linked into the test program, where they answer to the program's own handle, and
 * loaded with dlopen, where they answer to a second one. LoadStringA does the lookup in both, and
 * closing the loaded module takes its registration away.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "windows.h"

// The module's tables, generated from res/AddinQVRZKL.rc.
extern "C" const win32res::ModuleResources qv_resources_AddinQVRZKL;

namespace {

// A unit test links the module's library into its own program, so the module's handle is the
// program's: the handle of any address in it.
HINSTANCE ModuleHandle() {
    return QvModuleHandleOf(&qv_resources_AddinQVRZKL);
}

std::string LoadText(UINT id) {
    char buffer[256];
    const int length = LoadStringA(ModuleHandle(), id, buffer, sizeof buffer);
    // The returned length leaves out the terminator, and an id without a string gives 0, hence an
    // empty text.
    return std::string(buffer, static_cast<size_t>(length));
}

TEST(ModuleResources, AreRegisteredForTheModuleOnLoad) {
    EXPECT_EQ(QvFindModuleResources(ModuleHandle()), &qv_resources_AddinQVRZKL);
    EXPECT_EQ(QvModuleHandleOf(nullptr), ModuleHandle());
}

TEST(ModuleResources, HoldTheFeatureTitlesAndTheMessagingClientTexts) {
    const std::pair<UINT, std::string> strings[] = {
        {10000, "提示"},
        {10002, "认证口令管理"},
        {10003, "互动"},
        {10004, "理财买入"},
        {10005, "理财撤单"},
        {10006, "理财委托查询"},
        {10007, "理财成交查询"},
        {10008, "理财历史委托查询"},
        {10009, "理财历史成交查询"},
        {10010, "理财未到期查询"},
        {10011, "Lumora尚未安装或者版本过低,请重新下载最新版本!"},
        {30195, "初始交易申请"},
        {30196, "质押补充"},
        {30197, "部分解除质押申请"},
        {30198, "提前或延期购回申请"},
    };
    for (const auto& [id, text] : strings) EXPECT_EQ(LoadText(id), text) << id;
}

TEST(ModuleResources, TheLoadableModuleServesItsOwnTablesWhileLoaded) {
    void* module = dlopen(QV_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const HINSTANCE handle = QvModuleHandleOf(dlsym(module, "Addin_GetObject"));
    // With equal handles the lookups below would read the linked tables instead of the loaded
    // ones.
    ASSERT_NE(handle, ModuleHandle());
    char buffer[64];
    // Four is a count of bytes: two characters of two bytes each in the narrow encoding.
    EXPECT_EQ(LoadStringA(handle, 10003, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "互动");
    dlclose(module);
    EXPECT_EQ(QvFindModuleResources(handle), nullptr);
}

}  // namespace
