/*
 * Feeds the window under test from a scripted back end and reads back what it sent and shows.
 * Setup registers the securities and the contract answer for function 1804 on top of the base
 * fixture, so it must finish before a test opens a window. The cache helper borrows that same
 * answer for one request of its own and then puts it back.
 */
#include "repurchase_release_fixture.h"

#include "core/host_services.h"
#include "features/common/answer_writer.h"

namespace qvtest {

const std::vector<hostsim::Row> RepurchaseReleaseTest::kContracts = {
    {{377, "HT001"}, {140, "600036"}, {141, "招商银行"}, {125, "1"}, {391, "R391"}, {1227, kKey1}},
    {{377, "HT002"}, {140, "000001"}, {141, "平安银行"}, {125, "0"}, {1227, kKey2}},
};

void RepurchaseReleaseTest::SetUp() {
    InitialTradeTest::SetUp();
    knowSecurity("600036", 1);
    knowSecurity("000001", 0);
    host.backend.on(1804, hostsim::Answer::Ok(kContracts));
}

const hostsim::JobRecord& RepurchaseReleaseTest::last(int function, WPARAM tag) const {
    const auto jobs = sent(function, tag);
    if (jobs.empty()) {
        // The failure doesn't end the test, so a reference must still be returned; the static
        // empty record outlives the call.
        ADD_FAILURE() << "no request " << function << " tag " << tag;
        static const hostsim::JobRecord none;
        return none;
    }
    return *jobs.back();
}

void RepurchaseReleaseTest::cacheContractsOf(const std::string& code) {
    host.backend.on(1804,
                    hostsim::Answer::Ok({{{377, "ZB001"}, {140, "601398"}, {1227, "X,9999,Y"}}}));
    CKxClientPtr client(host.GetClient());
    CKxJobPtr job(client->CreateJob(0, 0));
    job->Reset(0);
    job->SetFunction(1804);
    job->Send(nullptr, 0, 0, 0);
    ASSERT_EQ(job->Wait(10000, 1), 0);
    ASSERT_TRUE(CacheAnswerOf(&host, "_HTHCX_", *job, code.c_str()));
    host.backend.on(1804, hostsim::Answer::Ok(kContracts));
}

std::string RepurchaseReleaseTest::selected(int combo) const {
    const HWND box = item(combo);
    const LRESULT line = SendMessageA(box, CB_GETCURSEL, 0, 0);
    // With no line selected the message returns CB_ERR, which is -1, and the text becomes empty.
    if (line < 0) return "";
    char text[256] = "";
    SendMessageA(box, CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace qvtest
