/*
 * Tests the storage behind CRcString: which buffer a text gets, when strings share it and when a
 * write makes a private copy. Copies and assignments normally share one counted buffer, and an
 * operation that modifies the text must first hold that buffer alone. Many checks compare
 * addresses, since equal text cannot tell a shared buffer from a copied one. Locking a buffer
 * suspends sharing, and the last test covers a string that is destroyed during process exit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/strings/rc_string.h"

namespace {

// Uses the stored length, so that NULs inside the text are compared as well.
std::string Bytes(const CRcString& string) {
    return std::string(string, string.GetLength());
}

// Whether the string owns its buffer alone: only then does GetBuffer hand out the same one.
bool OwnsBufferAlone(CRcString& string) {
    // A request for 0 bytes never needs a larger buffer, so a changed address can only mean
    // sharing. The call has a side effect: a shared string comes out with a private copy.
    const char* pBefore = string;
    return string.GetBuffer(0) == pBefore;
}

TEST(RcStringAllocation, RoundsShortStringsToTheFourPoolSizes) {
    // Lengths on both sides of each pool limit; from 513 on the buffer has exactly the length
    // asked for.
    const struct {
        int length;
        int allocLength;
    } cases[] = {{1, 64},    {64, 64},   {65, 128},  {128, 128}, {129, 256},
                 {256, 256}, {257, 512}, {512, 512}, {513, 513}, {4000, 4000}};
    for (const auto& c : cases) {
        const CRcString string('x', c.length);
        EXPECT_EQ(string.GetLength(), c.length);
        EXPECT_EQ(string.GetAllocLength(), c.allocLength) << c.length;
        // The allocated length leaves out the terminator: 64 characters in a buffer of 64 still
        // have their NUL at index 64.
        EXPECT_EQ(static_cast<const char*>(string)[c.length], '\0');
    }
}

TEST(RcStringAllocation, EveryEmptyStringIsTheOneSharedEmptyString) {
    const CRcString empty;
    // The cast selects the char constructor, as a bare nullptr would match the wide-character one
    // too.
    const CRcString fromNull(static_cast<const char*>(nullptr));
    const CRcString fromEmptyText("");
    CRcString emptied("abc");
    emptied.Empty();
    EXPECT_EQ(static_cast<const char*>(fromNull), static_cast<const char*>(empty));
    EXPECT_EQ(static_cast<const char*>(fromEmptyText), static_cast<const char*>(empty));
    EXPECT_EQ(static_cast<const char*>(emptied), static_cast<const char*>(empty));
    // A length of 0 marks the shared empty string, which has no room to write into.
    EXPECT_EQ(empty.GetAllocLength(), 0);
    EXPECT_STREQ(empty, "");
}

TEST(RcStringAllocation, AppendingPastTheClassMovesToTheNextPool) {
    CRcString string('a', 64);
    const char* pBefore = string;
    // The 64 characters fill the buffer, so a single further one needs a new buffer and a copy of
    // the old text.
    string += 'b';
    EXPECT_EQ(string.GetAllocLength(), 128);
    EXPECT_NE(static_cast<const char*>(string), pBefore);
    EXPECT_EQ(Bytes(string), std::string(64, 'a') + "b");

    const char* pGrown = string;
    string += "cd";  // still fits: in place
    EXPECT_EQ(static_cast<const char*>(string), pGrown);
    EXPECT_EQ(string.GetLength(), 67);

    CRcString large('z', 600);
    large += 'y';  // beyond the pools a new buffer has exactly the sum
    EXPECT_EQ(large.GetAllocLength(), 601);
}

// Past the pools every append and every larger buffer reports exactly the length asked for,
// whatever room the string keeps behind it.
TEST(RcStringAllocation, GrowthPastThePoolsReportsExactlyTheLengthAskedFor) {
    CRcString string('a', 500);
    std::string expected(500, 'a');
    for (int i = 0; i < 300; ++i) {
        string += "piece,";
        expected += "piece,";
        const int nLength = static_cast<int>(expected.size());
        // Two pieces bring 500 to 512, which still fits the last pool. The third makes 518, and
        // from there the reported size follows the length.
        ASSERT_EQ(string.GetAllocLength(), nLength > 512 ? nLength : 512) << i;
    }
    EXPECT_EQ(Bytes(string), expected);

    string += string;  // the source is the string's own text
    expected += expected;
    EXPECT_EQ(Bytes(string), expected);
    // The source lies inside the buffer being extended, so the old text must stay readable until
    // it has been copied. Here 4600 characters gain the 2600 from offset 2000 on.
    string += static_cast<const char*>(string) + 2000;
    expected += expected.substr(2000);
    EXPECT_EQ(Bytes(string), expected);
    EXPECT_EQ(string.GetAllocLength(), static_cast<int>(expected.size()));

    const int nLength = string.GetLength();
    string.GetBuffer(nLength + 100);
    EXPECT_EQ(string.GetAllocLength(), nLength + 100);
    EXPECT_EQ(string.GetLength(), nLength);
    // A smaller request does not shrink the buffer.
    string.GetBuffer(nLength + 50);  // room enough already
    EXPECT_EQ(string.GetAllocLength(), nLength + 100);
}

TEST(RcStringAllocation, AppendingToASharedLargeStringLeavesTheSharerAlone) {
    CRcString string('s', 1000);
    CRcString sharer(string);
    // The buffer is shared, so the append must go to a new one of 1000 + 4, and the sharer keeps
    // its size.
    string += "tail";
    EXPECT_EQ(Bytes(sharer), std::string(1000, 's'));
    EXPECT_EQ(Bytes(string), std::string(1000, 's') + "tail");
    EXPECT_EQ(string.GetAllocLength(), 1004);
    EXPECT_EQ(sharer.GetAllocLength(), 1000);
}

TEST(RcStringSharing, CopiesShareUntilOneOfThemWrites) {
    CRcString original("copy on write");
    CRcString copy(original);
    CRcString assigned;
    assigned = original;
    EXPECT_EQ(static_cast<const char*>(copy), static_cast<const char*>(original));
    EXPECT_EQ(static_cast<const char*>(assigned), static_cast<const char*>(original));

    // Three strings share one buffer at this point. MakeUpper moves copy to a buffer of its own
    // and Empty gives up the share of assigned, which leaves original as the sole owner.
    copy.MakeUpper();
    assigned.Empty();
    EXPECT_STREQ(copy, "COPY ON WRITE");
    EXPECT_STREQ(original, "copy on write");
    EXPECT_TRUE(OwnsBufferAlone(original));  // its count is back at 1
}

TEST(RcStringSharing, ALockedBufferIsNeverShared) {
    CRcString locked("locked");
    // The caller may write through this pointer at any time until UnlockBuffer, so the copies
    // below need buffers of their own.
    char* pLocked = locked.LockBuffer();
    CRcString copy(locked);
    CRcString assigned("x");
    assigned = locked;
    EXPECT_NE(static_cast<const char*>(copy), pLocked);
    EXPECT_NE(static_cast<const char*>(assigned), pLocked);
    pLocked[0] = 'L';
    EXPECT_STREQ(locked, "Locked");
    EXPECT_STREQ(copy, "locked");

    // Assigning into a locked buffer copies the text into it.
    CRcString other("other");
    // Taking over the buffer of other would leave pLocked pointing at a text that is no longer
    // this string's.
    locked = other;
    EXPECT_EQ(static_cast<const char*>(locked), pLocked);
    EXPECT_STREQ(locked, "other");

    locked.UnlockBuffer();
    // After unlocking, copies share the buffer again.
    CRcString shared(locked);
    EXPECT_EQ(static_cast<const char*>(shared), pLocked);
}

TEST(RcStringSharing, AssignmentReusesAPrivateBufferThatIsLargeEnough) {
    CRcString string("a text long enough");
    const char* pBuffer = string;
    string = "short";
    EXPECT_EQ(static_cast<const char*>(string), pBuffer);
    // Unlike Empty, assigning an empty text keeps a private buffer and just sets the length to 0.
    string = "";
    EXPECT_EQ(static_cast<const char*>(string), pBuffer);
    EXPECT_EQ(string.GetLength(), 0);

    // The assignment returns the string itself, so sharer joins its buffer, and the next
    // assignment may no longer write there.
    CRcString sharer(string = "shared");
    string = "next";
    EXPECT_NE(static_cast<const char*>(string), pBuffer);
    EXPECT_STREQ(sharer, "shared");
}

TEST(RcStringSharing, TextsTakenFromTheStringItselfSurviveTheWrite) {
    CRcString string("abcdef");
    // Source and target overlap in one buffer, so the copy has to cope with moving text onto
    // itself.
    string = static_cast<const char*>(string) + 2;
    EXPECT_STREQ(string, "cdef");
    string += string;
    EXPECT_STREQ(string, "cdefcdef");
    CRcString big('q', 60);
    // 60 + 10 = 70 characters exceed the 64 available. The source is in the old buffer, which must
    // not be released before the copy is done.
    big += static_cast<const char*>(big) + 50;  // grows into a new buffer
    EXPECT_EQ(Bytes(big), std::string(70, 'q'));
    CRcString inserted("xyz");
    // Making room at index 1 shifts "yz" and would alter the source before it is read, so the text
    // must be secured first: x, xyz, yz.
    inserted.Insert(1, static_cast<const char*>(inserted));
    EXPECT_STREQ(inserted, "xxyzyz");
}

TEST(RcStringSharing, CopiesOnOtherThreadsCountAtomically) {
    const CRcString shared('s', 100);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Each pass takes two more references to the buffer and drops both at its end, with eight
        // threads doing so at once. An update lost between them would leave the count wrong.
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i) {
                CRcString copy(shared);
                CRcString other;
                other = copy;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    CRcString last(shared);
    EXPECT_EQ(static_cast<const char*>(last), static_cast<const char*>(shared));
    last.SetAt(0, 't');  // a count gone wrong would free or keep sharing the buffer
    EXPECT_EQ(shared.GetLength(), 100);
    EXPECT_EQ(static_cast<const char*>(shared)[0], 's');
}

TEST(RcStringConstruction, BuildsFromCharactersTextsAndNumbers) {
    EXPECT_STREQ(CRcString('-', 3), "---");
    EXPECT_STREQ(CRcString('-', 0), "");
    EXPECT_STREQ(CRcString("认证口令"), "认证口令");
    // With an explicit length the text may contain NULs, and all five bytes are kept.
    EXPECT_EQ(Bytes(CRcString("ab\0cd", 5)), std::string("ab\0cd", 5));
    EXPECT_STREQ(CRcString("abc", -1), "");
    EXPECT_STREQ(CRcString(-42), "-42");
    // The second argument is the number of decimals; 0 or less falls back to six, as the next two
    // lines show.
    EXPECT_STREQ(CRcString(3.14159, 2), "3.14");
    EXPECT_STREQ(CRcString(2.5, 0), "2.500000");
    EXPECT_STREQ(CRcString(2.5, -3), "2.500000");
}

TEST(RcStringConstruction, ConcatenatesEveryWay) {
    const CRcString a("ab");
    const CRcString b("cd");
    EXPECT_STREQ(a + b, "abcd");
    EXPECT_STREQ(a + "xy", "abxy");
    EXPECT_STREQ("xy" + a, "xyab");
    EXPECT_STREQ(a + '!', "ab!");
    EXPECT_STREQ('!' + a, "!ab");
    EXPECT_STREQ(a + static_cast<const char*>(nullptr), "ab");
    CRcString sum;
    sum += a;
    EXPECT_STREQ(sum, "ab");
    // Appending a null text adds nothing.
    sum += static_cast<const char*>(nullptr);
    sum += 'e';
    EXPECT_STREQ(sum, "abe");
}

TEST(RcStringConstruction, SetBytesTakesExactlyTheBytes) {
    CRcString string("old");
    string.SetBytes("x\0y", 3);
    EXPECT_EQ(Bytes(string), std::string("x\0y", 3));
    // A null source empties the string whatever the count says.
    string.SetBytes(nullptr, 3);
    EXPECT_EQ(string.GetLength(), 0);
    string.SetBytes("abc", 0);
    EXPECT_EQ(string.GetLength(), 0);
}

TEST(RcStringBuffer, GetBufferGivesAPrivateRoomyBufferAndReleaseBufferSetsTheLength) {
    CRcString string("abc");
    CRcString sharer(string);
    // Leaves the shared buffer and makes room for 100 characters, which the pool of 128 serves,
    // with the text carried over.
    char* pBuffer = string.GetBuffer(100);
    EXPECT_STREQ(pBuffer, "abc");
    EXPECT_EQ(string.GetAllocLength(), 128);
    strcpy(pBuffer, "longer text");
    // Writing through the pointer does not update the stored length. Without an argument, or with
    // -1, ReleaseBuffer measures up to the terminator, here 11.
    string.ReleaseBuffer();
    EXPECT_EQ(string.GetLength(), 11);
    EXPECT_STREQ(sharer, "abc");

    string.GetBuffer(0)[3] = '\0';
    string.ReleaseBuffer(-1);
    EXPECT_STREQ(string, "lon");
    string.ReleaseBuffer(2);
    EXPECT_STREQ(string, "lo");

    // The length grows from 2 to 5. Just the new terminator is checked, not the bytes at 2 to 4
    // that the text now takes in.
    char* pSet = string.GetBufferSetLength(5);
    EXPECT_EQ(string.GetLength(), 5);
    EXPECT_EQ(pSet[5], '\0');
}

TEST(RcStringBuffer, ReleaseBufferBeyondTheRoomIsReportedAndCut) {
    win32sim::Reset();
    CRcString string("abc");
    // The buffer has room for 64, so the length stops there and one message box is recorded.
    string.ReleaseBuffer(500);
    EXPECT_EQ(string.GetLength(), 64);
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].caption, "CLIBVERIFY");
    win32sim::Reset();
}

TEST(RcStringBuffer, FreeExtraMovesTheTextIntoTheBufferItsLengthNeeds) {
    CRcString string('x', 300);
    // Ten characters remain, but deleting keeps the buffer of 512 until FreeExtra is called.
    string.Delete(10, 290);
    EXPECT_EQ(string.GetAllocLength(), 512);
    string.FreeExtra();
    EXPECT_EQ(string.GetAllocLength(), 64);
    EXPECT_EQ(Bytes(string), std::string(10, 'x'));

    const char* pSameClass = string;
    // The text already sits in the pool its length needs, so nothing moves.
    string.FreeExtra();
    EXPECT_EQ(static_cast<const char*>(string), pSameClass);

    CRcString large('y', 2000);
    large.Delete(0, 1000);
    large.FreeExtra();
    EXPECT_EQ(large.GetAllocLength(), 1000);

    CRcString emptied("abc");
    emptied.Delete(0, 3);
    // With no text left, FreeExtra gives up the buffer, and the allocated length drops to 0.
    emptied.FreeExtra();
    EXPECT_EQ(emptied.GetAllocLength(), 0);
}

// A string in static storage that is built before and destroyed after everything else.
struct CLateString {
    CRcString text;
};
// 101 is the earliest priority open to programs, and static objects are destroyed in the reverse
// order of construction.
__attribute__((init_priority(101))) CLateString g_late;

TEST(RcStringLifetimeDeathTest, AStringDestroyedAfterThePoolsAtExitStillFreesSafely) {
    // In this style the child process starts the program afresh instead of only forking, so it
    // builds its static objects itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process. g_late ends up with 40 + 100 characters in a pool buffer,
    // and exit runs the static destructors, which must release it after the pools are gone. A
    // crash there would change the exit code and fail the test. The local string second is not
    // destroyed, as exit does not unwind the stack.
    EXPECT_EXIT(
        {
            g_late.text = CRcString('p', 40);
            CRcString second('q', 100);
            g_late.text += second;
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
