// What the tests of the repurchase application and partial release windows share: the window
// opened for a broker and a code with two stock-pledge contracts listed (a Shanghai one whose
// combo line and contract number differ, and a Shenzhen one), their detail answered, and what
// another window caches under the contract list's key.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "initial_trade_fixture.h"

namespace qvtest {

using Fields = std::vector<std::tuple<int, std::string>>;

class RepurchaseReleaseTest : public InitialTradeTest {
protected:
    void SetUp() override;
    // The broker configured, the code opened; the contract list answers with kContracts.
    void openWindow(int broker, const std::string& code) { openAs(broker, code); }
    // The last request of the function under the tag; fails the test when none was sent.
    const hostsim::JobRecord& last(int function, WPARAM tag) const;
    // A window of the code caches a contract list of one row under "_HTHCX_".
    void cacheContractsOf(const std::string& code);
    // Whether field n of the request was set as a number.
    static bool isInt(const hostsim::JobRecord& job, size_t n) { return job.fields.at(n).isInt; }
    // The combo's selected line's text.
    std::string selected(int combo) const;

    static const std::vector<hostsim::Row> kContracts;
};

constexpr const char* kKey1 = " 9001,2001,合同一 ";
constexpr const char* kKey2 = "9002,2002,合同二";

}  // namespace qvtest
