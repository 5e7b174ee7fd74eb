/*
 * Feeds the simulated backend by function number and reads back its record of sent jobs. SetUp
 * lets order functions succeed, openCd replaces the current window and gives every list function
 * the same rows, and holdOrders leaves later orders pending until answerOrder settles them by job
 * id. orders and listMessages filter what was recorded and keep the recorded order.
 */
#include "lc_cd_fixture.h"

#include "win32sim/win32sim.h"

namespace qvtest {

namespace {

constexpr int kListFunctions[] = {1804, 2004, 2012, 2024, 2028, 2030, 2032, 2036, 2042,
                                  2044, 2046, 2052, 2064, 2068, 2072, 2074, 2078};
constexpr int kOrderFunctions[] = {1800, 2002, 2098};

}  // namespace

void LcCdTest::SetUp() {
    FeatureWindowTest::SetUp();
    win32sim::SetNowLocal(2024, 3, 15);  // a Friday
    for (int function : kOrderFunctions) host.backend.on(function, hostsim::Answer::Ok());
}

CDlg_LC_CD* LcCdTest::openCd(const std::string& code, const BrokerConfig& config,
                             const std::vector<hostsim::Row>& rows) {
    // The old window goes first, so one test can call this repeatedly. Switches and list answers
    // are set before open, so the new window's list query finds them.
    close();
    configure(config);
    for (int function : kListFunctions) host.backend.on(function, hostsim::Answer::Ok(rows));
    open(code);
    return cd();
}

void LcCdTest::holdOrders() {
    // Never replaces the Ok from SetUp, so call this before the button press whose order should
    // stay pending.
    for (int function : kOrderFunctions) host.backend.on(function, hostsim::Answer::Never());
}

void LcCdTest::chooseRows(const std::string& rowText) {
    list()->choose(rowText);
    host.pump();
}

Fields LcCdTest::fields(const hostsim::JobRecord& job) {
    Fields all;
    for (const hostsim::FieldCall& f : job.fields) all.emplace_back(f.id, f.value);
    return all;
}

std::vector<const hostsim::JobRecord*> LcCdTest::orders() const {
    std::vector<const hostsim::JobRecord*> sent;
    for (const hostsim::JobRecord* job : host.backend.sent())
        for (int function : kOrderFunctions)
            if (job->function == function) sent.push_back(job);
    return sent;
}

void LcCdTest::answerOrder(const hostsim::JobRecord* job, bool good, const std::string& error) {
    host.answer(job->id, good ? hostsim::Answer::Ok() : hostsim::Answer::Error(1, error));
}

std::vector<hostsim::ListMessage> LcCdTest::listMessages(UINT message) const {
    std::vector<hostsim::ListMessage> found;
    for (const hostsim::ListMessage& m : list()->messages())
        if (m.message == message) found.push_back(m);
    return found;
}

}  // namespace qvtest
