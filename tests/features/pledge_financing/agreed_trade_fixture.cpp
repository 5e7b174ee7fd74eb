/*
 * Prepares the simulated host so that a trade window can open, answers its requests with fixed
 * rows, and turns what the window did into strings that tests can compare. SetUp has to run before
 * openTrade, because the modal handler and the answers must be in place when the window asks for
 * them. A derived fixture may register another answer for the same request number afterwards, and
 * the later one counts.
 */
#include "agreed_trade_fixture.h"

#include <cstdio>

#include "host/list_messages.h"
#include "res/resource.h"
#include "win32sim/ui.h"
#include "support/date_picker.h"
#include "support/tab_titles.h"

namespace qvtest {

void AgreedTradeTest::SetUp() {
    FeatureWindowTest::SetUp();
    ClearDefaultHolders();
    // The gate lets the user through: broker 40's assessed user who confirms the customer
    // notice, broker 12's user whose initial-trade agreement is in force.
    host.userProfile.LoadXml("<ROOT><A1_JJCPCheckRiskFlag JJCPCheckRiskFlag=\"1\"/></ROOT>");
    host.onModal(IDD_CONTRACT_CONFIRM,
                 [](HWND d) { win32sim::ui::Click(GetDlgItem(d, IDC_CONTRACT_OK)); });
    host.backend.on(140, hostsim::Answer::Ok({{{1223, "0"}}}));
    host.backend.on(2098, hostsim::Answer::Ok({{{1223, "0"}}}));
    // Two rows with different codes, so that a test picking row 1 can tell its 000001 from row 0's
    // 600000.
    host.backend.on(2070, hostsim::Answer::Ok({{{140, "600000"}, {141, "浦发银行"}},
                                               {{140, "000001"}, {141, "平安银行"}}}));
    host.backend.on(1114, hostsim::Answer::Ok({{{140, "000002"}, {141, "万科A"}}}));
    host.backend.on(2072, hostsim::Answer::Ok({}));
    host.backend.on(2090, hostsim::Answer::Ok({{{140, ""}, {1227, "1,2.5"}}}));
    host.backend.on(2092, hostsim::Answer::Ok({{{140, "600036"}}}));
}

void AgreedTradeTest::openTrade(const char* code, BrokerConfig config) {
    configure(config);
    open(code);
}

void AgreedTradeTest::knowSecurity(const std::string& code, int market) {
    // The market is narrowed to 8 bits, so values from 0 to 255 arrive unchanged.
    host.currentClient()->user().KnowSecurity(code, {.market = static_cast<uint8_t>(market)});
}

// A from at or past the end gives an empty trace.
std::vector<std::string> AgreedTradeTest::listTrace(size_t from) const {
    std::vector<std::string> trace;
    const std::vector<hostsim::ListMessage>& messages = list()->messages();
    for (size_t i = from; i < messages.size(); ++i) {
        const hostsim::ListMessage& m = messages[i];
        char text[64];
        if (m.message == NLM_SHOWJOB)
            std::snprintf(text, sizeof text, "0x%X job", m.message);
        else
            std::snprintf(text, sizeof text, "0x%X (%d,%d)", m.message, static_cast<int>(m.wParam),
                          static_cast<int>(m.lParam));
        trace.push_back(text);
    }
    return trace;
}

std::vector<std::string> AgreedTradeTest::tabTitles() const {
    return TabTitles(item(kTabs));
}

std::string AgreedTradeTest::day(int id) const {
    return PickerDay(item(id));
}

void AgreedTradeTest::pick(int row) {
    // Rows count from 0. The pump lets the window finish with the choice before the test looks.
    list()->choose(std::to_string(row));
    host.pump();
}

}  // namespace qvtest
