// The agreed-repurchase trade window as its user meets it: the settings' accounts and default
// holders in place, the lists answered with rows, the window opened under a broker for one of
// its two trades, and what it sent to the list and the back end.
#pragma once

#include <string>
#include <vector>

#include "support/feature/feature_window_test.h"

namespace qvtest {

constexpr int kAccount = 3017, kCode = 3020, kName = 12028, kQuantity = 3021, kInitial = 1132,
              kRepurchase = 1131, kAmount = 3022, kPurpose = 3023, kPurposeList = 3214,
              kConsent = 3029, kOrder = 2010, kTabs = 3025, kNotice = 3032;

class AgreedTradeTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens the trade's entry under the broker's configuration.
    void openTrade(const char* code, BrokerConfig config = {});
    // The market the host gives for a code.
    void knowSecurity(const std::string& code, int market);
    // "0x2341 (18,1)", "0x2342 (10001,255)", "0x2340 job 7": what the list was sent, in order,
    // from message index from on.
    std::vector<std::string> listTrace(size_t from = 0) const;
    std::vector<std::string> tabTitles() const;
    // "yyyy-mm-dd" of the picker's date.
    std::string day(int id) const;
    // A row of the list chosen as the user does.
    void pick(int row);
};

}  // namespace qvtest
