/*
 * Prepares the settings accounts, the customer's name and a fixed local time for each test. The
 * base SetUp runs first, as the later steps use its host. The fixed day is the 2026-12-28 that the
 * confirmations print.
 */
#include "financing_fixture.h"

#include "win32sim/win32sim.h"

namespace qvtest {

void FinancingTest::SetUp() {
    FeatureWindowTest::SetUp();
    // Whatever a test leaves unanswered comes back empty, so that the window is not busy.
    host.backend.otherwise([](const hostsim::JobRecord&) { return hostsim::Answer::Ok(); });
    win32sim::SetNowLocal(2026, 12, 28, 10, 0);
    LoadSettingsHolders({{"0012345678", 0}, {"A123456789", 1}, {"4300000001", 12}});
    host.currentClient()->user().SetCustomerName("张三");
}

void FinancingTest::knowSecurity(const std::string& code, int market) {
    host.currentClient()->user().KnowSecurity(code, {.market = static_cast<uint8_t>(market)});
}

void FinancingTest::resize(int width, int height) {
    MoveWindow(feature()->GetHwnd(), 0, 0, width, height, TRUE);
    host.pump();
}

// With a single box it returns that one; at least one must have been shown.
const hostsim::GuiBox& FinancingTest::boxBeforeLast() const {
    const auto& boxes = host.gui.boxes();
    return boxes.size() >= 2 ? boxes[boxes.size() - 2] : boxes.back();
}

}  // namespace qvtest
