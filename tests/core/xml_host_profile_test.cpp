/*
 * Checks the adapter that lets the XML property exchange work on the host's profile. A strict mock
 * first shows that node and attribute operations are passed on one to one and that four others are
 * refused without a call. A simulated profile then takes a real load and store through adapter and
 * exchange together, and a null profile shows what callers get when there is nothing behind the
 * adapter.
 */
#include "core/xml_host_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hostsim/lib/profile.h"
#include "xml/xml_prop_exchange.h"

namespace {

using ::testing::Return;
using ::testing::StrictMock;

// Stands in for the host's profile interface. Each method is marked override, so a signature that
// drifts from IXMLProfile stops the build instead of leaving a mock method that is never reached.
struct MockProfile : IXMLProfile {
    MOCK_METHOD(int, GetNodeType, (HXMLNODE), (override));
    MOCK_METHOD(const char*, GetNodeName, (HXMLNODE), (override));
    MOCK_METHOD(const char*, GetNodeText, (HXMLNODE), (override));
    MOCK_METHOD(HXMLNODE, GetParent, (HXMLNODE), (override));
    MOCK_METHOD(HXMLNODE, GetFirstChild, (HXMLNODE), (override));
    MOCK_METHOD(HXMLNODE, GetNextSibling, (HXMLNODE), (override));
    MOCK_METHOD(HXMLNODE, FindChild, (HXMLNODE, const char*), (override));
    MOCK_METHOD(HXMLNODE, InsertNode, (HXMLNODE, HXMLNODE, const char*, int, int), (override));
    MOCK_METHOD(HXMLNODE, CreateNode, (HXMLNODE, const char*, int, int), (override));
    MOCK_METHOD(HXMLNODE, CreatePath, (const char*, int, int), (override));
    MOCK_METHOD(HXMLNODE, FindPath, (const char*), (override));
    MOCK_METHOD(int, RemoveChildrenByAttr, (HXMLNODE, const char*, const char*, const char*),
                (override));
    MOCK_METHOD(int, RemoveChildren, (HXMLNODE, const char*), (override));
    MOCK_METHOD(int, DeleteNode, (HXMLNODE), (override));
    MOCK_METHOD(int, SetNodeText, (HXMLNODE, const char*), (override));
    MOCK_METHOD(int, SetNodeType, (HXMLNODE, int), (override));
    MOCK_METHOD(const char*, GetAttribName, (HXMLATTR), (override));
    // Easily confused with the next one: this looks a value up by node and attribute name, while
    // GetAttribValueOf takes the attribute's own handle.
    MOCK_METHOD(const char*, GetAttribValue, (HXMLNODE, const char*), (override));
    MOCK_METHOD(const char*, GetAttribValueOf, (HXMLATTR), (override));
    MOCK_METHOD(HXMLATTR, GetFirstAttrib, (HXMLNODE), (override));
    MOCK_METHOD(HXMLATTR, GetNextAttrib, (HXMLATTR), (override));
    MOCK_METHOD(HXMLATTR, FindAttrib, (HXMLNODE, const char*), (override));
    MOCK_METHOD(HXMLATTR, AddAttrib, (HXMLNODE, HXMLATTR), (override));
    MOCK_METHOD(HXMLATTR, AddEmptyAttrib, (HXMLNODE, const char*), (override));
    MOCK_METHOD(int, SetAttrib, (HXMLNODE, const char*, const char*), (override));
    MOCK_METHOD(int, SetAttribNameValue, (HXMLATTR, const char*, const char*), (override));
    MOCK_METHOD(int, RemoveAttrib, (HXMLNODE, const char*), (override));
    MOCK_METHOD(int, RemoveAllAttribs, (HXMLNODE), (override));
};

// Makes a handle from a plain number. Handles are only passed along and compared in these tests,
// never followed, so no real node has to exist behind them.
HXMLNODE Node(intptr_t n) {
    return reinterpret_cast<HXMLNODE>(n);
}
HXMLATTR Attr(intptr_t n) {
    return reinterpret_cast<HXMLATTR>(n);
}

// Each operation reaches the profile's operation of the same name with its arguments as given,
// and its result comes back unchanged: a swapped slot shows as an unexpected call.
TEST(XmlHostProfileTest, EveryNodeOperationGoesToTheSameOperationOfTheProfile) {
    // Strict, so a call without a matching expectation fails the test; a plain mock would only
    // warn. Each expectation is set just before the call that must meet it.
    StrictMock<MockProfile> profile;
    CXmlHostProfile adapter(&profile);
    // Texts are compared by address here, both as arguments and as results. An adapter that handed
    // on a copy with the same characters would fail.
    const char* name = "Value";
    const char* text = "text";
    const char* other = "other";
    // The handles all differ, so a node passed in the place of another does not match the
    // expectation.
    const HXMLNODE a = Node(0x10), b = Node(0x20), r = Node(0x30);
    const HXMLATTR x = Attr(0x40), y = Attr(0x50);

    // The numeric results differ from one operation to the next (5, then 7 to 15), so a result
    // fetched from another operation would not pass.
    EXPECT_CALL(profile, GetNodeType(a)).WillOnce(Return(5));
    EXPECT_EQ(adapter.GetNodeType(a), 5);
    EXPECT_CALL(profile, GetNodeName(a)).WillOnce(Return(text));
    EXPECT_EQ(adapter.GetNodeName(a), text);
    EXPECT_CALL(profile, GetNodeText(a)).WillOnce(Return(other));
    EXPECT_EQ(adapter.GetNodeText(a), other);
    EXPECT_CALL(profile, GetParent(a)).WillOnce(Return(r));
    EXPECT_EQ(adapter.GetParent(a), r);
    // A null node is passed on as it is; the adapter must neither refuse it nor put another node
    // in its place.
    EXPECT_CALL(profile, GetFirstChild(nullptr)).WillOnce(Return(r));
    EXPECT_EQ(adapter.GetFirstChild(nullptr), r);
    EXPECT_CALL(profile, GetNextSibling(a)).WillOnce(Return(b));
    EXPECT_EQ(adapter.GetNextSibling(a), b);
    EXPECT_CALL(profile, FindChild(a, name)).WillOnce(Return(r));
    EXPECT_EQ(adapter.FindChild(a, name), r);
    // Parent, neighbour, text and the two numbers 3 and 2 are all different, so exchanging two of
    // a kind shows up.
    EXPECT_CALL(profile, InsertNode(a, b, text, 3, 2)).WillOnce(Return(r));
    EXPECT_EQ(adapter.InsertNode(a, b, text, 3, 2), r);
    EXPECT_CALL(profile, CreateNode(a, name, 2, 10)).WillOnce(Return(r));
    EXPECT_EQ(adapter.CreateNode(a, name, 2, 10), r);
    EXPECT_CALL(profile, CreatePath(text, 2, 2)).WillOnce(Return(r));
    EXPECT_EQ(adapter.CreatePath(text, 2, 2), r);
    EXPECT_CALL(profile, FindPath(text)).WillOnce(Return(b));
    EXPECT_EQ(adapter.FindPath(text), b);
    EXPECT_CALL(profile, RemoveChildrenByAttr(a, name, text, other)).WillOnce(Return(7));
    EXPECT_EQ(adapter.RemoveChildrenByAttr(a, name, text, other), 7);
    // The null name has to reach the profile as null, not as an empty text; what it means is for
    // the profile to decide.
    EXPECT_CALL(profile, RemoveChildren(a, nullptr)).WillOnce(Return(8));
    EXPECT_EQ(adapter.RemoveChildren(a, nullptr), 8);
    EXPECT_CALL(profile, DeleteNode(b)).WillOnce(Return(9));
    EXPECT_EQ(adapter.DeleteNode(b), 9);
    EXPECT_CALL(profile, SetNodeText(a, text)).WillOnce(Return(10));
    EXPECT_EQ(adapter.SetNodeText(a, text), 10);
    EXPECT_CALL(profile, SetNodeType(a, 6)).WillOnce(Return(11));
    EXPECT_EQ(adapter.SetNodeType(a, 6), 11);
    EXPECT_CALL(profile, GetAttribName(x)).WillOnce(Return(name));
    EXPECT_EQ(adapter.GetAttribName(x), name);
    EXPECT_CALL(profile, GetAttribValue(a, name)).WillOnce(Return(text));
    EXPECT_EQ(adapter.GetAttribValue(a, name), text);
    EXPECT_CALL(profile, GetAttribValueOf(x)).WillOnce(Return(other));
    EXPECT_EQ(adapter.GetAttribValueOf(x), other);
    EXPECT_CALL(profile, GetFirstAttrib(a)).WillOnce(Return(x));
    EXPECT_EQ(adapter.GetFirstAttrib(a), x);
    EXPECT_CALL(profile, GetNextAttrib(x)).WillOnce(Return(y));
    EXPECT_EQ(adapter.GetNextAttrib(x), y);
    EXPECT_CALL(profile, FindAttrib(a, name)).WillOnce(Return(y));
    EXPECT_EQ(adapter.FindAttrib(a, name), y);
    EXPECT_CALL(profile, AddAttrib(a, x)).WillOnce(Return(y));
    EXPECT_EQ(adapter.AddAttrib(a, x), y);
    EXPECT_CALL(profile, AddEmptyAttrib(b, name)).WillOnce(Return(x));
    EXPECT_EQ(adapter.AddEmptyAttrib(b, name), x);
    EXPECT_CALL(profile, SetAttrib(a, name, text)).WillOnce(Return(12));
    EXPECT_EQ(adapter.SetAttrib(a, name, text), 12);
    // A null value is handed on as well, next to a name that is not null.
    EXPECT_CALL(profile, SetAttribNameValue(x, name, nullptr)).WillOnce(Return(13));
    EXPECT_EQ(adapter.SetAttribNameValue(x, name, nullptr), 13);
    EXPECT_CALL(profile, RemoveAttrib(b, name)).WillOnce(Return(14));
    EXPECT_EQ(adapter.RemoveAttrib(b, name), 14);
    EXPECT_CALL(profile, RemoveAllAttribs(b)).WillOnce(Return(15));
    EXPECT_EQ(adapter.RemoveAllAttribs(b), 15);
}

TEST(XmlHostProfileTest, RenamingAndPromotionAreRefusedWithoutTouchingTheProfile) {
    StrictMock<MockProfile> profile;
    CXmlHostProfile adapter(&profile);
    // These four return 0 and do nothing. The mock has no expectations at all, so an attempt to
    // build them out of other profile operations would fail the test. Callers have to take 0 as a
    // refusal.
    EXPECT_EQ(adapter.PromoteChildren(Node(0x10)), 0);
    EXPECT_EQ(adapter.SetAttribValue(Attr(0x20), "v"), 0);
    EXPECT_EQ(adapter.SetAttribName(Attr(0x20), "n"), 0);
    EXPECT_EQ(adapter.SetNodeName(Node(0x10), "n"), 0);
}

TEST(XmlHostProfileTest, TheExchangeReadsAndWritesTheHostProfileWhichOutlivesTheAdapter) {
    hostsim::SimProfile profile;
    ASSERT_TRUE(profile.LoadXml("<?xml version=\"1.0\"?><ROOT><LoginInfo QSID=\"32\"/></ROOT>"));
    {
        // The adapter lives only in this block, while the profile was made outside it. The checks
        // after the block therefore also show that destroying the adapter leaves the profile and
        // its contents intact.
        CXmlHostProfile adapter(&profile);
        // TRUE makes an exchange that loads; the one below, made with FALSE, stores. Both work on
        // the same adapter and so on the same profile.
        CXmlPropExchange loading(&adapter, TRUE, 0);
        char broker[8];
        EXPECT_EQ(loading.GetRootSection()
                      .GetChild("LoginInfo", 2)
                      .ReadString("QSID", broker, sizeof broker, nullptr),
                  1);
        EXPECT_STREQ(broker, "32");

        CXmlPropExchange storing(&adapter, FALSE, 0);
        // The loaded XML has no "A1", so the storing exchange has to create the section under the
        // root before it can set the attribute.
        EXPECT_EQ(storing.GetRootSection().GetChild("A1", 2).SetAttr("QSFlag", "用户"), 1);
    }
    EXPECT_EQ(profile.Attribute("ROOT/A1", "QSFlag"), "用户");
    // The attribute that was there before must survive the store.
    EXPECT_EQ(profile.Attribute("ROOT/LoginInfo", "QSID"), "32");
}

TEST(XmlHostProfileTest, ANullProfileReadsAsAnEmptyOne) {
    // An adapter without a profile can be used like any other: lookups give null and a write gives
    // 0, the same as for a node that is not there. Callers need no check of their own before
    // making the adapter.
    CXmlHostProfile adapter(nullptr);
    EXPECT_EQ(adapter.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(adapter.FindPath("ROOT/LoginInfo"), nullptr);
    EXPECT_EQ(adapter.GetAttribValue(nullptr, "QSID"), nullptr);
    EXPECT_EQ(adapter.SetAttrib(nullptr, "QSID", "1"), 0);
}

}  // namespace
