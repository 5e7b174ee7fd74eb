/*
 * Sends the container classes through an XML document and back: a test fills a container, Store
 * serializes it into section "C" with a storing exchange, and Load reads that section into another
 * container with a loading one. The fixture's document carries the data between the two, and a
 * later Store in the same test replaces the items of the earlier one. Each pair passes the same
 * flags both ways. Several targets hold stale entries beforehand, so a load that merged instead of
 * replacing would fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/containers/array.h"
#include "base/containers/bimap.h"
#include "base/containers/hash_map.h"
#include "base/containers/hash_set.h"
#include "base/containers/list.h"
#include "xml/clib_tree.h"
#include "base/strings/rc_string.h"
#include "xml/px_exchange.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"

namespace {

// Containers stored into a section "C" of one document and loaded back from it.
class ContainerExchangeTest : public ::testing::Test {
protected:
    template <class Container>
    void Store(Container& container, DWORD dwFlags = 0) {
        CXmlPropExchange px(&doc, FALSE, dwFlags);
        // Mode 2 has to make the section on a blank document, since nothing else here creates it.
        CPXSection section = px.GetSection("C", 2);
        EXPECT_EQ(container.Serialize(section), TRUE);
    }
    template <class Container>
    void Load(Container& container, DWORD dwFlags = 0) {
        CXmlPropExchange px(&doc, TRUE, dwFlags);
        CPXSection section = px.GetSection("C", 0);
        EXPECT_EQ(container.Serialize(section), TRUE);
    }
    // Counts the direct children of "C" whatever their name or kind, so it measures what a store
    // left behind and not whether the items are well formed.
    int ItemCount() {
        const HXMLNODE section = doc.FindChild(doc.GetRootElement(), "C");
        int nCount = 0;
        for (HXMLNODE child = doc.GetFirstChild(section); child;
             child = doc.GetNextSibling(child)) {
            ++nCount;
        }
        return nCount;
    }

    CXmlGbkFileDocument doc{nullptr};
};

TEST_F(ContainerExchangeTest, ArraysRoundTripEveryElementType) {
    CClibArray<DWORD> dwords;
    for (DWORD value : {0u, 7u, 4294967295u}) dwords.SetAtGrow(dwords.GetSize(), value);
    Store(dwords);
    CClibArray<DWORD> dwordsBack;
    // A stale element the load must drop; an appending load would end with four elements instead
    // of three.
    dwordsBack.SetAtGrow(0, 99);
    Load(dwordsBack);
    ASSERT_EQ(dwordsBack.GetSize(), 3);
    EXPECT_EQ(dwordsBack[0], 0u);
    EXPECT_EQ(dwordsBack[1], 7u);
    EXPECT_EQ(dwordsBack[2], 4294967295u);

    int target = 0;
    CClibArray<void*> pointers;
    pointers.SetAtGrow(0, &target);
    pointers.SetAtGrow(1, nullptr);
    // The null pointer has to keep an item of its own even while defaults are marked, or the
    // loaded array would have one element.
    Store(pointers, PXF_MARKDEFAULT);
    CClibArray<void*> pointersBack;
    Load(pointersBack, PXF_MARKDEFAULT);
    ASSERT_EQ(pointersBack.GetSize(), 2);
    EXPECT_EQ(pointersBack[0], &target);
    EXPECT_EQ(pointersBack[1], nullptr);

    CClibArray<CRcString> strings;
    strings.SetAtGrow(0, CRcString("abc"));
    strings.SetAtGrow(1, CRcString(""));
    strings.SetAtGrow(2, CRcString(std::string(5000, 'x').c_str()));
    // With defaults removed, the empty string must still leave an item behind: three children are
    // expected, so "abc" stays at index 0 and the long text at index 2.
    Store(strings, PXF_REMOVEDEFAULT);
    EXPECT_EQ(ItemCount(), 3);
    CClibArray<CRcString> stringsBack;
    Load(stringsBack, PXF_REMOVEDEFAULT);
    ASSERT_EQ(stringsBack.GetSize(), 3);
    EXPECT_STREQ(stringsBack[0], "abc");
    EXPECT_STREQ(stringsBack[1], "");
    // Long texts do not survive whole: the 5000 characters come back as the first 4095.
    EXPECT_EQ(stringsBack[2].GetLength(), 4095);
}

TEST_F(ContainerExchangeTest, StoringAnEmptyArrayLeavesNoItems) {
    CClibArray<BYTE> bytes;
    bytes.SetAtGrow(0, 1);
    Store(bytes);
    EXPECT_EQ(ItemCount(), 1);
    CClibArray<BYTE> empty;
    // Storing an empty container must also clear the item left by the store before it, taking the
    // count from 1 to 0.
    Store(empty);
    EXPECT_EQ(ItemCount(), 0);
    // Grown to two elements first, so that size 0 afterwards can only come from the load emptying
    // the array.
    bytes.SetAtGrow(1, 2);
    Load(bytes);
    EXPECT_EQ(bytes.GetSize(), 0);
}

TEST_F(ContainerExchangeTest, ListsRoundTripInOrder) {
    CClibList<WORD> words(4);
    // The repeated 3 shows that equal values stay separate entries, and 65535 is the largest WORD.
    for (WORD value : {3, 0, 65535, 3}) words.AddTail(value);
    Store(words, PXF_MARKDEFAULT);
    CClibList<WORD> wordsBack(4);
    wordsBack.AddTail(42);
    Load(wordsBack, PXF_MARKDEFAULT);
    ASSERT_EQ(wordsBack.GetCount(), 4);
    POSITION position = wordsBack.GetHeadPosition();
    // GetNext returns the element at the position and moves the position on, so this loop compares
    // the order as well as the values.
    for (WORD expected : {3, 0, 65535, 3}) EXPECT_EQ(wordsBack.GetNext(position), expected);

    CClibList<CRcString> strings(4);
    strings.AddTail(CRcString("one"));
    strings.AddTail(CRcString("two"));
    Store(strings);
    CClibList<CRcString> stringsBack(4);
    Load(stringsBack);
    ASSERT_EQ(stringsBack.GetCount(), 2);
    EXPECT_STREQ(stringsBack.GetAt(stringsBack.GetHeadPosition()), "one");
    EXPECT_STREQ(stringsBack.GetAt(stringsBack.GetTailPosition()), "two");
}

// A record has no text form here, so its item only holds the placeholder. The number of records
// survives the round trip but their content does not: one record with dwData 5 loads as one record
// with dwData 0.
TEST_F(ContainerExchangeTest, RecordListsStoreAPlaceholderAndLoadZeroedRecords) {
    CClibList<CClibTreeNode> records(4);
    CClibTreeNode record{};
    record.dwData = 5;
    records.AddTail(record);
    Store(records);
    const HXMLNODE item = doc.GetFirstChild(doc.FindChild(doc.GetRootElement(), "C"));
    EXPECT_STREQ(doc.GetAttribValue(item, "VALUE"), "NotSupport");
    CClibList<CClibTreeNode> back(4);
    Load(back);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetAt(back.GetHeadPosition()).dwData, 0u);
}

TEST_F(ContainerExchangeTest, MapsRoundTripTheirPairs) {
    CClibMap<CRcString, CRcString> texts(4, 0);
    texts.SetAt("k1", "v1");
    // The empty value must not cost the pair its item when defaults are removed; the count of 2
    // after loading depends on it.
    texts.SetAt("k2", "");
    Store(texts, PXF_REMOVEDEFAULT);
    CClibMap<CRcString, CRcString> textsBack(4, 0);
    textsBack.SetAt("old", "x");
    Load(textsBack, PXF_REMOVEDEFAULT);
    EXPECT_EQ(textsBack.GetCount(), 2);
    EXPECT_STREQ(textsBack.GetValue("k1"), "v1");
    EXPECT_STREQ(textsBack.GetValue("k2"), "");
    // The stale key is gone after the load, and asking for an absent key gives an empty text.
    EXPECT_EQ(textsBack.GetValue("old")[0], '\0');

    int target = 0;
    CClibMap<DWORD, void*> pointers(4, 0);
    pointers.SetAt(4294967295u, &target);
    // Key 0 with a null value is the pair most easily lost as a default; the count below shows
    // that it is kept.
    pointers.SetAt(0, nullptr);
    Store(pointers, PXF_MARKDEFAULT);
    CClibMap<DWORD, void*> pointersBack(4, 0);
    Load(pointersBack, PXF_MARKDEFAULT);
    EXPECT_EQ(pointersBack.GetCount(), 2);
    EXPECT_EQ(pointersBack.GetValue(4294967295u), &target);
}

TEST_F(ContainerExchangeTest, TwoWayMapsRoundTripBothDirections) {
    CClibBiMap map(4, 0, 0);
    map.SetAt(1, 10);
    // Keys 1 and 2 share the value 10, so the reverse direction has to hold several keys for one
    // value.
    map.SetAt(2, 10);
    map.SetAt(4294967295u, 0);
    Store(map, PXF_REMOVEDEFAULT);
    CClibBiMap back(4, 0, 0);
    back.SetAt(7, 7);
    Load(back, PXF_REMOVEDEFAULT);
    EXPECT_EQ(back.GetCount(), 3);
    // Starts at 99 so that the 0 checked below must have been written by Lookup.
    DWORD value = 99;
    EXPECT_TRUE(back.Lookup(4294967295u, value));
    EXPECT_EQ(value, 0u);
    int nKeysOfTen = 0;
    // Walks the keys stored under the value 10: each GetNextKey hands out one key and moves the
    // position, which becomes null after the last. Keys 1 and 2 give a count of 2.
    POSITION position = back.GetFirstKeyPosition(10);
    DWORD key = 0;
    while (position) {
        back.GetNextKey(position, key);
        ++nKeysOfTen;
    }
    EXPECT_EQ(nKeysOfTen, 2);
}

// Keeps each item's data as the attribute "DATA".
class DataTree : public CClibTree {
protected:
    // Serves both directions. The current data is fetched first because a storing PX_DWord writes
    // it out; a loading one overwrites the local copy, which then has to be put back into the
    // item.
    void SerializeItemData(HCLIBTREEITEM hItem, CPXSection& section) override {
        DWORD dwData = GetItemData(hItem);
        PX_DWord(section, "DATA", &dwData, 0);
        if (section.IsLoading()) SetItemData(hItem, dwData);
    }
};

TEST_F(ContainerExchangeTest, TreesRoundTripTextsDataAndNesting) {
    DataTree tree;
    const HCLIBTREEITEM a = tree.InsertItem("a", 1, CLIB_TVI_ROOT, CLIB_TVI_LAST);
    // An item without text, which must come back as a null text and not as an empty string.
    tree.InsertItem(nullptr, 2, a, CLIB_TVI_LAST);
    tree.InsertItem("a2", 3, a, CLIB_TVI_LAST);
    tree.InsertItem("b", 4, CLIB_TVI_ROOT, CLIB_TVI_LAST);
    {
        // The tree's Serialize also takes the item to start from, so Store and Load do not fit and
        // the exchange is built by hand.
        CXmlPropExchange px(&doc, FALSE, 0);
        CPXSection section = px.GetSection("C", 2);
        EXPECT_EQ(tree.Serialize(CLIB_TVI_ROOT, section), TRUE);
    }

    DataTree back;
    back.InsertItem("stale", 9, CLIB_TVI_ROOT, CLIB_TVI_LAST);
    CXmlPropExchange px(&doc, TRUE, 0);
    CPXSection section = px.GetSection("C", 0);
    EXPECT_EQ(back.Serialize(CLIB_TVI_ROOT, section), TRUE);
    ASSERT_EQ(back.GetCount(), 4);
    const HCLIBTREEITEM backA = back.GetChildItem(CLIB_TVI_ROOT);
    EXPECT_STREQ(back.GetItemText(backA), "a");
    EXPECT_EQ(back.GetItemData(backA), 1u);
    const HCLIBTREEITEM untitled = back.GetChildItem(backA);
    EXPECT_EQ(back.GetItemText(untitled), nullptr);
    EXPECT_EQ(back.GetItemData(untitled), 2u);
    EXPECT_STREQ(back.GetItemText(back.GetNextSiblingItem(untitled)), "a2");
    const HCLIBTREEITEM backB = back.GetNextSiblingItem(backA);
    EXPECT_STREQ(back.GetItemText(backB), "b");
    EXPECT_EQ(back.GetItemData(backB), 4u);
}

// Map and set both load from hand-written items. Key 1 appears twice, so the value 6 replaces 5
// and one entry remains. The X element between them must be skipped, as an entry made from it
// would raise the count to 2.
TEST_F(ContainerExchangeTest, ALaterItemWithTheSameKeyWins) {
    const std::string text =
        "<ROOT><C><ITEM KEY=\"1\" VALUE=\"5\"/><X/><ITEM KEY=\"1\" VALUE=\"6\"/></C></ROOT>";
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
    CClibMap<WORD, DWORD> map(4, 0);
    Load(map);
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(map.GetValue(1), 6u);
    CClibSet<WORD> set(4, 0);
    Load(set);
    EXPECT_EQ(set.GetCount(), 1);
}

TEST_F(ContainerExchangeTest, SetsRoundTripTheirKeys) {
    CClibSet<DWORD> set(4, 0);
    // 4000000000 lies above the signed 32-bit maximum, and 0 must get an item of its own although
    // defaults are marked.
    for (DWORD key : {0u, 9u, 4000000000u}) set.Add(key);
    Store(set, PXF_MARKDEFAULT);
    CClibSet<DWORD> setBack(4, 0);
    Load(setBack, PXF_MARKDEFAULT);
    EXPECT_EQ(setBack.GetCount(), 3);
    for (DWORD key : {0u, 9u, 4000000000u}) EXPECT_TRUE(setBack.Lookup(key)) << key;
}

}  // namespace
