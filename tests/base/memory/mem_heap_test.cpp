#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/memory/mem_heap.h"
#include "support/temp_drive.h"
#include "win32sim/win32sim.h"

namespace {

struct HeapDeleter {
    void operator()(IMemHeap* pHeap) const { DestroyMemHeap(pHeap); }
};
using HeapPtr = std::unique_ptr<IMemHeap, HeapDeleter>;

HeapPtr Pooled(int nUnitsPerBlock, int nUnitSize, int nMaxUnits = 0, MemQuota* pQuota = nullptr,
               int nInitialBlocks = 1) {
    return HeapPtr(
        CreateMemHeap("TEST", 0, nInitialBlocks, nUnitsPerBlock, nUnitSize, nMaxUnits, 1, pQuota));
}

HeapPtr Direct(int nUnitSize, int nMaxUnits = 0, MemQuota* pQuota = nullptr) {
    return HeapPtr(CreateMemHeap("TEST", 0, 1, 128, nUnitSize, nMaxUnits, 0, pQuota));
}

// Allocates until the heap refuses or the limit is reached.
std::vector<void*> Drain(IMemHeap& heap, int nLimit) {
    std::vector<void*> units;
    while (static_cast<int>(units.size()) < nLimit) {
        void* pUnit = heap.Alloc();
        if (pUnit == nullptr) break;
        units.push_back(pUnit);
    }
    return units;
}

TEST(MemHeap, KeepsItsNameCutTo63CharactersAndHandsBackItsTag) {
    const std::string longName(80, 'n');
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {{"XMLNODE", "XMLNODE"},
                 {longName.c_str(), longName.substr(0, 63)},
                 {"", ""},
                 {nullptr, ""}};
    for (const auto& c : cases) {
        HeapPtr heap(CreateMemHeap(c.name, 77, 0, 4, 16, 0, 1, nullptr));
        ASSERT_NE(heap, nullptr);
        EXPECT_EQ(heap->GetName(), c.expected);
        EXPECT_EQ(heap->GetTag(), 77);
        EXPECT_EQ(heap->GetUnitSize(), 16);
    }
}

TEST(MemHeap, PooledHeapCarvesItsFirstBlockIntoUnitsInAddressOrder) {
    HeapPtr heap = Pooled(128, 24);
    EXPECT_EQ(heap->GetBlockCount(), 1);
    EXPECT_EQ(heap->GetCapacity(), 128);
    EXPECT_EQ(heap->GetFreeCount(), 128);

    char* pFirst = static_cast<char*>(heap->Alloc());
    char* pSecond = static_cast<char*>(heap->Alloc());
    EXPECT_EQ(pSecond - pFirst, 24);
    EXPECT_EQ(heap->GetUsedCount(), 2);
    EXPECT_EQ(heap->GetFreeCount(), 126);
}

TEST(MemHeap, PooledMaximumIsRoundedUpToWholeBlocks) {
    const struct {
        int maxUnits;
        int expectedMax;
    } cases[] = {{200, 256}, {128, 128}, {1, 128}, {129, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxUnits);
        HeapPtr heap = Pooled(128, 16, c.maxUnits);
        EXPECT_EQ(heap->GetMaxUnits(), c.expectedMax);
        EXPECT_EQ(Drain(*heap, 1000).size(), static_cast<size_t>(c.expectedMax));
        EXPECT_EQ(heap->Alloc(), nullptr);
    }
}

TEST(MemHeap, PooledHeapWithoutMaximumGrowsByWholeBlocks) {
    for (int nMax : {0, -5}) {
        HeapPtr heap = Pooled(128, 8, nMax);
        for (int nUnits : {1, 128, 129, 300, 1000}) {
            while (heap->GetUsedCount() < nUnits) ASSERT_NE(heap->Alloc(), nullptr);
            EXPECT_EQ(heap->GetCapacity() % 128, 0);
            EXPECT_EQ(heap->GetCapacity(), (nUnits + 127) / 128 * 128);
        }
    }
}

TEST(MemHeap, FreedUnitGoesToTheTailAndIsReusedLast) {
    HeapPtr heap = Pooled(4, 16);
    void* pA = heap->Alloc();
    void* pB = heap->Alloc();
    heap->Free(pA);
    std::vector<void*> next = Drain(*heap, 3);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_NE(next[0], pA);
    EXPECT_NE(next[1], pA);
    EXPECT_EQ(next[2], pA);  // the last free unit of the block
    EXPECT_NE(next[2], pB);
}

// Free units form one queue across blocks: the rest of the newest block first, then the
// freed units in the order they came back, then a new block.
TEST(MemHeap, FreedUnitsAreReusedInTheOrderTheyCameBack) {
    HeapPtr heap = Pooled(4, 16);
    std::vector<void*> units = Drain(*heap, 10);  // three blocks, two units left in the last
    char* pLastBlock = static_cast<char*>(units[8]);
    for (int i : {3, 7, 1}) heap->Free(units[i]);
    EXPECT_EQ(heap->GetFreeCount(), 5);

    std::vector<void*> next = Drain(*heap, 6);
    ASSERT_EQ(next.size(), 6u);
    EXPECT_EQ(next[0], pLastBlock + 32);
    EXPECT_EQ(next[1], pLastBlock + 48);
    EXPECT_EQ(next[2], units[3]);
    EXPECT_EQ(next[3], units[7]);
    EXPECT_EQ(next[4], units[1]);
    EXPECT_EQ(heap->GetBlockCount(), 4);
    EXPECT_EQ(heap->GetFreeCount(), 3);
}

// Units that came back together are taken apart one by one and joined by those after them.
TEST(MemHeap, UnitsFreedTogetherAreTakenInTurnWhateverFollowsThem) {
    HeapPtr heap = Pooled(4, 16);
    std::vector<void*> units = Drain(*heap, 8);  // two blocks, no free unit
    heap->FreeUnits(&units[1], 3);
    void* taken[2];
    ASSERT_EQ(heap->AllocUnits(taken, 2), 2);
    EXPECT_EQ(taken[0], units[1]);
    EXPECT_EQ(taken[1], units[2]);
    heap->Free(units[4]);  // the first of the next block, after the one left
    heap->Free(units[5]);
    heap->Free(units[0]);
    std::vector<void*> next = Drain(*heap, 4);
    EXPECT_EQ(next, (std::vector<void*>{units[3], units[4], units[5], units[0]}));
}

TEST(MemHeap, LiveUnitsAreThoseBetweenAllocAndFree) {
    for (int bPooled : {1, 0}) {
        SCOPED_TRACE(bPooled);
        HeapPtr heap(CreateMemHeap("LIVE", 0, 1, 8, 32, 0, bPooled, nullptr));
        EXPECT_EQ(heap->HasLiveUnits(), 0);
        void* pUnit = heap->Alloc();
        int local = 0;
        EXPECT_TRUE(heap->IsLiveUnit(pUnit));
        EXPECT_FALSE(heap->IsLiveUnit(&local));
        EXPECT_EQ(heap->HasLiveUnits(), -1);
        heap->Free(pUnit);
        EXPECT_FALSE(heap->IsLiveUnit(pUnit));
        EXPECT_EQ(heap->HasLiveUnits(), 0);
        EXPECT_EQ(heap->GetUsedCount(), 0);
    }
}

// Only a unit's own address is live, at any number of live units, in both modes.
TEST(MemHeap, ManyLiveUnitsAreTrackedOneByOne) {
    for (int bPooled : {1, 0}) {
        SCOPED_TRACE(bPooled);
        HeapPtr heap(CreateMemHeap("MANY", 0, 1, 128, 16, 0, bPooled, nullptr));
        std::vector<void*> units = Drain(*heap, 20000);
        ASSERT_EQ(units.size(), 20000u);
        for (size_t i = 0; i < units.size(); i += 2) heap->Free(units[i]);
        EXPECT_EQ(heap->GetUsedCount(), 10000);
        for (size_t i = 0; i < units.size(); ++i) {
            ASSERT_EQ(heap->IsLiveUnit(units[i]), i % 2 == 1) << i;
            ASSERT_FALSE(heap->IsLiveUnit(static_cast<char*>(units[i]) + 1)) << i;
        }
        for (size_t i = 1; i < units.size(); i += 2) heap->Free(units[i]);
        EXPECT_EQ(heap->HasLiveUnits(), 0);
        EXPECT_EQ(heap->GetUsedCount(), 0);
    }
}

// Blocks of any size, also several to a power-of-two span of memory, and look-ups that jump
// from block to block.
TEST(MemHeap, UnitsAreFoundInAnyOrderWhateverTheBlockSize) {
    const struct {
        int nUnitsPerBlock;
        int nUnitSize;
    } cases[] = {{128, 16}, {128, 56}, {3, 24}, {1, 40}, {7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nUnitsPerBlock << " x " << c.nUnitSize);
        HeapPtr heap = Pooled(c.nUnitsPerBlock, c.nUnitSize);
        std::vector<void*> units = Drain(*heap, 3000);
        ASSERT_EQ(units.size(), 3000u);
        const std::vector<void*> rest = Drain(*heap, heap->GetFreeCount());
        // A fixed stride through the units visits the blocks out of order.
        std::vector<void*> scattered;
        for (size_t i = 0; i < units.size(); ++i)
            scattered.push_back(units[i * 1237 % units.size()]);
        for (size_t i = 0; i < scattered.size(); i += 2) heap->Free(scattered[i]);
        EXPECT_EQ(heap->GetUsedCount(), 1500 + static_cast<int>(rest.size()));
        for (size_t i = 0; i < scattered.size(); ++i) {
            ASSERT_EQ(heap->IsLiveUnit(scattered[i]), i % 2 == 1) << i;
            if (c.nUnitSize > 1) {
                ASSERT_FALSE(heap->IsLiveUnit(static_cast<char*>(scattered[i]) + 1)) << i;
            }
        }
        // Freed units come back in the order they were freed.
        for (size_t i = 0; i < scattered.size(); i += 2) ASSERT_EQ(heap->Alloc(), scattered[i]);
    }
}

TEST(MemHeap, UnitFreedTwiceOrForeignMemoryIsNotHandedOutAgain) {
    HeapPtr heap = Pooled(4, 16);
    void* pA = heap->Alloc();
    heap->Free(pA);
    heap->Free(pA);
    heap->Free(nullptr);
    alignas(16) char foreign[16];
    heap->Free(foreign);
    void* pB = heap->Alloc();
    heap->Free(static_cast<char*>(pB) + 1);  // inside a live unit
    EXPECT_EQ(heap->GetUsedCount(), 1);
    heap->Free(pB);
    EXPECT_EQ(heap->GetUsedCount(), 0);
    EXPECT_EQ(heap->GetFreeCount(), 4);

    std::vector<void*> units = Drain(*heap, 8);
    EXPECT_EQ(std::set<void*>(units.begin(), units.end()).size(), units.size());
    EXPECT_EQ(std::count(units.begin(), units.end(), static_cast<void*>(foreign)), 0);
}

// A batch frees as Free does one unit after another, for pooled and direct heaps alike.
TEST(MemHeap, ABatchFreesEachUnitInTurn) {
    for (const int bPooled : {1, 0}) {
        SCOPED_TRACE(bPooled);
        HeapPtr heap(CreateMemHeap("TEST", 0, 1, 4, 16, 0, bPooled, nullptr));
        std::vector<void*> units = Drain(*heap, 6);
        alignas(16) char foreign[16];
        void* batch[] = {units[4], nullptr, units[1], units[4], foreign, units[2]};
        heap->FreeUnits(batch, 6);
        EXPECT_EQ(heap->GetUsedCount(), 3);
        for (int i : {1, 2, 4}) EXPECT_FALSE(heap->IsLiveUnit(units[i]));
        EXPECT_TRUE(heap->IsLiveUnit(units[0]));
        heap->FreeUnits(batch, 0);
        EXPECT_EQ(heap->GetUsedCount(), 3);
        if (bPooled) {
            // The rest of the second block first, then the batch's units in its order.
            std::vector<void*> next = Drain(*heap, 5);
            ASSERT_EQ(next.size(), 5u);
            EXPECT_EQ(std::vector<void*>(next.begin() + 2, next.end()),
                      (std::vector<void*>{units[4], units[1], units[2]}));
        }
        for (void* pUnit : units) heap->Free(pUnit);
    }
}

// A batch takes what as many Allocs in turn would: the same units in the same order, a new
// block only once the free units are gone, and no unit past the maximum.
TEST(MemHeap, ABatchAllocatesWhatAllocWouldInTurn) {
    const struct {
        int bPooled;
        int nMaxUnits;
    } cases[] = {{1, 0}, {1, 10}, {0, 0}, {0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bPooled << " " << c.nMaxUnits);
        HeapPtr one(CreateMemHeap("TEST", 0, 1, 4, 16, c.nMaxUnits, c.bPooled, nullptr));
        HeapPtr batch(CreateMemHeap("TEST", 0, 1, 4, 16, c.nMaxUnits, c.bPooled, nullptr));
        // Both heaps hand out six units and take back four in a scrambled order; a unit is
        // then known by the place it had in the first hand-out, or as new.
        std::vector<void*> firstOne = Drain(*one, 6), firstBatch = Drain(*batch, 6);
        for (int i : {4, 1, 5, 2}) {
            one->Free(firstOne[i]);
            batch->Free(firstBatch[i]);
        }
        // A new unit right after the one before it reads -2, any other new unit -1.
        const auto places = [](const std::vector<void*>& first, const std::vector<void*>& units) {
            std::vector<int> result;
            for (size_t i = 0; i < units.size(); ++i) {
                const auto it = std::find(first.begin(), first.end(), units[i]);
                if (it != first.end()) {
                    result.push_back(static_cast<int>(it - first.begin()));
                } else {
                    const bool bNext = i > 0 && static_cast<char*>(units[i - 1]) + 16 == units[i];
                    result.push_back(bNext ? -2 : -1);
                }
            }
            return result;
        };
        std::vector<void*> byOne = Drain(*one, 29);
        std::vector<void*> byBatch;
        for (const int nCount : {0, 1, 3, 5, 20}) {
            std::vector<void*> units(nCount, nullptr);
            const int nTaken = batch->AllocUnits(units.data(), nCount);
            EXPECT_LE(nTaken, nCount);
            byBatch.insert(byBatch.end(), units.begin(), units.begin() + nTaken);
        }
        // The C heap may hand a direct heap's freed unit out again anywhere.
        if (c.bPooled) {
            EXPECT_EQ(places(firstBatch, byBatch), places(firstOne, byOne));
        }
        EXPECT_EQ(byBatch.size(), byOne.size());
        EXPECT_EQ(batch->GetUsedCount(), one->GetUsedCount());
        EXPECT_EQ(batch->GetFreeCount(), one->GetFreeCount());
        EXPECT_EQ(batch->GetBlockCount(), one->GetBlockCount());
        void* pNone = nullptr;
        if (c.nMaxUnits > 0) {
            EXPECT_EQ(batch->AllocUnits(&pNone, 1), 0);
        }
        for (void* pUnit : firstOne) one->Free(pUnit);
        for (void* pUnit : byOne) one->Free(pUnit);
        for (void* pUnit : firstBatch) batch->Free(pUnit);
        for (void* pUnit : byBatch) batch->Free(pUnit);
        EXPECT_EQ(batch->GetUsedCount(), 0);
    }
}

// What a pooled heap must do, one unit at a time: one queue of free units (a new block's units
// at its back in address order, and only once it is empty) and the set of units handed out.
class CUnitQueueModel {
public:
    CUnitQueueModel(int nUnitsPerBlock, int nUnitSize, int nMaxUnits)
        : m_nUnitsPerBlock(nUnitsPerBlock), m_nUnitSize(nUnitSize), m_nMaxUnits(nMaxUnits) {}

    // The unit the heap must hand out next, given what it handed out: a new block is known
    // only by the heap's first unit of it. NULL where the heap must refuse.
    void* Alloc(void* pFromHeap) {
        if (m_free.empty()) {
            if (m_nMaxUnits > 0 && static_cast<int>(m_live.size()) >= m_nMaxUnits) return nullptr;
            if (pFromHeap == nullptr) return reinterpret_cast<void*>(1);  // a block was due
            for (int i = 0; i < m_nUnitsPerBlock; ++i)
                m_free.push_back(static_cast<char*>(pFromHeap) + i * m_nUnitSize);
        }
        void* pUnit = m_free.front();
        m_free.pop_front();
        m_live.insert(pUnit);
        return pUnit;
    }
    void Free(void* pUnit) {
        if (m_live.erase(pUnit) != 0) m_free.push_back(pUnit);
    }
    bool IsLive(void* pUnit) const { return m_live.count(pUnit) != 0; }
    int Used() const { return static_cast<int>(m_live.size()); }
    int FreeCount() const { return static_cast<int>(m_free.size()); }
    std::vector<void*> Live() const { return {m_live.begin(), m_live.end()}; }

private:
    const int m_nUnitsPerBlock, m_nUnitSize, m_nMaxUnits;
    std::deque<void*> m_free;
    std::set<void*> m_live;
};

// Long random runs of takes and returns, one by one and in batches: runs of neighbouring units
// in address order, reversed, across blocks, with units freed twice, NULLs, foreign and
// misaligned pointers among them. Every unit handed out, every count and every live unit is
// the model's.
TEST(MemHeap, PooledHeapKeepsOneQueueOfFreeUnitsWhateverTheOrderOfReturns) {
    const struct {
        int nUnitsPerBlock, nUnitSize, nMaxUnits;
    } cases[] = {{128, 16, 0}, {128, 56, 0}, {100, 24, 0},   {3, 24, 0},
                 {1, 40, 0},   {7, 1, 0},    {128, 16, 600}, {5, 8, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.nUnitsPerBlock << " x " << c.nUnitSize << " max " << c.nMaxUnits);
        HeapPtr heap = Pooled(c.nUnitsPerBlock, c.nUnitSize, c.nMaxUnits);
        CUnitQueueModel model(c.nUnitsPerBlock, c.nUnitSize, heap->GetMaxUnits());
        uint32_t nSeed = 12345;
        const auto random = [&nSeed](int n) {
            nSeed = nSeed * 1103515245u + 12345u;
            return static_cast<int>((nSeed >> 8) % static_cast<uint32_t>(n));
        };
        std::vector<void*> held;  // in the order handed out, freed ones left in place
        alignas(16) static char foreign[64];
        const auto take = [&](void* pUnit) {
            void* pExpected = model.Alloc(pUnit);
            ASSERT_EQ(pUnit, pExpected);
            if (pUnit != nullptr) held.push_back(pUnit);
        };
        take(heap->Alloc());  // the model learns the first block
        for (int nStep = 0; nStep < 3000; ++nStep) {
            const int nKind = random(10);
            if (nKind < 3) {
                const int nCount = random(3) == 0 ? random(300) : random(20);
                std::vector<void*> units(nCount + 1, nullptr);
                const int nTaken = heap->AllocUnits(units.data(), nCount);
                for (int i = 0; i < nTaken; ++i) take(units[i]);
                if (nTaken < nCount) take(nullptr);
            } else if (nKind < 5) {
                for (int i = random(8); i >= 0; --i) take(heap->Alloc());
            } else if (nKind < 9 && !held.empty()) {
                // A run of what was handed out one after the other, freed or not, as a batch
                // or unit by unit, forwards or backwards, with strays.
                const int nStart = random(static_cast<int>(held.size()));
                const int nLength = std::min(random(4) == 0 ? random(400) : random(70) + 1,
                                             static_cast<int>(held.size()) - nStart);
                std::vector<void*> batch(held.begin() + nStart, held.begin() + nStart + nLength);
                if (random(4) == 0) std::reverse(batch.begin(), batch.end());
                if (random(3) == 0 && !batch.empty()) {
                    const size_t nAt = random(static_cast<int>(batch.size()));
                    const int nStray = random(4);
                    void* pStray = nStray == 0   ? nullptr
                                   : nStray == 1 ? static_cast<void*>(foreign)
                                   : nStray == 2 ? static_cast<char*>(batch[nAt]) + 1
                                                 : batch[random(static_cast<int>(batch.size()))];
                    if (c.nUnitSize == 1 && nStray == 2) pStray = nullptr;
                    batch.insert(batch.begin() + nAt, pStray);
                }
                if (random(2) == 0) {
                    heap->FreeUnits(batch.data(), static_cast<int>(batch.size()));
                } else {
                    for (void* pUnit : batch) heap->Free(pUnit);
                }
                for (void* pUnit : batch) {
                    if (pUnit != nullptr) model.Free(pUnit);
                }
            } else {
                std::vector<void*> live = model.Live();
                for (void* pUnit : live) {
                    if (random(2) == 0) {
                        heap->Free(pUnit);
                        model.Free(pUnit);
                    }
                }
                held.clear();
                live = model.Live();
                held.assign(live.begin(), live.end());
            }
            ASSERT_EQ(heap->GetUsedCount(), model.Used()) << nStep;
            ASSERT_EQ(heap->GetFreeCount(), model.FreeCount()) << nStep;
            if (nStep % 100 == 0) {
                for (void* pUnit : held) ASSERT_EQ(heap->IsLiveUnit(pUnit), model.IsLive(pUnit));
            }
        }
        // The whole queue, in order.
        while (!HasFailure() && model.FreeCount() > 0) take(heap->Alloc());
    }
}

TEST(MemHeap, DirectHeapAllocatesEachUnitAndStopsAtItsUnroundedMaximum) {
    HeapPtr heap = Direct(40, 3);
    EXPECT_EQ(heap->GetMaxUnits(), 3);
    EXPECT_EQ(heap->GetBlockCount(), 0);
    std::vector<void*> units = Drain(*heap, 10);
    ASSERT_EQ(units.size(), 3u);
    for (void* pUnit : units) memset(pUnit, 0xAB, 40);
    EXPECT_EQ(heap->GetFreeCount(), 0);
    heap->Free(units[1]);
    units[1] = heap->Alloc();
    EXPECT_NE(units[1], nullptr);
    EXPECT_EQ(heap->Alloc(), nullptr);
    for (void* pUnit : units) heap->Free(pUnit);
    EXPECT_EQ(heap->GetUsedCount(), 0);
}

TEST(MemHeap, QuotaCountsWholeMebibytes) {
    MemQuota quota(0);
    const int kHalfMB = 1 << 19;
    HeapPtr heap = Pooled(1, kHalfMB, 0, &quota, 0);
    void* pFirst = heap->Alloc();
    EXPECT_NE(pFirst, nullptr);
    EXPECT_EQ(quota.GetChargedBytes(), static_cast<ULONGLONG>(kHalfMB));
    EXPECT_EQ(heap->Alloc(), nullptr);  // would reach 1 MiB
    EXPECT_EQ(heap->GetBlockCount(), 1);

    HeapPtr smaller = Pooled(1, kHalfMB - 1, 0, &quota, 0);
    EXPECT_NE(smaller->Alloc(), nullptr);  // 1 MiB - 1 byte in all
    EXPECT_EQ(smaller->Alloc(), nullptr);

    smaller.reset();
    heap.reset();
    EXPECT_EQ(quota.GetChargedBytes(), 0u);
}

TEST(MemHeap, DirectHeapChargesAndDischargesEachUnit) {
    MemQuota quota(-1);
    HeapPtr heap = Direct(100, 0, &quota);
    void* pA = heap->Alloc();
    void* pB = heap->Alloc();
    EXPECT_EQ(quota.GetChargedBytes(), 200u);
    heap->Free(pA);
    EXPECT_EQ(quota.GetChargedBytes(), 100u);
    heap->Free(pB);
    EXPECT_EQ(quota.GetChargedBytes(), 0u);
}

TEST(MemHeap, InitialBlocksThatCannotBeHadAreReportedOneByOne) {
    win32sim::Reset();
    MemQuota quota(0);
    HeapPtr heap = Pooled(1, 1 << 20, 0, &quota, 3);
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap->GetBlockCount(), 0);
    ASSERT_EQ(win32sim::Boxes().size(), 3u);
    EXPECT_EQ(win32sim::Boxes()[0].caption, "CLIBVERIFY");
    EXPECT_NE(win32sim::Boxes()[0].text.find("pBlock!=NULL"), std::string::npos);
    EXPECT_EQ(heap->Alloc(), nullptr);
    win32sim::Reset();
}

TEST(MemHeap, DumpWritesEveryBlockInOrder) {
    qvtest::TempDrive drive;
    HeapPtr heap = Pooled(2, 4, 0, nullptr, 1);
    std::vector<void*> units = Drain(*heap, 3);  // a second block
    const char* fill[] = {"AAA", "BBB", "CCC"};
    for (int i = 0; i < 3; ++i) memcpy(units[i], fill[i], 4);
    heap->DumpBlocks("C:\\heap.bin");
    std::string dump = drive.read("heap.bin");
    ASSERT_EQ(dump.size(), 16u);
    EXPECT_EQ(dump.substr(0, 12), std::string("AAA\0BBB\0CCC\0", 12));

    heap->DumpBlocks("C:\\missing\\folder\\heap.bin");  // nothing, no crash
    EXPECT_FALSE(drive.exists("missing/folder/heap.bin"));
}

TEST(MemHeap, ThreadsSharingAHeapNeverGetTheSameUnit) {
    HeapPtr heap = Pooled(16, 32);
    constexpr int kThreads = 8;
    constexpr int kUnitsEach = 400;
    std::vector<std::vector<void*>> held(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&heap, &held, t] {
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < kUnitsEach; ++i) held[t].push_back(heap->Alloc());
                if (round < 2) {
                    for (void* pUnit : held[t]) heap->Free(pUnit);
                    held[t].clear();
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<void*> distinct;
    for (const auto& units : held) distinct.insert(units.begin(), units.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kUnitsEach));
    EXPECT_EQ(distinct.count(nullptr), 0u);
    EXPECT_EQ(heap->GetUsedCount(), kThreads * kUnitsEach);
}

}  // namespace
