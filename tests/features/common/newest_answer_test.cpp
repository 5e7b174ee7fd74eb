// Answers of one kind of request in any order: each is taken unless a later request's answer
// was taken first; the jobs are held until answered or outdated.
#include "features/common/newest_answer.h"

#include <gtest/gtest.h>

#include "hostsim/lib/backend.h"

namespace {

class NewestAnswerTest : public ::testing::Test {
protected:
    hostsim::SimJob& send() {
        hostsim::SimJob& job = *backend.createJob("C1");
        newest.Sent(&job);
        return job;
    }

    hostsim::Backend backend;
    CNewestAnswer newest;
};

TEST_F(NewestAnswerTest, AnswersInSendingOrderAreAllTaken) {
    hostsim::SimJob& first = send();
    hostsim::SimJob& second = send();
    EXPECT_TRUE(newest.Takes(first));
    EXPECT_TRUE(newest.Takes(second));
    EXPECT_EQ(newest.Outstanding(), 0u);
    EXPECT_TRUE(first.record().released());
    EXPECT_TRUE(second.record().released());
}

TEST_F(NewestAnswerTest, AnOlderAnswerAfterANewerOneIsNotTaken) {
    hostsim::SimJob& first = send();
    hostsim::SimJob& second = send();
    hostsim::SimJob& third = send();
    EXPECT_TRUE(newest.Takes(second));
    // The first is outdated and no longer held; the third still counts.
    EXPECT_TRUE(first.record().released());
    EXPECT_FALSE(third.record().released());
    EXPECT_FALSE(newest.Takes(first));
    EXPECT_TRUE(newest.Takes(third));
    EXPECT_FALSE(newest.Takes(third));
}

TEST_F(NewestAnswerTest, AJobItNeverSentIsNotTaken) {
    send();
    hostsim::SimJob& other = *backend.createJob("C1");
    EXPECT_FALSE(newest.Takes(other));
    EXPECT_EQ(newest.Outstanding(), 1u);
    newest.Sent(nullptr);
    EXPECT_EQ(newest.Outstanding(), 1u);
}

}  // namespace
