/*
 * Drives the proxy-entrustment window against a simulated host and back end. SetUp installs a
 * handler that looks up a job's function and tag in a shared table; answer and fail fill that
 * table, and a pair without an entry gets a plain Ok. openCode replaces the open window with a new
 * one, and other helpers read back the requests, boxes and texts that resulted. TearDown empties
 * the global settings a test may have filled.
 */
#include "proxy_entrustment_fixture.h"

#include "core/addin_app.h"
#include "core/feature_class.h"
#include "core/settings.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"
#include "win32sim/win32sim.h"

DECLARE_FEATURE_CLASS(CDLG_LC_DLWT);

namespace qvtest {

void ProxyEntrustmentTest::SetUp() {
    FeatureWindowTest::SetUp();
    // The clock is fixed because orders can carry today's date: the bank-transfer plan expects
    // 20240304 as its start.
    win32sim::SetNowLocal(2024, 3, 4);
    // Broker 47's plans pass the gate's untagged customer-agreement check: nothing to sign.
    answer(1832, 0, {{{1223, "0"}}});
    host.backend.otherwise([this](const hostsim::JobRecord& job) {
        // The table is read at each job, so a test can change an answer between two clicks.
        auto found = answers.find({job.function, job.tag});
        return found == answers.end() ? hostsim::Answer::Ok() : found->second;
    });
}

void ProxyEntrustmentTest::TearDown() {
    FeatureWindowTest::TearDown();
    // g_Settings outlives the test, so a value left here would reach the next one.
    g_Settings.DLWTXYSURL[0] = '\0';
    g_Settings.DLWTSZ_YWKT_GNID[0] = '\0';
    g_Settings.LCDUSEQXYW = 0;
    g_Settings.LCDLHDUSEQXYW = 0;
}

void ProxyEntrustmentTest::openCode(const std::string& code, const BrokerConfig& config) {
    close();
    configure(config);
    // The entry gets a bare pointer to this text, so the text lives in a member and is replaced
    // after the old window is closed.
    m_code = code;
    m_entry =
        std::make_unique<CFeatureEntry>(&theApp.m_addin, kFeatureWindow, 1, m_code.c_str(), 10006,
                                        nullptr, 0, &FEATURE_CLASS_RECORD_OF(CDLG_LC_DLWT), 3002);
    open(*m_entry);
}

void ProxyEntrustmentTest::answer(int function, WPARAM tag, std::vector<hostsim::Row> rows) {
    answers[{function, tag}] = hostsim::Answer::Ok(std::move(rows));
}

void ProxyEntrustmentTest::fail(int function, WPARAM tag, const std::string& text) {
    answers[{function, tag}] = hostsim::Answer::Error(-1, text);
}

std::vector<const hostsim::JobRecord*> ProxyEntrustmentTest::sent(int function, WPARAM tag) const {
    std::vector<const hostsim::JobRecord*> tagged;
    for (const hostsim::JobRecord* job : requests(function))
        if (job->tag == tag) tagged.push_back(job);
    return tagged;
}

std::vector<ProxyEntrustmentTest::Fields> ProxyEntrustmentTest::sentFields(int function,
                                                                           WPARAM tag) const {
    std::vector<Fields> all;
    for (const hostsim::JobRecord* job : sent(function, tag)) all.push_back(fields(*job));
    return all;
}

std::vector<ProxyEntrustmentTest::Box> ProxyEntrustmentTest::boxes() const {
    std::vector<Box> seen;
    for (const hostsim::GuiBox& box : host.gui.boxes())
        seen.emplace_back(box.text, box.caption, box.flags);
    return seen;
}

std::string ProxyEntrustmentTest::hostText(int id) const {
    // Stays empty when the control does not exist or was given no text.
    std::string last;
    if (hostsim::SimControl* control = hostControl(id))
        for (const hostsim::ControlCall& call : control->calls())
            if (call.operation == "SetText") last = call.argument;
    return last;
}

void ProxyEntrustmentTest::activate() {
    SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
    host.pump();
}

void ProxyEntrustmentTest::refresh() {
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
}

std::string ProxyEntrustmentTest::storedSignStatus() const {
    return host.userProfile.Attribute("ROOT/A1_DlwtSignStatus", "SignStatus").value_or("");
}

}  // namespace qvtest
