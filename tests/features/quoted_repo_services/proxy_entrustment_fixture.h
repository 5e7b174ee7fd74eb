// The proxy-entrustment window opened by any spelling of its codes, with a back end that
// answers each function and tag as the test sets it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/feature_entry.h"
#include "support/feature/feature_window_test.h"

namespace qvtest {

class ProxyEntrustmentTest : public FeatureWindowTest {
protected:
    using Fields = std::vector<std::tuple<int, std::string>>;
    using Box = std::tuple<std::string, std::string, UINT>;

    void SetUp() override;
    void TearDown() override;

    // Opens the code as the host does (its activation delivered) under the broker.
    void openCode(const std::string& code, const BrokerConfig& config = {});
    void answer(int function, WPARAM tag, std::vector<hostsim::Row> rows);
    void fail(int function, WPARAM tag, const std::string& text);
    // The requests of the function that went out with the tag.
    std::vector<const hostsim::JobRecord*> sent(int function, WPARAM tag) const;
    std::vector<Fields> sentFields(int function, WPARAM tag) const;
    // Every box so far: text, caption and flags.
    std::vector<Box> boxes() const;
    // The last text a host label or button was given.
    std::string hostText(int id) const;
    void activate();
    void refresh();
    // What the user profile holds for the account "A1".
    std::string storedSignStatus() const;

    std::map<std::pair<int, WPARAM>, hostsim::Answer> answers;
    std::string m_code;
    std::unique_ptr<CFeatureEntry> m_entry;
};

}  // namespace qvtest
