/*
 * Checks CEventSet, a fixed set of counted events addressed by index, through its waits on one, on
 * some and on all of them. Waits for any event return the index found or -1, and the others return
 * success or failure. The constructor's second argument chooses whether the waits on several
 * events take one signal (FALSE) or drop all signals of an event (TRUE).
 */
#include "base/sync/event_set.h"

#include <gtest/gtest.h>

#include <thread>

#include "win32sim/win32sim.h"

namespace {

class EventSetTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(EventSetTest, HoldsAtMost63EventsAndRefusesIndexesOfNone) {
    // A request for 100 is cut to 63, which leaves 0 to 62 as the valid indexes.
    CEventSet events(100, FALSE);
    EXPECT_TRUE(events.Signal(62, 0, 1));
    EXPECT_FALSE(events.Signal(63, 0, 1));
    EXPECT_FALSE(events.Signal(-1, 0, 1));
    EXPECT_FALSE(events.IsSignaled(63, 0));
    EXPECT_FALSE(events.WaitOne(-1, 0));
    events.Unsignal(63);  // nothing to do

    // A negative size gives a set without events, on which even WaitAll fails.
    CEventSet none(-3, FALSE);
    EXPECT_EQ(none.WaitAny(0), -1);
    EXPECT_FALSE(none.WaitAll(0));
}

TEST_F(EventSetTest, WaitAnyWithNothingSetFailsAtOnceOrAfterItsTime) {
    CEventSet events(3, FALSE);
    const DWORD before = GetTickCount();
    EXPECT_EQ(events.WaitAny(0), -1);
    EXPECT_EQ(GetTickCount(), before);
    EXPECT_EQ(events.WaitAny(300), -1);
    EXPECT_EQ(GetTickCount() - before, 300u);
}

TEST_F(EventSetTest, WaitAnyConsumesTheCountsOfTheLowestSetEvent) {
    CEventSet events(3, FALSE);
    // Event 2 is signalled first, yet event 1 is returned first: the index decides, not the order
    // of signalling.
    events.Signal(2, 0, 2);
    events.Signal(1, 0, 1);
    EXPECT_EQ(events.WaitAny(0), 1);
    EXPECT_FALSE(events.IsSignaled(1, 0));
    EXPECT_EQ(events.WaitAny(0), 2);
    EXPECT_EQ(events.WaitAny(0), 2);
    EXPECT_EQ(events.WaitAny(0), -1);
}

TEST_F(EventSetTest, WaitAnyOfWaitsOnlyOnTheValidListedEvents) {
    CEventSet events(3, FALSE);
    events.Signal(1, 0, 1);
    // Event 1 is set but not listed, 5 and 99 are out of range and skipped, and event 0 is not
    // set, so nothing is found.
    const int notListed[] = {0, 5, 99};
    EXPECT_EQ(events.WaitAnyOf(notListed, 3, 0), -1);
    // The result 1 is the event's index, not its position in the list, which is 2.
    const int listed[] = {-1, 2, 1};
    EXPECT_EQ(events.WaitAnyOf(listed, 3, 0), 1);
    EXPECT_EQ(events.WaitAnyOf(listed, 0, 0), -1);
    EXPECT_EQ(events.WaitAnyOf(nullptr, 3, 0), -1);
}

TEST_F(EventSetTest, WaitAllTakesOneSignalOfEachOnlyWhenAllAreSet) {
    CEventSet events(2, FALSE);
    // Of these two signals WaitAny takes one and the later WaitAll the other, which leaves event 0
    // unset at the end.
    events.Signal(0, 0, 2);
    EXPECT_FALSE(events.WaitAll(0));
    EXPECT_EQ(events.WaitAny(0), 0);  // the failed wait took nothing
    events.Signal(1, 0, 1);
    EXPECT_TRUE(events.WaitAll(0));
    EXPECT_FALSE(events.IsSignaled(0, 0));
    EXPECT_FALSE(events.IsSignaled(1, 0));
}

TEST_F(EventSetTest, WithoutCountsAWaitResetsTheEventButWaitOneStillCounts) {
    CEventSet events(2, TRUE);
    events.Signal(0, 0, 3);
    EXPECT_EQ(events.WaitAny(0), 0);
    EXPECT_FALSE(events.IsSignaled(0, 0));

    events.Signal(1, 0, 2);
    events.Signal(0, 0, 1);
    EXPECT_TRUE(events.WaitAll(0));
    EXPECT_FALSE(events.IsSignaled(1, 0));

    CEventSet counted(1, TRUE);
    // WaitOne ignores the constructor's TRUE: two signals serve two waits and the third fails.
    counted.Signal(0, 0, 2);
    EXPECT_TRUE(counted.WaitOne(0, 0));
    EXPECT_TRUE(counted.IsSignaled(0, 0));
    EXPECT_TRUE(counted.WaitOne(0, 0));
    EXPECT_FALSE(counted.WaitOne(0, 0));
}

TEST_F(EventSetTest, UnsignalConsumesOneSignalWithoutWaiting) {
    CEventSet events(1, FALSE);
    events.Signal(0, 0, 2);
    events.Unsignal(0);
    EXPECT_TRUE(events.IsSignaled(0, 0));
    events.Unsignal(0);
    EXPECT_FALSE(events.IsSignaled(0, 0));
    events.Unsignal(0);  // no signal left: nothing happens
    // The surplus Unsignal must not push the count below zero, or this single signal would not be
    // enough for the wait.
    events.Signal(0, 0, 1);
    EXPECT_TRUE(events.WaitOne(0, 0));
}

TEST_F(EventSetTest, AWaiterOnAnotherThreadWakesOnTheSignal) {
    CEventSet events(4, FALSE);
    // The start value -2 is neither an index nor the failure value -1, so a result that was never
    // written shows up.
    int index = -2;
    std::thread waiter([&] { index = events.WaitAny(INFINITE); });
    events.Signal(3, 0, 1);
    waiter.join();
    EXPECT_EQ(index, 3);
}

}  // namespace
