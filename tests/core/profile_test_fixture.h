// The add-in initialised with the simulated host, whose current client's login profile and
// system profile a test fills; the process-wide settings start and end at zero, and no box
// may have been shown by the end.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/addin_object.h"
#include "hostsim/lib/host.h"

namespace qvtest {

// Zero, as when the module is loaded.
void ClearProcessWideSettings();

// One "Value" element of an account list, with the attributes given (F-numbers and texts).
std::string AccountXml(std::initializer_list<std::pair<int, std::string_view>> fields);
// "Gddms"/"Values" holding these accounts.
std::string AccountsXml(std::string_view values);
// "Configs" holding these items.
std::string ConfigsXml(std::string_view items);
// A login profile of a broker with these elements after its "LoginInfo".
std::string LoginXml(int broker, std::string_view body);

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    hostsim::SimProfile& login() { return host.currentClient()->loginProfile; }
    // A fixture file under tests/fixtures/profiles.
    void loadLogin(const std::string& file);
    void setLogin(std::string_view gbkXml);

    hostsim::Host host;
    CAddinObject addin;
};

}  // namespace qvtest
