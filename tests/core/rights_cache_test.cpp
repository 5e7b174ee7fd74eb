// The rights cache as the host meets it: it reports a user, the add-in asks for request 320
// and writes the answer enciphered into "zxcache.dat", then asks the host to read it again.
#include "core/rights_cache.h"

#include <memory>
#include <string>

#include "base/crypto/blowfish.h"
#include "hostsim/lib/scenario.h"
#include "profile_test_fixture.h"
#include "support/temp_drive.h"
#include "win32sim/win32sim.h"

namespace qvtest {
namespace {

using Bytes = std::string;

// Blocks of the file enciphered under the default key, as OpenSSL's Blowfish gives them over
// little-endian words: the zero block of the header, and the two blocks of the record
// 0C 00 00 00 01 01 02 03 04 05 00 ...
const Bytes kZeroBlock("\xAE\x6C\x80\x64\xE6\x76\x72\x29", 8);
const Bytes kRecordBlocks("\x53\x5A\x1C\x59\x5A\x23\xCA\xDE\xA7\x8F\x70\x1A\xE4\xED\x31\x94", 16);

Bytes Repeat(const Bytes& block, int times) {
    Bytes all;
    for (int i = 0; i < times; ++i) all += block;
    return all;
}

// Equal plain blocks encipher to equal bytes here, so the zero header of 1024 bytes is one
// enciphered block 128 times over (128 * 8 = 1024). kZeroBlock has to stand above this line, as
// constants of one source are initialised in order.
const Bytes kEncipheredHeader = Repeat(kZeroBlock, 128);

class RightsCacheTest : public ProfileTest {
protected:
    // The base class's SetUp runs first, then the drive exists before the host is given a path on
    // it, and the switch is turned on last. A test that wants the cache off has to clear
    // m_nRightsCache itself.
    void SetUp() override {
        ProfileTest::SetUp();
        drive = std::make_unique<TempDrive>();
        // Writing any file creates "qv/data". The add-in does not create a missing data directory,
        // as the test with "C:\\qv\\missing\\" shows, so without this nothing would be written.
        drive->write("qv/data/readme.txt", "");
        host.setDataPath("C:\\qv\\data");  // no closing separator: the add-in puts one
        host.useAddin(&addin);
        addin.m_nRightsCache = 1;
        // Emptied so that debugSaid finds only lines put out by the test itself.
        win32sim::ClearDebugOutput();
    }

    void answer(const hostsim::Answer& rights) { host.backend.on(320, rights); }
    // The host reports its current user; the answer, undelayed, arrives at once.
    void reportCurrentUser() { host.reportUser(&host.currentClient()->user()); }

    bool written() const { return drive->exists("qv/data/zxcache.dat"); }
    Bytes file() const { return drive->read("qv/data/zxcache.dat"); }
    // Deciphers a copy of the file in place with the key text the add-in itself supplies. Checks
    // through here cover the layout of the records; the fixed enciphered blocks above are what pin
    // the key.
    Bytes plainFile() const {
        Bytes bytes = file();
        const std::string key = GetRightsCacheKeyText();
        CBlowfish(key.data(), static_cast<unsigned int>(key.size()))
            .Decrypt(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return bytes;
    }
    // Record i starts at 1024 + 16 * i, so record(2) is bytes 1056 to 1071. A start beyond the end
    // makes substr throw, which is why tests assert the file size before asking for a record.
    Bytes record(int i) const { return plainFile().substr(1024 + 16 * i, 16); }
    bool debugSaid(const std::string& words) const {
        for (const std::string& line : win32sim::DebugOutput())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<TempDrive> drive;
};

TEST_F(RightsCacheTest, TheCurrentUsersRightsAreAskedForAndWrittenEnciphered) {
    answer(hostsim::Answer::Ok({{{248, "12"}, {109, "A12345"}}}));
    reportCurrentUser();

    const auto sent = host.backend.sent(320);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->resetCount, 1);
    EXPECT_EQ(sent[0]->resetArgument, 0);
    EXPECT_TRUE(sent[0]->fields.empty());
    EXPECT_EQ(sent[0]->mode, hostsim::SendMode::Async);
    // The answer is to come back to the add-in object itself, with 320 as user data; OnJobAnswer
    // tells its own answers by that number.
    EXPECT_EQ(sent[0]->sink, static_cast<IJobAnswerSink*>(&addin));
    EXPECT_EQ(sent[0]->userData, 320);
    EXPECT_TRUE(sent[0]->released());
    // Both counts are back at zero, so each reference taken on the client and its user for the
    // request has been given back.
    EXPECT_EQ(host.currentClient()->refs(), 0);
    EXPECT_EQ(host.currentClient()->user().refs(), 0);

    EXPECT_EQ(file(), kEncipheredHeader + kRecordBlocks);
    // Field 248, "12", is a little-endian 32-bit number (0C 00 00 00), followed by a byte 1. Field
    // 109, "A12345", loses its first character and the others are stored less '0' as 1 2 3 4 5;
    // zeros fill the record to 16 bytes.
    EXPECT_EQ(plainFile(), Bytes(1024, '\0') + Bytes("\x0C\0\0\0\1\1\2\3\4\5\0\0\0\0\0\0", 16));
    EXPECT_EQ(host.rightsRefreshes(), 1);
    EXPECT_TRUE(host.urlsOpened().empty());
}

TEST_F(RightsCacheTest, EachRowGivesARecordInAnswerOrder) {
    // The second row fills its record exactly: 4 bytes for -3, one byte 1, and 11 of the 14
    // characters after 'z'. In the third, 'B' less '0' is 0x42 - 0x30 = 0x12.
    answer(hostsim::Answer::Ok({
        {{248, "x7"}, {109, "5"}},                   // no leading digits; one character: nothing
        {{248, "-3 km"}, {109, "z98765432101234"}},  // at most 11 characters
        {{248, "2147483647"}, {109, "AB"}},          // a letter stored less '0' as well
    }));
    reportCurrentUser();
    // Header and three records: 1024 + 3 * 16 = 1072.
    ASSERT_EQ(file().size(), 1072u);
    EXPECT_EQ(record(0), Bytes("\0\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(record(1),
              Bytes("\xFD\xFF\xFF\xFF\1\x09\x08\x07\x06\x05\x04\x03\x02\x01\x00\x01", 16));
    EXPECT_EQ(record(2), Bytes("\xFF\xFF\xFF\x7F\1\x12\0\0\0\0\0\0\0\0\0\0", 16));
}

TEST_F(RightsCacheTest, RowsAnnouncedButNotDeliveredStayZero) {
    hostsim::Answer cutOff =
        hostsim::Answer::Ok({{{248, "1"}, {109, "A1"}}, {{248, "2"}, {109, "A2"}}});
    // The file is sized by the announced count, so two delivered rows still give three records.
    // The last is zero throughout, without even the byte 1 that a delivered row sets.
    cutOff.announcedRows = 3;
    answer(cutOff);
    reportCurrentUser();
    ASSERT_EQ(file().size(), 1072u);
    EXPECT_EQ(record(1), Bytes("\2\0\0\0\1\2\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(record(2), Bytes(16, '\0'));
}

TEST_F(RightsCacheTest, AFailedOrEmptyAnswerStillReplacesTheFileWithTheHeader) {
    // Longer leftovers or a mere append would show, since the whole file is compared with the bare
    // header afterwards.
    drive->write("qv/data/zxcache.dat", "old rights");
    answer(hostsim::Answer::Error(-2, "拒绝"));
    reportCurrentUser();
    EXPECT_EQ(file(), kEncipheredHeader);
    EXPECT_EQ(host.rightsRefreshes(), 1);
    EXPECT_TRUE(debugSaid("-2"));

    answer(hostsim::Answer::Ok());
    reportCurrentUser();
    EXPECT_EQ(file(), kEncipheredHeader);
    EXPECT_EQ(host.rightsRefreshes(), 2);
}

TEST_F(RightsCacheTest, ADataDirectoryThatCannotBeWrittenIsSkippedButTheHostIsTold) {
    // The path has its closing separator this time, and the directory does not exist. The failure
    // shows only in the debug output, with no box, and the host is still asked to read again.
    host.setDataPath("C:\\qv\\missing\\");
    answer(hostsim::Answer::Ok({{{248, "12"}, {109, "A12345"}}}));
    reportCurrentUser();
    EXPECT_FALSE(drive->exists("qv/missing"));
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(host.rightsRefreshes(), 1);
    EXPECT_TRUE(debugSaid("zxcache.dat"));
}

TEST_F(RightsCacheTest, NothingIsAskedForAnotherUserOrWithTheSwitchOff) {
    answer(hostsim::Answer::Ok({{{248, "12"}, {109, "A12345"}}}));
    // Three ways to send nothing: a user of a client that is not the current one, no user at all,
    // and the current user with the switch at 0.
    host.reportUser(&host.addClient("C2", "U2", "A2").user());
    host.reportUser(nullptr);
    addin.m_nRightsCache = 0;
    reportCurrentUser();
    EXPECT_TRUE(host.backend.sent(320).empty());
    EXPECT_FALSE(written());
    EXPECT_EQ(host.rightsRefreshes(), 0);
    EXPECT_EQ(host.currentClient()->user().refs(), 0);
}

TEST_F(RightsCacheTest, TheSwitchFollowsEachConfigurationLoad) {
    answer(hostsim::Answer::Ok());
    const std::string account = AccountsXml(AccountXml({{123, "A1"}, {125, "1"}}));
    // The counts are totals over the loop. The first load turns the switch on and one request goes
    // out; a missing element or "0" turns it off again, so the total stays at 1.
    const std::pair<std::string, size_t> configsAndRequests[] = {
        {"<WTFUNC><WYLMCX Val=\"1\"/></WTFUNC>", 1},
        {"<WTFUNC/>", 1},
        {"<WTFUNC><WYLMCX Val=\"0\"/></WTFUNC>", 1},
    };
    for (const auto& [configs, requests] : configsAndRequests) {
        setLogin(LoginXml(27, account + ConfigsXml(configs)));
        // The switch is read from the profile here, so the login must be set before and the user
        // reported after.
        addin.LoadConfig(0);
        reportCurrentUser();
        EXPECT_EQ(host.backend.sent(320).size(), requests) << configs;
    }
}

TEST_F(RightsCacheTest, OnlyARightsAnswerIsTakenIn) {
    IKxClient* client = host.GetClient();
    IKxJob* other = client->CreateJob(0, 0);
    other->SetFunction(320);
    // The job is for function 320 both times, but the first call carries the wrong user data and
    // the second no job. Either is enough to have the answer ignored.
    addin.OnJobAnswer(0, 321, other);
    addin.OnJobAnswer(0, 320, nullptr);
    other->Release();
    client->Release();
    EXPECT_FALSE(written());
    EXPECT_EQ(host.rightsRefreshes(), 0);
}

TEST_F(RightsCacheTest, AScenarioReportsAUser) {
    answer(hostsim::Answer::Ok());
    std::string error;
    ASSERT_TRUE(hostsim::RunScenario(
        nlohmann::json::parse(R"({"steps": [{"do": "reportuser", "client": "C1"}]})"), host, error))
        << error;
    // A request goes out only for the current client's user, so the one sent here also shows that
    // "C1" is that client.
    EXPECT_EQ(host.backend.sent(320).size(), 1u);
    EXPECT_EQ(host.rightsRefreshes(), 1);
}

}  // namespace
}  // namespace qvtest
