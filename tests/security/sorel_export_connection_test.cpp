// Request types 28 and 29: the host list and communication files read, the connection of its
// own set up call by call, the transfer on it, and the process switched to the secured
// transfer for every later call.
#include "core/settings.h"
#include "security/sorel_export_fixture.h"

namespace {

using namespace sorel_test;

// The text every request of ownRequest carries. The tests expect it as an argument of SetLogin and
// search the trace for it, so it has to stay a text that no trace line could hold by chance.
constexpr const char* kLogin = "LOGIN-7f3a21c9";

// Adds what a connection of its own needs to the base fixture: a host list, the broker's tag and
// two ini files. A test wanting other hosts replaces the list before its first call, because the
// function object keeps the hosts it has read.
class SorelConnectionTest : public SorelExportTest {
protected:
    void SetUp() override {
        SorelExportTest::SetUp();
        ASSERT_TRUE(host.hostList.LoadFile("tests/fixtures/profiles/hostlist.xml"));
        // The 27 is also the qstag of the lists listHosts writes, and the set up test expects it
        // as the first argument of SetBrokerNumber.
        host.setBrokerTag("zxtag", 27);
        // With the four hosts of the list file this 2 does not become the start host: host 3 is of
        // type 3 and is preferred.
        drive->write("qv/T0002/usercomm.ini", "[WTHOST]\r\nPrimaryHost=2\r\n");
        drive->write("qv/syscomm.ini", "[other]\r\nNLB=1\r\n");
        // C:\qv is the drive's folder qv, so the two ini files just written lie below the current
        // directory.
        ASSERT_TRUE(SetCurrentDirectoryA("C:\\qv"));
    }

    // Key, path, field 1217 and name stay those of a request on the user's login; the type and the
    // login text make the difference.
    hostsim::PersonalDataCall ownRequest(int type, int operation) const {
        hostsim::PersonalDataCall call = requestOf(operation);
        call.type = type;
        call.loginText = kLogin;
        return call;
    }
    // Connections count in the order of the calls that opened them, so a test's second call is at
    // index 1. Without such a connection, at() throws and the test fails there.
    const hostsim::SimConnection& connection(size_t index = 0) const {
        return *host.comm.connections().at(index);
    }
    // The cast is not checked at run time. It holds because SetUp opened the function under kCode.
    CSorelExport& object() const {
        return *static_cast<CSorelExport*>(function->GetFunctionObject());
    }
    // A host list of one classification of this broker with hosts of these types.
    void listHosts(const std::vector<int>& types, const std::string& name = "h") {
        std::string xml =
            "<ROOT><Classification><ITEM qstag=\"27\" ClassificationName=\"c\"><Site>";
        // Host i gets the address 10.0.0.i and the port 7000 + i. No types at all give a site
        // without hosts.
        for (size_t i = 0; i < types.size(); ++i)
            xml += "<ITEM Name=\"" + name + "\" Address=\"10.0.0." + std::to_string(i) +
                   "\" Port=\"" + std::to_string(7000 + i) + "\" HostType=\"" +
                   std::to_string(types[i]) + "\"/>";
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(host.hostList.LoadXml(xml + "</Site></ITEM></Classification></ROOT>"));
    }
    // Writes the file of SetUp anew, so it belongs before the call whose start host is examined.
    void primaryHost(int index) {
        drive->write("qv/T0002/usercomm.ini", "[WTHOST]\r\nPrimaryHost=" + std::to_string(index));
    }
    // The argument of the connection's first call of that operation.
    std::string argumentOf(const std::string& operation) const {
        for (const hostsim::CommCall& call : connection().calls())
            if (call.operation == operation) return call.arguments.at(0);
        // No expected number equals this text, so a call that was never made fails the comparison
        // and says why.
        return "<not called>";
    }
};

// The whole record is compared, so the order of the calls counts as much as their arguments: the
// start host is named before the hosts are added, and the type of a host follows directly on its
// AddHost.
TEST_F(SorelConnectionTest, AnUploadOnItsOwnConnectionSetsItUpCallByCall) {
    host.backend.on(4302, hostsim::Answer::Ok({{{149, "上传成功"}}}));
    expectOutcome(call(ownRequest(28, kPersonalDataUpload)), 1, "上传成功");

    ASSERT_EQ(host.comm.connections().size(), 1u);
    using Call = hostsim::CommCall;
    const std::vector<Call> expected = {
        {"SetSiteName", {"注册中心三"}},
        {"SetBrokerNumber", {"27", ""}},
        {"SetBalanceMode", {"1"}},
        {"SetStartHost", {"3"}},
        {"AddHost", {"主站一", "10.0.0.1", "7708", "1", "0", "2", "0", "0"}},
        {"SetHostType", {"1"}},
        {"AddHost", {"主站二", "10.0.0.2", "7709", "1", "0", "2", "0", "0"}},
        {"SetHostType", {"1"}},
        {"AddHost", {"主站三", "10.0.0.3", "7710", "1", "0", "2", "0", "0"}},
        {"SetHostType", {"1"}},
        {"AddHost", {"注册站", "reg.example.com", "443", "1", "0", "2", "0", "0"}},
        {"SetHostType", {"3"}},
        {"SetTimeout", {"10000"}},
        {"SetLogin", {"0", kLogin, "", ""}},
        {"Connect", {"0", "0", "6024", "1234"}},
        {"CreateJob", {"0", "0"}},
        {"Disconnect", {"0", "0", "6024", "1234"}},
        {"Release", {}},
    };
    EXPECT_EQ(connection().calls(), expected);
    const hostsim::JobRecord& connecting = connection().connectJob()->record();
    EXPECT_EQ(connecting.prepareCount, 1);
    // One wait of two seconds for the connection, apart from the 10000 handed to SetTimeout.
    EXPECT_EQ(connecting.waits, std::vector<uint32_t>{2000});
    EXPECT_TRUE(connecting.released());
    EXPECT_TRUE(connection().disconnectJob()->record().released());

    const hostsim::JobRecord& job = request(4302);
    // The job was made on the new connection; a job on the user's login carries C1 instead.
    EXPECT_EQ(job.clientId, "KxComm#1");
    // Field 820 comes after 824, the last field of a transfer on the user's login. It is 1 for an
    // upload and 2 for a download.
    EXPECT_EQ(job.fields.back().id, 820);
    EXPECT_EQ(job.fields.back().value, "1");
    EXPECT_EQ(job.field(824)->value, "1");
    // After the opening 0 come the mark of the secured mode, 1, and that of broker 7, 2. The
    // request of type 28 gets both although the test configured neither.
    std::vector<int> resets;
    for (const hostsim::ResetCall& r : job.resets) resets.push_back(r.argument);
    EXPECT_EQ(resets, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(job.released());
    EXPECT_TRUE(requests(350).empty()) << "no confirmation on its own connection";
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(SorelConnectionTest, TheLoginTextIsWipedOnceTheConnectionTookItAndNeverTraced) {
    host.backend.on(4302, hostsim::Answer::Ok());
    call(ownRequest(28, kPersonalDataUpload));
    EXPECT_TRUE(object().m_strLoginText.IsEmpty());
    // Searching for a part of the line also catches the login text inside a longer message.
    for (const std::string& line : host.trace.lines())
        EXPECT_EQ(line.find(kLogin), std::string::npos) << line;
}

// The answer contradicts itself on purpose: 824 says compressed, 113 says plain. Were 113 read, as
// on the user's login, the zlib bytes would land in the file as they are.
TEST_F(SorelConnectionTest, ADownloadOfType29ReadsTheCompressedFlagFromTheDirectionField) {
    host.backend.on(
        4302, hostsim::Answer::Ok({{{824, "1"}, {113, "0"}, {1227, fixture("watchlist.zlib")}}}));
    expectOutcome(call(ownRequest(29, kPersonalDataDownload)), 1, "下载个性化数据成功");
    EXPECT_EQ(drive->read(kFile), fixture("watchlist.txt"));
    EXPECT_EQ(request(4302).field(820)->value, "2");
    EXPECT_EQ(connection().operations().back(), "Release");
}

// The PrimaryHost of the ini file, the host types in list order, and the index expected in
// SetStartHost.
struct StartHostCase {
    int primary;
    std::vector<int> types;
    int start;
};

class SorelStartHostTest : public SorelConnectionTest,
                           public ::testing::WithParamInterface<StartHostCase> {};

TEST_P(SorelStartHostTest, TheStartHostPrefersType3) {
    const StartHostCase& c = GetParam();
    listHosts(c.types);
    primaryHost(c.primary);
    call(ownRequest(28, kPersonalDataUpload));
    EXPECT_EQ(argumentOf("SetStartHost"), std::to_string(c.start));
}

// A primary host of type 3 stays, as 1 does in {3, 3, 1}. One of another type gives way to a type
// 3 host: 2 in {1, 3, 1} becomes 1. Without type 3 the number passes unchanged, even 7 for four
// hosts, and so does -1 although both hosts are of type 3.
INSTANTIATE_TEST_SUITE_P(Lists, SorelStartHostTest,
                         ::testing::Values(StartHostCase{2, {1, 1, 1, 3}, 3},
                                           StartHostCase{7, {1, 1, 1, 1}, 7},
                                           StartHostCase{1, {3, 3, 1}, 1},
                                           StartHostCase{2, {1, 3, 1}, 1},
                                           StartHostCase{1, {1, 1}, 1},
                                           StartHostCase{-1, {3, 3}, -1}, StartHostCase{0, {}, 0}));

// Both limits are exceeded, 160 hosts and 60 characters. The surplus is dropped and the call still
// connects.
TEST_F(SorelConnectionTest, TheListKeeps150HostsAndNamesOf49Characters) {
    listHosts(std::vector<int>(160, 1), std::string(60, 'n'));
    call(ownRequest(28, kPersonalDataUpload));
    int added = 0;
    for (const hostsim::CommCall& c : connection().calls()) {
        if (c.operation != "AddHost") continue;
        ++added;
        EXPECT_EQ(c.arguments[0], std::string(49, 'n'));
    }
    EXPECT_EQ(added, 150);
    EXPECT_EQ(object().m_nHostCount, 150);
}

TEST_F(SorelConnectionTest, TheHostListIsReadOncePerObject) {
    call(ownRequest(28, kPersonalDataUpload));
    listHosts({3});
    call(ownRequest(28, kPersonalDataUpload));
    // The hosts are still the four of the first list, though the list now holds one.
    EXPECT_EQ(object().m_nHostCount, 4);
    // The site name, in contrast, is taken from the new list, whose classification is named c.
    EXPECT_EQ(connection(1).calls().at(0), (hostsim::CommCall{"SetSiteName", {"c"}}));
}

struct ConnectFailureCase {
    hostsim::Answer answer;
    const char* message;
};

class SorelConnectFailureTest : public SorelConnectionTest,
                                public ::testing::WithParamInterface<ConnectFailureCase> {};

// Release directly after Connect shows that neither a job nor a Disconnect came between. The
// connecting job has to be given back even when it was never answered.
TEST_P(SorelConnectFailureTest, AConnectionThatDoesNotComeUpIsReleasedWithoutDisconnecting) {
    host.comm.answerConnect(GetParam().answer);
    expectOutcome(call(ownRequest(28, kPersonalDataUpload)), 0, GetParam().message);
    const std::vector<std::string> operations = connection().operations();
    // Guards the index size() - 2 below.
    ASSERT_GE(operations.size(), 2u);
    EXPECT_EQ(operations[operations.size() - 2], "Connect");
    EXPECT_EQ(operations.back(), "Release");
    EXPECT_TRUE(connection().connectJob()->record().released());
    EXPECT_TRUE(host.backend.sent().empty());
}

// The 2001 lies one past the 2000 waited for and gives the same message as no answer at all. An
// error answer shows its own text instead.
INSTANTIATE_TEST_SUITE_P(
    Answers, SorelConnectFailureTest,
    ::testing::Values(
        ConnectFailureCase{hostsim::Answer::Never(),
                           "连接注册用户交易中心超时，请确认注册用户交易中心是否已开启"},
        ConnectFailureCase{hostsim::Answer{0, "", {}, 2001},
                           "连接注册用户交易中心超时，请确认注册用户交易中心是否已开启"},
        ConnectFailureCase{hostsim::Answer::Error(-1, "登录失败"), "登录失败"}));

// Three calls on one object, each on a new connection. Release comes last, so the entry before it
// tells whether the connection was closed first.
TEST_F(SorelConnectionTest, EveryEndAfterConnectingDisconnectsButAMissingJob) {
    // The file is opened after connecting, so even this early end has a connection to close.
    hostsim::PersonalDataCall missing = ownRequest(28, kPersonalDataUpload);
    missing.path = "C:\\qv\\none.blk";
    expectOutcome(call(missing), 0, "打开(C:\\qv\\none.blk)失败，请确认是否有自选股");
    EXPECT_EQ(connection(0).operations().end()[-2], "Disconnect");

    host.backend.on(4302, hostsim::Answer::Error(-1, "无权限", 5));
    expectOutcome(call(ownRequest(28, kPersonalDataUpload)), 0, "上传失败无权限(5)");
    EXPECT_EQ(connection(1).operations().end()[-2], "Disconnect");

    // The connection comes up but yields no job: the one end here that goes from CreateJob
    // straight to Release.
    host.comm.refuseJobs(true);
    expectOutcome(call(ownRequest(28, kPersonalDataUpload)), 0, "");
    EXPECT_EQ(connection(2).operations().end()[-2], "CreateJob");
    EXPECT_EQ(connection(2).operations().back(), "Release");
}

// Broker 53 without the secured mode would ask before an upload. The call of type 28 sets broker 7
// and mode 1 for the process, so the plain upload after it asks nothing and sends 4302 instead of
// 346.
TEST_F(SorelConnectionTest, LaterCallsOfAnyTypeTakeTheSecuredTransfer) {
    configure({.qsid = 53});
    const int loadedBroker = g_pSettings->m_nQSID;
    host.backend.on(4302, hostsim::Answer::Ok());
    call(ownRequest(28, kPersonalDataUpload));

    expectOutcome(upload(), 1, "上传个性化数据成功 ");
    EXPECT_TRUE(requests(350).empty());
    EXPECT_TRUE(host.gui.boxes().empty()) << "broker 53's prompt is gone with the broker id";
    // Both calls sent a 4302; the client C1 shows that this is the second, on the user's login.
    const hostsim::JobRecord& job = request(4302);
    EXPECT_EQ(job.clientId, "C1");
    EXPECT_EQ(job.fields.back().id, 824);
    EXPECT_EQ(job.field(820), nullptr);
    EXPECT_EQ(g_nQSID, 7);
    EXPECT_EQ(g_Settings.ZXGAQZXMODE, 1);
    EXPECT_EQ(g_pSettings->m_nQSID, loadedBroker) << "windows keep the login's broker";
}

TEST_F(SorelConnectionTest, WithoutTheCommServiceTheCallEndsButTheSwitchIsMade) {
    host.removeService("KxComm");
    // The function holds on to the services it looked up, so the removal shows after a new lookup.
    function->AttachServices();
    expectOutcome(call(ownRequest(29, kPersonalDataDownload)), 0, "");
    EXPECT_EQ(g_nQSID, 7);
    // The login text is wiped on this path too, where no connection ever took it.
    EXPECT_TRUE(object().m_strLoginText.IsEmpty());
    EXPECT_EQ(drive->read(kFile), "old list\r\n");
}

}  // namespace
