/*
 * Installs the same contracts and security answers under two sets of functions, 1804 with 1826 and
 * 1872 with 1886, so one fixture serves both the plain and the financing windows. The answers must
 * be in place before opening, as the window sends its first queries then. Security lookups and
 * quantity trials share a function, so the typing helper swaps the answer in between.
 */
#include "supplementary_pledge_fixture.h"

namespace qvtest {

// The two quantities and the three dates all differ, so a test can tell which field the form
// displayed.
const hostsim::Row SupplementaryPledgeTest::kSecurity = {
    {141, "招商银行"},   {201, "50000"},  {211, "40000"},    {1199, "20270626"}, {251, "20270627"},
    {148, "1000000.00"}, {546, "150.00"}, {127, "20270628"}, {146, "R146"}};
const hostsim::Row SupplementaryPledgeTest::kTrial = {
    {1183, "12.50"}, {1186, "180.00"}, {144, "3000"}};

void SupplementaryPledgeTest::SetUp() {
    InitialTradeTest::SetUp();
    knowSecurity("600036", 1);
    knowSecurity("000001", 0);
    const std::vector<hostsim::Row> contracts = {{{377, "HT001"},
                                                  {140, "600036"},
                                                  {141, "招商银行"},
                                                  {125, "1"},
                                                  {1227, " HT001,2001,合同一 "}},
                                                 {{377, "HT002"},
                                                  {140, "000001"},
                                                  {141, "平安银行"},
                                                  {125, "0"},
                                                  {1227, "HT002,2002,合同二"}}};
    host.backend.on(1804, hostsim::Answer::Ok(contracts));
    host.backend.on(1872, hostsim::Answer::Ok(contracts));
    host.backend.on(1826, hostsim::Answer::Ok({kSecurity}));
    host.backend.on(1886, hostsim::Answer::Ok({kSecurity}));
    host.backend.on(1800, hostsim::Answer::Ok());
    host.backend.on(1884, hostsim::Answer::Ok());
}

// At least one matching request must have been sent, since the last element of an empty list can't
// be read.
const hostsim::JobRecord& SupplementaryPledgeTest::last(int function, WPARAM tag) const {
    return *sent(function, tag).back();
}

void SupplementaryPledgeTest::typeQuantity(const std::string& quantity) {
    host.backend.on(1826, hostsim::Answer::Ok({kTrial}));
    host.backend.on(1886, hostsim::Answer::Ok({kTrial}));
    type(kQuantity, quantity);
    // Long enough for the pause after typing to end and the trial to be sent.
    advance(800);
}

}  // namespace qvtest
