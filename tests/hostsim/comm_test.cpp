/*
 * Checks the simulated host's communication service through the interfaces a module gets from it.
 * A module asks the host for the service, creates a connection, sets it up and connects, which
 * yields a job to prepare and wait for. The tests then look behind the interfaces, at the calls
 * each connection recorded, at the trace and at the back end. Jobs that a connection creates for
 * requests do reach the back end, whereas the connect job is answered by the service itself.
 */
#include "hostsim/lib/comm.h"

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

class CommTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    IKxComm* comm() { return static_cast<IKxComm*>(host.GetService("KxComm")); }
    // Connects and waits as the module does; the wait's result.
    int connect(IKxCommConnection* connection, IKxJob** job) {
        connection->Connect(nullptr, 0, 0x1788, 1234, job);
        (*job)->Prepare();
        return (*job)->Wait(2000, 1);
    }

    Host host;
};

TEST_F(CommTest, RecordsEveryCallAndMasksTheLoginInTheTrace) {
    IKxCommConnection* connection = comm()->CreateConnection(3, 2, 0);
    connection->SetSiteName("主站");
    connection->AddHost("h1", "10.0.0.1", 7708, 1, 0, 2, 0, 0);
    connection->SetLogin(0, "secret-login", "", "");
    connection->Release();

    // The connection's record is read after its release, so the service has to keep it.
    const SimConnection& c = *host.comm.connections().at(0);
    EXPECT_EQ(c.operations(),
              (std::vector<std::string>{"SetSiteName", "AddHost", "SetLogin", "Release"}));
    EXPECT_EQ(c.calls()[1].arguments,
              (std::vector<std::string>{"h1", "10.0.0.1", "7708", "1", "0", "2", "0", "0"}));
    // The record holds the login as it was passed; only the trace masks it.
    EXPECT_EQ(c.calls()[2].arguments[1], "secret-login");
    EXPECT_TRUE(c.released());
    for (const std::string& line : host.trace.lines())
        EXPECT_EQ(line.find("secret-login"), std::string::npos) << line;
    EXPECT_EQ(host.trace.lines().at(3), "comm connection #1: SetLogin \"0\", ****, \"\", \"\"");
}

TEST_F(CommTest, TheConnectJobAnswersAsTheTestSays) {
    struct Case {
        Answer answer;
        int waitResult;
        int errorCode;
    };
    // The wait tells only whether an answer came. A refusal ends it with 0 and shows in the error
    // code, while a missing answer gives 1 and no error. The last answer, at 2500 ms, misses the
    // 2000 ms that connect() waits.
    const Case cases[] = {{Answer::Ok(), 0, 0},
                          {Answer::Error(-1, "refused"), 0, -1},
                          {Answer::Never(), 1, 0},
                          {Answer{0, "", {}, 2500}, 1, 0}};
    for (const Case& c : cases) {
        // Set before connecting, as the answer to the connect job is taken from here.
        host.comm.answerConnect(c.answer);
        IKxCommConnection* connection = comm()->CreateConnection(3, 2, 0);
        IKxJob* job = nullptr;
        EXPECT_EQ(connect(connection, &job), c.waitResult);
        EXPECT_EQ(job->GetErrorCode(), c.errorCode);
        EXPECT_EQ(host.comm.connections().back()->connectJob()->record().prepareCount, 1);
        job->Release();
        connection->Release();
    }
    EXPECT_TRUE(host.backend.sent().empty()) << "connecting sends nothing to the back end";
}

TEST_F(CommTest, JobsOfAConnectionGoToTheBackEndUnderItsOwnId) {
    host.backend.on(4302, Answer::Ok());
    IKxCommConnection* connection = comm()->CreateConnection(3, 2, 0);
    IKxJob* job = connection->CreateJob(0, 0);
    job->SetFunction(4302);
    job->Send(nullptr, 0, 0, 0);
    EXPECT_EQ(job->Wait(10000, 1), 0);
    // The number is 1 because every test has a new host and this is its first connection.
    EXPECT_EQ(host.backend.sent(4302).at(0)->clientId, "KxComm#1");
    job->Release();
    connection->Release();
}

}  // namespace
}  // namespace hostsim
