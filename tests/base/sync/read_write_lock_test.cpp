/*
 * Checks CReadWriteLock, where Lock and Unlock take TRUE for writing and FALSE for reading. Read
 * locks are counted per thread, a writer waits for those of other threads, and a waiting writer
 * holds back new readers. The tests on several threads keep a lock on the test thread, let a
 * worker run into it, and look at an atomic flag before and after the release.
 */
#include "base/sync/read_write_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "win32sim/win32sim.h"

namespace {

// Worker threads wait in real time; this is how long a test lets one stand before it checks
// that the worker is still held back.
constexpr auto kHoldBack = std::chrono::milliseconds(100);

class ReadWriteLockTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    // The framework builds a new fixture for each test, so every test starts with an unused lock.
    CReadWriteLock m_lock;
};

TEST_F(ReadWriteLockTest, TheOnlyReaderTakesTheWriteLockAtOnce) {
    const DWORD before = GetTickCount();
    m_lock.Lock(FALSE);
    m_lock.Lock(FALSE);
    // The two read locks belong to the calling thread and don't block its own write lock; the
    // unchanged tick count shows that no wait took place.
    m_lock.Lock(TRUE);
    EXPECT_EQ(GetTickCount(), before);
    m_lock.Unlock(TRUE);
    m_lock.Unlock(FALSE);
    m_lock.Unlock(FALSE);
    EXPECT_TRUE(win32sim::Boxes().empty());
}

TEST_F(ReadWriteLockTest, AWriterWaitsUntilAnotherThreadsReadLocksAreGone) {
    m_lock.Lock(FALSE);
    m_lock.Lock(FALSE);
    std::atomic<bool> written{false};
    std::thread writer([&] {
        m_lock.Lock(TRUE);
        written = true;
        m_lock.Unlock(TRUE);
    });
    std::this_thread::sleep_for(kHoldBack);
    m_lock.Unlock(FALSE);
    std::this_thread::sleep_for(kHoldBack);
    EXPECT_FALSE(written);  // one read lock is still held
    m_lock.Unlock(FALSE);
    writer.join();
    EXPECT_TRUE(written);
}

TEST_F(ReadWriteLockTest, ReadersHoldBackWhileAWriterWaits) {
    m_lock.Lock(FALSE);
    // Each worker stores its rank while it holds the lock, so 1 for the writer and 2 for the
    // reader prove who got in first.
    std::atomic<int> order{0}, writerAt{0}, readerAt{0};
    std::thread writer([&] {
        m_lock.Lock(TRUE);
        writerAt = ++order;
        m_lock.Unlock(TRUE);
    });
    std::this_thread::sleep_for(kHoldBack);  // the writer is waiting now
    std::thread reader([&] {
        m_lock.Lock(FALSE);
        readerAt = ++order;
        m_lock.Unlock(FALSE);
    });
    std::this_thread::sleep_for(kHoldBack);
    // Only a read lock is held at this point, which a reader could share; it is the waiting writer
    // that keeps the reader out.
    EXPECT_EQ(readerAt, 0);
    m_lock.Unlock(FALSE);
    writer.join();
    reader.join();
    EXPECT_EQ(writerAt, 1);
    EXPECT_EQ(readerAt, 2);
}

TEST_F(ReadWriteLockTest, AWriterExcludesReaders) {
    m_lock.Lock(TRUE);
    std::atomic<bool> read{false};
    std::thread reader([&] {
        m_lock.Lock(FALSE);
        read = true;
        m_lock.Unlock(FALSE);
    });
    std::this_thread::sleep_for(kHoldBack);
    EXPECT_FALSE(read);
    m_lock.Unlock(TRUE);
    reader.join();
    EXPECT_TRUE(read);
}

TEST_F(ReadWriteLockTest, UnlockingAReadLockNotHeldIsReportedAndChangesNothing) {
    m_lock.Lock(FALSE);
    // The temporary thread holds no read lock of its own, so its Unlock is reported although the
    // test thread holds one.
    std::thread([&] { m_lock.Unlock(FALSE); }).join();
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_NE(win32sim::Boxes()[0].text.find(
                  "EXCEPTION: m_mapReadLockCount.Lookup((DWORD_PTR)nThreadId,dwReadLockCount)"),
              std::string::npos);

    // If the refused Unlock had lowered the count, this writer would get in during the pause.
    std::atomic<bool> written{false};
    std::thread writer([&] {
        m_lock.Lock(TRUE);
        written = true;
        m_lock.Unlock(TRUE);
    });
    std::this_thread::sleep_for(kHoldBack);
    EXPECT_FALSE(written);  // this thread's read lock still counts
    m_lock.Unlock(FALSE);
    writer.join();
    EXPECT_TRUE(written);
}

}  // namespace
