/*
 * Prepares a simulated host for tests of the Shanghai window: a set clock, a login profile with
 * three accounts, and successful empty answers to the list queries. A test may then load another
 * login profile, and calls openCode, which applies the broker's configuration before opening the
 * entry. The remaining helpers read the state back from the live controls.
 */
#include "shanghai_fixture.h"

#include "support/combo_lines.h"
#include "support/date_picker.h"
#include "support/tab_titles.h"
#include "win32sim/win32sim.h"

namespace qvtest {

namespace {

const char* const kAccounts =
    "<Gddms><Values>"
    "<Value F123=\"A300001234\" F124=\"李华\" F125=\"1\" F121=\"880012345\"/>"
    "<Value F123=\"0100005678\" F124=\"李华\" F125=\"0\" F121=\"880012345\"/>"
    "<Value F123=\"C900001111\" F124=\"李华\" F125=\"3\" F121=\"880012345\"/>"
    "</Values></Gddms>";

}  // namespace

void ShanghaiTest::SetUp() {
    FeatureWindowTest::SetUp();
    // The time is set before any window opens, so the default dates the tests expect do not depend
    // on the day they run.
    win32sim::SetNowLocal(2026, 12, 28, 10, 0);
    loginWithOwnerType(nullptr);
    // Every list answers with no rows unless a test gives it rows.
    for (int function : {1114, 1290, 1868, 1892}) host.backend.on(function, hostsim::Answer::Ok());
    host.backend.on(1124, hostsim::Answer::Ok());
}

void ShanghaiTest::loginWithOwnerType(const char* f450) {
    std::string uid = "<UID UID=\"880012345\"";
    // Null leaves the attribute out entirely, while "2" yields F450="2" on the UID element.
    if (f450) uid += std::string(" F450=\"") + f450 + "\"";
    uid += "/>";
    host.currentClient()->loginProfile.LoadXml("<ROOT><LoginInfo QSID=\"0\"/>" + uid + kAccounts +
                                               "</ROOT>");
}

void ShanghaiTest::openCode(const char* code, BrokerConfig config) {
    configure(config);
    open(code);
}

std::vector<std::string> ShanghaiTest::lines(int combo) const {
    return ComboLines(item(combo));
}

std::vector<std::string> ShanghaiTest::tabTitles() const {
    return TabTitles(item(shzyhg::kTabs));
}

std::string ShanghaiTest::day(int id) const {
    return PickerDay(item(id));
}

int ShanghaiTest::limit(int id) const {
    return static_cast<int>(SendMessageA(item(id), EM_GETLIMITTEXT, 0, 0));
}

bool ShanghaiTest::labelCalled(int id, const char* operation, const std::string& argument) const {
    return hostCalled(id, {operation, argument});
}

}  // namespace qvtest
