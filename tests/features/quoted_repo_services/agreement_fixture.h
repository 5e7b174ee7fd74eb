// What the tests of the two agreement windows share: the user's accounts and default holders,
// the requests of a function by tag, the list's messages, the tab titles and a picker's day.
#pragma once

#include <string>
#include <vector>

#include "support/feature/feature_window_test.h"

namespace qvtest {

class AgreementWindowTest : public FeatureWindowTest {
protected:
    // The login profile's accounts, each "code:market" in order.
    void loginAccounts(const std::vector<std::string>& accounts);
    // The settings object's default holder of a market.
    void setDefaultHolder(int market, const char* code);
    // The market the host gives for a security code.
    void knowSecurity(const std::string& code, int market);

    std::vector<const hostsim::JobRecord*> sent(int function, WPARAM tag) const;
    std::vector<hostsim::ListMessage> listMessages(UINT message) const;
    std::vector<std::string> tabTitles(int id) const;
    // "yyyy-mm-dd" of the picker's date.
    std::string day(int id) const;
    void pickDay(int id, int year, int month, int day);
    // Sends the window a message as the host does and delivers what it posted.
    void post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void pick(const std::string& rowText);
};

}  // namespace qvtest
