/*
 * Feeds small JSON step lists to RunScenario and checks either the text of the error it hands back
 * or the state it leaves in the Host and in the simulated Windows. Each test resets the
 * simulation, builds a Host and then parses its steps, which run in order until one fails. The
 * backend tests go on to send jobs through the client of the same Host, so they see the answers
 * that the steps put there. Texts stand as readable characters in the JSON and come out of the job
 * and user calls as GBK bytes.
 */
#include "hostsim/lib/scenario.h"

#include <gtest/gtest.h>

#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

// An error names the step, counted from 1, then its verb in brackets, then the reason. An unknown
// verb has no bracket and is quoted in the reason instead.
TEST(ScenarioTest, StopsAtTheFirstStepThatCannotRun) {
    win32sim::Reset();
    struct Case {
        const char* json;
        const char* error;
    };
    // In the identity case the advance step before it succeeds without a loaded module, so the
    // failure is reported as step 2.
    const Case cases[] = {
        {R"({"steps": [{"do": "fly"}]})", "step 1: unknown verb \"fly\""},
        {R"({"steps": [{"do": "advance"}, {"do": "identity"}]})",
         "step 2 (identity): the module is not loaded"},
        {R"({"steps": [{"do": "backend"}]})", "step 1 (backend): backend needs a function"},
        {R"({"steps": [{"do": "click", "id": 3004}]})", "step 1 (click): no window is open"},
        {R"({"steps": [{"do": "profile", "of": "sys", "file": "x.xml"}]})",
         "step 1 (profile): no profile \"sys\""},
        {R"({"steps": [{"do": "profile", "of": "user", "xml": "<ROOT>"}]})",
         "step 1 (profile): the user profile's XML does not read"},
        {R"({"steps": [{"do": "profile", "file": "tests/fixtures/profiles/none.xml"}]})",
         "step 1 (profile): cannot read the profile tests/fixtures/profiles/none.xml"},
        {R"({"steps": [{"do": "loadconfig"}]})", "step 1 (loadconfig): the module is not loaded"},
        {R"({"steps": [{"do": "rows", "rows": "0,"}]})", "step 1 (rows): no window is open"},
        {R"({"steps": [{"do": "reportuser"}]})", "step 1 (reportuser): the module is not loaded"},
        {R"({"steps": [{"do": "date", "id": 3012, "date": "27.12.2026"}]})",
         "step 1 (date): a date reads yyyy-mm-dd, not \"27.12.2026\""},
        {R"({"steps": [{"do": "now", "time": "11:35"}]})",
         "step 1 (now): a time reads yyyy-mm-dd hh:mm[:ss], not \"11:35\""},
        {R"({"steps": [{"do": "spin", "id": 12008}]})", "step 1 (spin): no window is open"},
    };
    for (const Case& c : cases) {
        // The simulation is reset once before the loop, while the Host and the error text are new
        // for each case, so no case can pass on a text left by the one before.
        Host host;
        std::string error;
        EXPECT_FALSE(RunScenario(nlohmann::json::parse(c.json), host, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScenarioTest, BackendStepsInstallAnswersWithGbkTexts) {
    win32sim::Reset();
    Host host;
    std::string error;
    ASSERT_TRUE(RunScenario(nlohmann::json::parse(R"({"steps": [
        {"do": "backend", "function": 5, "rows": [{"149": "成功"}], "delay": 20}]})"),
                            host, error))
        << error;
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFunction(5);
    job->Send(nullptr, 0, 0, 0);
    // The step's delay of 20 is shorter than the 100 allowed here, so the answer is in when Wait
    // returns 0.
    EXPECT_EQ(job->Wait(100, 1), 0);
    job->Rewind();
    // GetField reads from the current row, so the job has to be moved onto the first one
    // beforehand.
    job->NextRow();
    char buffer[16];
    job->GetField(149, buffer, sizeof buffer, 0);
    EXPECT_STREQ(buffer, "\xB3\xC9\xB9\xA6");  // 成功 in GBK
    job->Release();
    client->Release();
}

TEST(ScenarioTest, ABackendStepWithWhenFailsOnlyTheMatchingJobs) {
    win32sim::Reset();
    Host host;
    std::string error;
    // The condition compares field 146 of the sent job with O3. The job with O1 gets the row and
    // error code 0, the one with O3 gets -1 and no rows.
    ASSERT_TRUE(RunScenario(nlohmann::json::parse(R"({"steps": [
        {"do": "backend", "function": 7, "rows": [{"149": "ok"}], "when": {"146": "O3"},
         "error": -1, "text": "已成交"}]})"),
                            host, error))
        << error;
    IKxClient* client = host.GetClient();
    for (const char* number : {"O1", "O3"}) {
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFunction(7);
        job->SetField(146, number, 0);
        job->Send(nullptr, 0, 0, 0);
        // Wait gives 0 for the failing job too. The failure shows in GetErrorCode, so a caller has
        // to ask for both.
        EXPECT_EQ(job->Wait(100, 1), 0);
        EXPECT_EQ(job->GetErrorCode(), std::string(number) == "O3" ? -1 : 0) << number;
        EXPECT_EQ(job->GetRowCount(), std::string(number) == "O3" ? 0 : 1) << number;
        job->Release();
    }
    client->Release();
}

TEST(ScenarioTest, ProfileStepsFillTheNamedProfile) {
    win32sim::Reset();
    Host host;
    std::string error;
    // A profile step without "of" fills the login profile of the current client, and its content
    // can come from a file or stand inline as "xml".
    ASSERT_TRUE(RunScenario(nlohmann::json::parse(R"({"steps": [
        {"do": "profile", "file": "tests/fixtures/profiles/login_broker32.xml"},
        {"do": "profile", "of": "system", "file": "tests/fixtures/profiles/system.xml"},
        {"do": "profile", "of": "client", "xml": "<ROOT><C1_JJCP bCP=\"0\"/></ROOT>"},
        {"do": "now", "time": "2026-12-28 11:35:20"}]})"),
                            host, error))
        << error;
    EXPECT_EQ(host.currentClient()->loginProfile.Attribute("ROOT/LoginInfo", "QSID"), "32");
    EXPECT_EQ(host.systemProfile.Attribute("ROOT/SysSet/other", "NFontSizeSet"), "1");
    EXPECT_EQ(host.clientProfile.Attribute("ROOT/C1_JJCP", "bCP"), "0");
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // One number of seconds since midnight checks hour, minute and second together: 39600 + 2100 +
    // 20 = 41720.
    EXPECT_EQ(now.wHour * 3600 + now.wMinute * 60 + now.wSecond, 11 * 3600 + 35 * 60 + 20);
    EXPECT_EQ(now.wDay, 28);
}

TEST(ScenarioTest, TheCurrentUserKnowsASecurityAndTheCustomersName) {
    win32sim::Reset();
    Host host;
    std::string error;
    EXPECT_STREQ(host.currentClient()->user().GetCustomerName(), "");
    ASSERT_TRUE(RunScenario(nlohmann::json::parse(R"({"steps": [
        {"do": "security", "code": "600000", "market": 1},
        {"do": "customer", "name": "张三"}]})"),
                            host, error))
        << error;
    SimUser& user = host.currentClient()->user();
    EXPECT_STREQ(user.GetCustomerName(), "\xD5\xC5\xC8\xFD");  // 张三 in GBK
    // The four results go to bytes 0, 1, 3 and 4, and byte 2 is handed to no call. The market
    // given in the step comes back in byte 0.
    char area[5] = {};
    EXPECT_TRUE(user.ResolveSecurity("600000", &area[0], &area[1], &area[3], &area[4]));
    EXPECT_EQ(area[0], 1);
    // A code that no security step has named is refused.
    EXPECT_FALSE(user.ResolveSecurity("000001", &area[0], &area[1], &area[3], &area[4]));
    // A name set directly replaces the one from the step.
    user.SetCustomerName("Li");
    EXPECT_STREQ(user.GetCustomerName(), "Li");
    // The trace holds a line per step in the order they ran, with the name as the scenario wrote
    // it and not as GBK.
    EXPECT_EQ(host.trace.lines().at(0), "security 600000 known on market 1");
    EXPECT_EQ(host.trace.lines().at(1), "customer name 张三");
}

}  // namespace
}  // namespace hostsim
