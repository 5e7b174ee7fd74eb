/*
 * Fills the host before any window exists, then lets a test open the window for a broker, drive it
 * and read back its requests. Opening, posting and choosing a row each end by pumping the host, so
 * a test can check the outcome straight away.
 */
#include "collateral_change_fixture.h"

#include <algorithm>

#include "win32sim/win32sim.h"

namespace qvtest {

// Must stay above kContract, which copies it: these statics are initialised in order of definition
// here, not of declaration in the class.
const std::string CollateralChangeTest::kContractRecord = Record(
    {{1, "T001"}, {8, "D002"}, {11, "0301"}, {15, "甲交易员"}, {16, "乙交易员"}, {19, "原因"}});
const hostsim::Row CollateralChangeTest::kContract = {{1227, kContractRecord}, {125, "0"}};

void CollateralChangeTest::SetUp() {
    FeatureWindowTest::SetUp();
    host.backend.otherwise([](const hostsim::JobRecord&) { return hostsim::Answer::Ok(); });
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><Gddms><Values>"
        "<Value F123=\"A300001234\" F125=\"1\"/>"
        "<Value F123=\"0100005678\" F125=\"0\"/>"
        "<Value F123=\"2100001111\" F125=\"2\"/>"
        "</Values></Gddms></ROOT>");
}

void CollateralChangeTest::openAs(int broker) {
    BrokerConfig config;
    config.qsid = broker;
    configure(config);
    open("SZZY_ZYBG");
    MoveWindow(feature()->GetHwnd(), 0, 0, 1200, 500, TRUE);
    host.pump();
}

std::vector<const hostsim::JobRecord*> CollateralChangeTest::sent(int function, WPARAM tag) const {
    std::vector<const hostsim::JobRecord*> tagged;
    for (const hostsim::JobRecord* job : requests(function))
        if (job->tag == tag) tagged.push_back(job);
    return tagged;
}

void CollateralChangeTest::post(UINT message, WPARAM wParam, LPARAM lParam) {
    SendMessageA(feature()->GetHwnd(), message, wParam, lParam);
    host.pump();
}

void CollateralChangeTest::chooseRow(int row, int id) {
    list(id)->choose(std::to_string(row) + ",");
    host.pump();
}

// CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected.
int CollateralChangeTest::comboSelection(int id) const {
    return static_cast<int>(SendMessageA(item(id), CB_GETCURSEL, 0, 0));
}

std::string CollateralChangeTest::Record(const std::map<int, std::string>& parts) {
    // The highest number sets the length, and missing ones still get their separator: parts 1 "a"
    // and 3 "c" give "a@@c". An empty map gives an empty record, and numbers below 1 are left out.
    const int last = parts.empty() ? 0 : parts.rbegin()->first;
    std::string record;
    for (int n = 1; n <= last; ++n) {
        if (n > 1) record += "@";
        const auto found = parts.find(n);
        if (found != parts.end()) record += found->second;
    }
    return record;
}

}  // namespace qvtest
