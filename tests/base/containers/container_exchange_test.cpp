/*
 * Checks that arrays and lists survive being written to an XML document and read back, for
 * numbers, pointers and strings. Store and Load open the same section of one document through an
 * exchange object whose second argument selects storing or loading, and both call the container's
 * own Serialize. A later Store in the same test replaces the items of the earlier one, so each
 * Load must follow the Store it checks. Loading likewise replaces what the container held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/containers/array.h"
#include "base/containers/list.h"
#include "base/strings/rc_string.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"

namespace {

// Containers stored into a section "C" of one document and loaded back from it.
class ContainerExchangeTest : public ::testing::Test {
protected:
    template <class Container>
    void Store(Container& container, DWORD dwFlags = 0) {
        CXmlPropExchange px(&doc, FALSE, dwFlags);
        CPXSection section = px.GetSection("C", 2);
        EXPECT_EQ(container.Serialize(section), TRUE);
    }
    template <class Container>
    void Load(Container& container, DWORD dwFlags = 0) {
        CXmlPropExchange px(&doc, TRUE, dwFlags);
        CPXSection section = px.GetSection("C", 0);
        EXPECT_EQ(container.Serialize(section), TRUE);
    }
    // Walks the children of section "C" by sibling links, which counts the items really present in
    // the document, independent of what a container would load.
    int ItemCount() {
        const HXMLNODE section = doc.FindChild(doc.GetRootElement(), "C");
        int nCount = 0;
        for (HXMLNODE child = doc.GetFirstChild(section); child;
             child = doc.GetNextSibling(child)) {
            ++nCount;
        }
        return nCount;
    }

    // The test framework builds a new fixture for each test, so the document is shared within a
    // test but not between tests.
    CXmlGbkFileDocument doc{nullptr};
};

TEST_F(ContainerExchangeTest, ArraysRoundTripEveryElementType) {
    CClibArray<DWORD> dwords;
    for (DWORD value : {0u, 7u, 4294967295u}) dwords.SetAtGrow(dwords.GetSize(), value);
    Store(dwords);
    CClibArray<DWORD> dwordsBack;
    // This element must vanish on loading: the result has three elements and starts with 0, not
    // 99.
    dwordsBack.SetAtGrow(0, 99);
    Load(dwordsBack);
    ASSERT_EQ(dwordsBack.GetSize(), 3);
    EXPECT_EQ(dwordsBack[0], 0u);
    EXPECT_EQ(dwordsBack[1], 7u);
    EXPECT_EQ(dwordsBack[2], 4294967295u);

    int target = 0;
    CClibArray<void*> pointers;
    // The address itself is what makes the round trip, so it is only meaningful within the running
    // process.
    pointers.SetAtGrow(0, &target);
    pointers.SetAtGrow(1, nullptr);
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
    Store(strings, PXF_REMOVEDEFAULT);
    // The empty string still has an item of its own under PXF_REMOVEDEFAULT; without it, the third
    // string would move to index 1.
    EXPECT_EQ(ItemCount(), 3);
    CClibArray<CRcString> stringsBack;
    Load(stringsBack, PXF_REMOVEDEFAULT);
    ASSERT_EQ(stringsBack.GetSize(), 3);
    EXPECT_STREQ(stringsBack[0], "abc");
    EXPECT_STREQ(stringsBack[1], "");
    // A text of 5000 characters comes back cut to 4095, so long strings do not make the round trip
    // whole.
    EXPECT_EQ(stringsBack[2].GetLength(), 4095);
}

TEST_F(ContainerExchangeTest, StoringAnEmptyArrayLeavesNoItems) {
    CClibArray<BYTE> bytes;
    bytes.SetAtGrow(0, 1);
    Store(bytes);
    EXPECT_EQ(ItemCount(), 1);
    CClibArray<BYTE> empty;
    Store(empty);
    EXPECT_EQ(ItemCount(), 0);
    // Two elements are put in first, so the size of 0 shows that loading an empty section clears
    // the array.
    bytes.SetAtGrow(1, 2);
    Load(bytes);
    EXPECT_EQ(bytes.GetSize(), 0);
}

TEST_F(ContainerExchangeTest, ListsRoundTripInOrder) {
    CClibList<WORD> words(4);
    // The repeated 3 and the 0 must both come back as elements of their own, in their places.
    for (WORD value : {3, 0, 65535, 3}) words.AddTail(value);
    Store(words, PXF_MARKDEFAULT);
    CClibList<WORD> wordsBack(4);
    wordsBack.AddTail(42);
    Load(wordsBack, PXF_MARKDEFAULT);
    ASSERT_EQ(wordsBack.GetCount(), 4);
    POSITION position = wordsBack.GetHeadPosition();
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

}  // namespace
