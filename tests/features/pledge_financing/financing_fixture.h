// What the pledge-financing family's tests share: the user's accounts in the settings object
// (a Shenzhen, a Shanghai and a three-board account), the customer's name, the markets the host
// gives codes, and the requests and boxes read by function.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "support/feature/feature_window_test.h"

namespace qvtest {

using Fields = std::vector<std::tuple<int, std::string>>;

class FinancingTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // The market the host gives a code.
    void knowSecurity(const std::string& code, int market);
    // Lets virtual time pass, timers and answers due delivered.
    void advance(uint32_t ms) { host.clock.advance(ms); }
    // The host gives the window its size, as it does once the window is shown.
    void resize(int width = 1200, int height = 500);
    // The box before the last one.
    const hostsim::GuiBox& boxBeforeLast() const;
    // Answers every later request of the function with the rows.
    void answer(int function, std::vector<hostsim::Row> rows) {
        host.backend.on(function, hostsim::Answer::Ok(std::move(rows)));
    }
};

}  // namespace qvtest
