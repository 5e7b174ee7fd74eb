// A client may load and unload the module more than once in one process: each unload gives
// back all the module took, its framework's handle maps and per-thread data and the feature
// windows left open, and the module's code leaves the process.
#include <dlfcn.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "hostsim/lib/scenario.h"
#include "win32sim/win32sim.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Runs the scenario twice, each time in a fresh host, and checks that it ended with the module
// unloaded and out of the process.
void RunTwiceAndUnload(const char* path) {
    std::ifstream file(path);
    const nlohmann::json scenario = nlohmann::json::parse(file);
    for (int round = 0; round < 2; ++round) {
        win32sim::Reset();
        hostsim::Host host;
        std::string error;
        ASSERT_TRUE(hostsim::RunScenario(scenario, host, error)) << path << ": " << error;
        ASSERT_EQ(host.addin(), nullptr) << path << " ends with the module unloaded";
        void* still = dlopen(QV_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(still, nullptr) << path << ": the module stayed loaded";
        if (still) dlclose(still);
    }
}

// The main road, and the query window with its date pickers.
TEST(ModuleUnloadTest, LoadingAndUnloadingTwiceLeavesNothingBehind) {
    RunTwiceAndUnload("hostsim/scenarios/default.json");
    RunTwiceAndUnload("hostsim/scenarios/quoted_repo_query.json");
#ifdef __SANITIZE_ADDRESS__
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the leaks are listed above";
#endif
}

}  // namespace
