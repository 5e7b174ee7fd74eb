/*
 * Loads a module with dlopen, unloads it again and checks the order of its startup and shutdown
 * steps in the simulated debug output.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32sim/win32sim.h"

namespace {

TEST(ModuleStartup, LoadingRunsInitInstanceAfterConstructionAndUnloadingExitInstanceFirst) {
    // The comparisons below are exact, so lines left by earlier code have to go.
    win32sim::ClearDebugOutput();
    void* module = dlopen(QV_MFC_APP_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_EQ(win32sim::DebugOutput(),
              (std::vector<std::string>{"construct", "init in its own module"}));
    dlclose(module);
    EXPECT_EQ(win32sim::DebugOutput(),
              (std::vector<std::string>{"construct", "init in its own module", "exit", "destroy"}));
}

}  // namespace
