// The query window opened through the simulated host as the menu opens it, under a broker and
// its configuration, with "now" fixed on Friday 2024-03-15 10:00 and every list query answered
// at once with no rows; the requests read as their fields in the order the window set them.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "features/quoted_repo_trading/lc_cx.h"
#include "support/feature/feature_window_test.h"
#include "support/feature/form_rects.h"

namespace qvtest {

using Fields = std::vector<std::tuple<int, std::string>>;

class LcCxTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens a new window of the code; loadedBroker -1 keeps the configured broker's.
    CDlg_LC_CX* openQuery(const std::string& code, const BrokerConfig& config = {},
                          int loadedBroker = -1);
    CDlg_LC_CX* query() const { return dynamic_cast<CDlg_LC_CX*>(feature()); }
    // The host frame gives the window its size, as after the window was placed.
    void resize(int width = 900, int height = 500);
    void setDate(int id, int year, int month, int day);
};

SYSTEMTIME Day(int year, int month, int day, int hour = 10, int minute = 0);

}  // namespace qvtest
