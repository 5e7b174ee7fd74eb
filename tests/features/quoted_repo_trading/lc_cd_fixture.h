// The cancel-and-operate window opened through the simulated host as the menu opens it, under a
// broker and its switches, with "now" fixed and every list query answered with the same rows;
// the user ticks or picks rows in the host list and presses the window's buttons.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "features/quoted_repo_trading/lc_cd.h"
#include "res/resource.h"
#include "support/feature/feature_window_test.h"
#include "support/feature/form_rects.h"

namespace qvtest {

using Fields = std::vector<std::pair<int, std::string>>;

class LcCdTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens a new window of the code; its list query is answered with rows.
    CDlg_LC_CD* openCd(const std::string& code, const BrokerConfig& config = {},
                       const std::vector<hostsim::Row>& rows = {});
    CDlg_LC_CD* cd() const { return dynamic_cast<CDlg_LC_CD*>(feature()); }
    // Order requests (2002, 2098, 1800) are held until a test answers them.
    void holdOrders();
    // The list reports these chosen rows to the window.
    void chooseRows(const std::string& rowText);
    // Every field of the request in the order set.
    static Fields fields(const hostsim::JobRecord& job);
    // The order requests sent so far, of any order function.
    std::vector<const hostsim::JobRecord*> orders() const;
    void answerOrder(const hostsim::JobRecord* job, bool good, const std::string& error = "");
    // The messages of a kind the window sent to its list.
    std::vector<hostsim::ListMessage> listMessages(UINT message) const;
};

}  // namespace qvtest
