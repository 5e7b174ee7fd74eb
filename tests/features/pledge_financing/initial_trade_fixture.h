// What the initial-trade window's tests share: the window opened for a broker and a feature
// code with the user's accounts, the back end's list answers installed, and what the window
// sent and showed, read by function and tag.
#pragma once

#include <string>
#include <vector>

#include "support/feature/feature_window_test.h"

namespace qvtest {

// An account of the login profile: holder code and account type.
struct LoginAccount {
    const char* code;
    int type;
};

class InitialTradeTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Configures the broker, then opens the code.
    IFeature* openAs(int broker, const std::string& code);
    void loginAccounts(const std::vector<LoginAccount>& accounts);

    std::vector<const hostsim::JobRecord*> sent(int function, WPARAM tag) const;
    // The list requests of the function sent so far (tag = function).
    size_t listQueries(int function) const { return sent(function, function).size(); }
    std::vector<std::string> tabTitles() const;
    int selectedTab() const;
    // Sends the window a message as the host does and delivers what it posted.
    void post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The market the host gives for a security code.
    void knowSecurity(const std::string& code, int market);
    // Lets virtual time pass, timers and answers due delivered.
    void advance(uint32_t ms) { host.clock.advance(ms); }
    // The host gives the window a new size, as it does once the window is shown.
    void resize();

    // Lending-party rows of field 1227: code, days, name, term text, extra text.
    static std::vector<hostsim::Row> lenderRows(const std::vector<std::string>& parts);
};

}  // namespace qvtest
