// Request 178: the back end's information on a security code, copied into the caller's record,
// with the host's own knowledge of the code standing in when no row comes.
#include "core/security_info_query.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

using hostsim::Answer;
using hostsim::Row;

// A full answer row: every field the record keeps.
Row FullRow(const std::string& code) {
    // Some values are there to test the conversion into numbers: decimals for whole-number members
    // ("12.99", "-7.9"), an exponent ("3e2") and a text that is no number ("N/A"). Tests that need
    // another case overwrite single fields of the returned row.
    return Row{{100, "7"},      {125, "1"},     {140, code},   {141, "国债逆回购"}, {1228, "-300"},
               {132, "2"},      {958, "12"},    {960, "F960"}, {227, "1.25"},       {964, "964"},
               {226, "-2.5"},   {963, "12.99"}, {166, "F166"}, {194, "F194"},       {962, "-7.9"},
               {961, "3e2"},    {133, "F133"},  {599, "F599"}, {598, "F598"},       {113, "F113"},
               {1075, "10.75"}, {149, "F149"},  {142, "F142"}, {789, "7.89"},       {788, "N/A"},
               {250, "F250"},   {1095, "F1095"}};
}

// The record's wider members are unaligned: tests read them by value (+), as gtest would bind a
// reference to them.
class Query178Test : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        info = std::make_unique<Query178Info>();
        // The record belongs to the caller, who clears it. Starting from zeros lets tests tell
        // members the query filled from those it left alone.
        std::memset(info.get(), 0, sizeof *info);
    }

    int query(const char* code = "204001", BOOL fallback = TRUE, const char* feature = "BJHG_BUY") {
        return QueryFunc178(&host, code, info.get(), 1, fallback, feature, -1, "");
    }
    // For tests that send a single 178 request; more than one fails the expectation.
    const hostsim::JobRecord& job() const {
        const auto jobs = host.backend.sent(178);
        EXPECT_EQ(jobs.size(), 1u);
        return *jobs.back();
    }
    // To be called after every way out of the query: the client, its user and each job sent so far
    // must have been given back. It goes through the current client, so it cannot be used once
    // that is set to null.
    void expectReleased() const {
        EXPECT_EQ(host.currentClient()->refs(), 0);
        EXPECT_EQ(host.currentClient()->user().refs(), 0);
        for (const hostsim::JobRecord* sent : host.backend.sent()) EXPECT_TRUE(sent->released());
    }
    // Gives the host its own knowledge of a code, which the fallback draws on. The values differ
    // from those of FullRow (market 2 against 1, for instance), so a test can see which source
    // filled the record.
    void knowCode(const char* code) {
        host.currentClient()->user().KnowSecurity(
            code, {.market = 2, .type = 0x1234, .currency = 1, .field958 = 9});
    }

    hostsim::Host host;
    std::unique_ptr<Query178Info> info;
};

TEST_F(Query178Test, TheRequestAsksForTheCodeOnTheFeaturesChannelAndWaitsSynchronously) {
    host.backend.on(178, Answer::Ok({FullRow("204001")}));
    ASSERT_EQ(QueryFunc178(&host, "204001", info.get(), 1, TRUE, "BJHG_BUY", -1, "信用"), 1);
    const hostsim::JobRecord& r = job();
    EXPECT_EQ(r.function, 178);
    EXPECT_EQ(r.resetCount, 1);
    EXPECT_EQ(r.resetArgument, 0);
    EXPECT_EQ(r.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(r.window, nullptr);
    EXPECT_EQ(r.message, 0u);
    EXPECT_EQ(r.tag, 0u);
    struct Expected {
        int id;
        const char* value;
        bool isInt;
    };
    // Compared by position, so the order of the fields counts as well as their values. The feature
    // code goes out behind "PC." in field 362, and the -1 of the call is the one field set as an
    // integer.
    const Expected fields[] = {{140, "204001", false},
                               {1217, "信用", false},
                               {361, "1", false},
                               {362, "PC.BJHG_BUY", false},
                               {130, "-1", true}};
    ASSERT_EQ(r.fields.size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(r.fields[i].id, fields[i].id) << i;
        EXPECT_EQ(r.fields[i].value, fields[i].value) << i;
        EXPECT_EQ(r.fields[i].isInt, fields[i].isInt) << i;
        EXPECT_FALSE(r.fields[i].secret) << i;
    }
    expectReleased();
}

TEST_F(Query178Test, WithoutAFeatureCodeTheChannelIsNotSent) {
    host.backend.on(178, Answer::Ok({FullRow("204001")}));
    ASSERT_EQ(query("204001", TRUE, ""), 1);
    std::vector<int> ids;
    for (const hostsim::FieldCall& f : job().fields) ids.push_back(f.id);
    // Only 362 drops out for an empty feature code; the other fields keep their order.
    EXPECT_EQ(ids, (std::vector<int>{140, 1217, 361, 130}));
}

TEST_F(Query178Test, EveryFieldOfARowLandsInItsMember) {
    host.backend.on(178, Answer::Ok({FullRow("204001")}));
    ASSERT_EQ(query(), 1);
    const Query178Info& i = *info;
    EXPECT_EQ(i.nRows, 1);
    EXPECT_EQ(i.nField100[0], 7);
    EXPECT_EQ(i.nMarket[0], 1);
    EXPECT_STREQ(i.szCode[0], "204001");
    EXPECT_STREQ(i.szField141[0], "国债逆回购");
    EXPECT_EQ(+i.nField1228[0], -300);
    EXPECT_EQ(i.nCurrency[0], 2);
    EXPECT_EQ(i.nField958[0], 12);
    EXPECT_STREQ(i.szField960[0], "F960");
    EXPECT_EQ(+i.dField227[0], 1.25);
    EXPECT_EQ(+i.nField964[0], 964);
    EXPECT_EQ(+i.dField226[0], -2.5);
    EXPECT_EQ(+i.nField963[0], 12);  // decimals truncate toward zero
    EXPECT_STREQ(i.szField166[0], "F166");
    EXPECT_STREQ(i.szField194[0], "F194");
    EXPECT_EQ(+i.nField962[0], -7);
    // "3e2" gives 300, so the text is read as a floating-point number before it is made whole.
    // Reading leading digits alone would give 3.
    EXPECT_EQ(+i.nField961[0], 300);
    EXPECT_EQ(+i.nStatus, 0);
    EXPECT_STREQ(i.szField133[0], "F133");
    EXPECT_STREQ(i.szField599[0], "F599");
    EXPECT_STREQ(i.szField598[0], "F598");
    EXPECT_STREQ(i.szField113[0], "F113");
    EXPECT_EQ(+i.dField1075[0], 10.75);
    EXPECT_STREQ(i.szField149[0], "F149");
    EXPECT_STREQ(i.szField142[0], "F142");
    EXPECT_EQ(+i.dField789[0], 7.89);
    // "N/A" is no number: the value is 0 and, further down, nField788State is 0 too. The state is
    // what tells it from a real zero.
    EXPECT_EQ(+i.dField788[0], 0.0);
    EXPECT_STREQ(i.szField250[0], "F250");
    EXPECT_STREQ(i.szField1095[0], "F1095");
    EXPECT_EQ(i.nField788State[0], 0);
    // Row 1 stays as the caller cleared it.
    EXPECT_EQ(i.nMarket[1], 0);
    EXPECT_STREQ(i.szCode[1], "");
}

TEST_F(Query178Test, TwoRowsAreKeptOfALongerAnswer) {
    std::vector<Row> rows;
    // Five rows come back, but the record has room for two: "C0" and "C1" are kept and nRows is 2,
    // not 5.
    for (int r = 0; r < 5; ++r) rows.push_back(FullRow("C" + std::to_string(r)));
    rows[1][958] = "";
    rows[1][788] = "";
    rows[0][788] = "1.5";
    host.backend.on(178, Answer::Ok(rows));
    ASSERT_EQ(query(), 1);
    EXPECT_EQ(info->nRows, 2);
    EXPECT_STREQ(info->szCode[0], "C0");
    EXPECT_STREQ(info->szCode[1], "C1");
    EXPECT_EQ(info->nField958[0], 12);
    // An empty field 958 is stored as 254 and not as 0, so it can be told from a real zero.
    EXPECT_EQ(info->nField958[1], 254);  // empty
    EXPECT_EQ(info->nField788State[0], 1);
    EXPECT_EQ(+info->dField788[0], 1.5);
    // The state of field 788 has three values: 1 for a number such as "1.5", 2 for an empty field,
    // and 0 for a text that is no number, as in the test above.
    EXPECT_EQ(info->nField788State[1], 2);  // empty
}

TEST_F(Query178Test, TextsAreCutToTheirWidthAndLongTextsReadIn256Bytes) {
    Row row = FullRow(std::string(30, '1'));
    row[166] = std::string(100, 'a');  // read in 32 bytes
    row[194] = std::string(300, 'b');  // read in 256 bytes
    row[1095] = std::string(200, 'c');
    row[141] = "深圳证券交易所国债逆回购品种一天期甲乙";  // 38 bytes, within 31 as read
    host.backend.on(178, Answer::Ok({row}));
    ASSERT_EQ(query(), 1);
    // Each text ends one byte short of its buffer to leave room for the terminator: 32 bytes keep
    // 31 characters and 256 keep 255.
    EXPECT_EQ(std::string(info->szCode[0]), std::string(20, '1'));
    EXPECT_EQ(std::string(info->szField166[0]), std::string(31, 'a'));
    EXPECT_EQ(std::string(info->szField194[0]), std::string(255, 'b'));
    EXPECT_EQ(std::string(info->szField1095[0]), std::string(127, 'c'));
    // The cut counts bytes, not characters. With two bytes to a character, 31 bytes are 15 whole
    // characters and the first half of the sixteenth.
    EXPECT_EQ(std::string(info->szField141[0]), std::string(row[141], 0, 31));
}

TEST_F(Query178Test, ABackEndErrorIsReportedAndNeverFallsBack) {
    // The host knows the code and fallback is on by default, so the 0 below shows that an error
    // from the back end, unlike a missing row, rules the fallback out.
    knowCode("204001");
    host.backend.on(178, Answer::Error(-1, "无此证券"));
    EXPECT_EQ(query(), 0);
    EXPECT_EQ(+info->nStatus, kQuery178BackEndError);
    EXPECT_EQ(info->nRows, 0);
    EXPECT_EQ(info->nMarket[0], 0);
    expectReleased();
}

TEST_F(Query178Test, WithoutAClientOrAUsableUserNothingIsSent) {
    // The two refusals leave different values in nStatus, so a caller can tell an unusable user
    // from a missing client. The user is tried first because reaching it takes a current client.
    host.currentClient()->user().SetUsable(false);
    EXPECT_EQ(query(), 0);
    EXPECT_EQ(+info->nStatus, kQuery178Refused);
    expectReleased();
    host.setCurrentClient(nullptr);
    EXPECT_EQ(query(), 0);
    EXPECT_EQ(+info->nStatus, kQuery178NoClient);
    EXPECT_TRUE(host.backend.sent().empty());
    // Without a record there is nowhere to put a status, so the result 0 is all the caller gets.
    EXPECT_EQ(QueryFunc178(&host, "204001", nullptr, 1, TRUE, "", -1, ""), 0);
}

TEST_F(Query178Test, ATimeOutAfterThirtySecondsFallsBackOnTheHostsKnowledge) {
    knowCode("204001");
    host.backend.on(178, Answer::Never());
    const int64_t before = win32sim::NowUtcMs();
    EXPECT_EQ(query(), 1);
    // Measured on the simulated clock: the wait ends at 30 seconds exactly.
    EXPECT_EQ(win32sim::NowUtcMs() - before, 30000);
    EXPECT_EQ(info->nRows, 1);
    EXPECT_EQ(info->nMarket[0], 2);
    // The host's type lands in the member for field 1228. Code and name stay empty in a fallback
    // row, so a caller must not rely on szCode being filled after a result of 1.
    EXPECT_EQ(+info->nField1228[0], 0x1234);
    EXPECT_EQ(info->nCurrency[0], 1);
    EXPECT_EQ(info->nField958[0], 9);
    EXPECT_STREQ(info->szCode[0], "");
    EXPECT_STREQ(info->szField141[0], "");
    EXPECT_EQ(+info->nStatus, 0);
    expectReleased();
}

TEST_F(Query178Test, AnAnswerWithinThirtySecondsIsWaitedFor) {
    Answer late = Answer::Ok({FullRow("204001")});
    // One second inside the limit. The fallback is off in the call below, so the row can only be
    // the back end's.
    late.delayMs = 29000;
    host.backend.on(178, late);
    EXPECT_EQ(query("204001", FALSE), 1);
    EXPECT_EQ(info->nRows, 1);
}

TEST_F(Query178Test, WithoutRowsOnlyAFallbackTheHostKnowsGivesARow) {
    struct Case {
        const char* name;
        Answer answer;
        BOOL fallback;
        const char* code;
        int result;
        int rows;
    };
    Answer tooLate = Answer::Ok({FullRow("204001")});
    // One second past the limit of 30000 ms, so it counts as no answer although a full row is on
    // its way.
    tooLate.delayMs = 31000;
    const Case cases[] = {
        {"empty, fallback, known", Answer::Ok(), TRUE, "204001", 1, 1},
        {"empty, fallback, unknown", Answer::Ok(), TRUE, "888888", 0, 0},
        {"empty, no fallback", Answer::Ok(), FALSE, "204001", 0, 0},
        {"time-out, no fallback", Answer::Never(), FALSE, "204001", 0, 0},
        {"answer too late, no fallback", tooLate, FALSE, "204001", 0, 0},
        {"time-out, fallback, unknown", Answer::Never(), TRUE, "888888", 0, 0},
    };
    knowCode("204001");
    for (const Case& c : cases) {
        // Cleared for each case, or the row and count of an earlier case could pass for the result
        // of this one.
        std::memset(info.get(), 0, sizeof *info);
        host.backend.on(178, c.answer);
        EXPECT_EQ(query(c.code, c.fallback), c.result) << c.name;
        EXPECT_EQ(info->nRows, c.rows) << c.name;
        // Finding no row is not an error: nStatus stays 0 even after a time-out, and only the
        // result and nRows show that nothing was found.
        EXPECT_EQ(+info->nStatus, 0) << c.name;
        expectReleased();
    }
}

}  // namespace
