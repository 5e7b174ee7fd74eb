// The pledge-repo query window as its user meets it: opened through the simulated host by one of
// its feature codes under a broker, "now" fixed on Friday 2024-03-08 10:00, every list answered
// at once with no rows unless a test gives its own; the requests read as "field=value" in the
// order the window set them ("548=#7" for an integer), the list's messages as short lines.
#pragma once

#include <string>
#include <vector>

#include "support/feature/feature_window_test.h"

namespace qvtest {

class RepoQueryTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens a new window of the code under the broker's configuration, sized by the host.
    void openQuery(const std::string& code, const BrokerConfig& config = {});
    // The host gives the window its size.
    void resize(int width = 900, int height = 480);
    void refresh();
    void activate();
    // The list query's fields, in order.
    static std::vector<std::string> typed(const hostsim::JobRecord& job);
    // "mode 16", "job", "job ticks", "filter 125=0", "title 委托查询", "export", "tick 1",
    // "rows 0", from message index from on.
    std::vector<std::string> listTrace(size_t from = 0) const;
    size_t listMark() const;
};

}  // namespace qvtest
