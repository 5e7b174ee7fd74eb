// A client may load and unload the module more than once in one process: each unload gives
// back all the module took, its framework's handle maps and the feature windows left open.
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

TEST(ModuleUnloadTest, LoadingAndUnloadingTwiceLeavesNothingAllocated) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the leak check needs the sanitizer build";
#else
    std::ifstream file("hostsim/scenarios/default.json");
    const nlohmann::json scenario = nlohmann::json::parse(file);
    for (int round = 0; round < 2; ++round) {
        win32sim::Reset();
        hostsim::Host host;
        std::string error;
        ASSERT_TRUE(hostsim::RunScenario(scenario, host, error)) << error;
        ASSERT_EQ(host.addin(), nullptr) << "the scenario ends with the module unloaded";
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the leaks are listed above";
#endif
}

}  // namespace
