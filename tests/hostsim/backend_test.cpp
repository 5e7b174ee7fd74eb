/*
 * Drives the simulated back end the way a client does: a job is created for a client, given a
 * function and fields, and sent. The answer comes from the handler registered for that function,
 * or by hand if there is none. Delays run in virtual time, which moves only when a test advances
 * it, sleeps or waits, so exact times can be checked. Once the answer is there, its rows are read
 * through the job's cursor, while the job's record keeps what was asked.
 */
#include "hostsim/lib/backend.h"

#include "hostsim/lib/trace.h"

#include <gtest/gtest.h>

#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        backend.setDelivery([this](SimJob& job) { delivered.push_back(job.record().id); });
    }

    // There is no window to notify, so the caller has to fetch the result with Wait or supply it
    // with answerNow.
    SimJob* sendSync(int function) {
        SimJob* job = backend.createJob("C1");
        job->Reset(0);
        job->SetFunction(function);
        job->Send(nullptr, 0, 0, 0);
        return job;
    }

    Backend backend;
    std::vector<int> delivered;
};

TEST_F(BackendTest, BinaryFieldsTravelAsBytesAndResetMarksKeepTheRequest) {
    // The length is given because the data holds a null byte, at which a string built from the
    // literal alone would end after two bytes.
    const std::string sent("\x78\x9c\0\x01", 4);
    backend.on(348, Answer::Ok({{{1227, std::string("z\0z", 3)}}}));
    SimJob* job = backend.createJob("C1");
    job->Reset(0);
    job->SetFunction(348);
    job->SetFieldBinary(1227, sent.data(), 4, 0, 1);
    // Unlike the Reset(0) that opens the request, these two leave the function and the field in
    // place. They are only recorded, with the position 1, as one field had been set by then.
    job->Reset(1);
    job->Reset(2);
    job->Send(nullptr, 0, 0, 0);
    EXPECT_EQ(job->Wait(100, 1), 0);

    const JobRecord& r = job->record();
    EXPECT_EQ(r.function, 348);
    ASSERT_EQ(r.fields.size(), 1u);
    EXPECT_TRUE(r.fields[0].isBinary);
    EXPECT_EQ(r.fields[0].value, sent);
    ASSERT_EQ(r.resets.size(), 3u);
    EXPECT_EQ(r.resets[1].argument, 1);
    EXPECT_EQ(r.resets[2].position, 1u);
    // The description lists the later resets but not the opening one, and gives a binary field by
    // its length, not its bytes.
    EXPECT_EQ(DescribeRequest(r), "function 348, reset 1, 2, fields 1227=<4 bytes>");

    job->Rewind();
    job->NextRow();
    char buffer[8] = {};
    // The length goes in as the room in the buffer and comes out as the bytes copied, so it must
    // be set again before each call. A field the row lacks returns false and sets it to 0.
    int length = 2;
    EXPECT_TRUE(job->GetFieldBinary(1227, buffer, &length, 0, 1));
    EXPECT_EQ(length, 2) << "no more than the buffer holds";
    length = sizeof buffer;
    EXPECT_TRUE(job->GetFieldBinary(1227, buffer, &length, 0, 1));
    EXPECT_EQ(std::string(buffer, length), std::string("z\0z", 3));
    EXPECT_FALSE(job->GetFieldBinary(113, buffer, &length, 0, 1));
    EXPECT_EQ(length, 0);
}

TEST_F(BackendTest, RecordsEveryFieldCallInOrderWithTheSecretFlag) {
    SimJob* job = backend.createJob("C1");
    job->Reset(0);
    job->SetFunction(304);
    job->SetField(234, "3", 0);
    job->SetField(605, "pass", 1);
    job->SetFieldInt(7, -12);
    job->SetField(234, "4", 0);
    // The handle belongs to no real window. It only has to be non-null for the job to count as
    // sent to a window.
    job->Send(reinterpret_cast<HWND>(0x10), 0x1788, 9, 0);

    const auto sent = backend.sent(304);
    ASSERT_EQ(sent.size(), 1u);
    const JobRecord& r = *sent[0];
    EXPECT_EQ(r.resetCount, 1);
    ASSERT_EQ(r.fields.size(), 4u);
    EXPECT_TRUE(r.fields[1].secret);
    EXPECT_TRUE(r.fields[2].isInt);
    EXPECT_EQ(r.fields[2].value, "-12");
    // Both values of field 234 stay in the list, which is why it has four entries; the lookup by
    // number gives the later one.
    EXPECT_EQ(r.field(234)->value, "4");  // the last value counts
    EXPECT_EQ(r.mode, SendMode::Window);
    EXPECT_EQ(r.tag, 9u);
    EXPECT_TRUE(backend.sent(305).empty());
}

TEST_F(BackendTest, AnswersArriveAfterTheirDelayInVirtualTime) {
    backend.on(100, Answer{0, "", {{{1, "a"}}}, 500});
    SimJob* job = backend.createJob("C1");
    job->SetFunction(100);
    job->Send(reinterpret_cast<HWND>(0x10), 0x1788, 1, 0);
    // One millisecond short of the delay nothing may have arrived; the next one brings the answer.
    win32sim::Advance(499);
    EXPECT_TRUE(delivered.empty());
    win32sim::Advance(1);
    EXPECT_EQ(delivered, std::vector<int>{job->record().id});
    EXPECT_EQ(job->GetRowCount(), 1);
}

TEST_F(BackendTest, SynchronousWaitEndsAtTheAnswerOrTimesOut) {
    struct Case {
        Answer answer;
        DWORD wait;
        int expectedResult;  // nonzero: time-out
        int64_t expectedElapsed;
    };
    const Case cases[] = {
        {Answer{0, "", {}, 2000}, 10000, 0, 2000},
        {Answer{0, "", {}, 12000}, 10000, 1, 10000},
        {Answer::Never(), 10000, 1, 10000},
        {Answer::Ok(), 10000, 0, 0},
    };
    // The clock runs on from case to case, so elapsed time is taken as a difference. The second
    // case gives up at 12000 after the first start, while its answer is due at 14000. That falls
    // inside the third case's wait, which must still time out.
    for (const Case& c : cases) {
        backend.on(200, c.answer);
        const int64_t start = win32sim::NowUtcMs();
        SimJob* job = sendSync(200);
        EXPECT_EQ(job->Wait(c.wait, 1), c.expectedResult);
        EXPECT_EQ(win32sim::NowUtcMs() - start, c.expectedElapsed);
    }
}

TEST_F(BackendTest, PollingReportsPendingUntilTimePasses) {
    backend.on(304, Answer{0, "", {}, 250});
    SimJob* job = sendSync(304);
    int polls = 0;
    while (job->Wait(0, 0)) {
        ++polls;
        Sleep(100);
    }
    // The polls at 0, 100 and 200 ms find the answer pending and the one at 300 finds it there.
    // The loop ends only because Sleep moves the virtual clock.
    EXPECT_EQ(polls, 3);
}

TEST_F(BackendTest, AJobWithoutHandlerWaitsForAnAnswerByHand) {
    SimJob* job = sendSync(999);
    EXPECT_TRUE(backend.answerNow(job->record().id, Answer::Error(-1, "bad")));
    EXPECT_FALSE(backend.answerNow(job->record().id, Answer::Ok()));  // answered already
    // The refused second answer must leave the first one's error as it was.
    EXPECT_EQ(job->GetErrorCode(), -1);
    EXPECT_STREQ(job->GetErrorText(), "bad");
}

TEST_F(BackendTest, RowsAreReadThroughTheCursor) {
    backend.on(1, Answer::Ok({{{10, "x"}, {11, "long text"}}, {{10, "y"}}}));
    SimJob* job = sendSync(1);
    job->Wait(1000, 1);
    // Room for four characters and the terminator.
    char buffer[5];
    EXPECT_FALSE(job->GetField(10, buffer, sizeof buffer, 0));  // before the first row
    job->Rewind();
    ASSERT_TRUE(job->NextRow());
    job->GetField(11, buffer, sizeof buffer, 0);
    EXPECT_STREQ(buffer, "long");  // cut to the buffer
    ASSERT_TRUE(job->NextRow());
    job->GetField(10, buffer, sizeof buffer, 0);
    EXPECT_STREQ(buffer, "y");
    EXPECT_FALSE(job->NextRow());
    // Rows count from 0, so with two rows 2 is already out of range.
    EXPECT_TRUE(job->SetRow(0));
    EXPECT_FALSE(job->SetRow(2));
}

TEST_F(BackendTest, TheAnswerCacheKeepsAnswersPerClientAndKey) {
    backend.on(5, Answer::Ok({{{1, "row"}}}));
    SimJob* job = sendSync(5);
    job->Wait(0, 1);
    backend.cache("lbcx", *job);

    EXPECT_EQ(backend.cached("C2", "lbcx", false), nullptr);
    SimJob* cached = backend.cached("C1", "lbcx", false);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->GetRowCount(), 1);
    EXPECT_EQ(cached->record().function, 5);
    // Passing true hands the entry out a last time and removes it, so the next lookup finds
    // nothing.
    EXPECT_NE(backend.cached("C1", "lbcx", true), nullptr);
    EXPECT_EQ(backend.cached("C1", "lbcx", false), nullptr);
}

}  // namespace
}  // namespace hostsim
