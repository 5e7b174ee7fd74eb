/*
 * Checks the linked list: stepping by position, inserting and removing at any place, searching,
 * joining lists and reusing nodes. A POSITION stands for one node and stays usable while other
 * nodes come and go, which several tests rely on by keeping one across changes. Elements and Texts
 * copy a list into a vector so that the whole order can be compared at once. The probe shows that
 * blocks are kept until the last node goes.
 */
#include "base/containers/list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_probe.h"

namespace {

using Probe = CClibContainerProbe;

// GetNext returns the element at pos and moves pos to the following node, or to null after the
// tail.
template <class TYPE>
std::vector<TYPE> Elements(const CClibList<TYPE>& list) {
    std::vector<TYPE> elements;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        elements.push_back(list.GetNext(pos));
    }
    return elements;
}

// Passes the length along, so a text with a zero byte inside is copied whole instead of ending at
// that byte.
std::vector<std::string> Texts(const CClibList<CRcString>& list) {
    std::vector<std::string> texts;
    for (const CRcString& text : Elements(list)) texts.emplace_back(text, text.GetLength());
    return texts;
}

void Fill(CClibList<DWORD>& list, std::initializer_list<DWORD> values) {
    for (DWORD value : values) list.AddTail(value);
}

TEST(ListTest, PositionsStepBothWaysAndIndexesOutsideTheListGiveNone) {
    CClibList<DWORD> list(10);
    Fill(list, {1, 2, 3});
    EXPECT_EQ(list.FindIndex(0), list.GetHeadPosition());
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), 3u);
    // An index below 0 or equal to the count gives null rather than the nearest node.
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(3), nullptr);

    std::vector<DWORD> backwards;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;) {
        backwards.push_back(list.GetPrev(pos));
    }
    EXPECT_EQ(backwards, (std::vector<DWORD>{3, 2, 1}));
}

TEST(ListTest, InsertingAtTheEndsMovesHeadAndTail) {
    CClibList<DWORD> list(10);
    Fill(list, {1, 2});
    const POSITION head = list.InsertBefore(list.GetHeadPosition(), 0);
    EXPECT_EQ(list.GetHeadPosition(), head);
    const POSITION tail = list.InsertAfter(list.GetTailPosition(), 3);
    EXPECT_EQ(list.GetTailPosition(), tail);
    list.InsertBefore(nullptr, 10);  // at the head
    list.InsertAfter(nullptr, 13);   // at the tail
    // Here head and tail still name the nodes of 0 and 3, which are no longer the ends, so 20 goes
    // behind 0 and 22 before 3.
    list.InsertAfter(head, 20);
    list.InsertBefore(tail, 22);
    EXPECT_EQ(Elements(list), (std::vector<DWORD>{10, 0, 20, 1, 2, 22, 3, 13}));
    EXPECT_EQ(list.GetCount(), 8);

    EXPECT_EQ(list.RemoveHead(), 10u);
    EXPECT_EQ(list.RemoveTail(), 13u);
    // Removing 10 and 13 made these two nodes the ends again, so these calls must hand both ends
    // on to the neighbours, 20 and 22.
    list.RemoveAt(head);
    list.RemoveAt(tail);
    EXPECT_EQ(Elements(list), (std::vector<DWORD>{20, 1, 2, 22}));
    EXPECT_EQ(list.GetAt(list.GetTailPosition()), 22u);
}

TEST(ListTest, FindStartsAfterTheGivenPositionAndRemoveValueTakesOnlyTheFirst) {
    CClibList<DWORD> list(10);
    Fill(list, {5, 6, 5});
    const POSITION first = list.Find(5, nullptr);
    EXPECT_EQ(first, list.GetHeadPosition());
    // The search begins behind the given node, so passing each hit back in finds the next equal
    // element.
    EXPECT_EQ(list.Find(5, first), list.GetTailPosition());
    EXPECT_EQ(list.Find(5, list.GetTailPosition()), nullptr);
    EXPECT_EQ(list.Find(7, nullptr), nullptr);

    EXPECT_TRUE(list.RemoveValue(5));
    EXPECT_EQ(Elements(list), (std::vector<DWORD>{6, 5}));
    EXPECT_FALSE(list.RemoveValue(7));
}

TEST(ListTest, AddingAnotherListKeepsItsOrderAtEitherEnd) {
    CClibList<WORD> numbers(10);
    for (WORD n : {1, 2, 3}) numbers.AddTail(n);
    CClibList<WORD> atHead(10);
    atHead.AddTail(9);
    // The other list goes in as a block, 1 2 3 before 9; adding its elements one by one at the
    // head would reverse them.
    atHead.AddHead(numbers);
    EXPECT_EQ(Elements(atHead), (std::vector<WORD>{1, 2, 3, 9}));
    CClibList<WORD> atTail(10);
    atTail.AddTail(9);
    atTail.AddTail(numbers);
    EXPECT_EQ(Elements(atTail), (std::vector<WORD>{9, 1, 2, 3}));

    // When a list is added to itself, the copying has to stop at the elements it had before the
    // call, or it would go on into its own new nodes. Three become 6 here, and the AddHead below
    // makes them 12.
    numbers.AddTail(numbers);
    EXPECT_EQ(Elements(numbers), (std::vector<WORD>{1, 2, 3, 1, 2, 3}));
    numbers.AddHead(numbers);
    EXPECT_EQ(numbers.GetCount(), 12);
}

TEST(ListTest, RemovingTheLastNodeReleasesEveryBlock) {
    CClibList<void*> list(1);
    int items[3];
    for (int& item : items) list.AddTail(&item);
    EXPECT_EQ(Probe::BlockCount(list), 3);  // one node per block
    list.RemoveHead();
    list.RemoveValue(&items[2]);
    EXPECT_EQ(Probe::BlockCount(list), 3);  // freed nodes wait on the free list
    // The third removal empties the list, and that gives back all three blocks, not just the last
    // node's.
    list.RemoveTail();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(Probe::BlockCount(list), 0);
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);

    list.AddTail(&items[0]);
    EXPECT_EQ(Probe::BlockCount(list), 1);

    CClibList<DWORD> tens(10);
    for (DWORD n = 0; n < 11; ++n) tens.AddTail(n);
    EXPECT_EQ(Probe::BlockCount(tens), 2);
    tens.RemoveAll();
    EXPECT_EQ(Probe::BlockCount(tens), 0);
    EXPECT_EQ(tens.GetCount(), 0);
}

TEST(ListTest, FreedNodesAreReusedLastFreedFirst) {
    CClibList<DWORD> list(4);
    Fill(list, {1, 2, 3});
    const POSITION second = list.FindIndex(1);
    list.RemoveAt(second);
    // The block of 4 still has a slot never used, yet the freed node is taken first. A position
    // kept after its element is removed may therefore come to mean another element.
    EXPECT_EQ(list.AddHead(4), second);
}

TEST(ListTest, StringElementsCompareByteByByte) {
    CClibList<CRcString> list(10);
    list.AddTail("b");
    list.AddHead(CRcString("a"));
    // The length is needed here: without it the text would end at the zero byte and equal "a".
    list.AddTail(CRcString("a\0c", 3));
    list.AddTail("a");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", std::string("a\0c", 3), "a"}));
    EXPECT_EQ(list.Find("A", nullptr), nullptr);
    // The search passes over the text of three bytes, which begins with "a" but differs in length,
    // and stops at the tail.
    EXPECT_EQ(list.Find("a", list.GetHeadPosition()), list.GetTailPosition());
    EXPECT_EQ(list.Find(CRcString("a\0c", 3), nullptr), list.FindIndex(2));

    CRcString head = list.RemoveHead();
    EXPECT_STREQ(head, "a");
    // RemoveData takes the address of an element inside the list, not a value to search for. The
    // list is now "b", "a\0c", "a", so index 1 is the middle one; null removes nothing.
    list.RemoveData(&list.GetAt(list.FindIndex(1)));
    list.RemoveData(nullptr);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "a"}));
}

TEST(ListTest, RecordsCompareWordByWord) {
    CClibList<CClibTreeNode> list(10);
    const CClibTreeNode record = {nullptr, nullptr, nullptr, nullptr, 0, 7};
    list.AddTail({nullptr, nullptr, nullptr, nullptr, 0, 6});
    list.AddTail(record);
    EXPECT_EQ(list.Find(record, nullptr), list.GetTailPosition());
    EXPECT_EQ(list.GetAt(list.GetHeadPosition()).dwData, 6u);
    CClibTreeNode other = record;
    // A record that differs in this field alone does not match, so a search needs every field
    // filled in as stored.
    other.dwReserved = 1;
    EXPECT_EQ(list.Find(other, nullptr), nullptr);
}

}  // namespace
