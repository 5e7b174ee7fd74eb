// A test program of the module's layers is no DLL, so no loader entry starts its application:
// the framework starts it once main runs (its static objects are constructed by then), as the
// DLL's entry does on loading, and the module's texts become current.
#include <gtest/gtest.h>

#include "../../platform/mfc/src/module_lifetime.h"

namespace {

class ApplicationStart : public ::testing::Environment {
public:
    void SetUp() override { afx::ModuleStartup(); }
    void TearDown() override { afx::ModuleShutdown(); }
};

const auto* const g_start = ::testing::AddGlobalTestEnvironment(new ApplicationStart);

}  // namespace
