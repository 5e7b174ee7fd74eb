/*
 * Sets up a logged-in user with one account of each of two types and reads back what the window
 * sent and showed. Accounts and broker are put in place before the window opens; resize and
 * messages need an open window. After each message or size change the host is pumped, so posted
 * work is done when the helper returns.
 */
#include "initial_trade_fixture.h"

#include "win32sim/win32sim.h"

namespace qvtest {

void InitialTradeTest::SetUp() {
    FeatureWindowTest::SetUp();
    // Whatever a test leaves unanswered comes back empty, so that the window is not busy.
    host.backend.otherwise([](const hostsim::JobRecord&) { return hostsim::Answer::Ok(); });
    win32sim::SetNowLocal(2026, 12, 28, 10, 0);
    loginAccounts({{"0012345678", 0}, {"A123456789", 1}});
    SetDefaultHolder(0, "0012345678");
    SetDefaultHolder(1, "A123456789");
}

void InitialTradeTest::knowSecurity(const std::string& code, int market) {
    host.currentClient()->user().KnowSecurity(code, {.market = static_cast<uint8_t>(market)});
}

// The broker is configured before the window is opened, so the window is built under that broker.
IFeature* InitialTradeTest::openAs(int broker, const std::string& code) {
    BrokerConfig config;
    config.qsid = broker;
    configure(config);
    return open(code);
}

// Builds the profile as XML text, for example F123="S1" with F125="0". The codes are inserted
// unescaped, so they must not contain quotes or markup characters.
void InitialTradeTest::loginAccounts(const std::vector<LoginAccount>& accounts) {
    std::string values;
    for (const LoginAccount& account : accounts)
        values += "<Value F123=\"" + std::string(account.code) + "\" F125=\"" +
                  std::to_string(account.type) + "\"/>";
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values>" + values +
                                               "</Values></Gddms></ROOT>");
}

// Keeps the order of sending. The tag separates requests of one function that were sent for
// different purposes.
std::vector<const hostsim::JobRecord*> InitialTradeTest::sent(int function, WPARAM tag) const {
    std::vector<const hostsim::JobRecord*> tagged;
    for (const hostsim::JobRecord* job : requests(function))
        if (job->tag == tag) tagged.push_back(job);
    return tagged;
}

std::vector<std::string> InitialTradeTest::tabTitles() const {
    std::vector<std::string> titles;
    const HWND tabs = item(3098);
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Room for 63 bytes and the terminator; a longer title would be cut.
        char text[64] = "";
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = text;
        tab.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&tab));
        titles.push_back(text);
    }
    return titles;
}

int InitialTradeTest::selectedTab() const {
    return static_cast<int>(SendMessageA(item(3098), TCM_GETCURSEL, 0, 0));
}

void InitialTradeTest::post(UINT message, WPARAM wParam, LPARAM lParam) {
    SendMessageA(feature()->GetHwnd(), message, wParam, lParam);
    host.pump();
}

void InitialTradeTest::resize() {
    MoveWindow(feature()->GetHwnd(), 0, 0, 1200, 500, TRUE);
    host.pump();
}

std::vector<hostsim::Row> InitialTradeTest::lenderRows(const std::vector<std::string>& parts) {
    std::vector<hostsim::Row> rows;
    for (const std::string& part : parts) rows.push_back({{1227, part}});
    return rows;
}

}  // namespace qvtest
