/*
 * Steers the query window from outside and turns what it did into strings that tests compare.
 * SetUp fixes the clock and the fallback answer before any window exists, and openQuery replaces
 * the current window. The other actions send a message or a new size and then pump the host, so
 * the requests and answers they cause are worked off before the test looks. A test takes listMark
 * before an action and gives it to listTrace to see that action's list messages alone.
 */
#include "repo_query_fixture.h"

#include "host/list_messages.h"
#include "win32sim/win32sim.h"

namespace qvtest {

void RepoQueryTest::SetUp() {
    FeatureWindowTest::SetUp();
    win32sim::SetNowLocal(2024, 3, 8, 10, 0);
    host.backend.otherwise([](const hostsim::JobRecord&) { return hostsim::Answer::Ok(); });
}

void RepoQueryTest::openQuery(const std::string& code, const BrokerConfig& config) {
    // The old window goes first, so the configuration is in place before the next one is created.
    close();
    configure(config);
    open(code);
    resize();
}

void RepoQueryTest::resize(int width, int height) {
    SetWindowPos(feature()->GetHwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    host.pump();
}

void RepoQueryTest::refresh() {
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
}

void RepoQueryTest::activate() {
    SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
    host.pump();
}

std::vector<std::string> RepoQueryTest::typed(const hostsim::JobRecord& job) {
    std::vector<std::string> out;
    // Call order is kept, so a comparison also fails when the right fields go out in the wrong
    // order.
    for (const hostsim::FieldCall& f : job.fields)
        out.push_back(std::to_string(f.id) + "=" + (f.isInt ? "#" : "") + f.value);
    return out;
}

size_t RepoQueryTest::listMark() const {
    return list()->messages().size();
}

std::vector<std::string> RepoQueryTest::listTrace(size_t from) const {
    std::vector<std::string> trace;
    const std::vector<hostsim::ListMessage>& messages = list()->messages();
    for (size_t i = from; i < messages.size(); ++i) {
        const hostsim::ListMessage& m = messages[i];
        // Messages without a string have no texts, so the first one is read only when it exists.
        const std::string text = m.texts.empty() ? "" : m.texts[0];
        switch (m.message) {
            case NLM_SETMODE:
                trace.push_back("mode " + std::to_string(m.wParam));
                break;
            case NLM_SHOWJOB:
                trace.push_back(m.lParam ? "job ticks" : "job");
                break;
            case NLM_FILTERFIELD:
                trace.push_back("filter " + std::to_string(m.wParam) + "=" + text);
                break;
            case NLM_EXPORTTITLE:
                trace.push_back("title " + text);
                break;
            case NLM_EXPORT:
                trace.push_back("export");
                break;
            case NLM_TICKALL:
                trace.push_back("tick " + std::to_string(m.lParam));
                break;
            case NLM_REPORTROWS:
                trace.push_back("rows " + std::to_string(m.wParam));
                break;
            default:
                trace.push_back("0x" + std::to_string(m.message));
                break;
        }
    }
    return trace;
}

}  // namespace qvtest
