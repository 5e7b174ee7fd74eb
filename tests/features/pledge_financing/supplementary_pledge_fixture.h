// What the supplementary-pledge window's tests share: the window opened for a broker and a
// code with the back end's list and lookup answers installed, two contracts of the plain
// stock-pledge list, and the form filled as the user fills it.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "initial_trade_fixture.h"

namespace qvtest {

using Fields = std::vector<std::tuple<int, std::string>>;

class SupplementaryPledgeTest : public InitialTradeTest {
protected:
    void SetUp() override;
    // Opens the code for the broker; the contract list answers with the fixture's contracts.
    void openWindow(int broker, const std::string& code) { openAs(broker, code); }
    // The last request of the function under the tag.
    const hostsim::JobRecord& last(int function, WPARAM tag) const;
    // The quantity typed and the trial answered.
    void typeQuantity(const std::string& quantity);

    static const hostsim::Row kSecurity;
    static const hostsim::Row kTrial;
};

constexpr int kContract = 3072, kCode = 3054, kName = 3090, kAvailable = 3056, kQuantity = 3057,
              kDay = 3059, kPayable = 3067, kRatio = 3069, kFee = 3058, kNewRatio = 3068,
              kOrder = 3070, kRefill = 3203, kTabs = 3098;

}  // namespace qvtest
