// The buy window opened through the simulated host as the menu opens it, under a broker and
// the switches of its configuration, with "now" fixed and the user's accounts in the login
// profile; rectangles read in the window's client pixels and the template's dialog units
// converted with the stand-in's metrics (6 x 12 base units).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/feature_entry.h"
#include "features/quoted_repo_trading/lc_buy.h"
#include "support/feature/feature_window_test.h"
#include "support/feature/form_rects.h"

namespace qvtest {

struct HolderRow {
    std::string code;
    int market;
    int field281 = 0;
};

// The function of the window's product list, by code and broker.
int ProductListFunction(const std::string& code, int broker);

// A request's fields in the order they were set.
using Fields = std::vector<std::pair<int, std::string>>;

class LcBuyTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens a new window of the code under the configuration; a code the module's table does
    // not list (another case) opens through an entry of its own. Unless activated, the window
    // stands as its start left it, its activation still queued.
    CDlg_LC_BUY* openBuy(const std::string& code, const BrokerConfig& config = {},
                         bool activated = true);
    CDlg_LC_BUY* buy() const { return dynamic_cast<CDlg_LC_BUY*>(feature()); }
    void holders(const std::vector<HolderRow>& rows);
    static Fields FieldsOf(const hostsim::JobRecord& job);

    // The combo's lines with their item data.
    std::vector<std::pair<std::string, long>> comboLines(int id) const;

private:
    std::string m_entryCode;
    std::unique_ptr<CFeatureEntry> m_entry;
};

}  // namespace qvtest
