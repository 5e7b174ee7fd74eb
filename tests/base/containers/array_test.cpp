/*
 * Pins down how CClibArray sizes its block, fills new elements, searches, and moves elements when
 * inserting and removing. The tests share no state: each builds its own arrays and compares the
 * whole contents after a step, so a misplaced neighbour shows up as well as a wrong target.
 * Capacity is read through the probe. Number arrays show the zero filling, while string arrays
 * show that elements are properly built, moved and copied.
 */
#include "base/containers/array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_probe.h"

namespace {

using Probe = CClibContainerProbe;

template <class TYPE>
std::vector<TYPE> Elements(const CClibArray<TYPE>& array) {
    // An array without a block gives a null pointer and size 0, which makes an empty range and so
    // an empty vector.
    return std::vector<TYPE>(array.GetData(), array.GetData() + array.GetSize());
}

std::vector<std::string> Texts(const CClibArray<CRcString>& array) {
    std::vector<std::string> texts;
    // The length is passed along, so a zero byte inside a string would not shorten the copy being
    // compared.
    for (int i = 0; i < array.GetSize(); ++i) texts.emplace_back(array[i], array[i].GetLength());
    return texts;
}

// Empties the array first, then appends one by one, so the block grows by the array's own step and
// earlier contents do not matter.
void Fill(CClibArray<DWORD>& array, std::initializer_list<DWORD> values) {
    array.SetSize(0);
    for (DWORD value : values) array.SetAtGrow(array.GetSize(), value);
}

// In the automatic cases 1 / 8 is raised to 4, giving 1 + 4 = 5, and 10000 / 8 = 1250 is cut to
// 1024, giving 11024. For 3 then 50, capacity plus step is only 7, so 50 itself is taken. With a
// step of 16 and sizes 1 then 17 the result is 16 + 16 = 32, which shows that the step is added to
// the capacity and not to the old size.
TEST(ArrayTest, CapacityGrowsByTheStepOrByAnEighthOfTheSizeWithinFourAnd1024) {
    struct Case {
        int nGrowBy;
        int nFirstSize;
        int nFirstCapacity;
        int nSecondSize;
        int nSecondCapacity;
    } cases[] = {
        {0, 1, 1, 2, 5},                  // the automatic step is at least 4
        {0, 100, 100, 101, 112},          // 100 / 8
        {0, 10000, 10000, 10001, 11024},  // at most 1024
        {0, 3, 3, 50, 50},                // a size beyond capacity + step is taken as it is
        {16, 1, 16, 17, 32},              // a given step is used as it is
        {16, 40, 40, 41, 56},             // the first block holds the whole first size
        {0, 20, 20, 5, 20},               // shrinking keeps the block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grow by " << c.nGrowBy << ", sizes " << c.nFirstSize
                                        << " then " << c.nSecondSize);
        CClibArray<DWORD> array(c.nGrowBy);
        array.SetSize(c.nFirstSize);
        EXPECT_EQ(Probe::Capacity(array), c.nFirstCapacity);
        array.SetSize(c.nSecondSize);
        EXPECT_EQ(array.GetSize(), c.nSecondSize);
        EXPECT_EQ(Probe::Capacity(array), c.nSecondCapacity);
        // No element is ever written here, so the zeros must come from the array, both for a new
        // block and for a grown one.
        EXPECT_EQ(Elements(array), std::vector<DWORD>(c.nSecondSize, 0));
    }
}

TEST(ArrayTest, SetSizeWithAStepKeepsItAndSizeZeroFreesTheBlock) {
    CClibArray<WORD> array(0);
    array.SetSize(1, 10);
    EXPECT_EQ(Probe::Capacity(array), 10);
    array.SetSize(11);
    EXPECT_EQ(Probe::Capacity(array), 20);
    array.SetSize(0);
    EXPECT_EQ(array.GetData(), nullptr);
    EXPECT_EQ(Probe::Capacity(array), 0);
    // The block was freed, yet a size of 1 gives a capacity of 10 again: the step given in the
    // first call outlives the block.
    array.SetSize(1);
    EXPECT_EQ(Probe::Capacity(array), 10);
}

TEST(ArrayTest, ElementsFreedByShrinkingComeBackAsZero) {
    // A step of 8 keeps all four elements in one block, so shrinking to 2 and growing back to 4
    // reuses the same memory. Without clearing, the old 3 and 4 would reappear.
    CClibArray<DWORD> array(8);
    Fill(array, {1, 2, 3, 4});
    array.SetSize(2);
    array.SetSize(4);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{1, 2, 0, 0}));
}

TEST(ArrayTest, SetAtGrowPastTheEndFillsTheGapWithZeros) {
    CClibArray<DWORD> array(0);
    array.SetAtGrow(5, 42);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{0, 0, 0, 0, 0, 42}));
    // An index below the size overwrites in place and leaves the size at 6.
    array.SetAtGrow(2, 7);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{0, 0, 7, 0, 0, 42}));
}

// The start index itself is not searched: from 0 the value 5 is found at 2, and from 2 it is not
// found again. Any negative start, -9 as well as -1, searches from the first element.
TEST(ArrayTest, FindSearchesAboveTheStartAfterIndex) {
    CClibArray<DWORD> array(0);
    Fill(array, {5, 6, 5, 7});
    struct Case {
        DWORD value;
        int nStartAfter;
        int nExpected;
    } cases[] = {{5, -1, 0}, {5, -9, 0}, {5, 0, 2}, {5, 2, -1}, {7, 3, -1}, {8, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(array.Find(c.value, c.nStartAfter), c.nExpected)
            << c.value << " after " << c.nStartAfter;
    }
    CClibArray<void*> pointers(0);
    int nTarget = 0;
    pointers.SetAtGrow(1, &nTarget);
    EXPECT_EQ(pointers.Find(&nTarget, -1), 1);
    // The gap left below index 1 was filled with a null pointer, so null is found at 0.
    EXPECT_EQ(pointers.Find(nullptr, -1), 0);
}

TEST(ArrayTest, InsertAtMovesTheTailUpAndRemoveAtMovesItDown) {
    CClibArray<DWORD> array(0);
    Fill(array, {'a', 'b'});
    // The two old elements move up by three, to indexes 3 and 4, before the copies go in.
    array.InsertAt(0, 'x', 3);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{'x', 'x', 'x', 'a', 'b'}));
    array.RemoveAt(1, 2);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{'x', 'a', 'b'}));
    array.InsertAt(2, 'y', 1);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{'x', 'a', 'y', 'b'}));
    // Removes the last element, where no tail is left to move.
    array.RemoveAt(3, 1);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{'x', 'a', 'y'}));
}

TEST(ArrayTest, InsertAtPastTheEndPutsTheCopiesAtTheIndex) {
    CClibArray<DWORD> array(0);
    Fill(array, {1, 2});
    // Index 4 is two past the end, so positions 2 and 3 become zeros and the size grows to 6. The
    // next insert is exactly at the end and leaves no gap.
    array.InsertAt(4, 9, 2);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{1, 2, 0, 0, 9, 9}));
    array.InsertAt(6, 8, 1);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{1, 2, 0, 0, 9, 9, 8}));
}

TEST(ArrayTest, InsertingAnotherArrayKeepsItsOrder) {
    CClibArray<DWORD> array(0);
    CClibArray<DWORD> other(0);
    Fill(array, {1, 2, 3});
    Fill(other, {7, 8});
    array.InsertAt(1, other);
    EXPECT_EQ(Elements(array), (std::vector<DWORD>{1, 7, 8, 2, 3}));
    // Inserting an empty array must change nothing, so the size stays 5.
    other.SetSize(0);
    array.InsertAt(0, other);
    EXPECT_EQ(array.GetSize(), 5);
}

// The returned old size is also the index of the first appended element. In the self-append the
// source belongs to the array being grown, so its elements must still be readable once the block
// has changed.
TEST(ArrayTest, AppendReturnsTheOldSize) {
    CClibArray<BYTE> array(0);
    const BYTE bytes[] = {1, 2, 3};
    EXPECT_EQ(array.Append(bytes, 3), 0);
    EXPECT_EQ(array.Append(array), 3);  // an array appended to itself doubles
    EXPECT_EQ(Elements(array), (std::vector<BYTE>{1, 2, 3, 1, 2, 3}));

    CClibArray<BYTE> copy(0);
    copy.Copy(array);
    EXPECT_EQ(Elements(copy), Elements(array));
    // SetData replaces the contents and the size, taking the copy from six elements down to two.
    copy.SetData(bytes, 2);
    EXPECT_EQ(Elements(copy), (std::vector<BYTE>{1, 2}));

    // Nothing to copy from or into an array without a block.
    CClibArray<BYTE> empty(0);
    copy.Copy(empty);
    EXPECT_EQ(copy.GetSize(), 0);
    EXPECT_EQ(copy.Append(empty), 0);
    copy.SetData(nullptr, 0);
    EXPECT_EQ(copy.GetSize(), 0);
}

TEST(ArrayTest, FreeExtraTrimsTheBlockToTheSize) {
    CClibArray<DWORD> array(0);
    array.SetSize(10);
    const DWORD* pData = array.GetData();
    array.FreeExtra();
    EXPECT_EQ(array.GetData(), pData);  // size and capacity equal: nothing moves
    // Growing from 10 to 11 takes the automatic step of 4 and leaves a capacity of 14, so there
    // are three spare elements to trim.
    array.SetSize(11);
    array.FreeExtra();
    EXPECT_EQ(Probe::Capacity(array), 11);
    array.SetSize(0, 32);
    array.SetSize(3);
    // Reaches size 0 by removing elements instead of by SetSize(0), with a step of 32 behind it;
    // trimming to size 0 must then free the block.
    array.RemoveAt(0, 3);
    array.FreeExtra();
    EXPECT_EQ(array.GetData(), nullptr);
    EXPECT_EQ(Probe::Capacity(array), 0);
}

TEST(ArrayTest, StringElementsAreEmptyWhenNewAndSurviveGrowthAndMoves) {
    CClibArray<CRcString> array(0);
    array.SetAtGrow(2, "c");
    EXPECT_EQ(Texts(array), (std::vector<std::string>{"", "", "c"}));
    // The argument refers to an element of the array itself, and the block has to grow several
    // times in 40 appends. The value must survive that, or the later elements would not read "c".
    for (int i = 0; i < 40; ++i) array.SetAtGrow(array.GetSize(), array[2]);  // from itself
    EXPECT_EQ(array.GetSize(), 43);
    EXPECT_STREQ(array[42], "c");

    array.RemoveAt(3, 40);
    array.InsertAt(1, CRcString("b"), 2);
    // Again an element of the array is the source, and inserting at 0 moves it from index 4 to 5
    // during the call. The new first element must still be "c".
    array.InsertAt(0, array[4], 1);
    EXPECT_EQ(Texts(array), (std::vector<std::string>{"c", "", "b", "b", "", "c"}));

    CRcString copy = array.GetAt(0);
    // Changing the returned string must not reach the element it was copied from.
    copy.MakeUpper();
    EXPECT_STREQ(array[0], "c");

    CClibArray<CRcString> other(0);
    other.Copy(array);
    other.Append(array);
    // Six copied plus six appended make 12, and index 11 is the last element of the second half.
    EXPECT_EQ(other.GetSize(), 12);
    EXPECT_STREQ(other[11], "c");
}

}  // namespace
