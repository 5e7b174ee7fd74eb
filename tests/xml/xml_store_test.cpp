/*
 * Checks how the document's store hands out and takes back units for nodes, attributes and texts,
 * and how new nodes are linked into the tree. The tests reach the store's own calls through
 * CXmlDocumentProbe, which also turns a handle into its record and caps the heaps. Links are
 * checked through the text qvtest::Outline gives, exhaustion through the message boxes win32sim
 * records, and reuse by comparing unit addresses between two parses of one text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/mem_heap.h"
#include "win32sim/win32sim.h"
#include "xml_document_probe.h"
#include "xml/xml_text_parser.h"
#include "xml_outline.h"

namespace {

// With its terminating zero a text of 15 bytes takes 16; one byte more moves it to the C heap. A
// null text and a count of zero or below still give a small unit holding an empty string, so
// m_pStr is not null in these cases either.
TEST(XmlStore, TextsUpTo15BytesTakeOneSmallUnitLongerOnesTheCHeap) {
    CXmlDocumentProbe doc;
    const struct {
        const char* text;
        int count;
        std::string expected;
        BOOL small;
    } cases[] = {
        {"123456789012345", 15, "123456789012345", TRUE},
        {"1234567890123456", 16, "1234567890123456", FALSE},
        {"abcdef", 3, "abc", TRUE},
        {nullptr, 5, "", TRUE},
        {"abc", 0, "", TRUE},
        {"abc", -1, "", TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        XmlStr str;
        doc.SetXmlStr(str, c.text, c.count);
        ASSERT_NE(str.m_pStr, nullptr);
        EXPECT_EQ(str.m_pStr, c.expected);
        EXPECT_EQ(str.m_bSmall, c.small);
        EXPECT_EQ(doc.SmallStrHeap()->IsLiveUnit(str.m_pStr), c.small);
        doc.FreeXmlStr(str);
        EXPECT_EQ(str.m_pStr, nullptr);
    }
}

TEST(XmlStore, ASmallTextOfEveryLengthIsCopiedWhole) {
    CXmlDocumentProbe doc;
    const std::string source = "ABCDEFGHIJKLMNO";
    for (int n = 0; n <= 15; ++n) {
        XmlStr str;
        doc.SetXmlStr(str, source.c_str(), n);
        EXPECT_EQ(std::string(str.m_pStr), source.substr(0, n));
        doc.FreeXmlStr(str);
    }
}

// A long buffer comes zero-filled, also where memory freed dirty is handed out again.
TEST(XmlStore, LongBuffersAreZeroFilled) {
    CXmlDocumentProbe doc;
    for (int round = 0; round < 3; ++round) {
        XmlStr str;
        doc.AllocXmlStr(str, 40);
        ASSERT_NE(str.m_pStr, nullptr);
        EXPECT_FALSE(str.m_bSmall);
        EXPECT_EQ(std::string(str.m_pStr, 40), std::string(40, '\0'));
        // Dirties the block before it is freed, so that a later round given the same memory would
        // show 0xAB where zeros are expected.
        memset(str.m_pStr, 0xAB, 40);
        doc.FreeXmlStr(str);
    }
}

TEST(XmlStore, BufferBelowOneByteIsNoBuffer) {
    CXmlDocumentProbe doc;
    XmlStr str;
    doc.AllocXmlStr(str, 0);
    EXPECT_EQ(str.m_pStr, nullptr);
    doc.FreeXmlStr(str);  // nothing to free
}

TEST(XmlStore, NodeLinkedAfterASiblingInAChildlessParentBecomesItsFirstChild) {
    CXmlDocumentProbe doc;
    HXMLNODE parent = doc.CreateNode(doc.GetRootElement(), "parent", XML_ELEMENT, 2);
    // A zeroed record outside the tree plays the sibling. As the parent has no child yet, linking
    // to the sibling alone would leave the new node out of the parent's list; m_pFirstChild has to
    // be set as well.
    XmlNode outside = {};
    XmlNode* pNode = doc.NewNode(CXmlDocumentProbe::Record(parent), &outside);
    EXPECT_EQ(CXmlDocumentProbe::Record(parent)->m_pFirstChild, pNode);
    EXPECT_EQ(outside.m_pNextSibling, pNode);
    EXPECT_EQ(pNode->m_pParent, CXmlDocumentProbe::Record(parent));
    doc.SetNodeName(reinterpret_cast<HXMLNODE>(pNode), "x");
    doc.SetNodeType(reinterpret_cast<HXMLNODE>(pNode), XML_ELEMENT);
    EXPECT_EQ(qvtest::Outline(doc), "ROOT{parent{x}}");
}

TEST(XmlStore, NodesAfterDeclarationsFollowTheLeadingRun) {
    CXmlDocumentProbe doc;
    HXMLNODE root = doc.GetRootElement();
    auto newAfterDeclarations = [&](const char* name) {
        auto node = reinterpret_cast<HXMLNODE>(
            doc.NewChildAfterDeclarations(CXmlDocumentProbe::Record(root)));
        doc.SetNodeName(node, name);
        doc.SetNodeType(node, XML_ELEMENT);
    };
    newAfterDeclarations("first");
    doc.CreateNode(root, "pi1", XML_PI, XMLCREATE_FIRST);
    doc.CreateNode(root, "pi2", XML_PI, XMLCREATE_FIRST);
    // The children are now pi2, pi1, first, since XMLCREATE_FIRST puts a node in front. The new
    // one goes behind the two declarations and before first.
    newAfterDeclarations("after");
    EXPECT_EQ(qvtest::Outline(doc), "ROOT{?pi2 ?pi1 after first}");
}

TEST(XmlStore, ExhaustedHeapsAreReportedAndTheCreatingOperationFails) {
    win32sim::Reset();
    CXmlDocumentProbe doc;
    // Room for one node, one attribute and three small texts: ROOT takes the node and a text, a=1
    // the attribute and two texts. Each later creating call fails on the first unit it lacks,
    // which gives the order of names expected below.
    doc.CapHeaps(1, 1, 3);
    HXMLNODE root = doc.CreateNode(nullptr, "ROOT", XML_ELEMENT, 2);  // the last node unit
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(doc.CreateNode(root, "child", XML_ELEMENT, 2), nullptr);
    EXPECT_EQ(doc.SetNodeText(root, "t"), 0);
    EXPECT_EQ(doc.SetAttrib(root, "a", "1"), 1);  // the last attribute and small text units
    EXPECT_EQ(doc.SetAttrib(root, "b", "2"), 0);
    EXPECT_EQ(doc.SetNodeName(root, "NEW"), 0);
    EXPECT_EQ(qvtest::Outline(doc), "ROOT[a=1]") << "a failed replacement keeps the old text";

    std::vector<std::string> reported;
    for (const auto& box : win32sim::Boxes()) {
        EXPECT_EQ(box.caption, "CLIBVERIFY");
        // Keeps the last word of the message. Without a space rfind gives npos, and npos + 1 is 0,
        // so the whole text would be kept.
        reported.push_back(box.text.substr(box.text.rfind(' ') + 1));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"pNode", "pNode", "pAttrib", "XmlStr.m_pStr"}));
    win32sim::Reset();
}

// Every record's and text's unit, in document order.
std::vector<const void*> UnitsInDocumentOrder(CXmlDocumentProbe& doc, HXMLNODE parent) {
    std::vector<const void*> units;
    for (HXMLNODE node = doc.GetFirstChild(parent); node; node = doc.GetNextSibling(node)) {
        units.push_back(node);
        units.push_back(doc.GetNodeName(node));
        for (HXMLATTR attrib = doc.GetFirstAttrib(node); attrib;
             attrib = doc.GetNextAttrib(attrib)) {
            units.insert(units.end(),
                         {attrib, doc.GetAttribName(attrib), doc.GetAttribValueOf(attrib)});
        }
        // The subtree comes after the node's own units and those of its attributes, and before the
        // next sibling.
        const std::vector<const void*> below = UnitsInDocumentOrder(doc, node);
        units.insert(units.end(), below.begin(), below.end());
    }
    return units;
}

TEST(XmlStore, ADocumentReadAgainAfterItsReleaseTakesTheSameUnits) {
    // Freed in the order they were taken, units keep their order in the heaps from one
    // document to the next, so a reader walks its blocks in address order every time.
    CXmlDocumentProbe doc;
    doc.CapHeaps(100, 100, 100);
    std::vector<const void*> first;
    for (int round = 0; round < 2; ++round) {
        std::string text = "<a x=\"1\" y=\"2\"><b z=\"3\">t</b><c/></a>";
        XmlTextParser parser(doc, text.data(), static_cast<int>(text.size()));
        ASSERT_TRUE(parser.Parse());
        const std::vector<const void*> units = UnitsInDocumentOrder(doc, nullptr);
        // The nodes a, b, the text t and c count two units each, the three attributes three each:
        // 8 + 9 = 17.
        ASSERT_EQ(units.size(), 17u);
        if (round == 1) {
            EXPECT_EQ(units, first);
        }
        first = units;
        // Gives all units back, so that the second round can take them again; the first round only
        // records its list.
        doc.DeleteNode(XMLNODE_ALL);
    }
}

}  // namespace
