/*
 * Checks how long the record heaps live and who shares them. Documents made while the shared set
 * is open use the same three heaps, and a document that is still alive keeps them after the set is
 * closed. The set is global to the process, so a test that closes it opens it again before it
 * ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/memory/mem_heap.h"
#include "xml/xml_heaps.h"
#include "xml/xml_records.h"
#include "xml_document_probe.h"

namespace {

// At 40 characters this cannot fit the 16-byte units of the small string heap, while the text "v"
// can.
const std::string kLongText(40, 'L');

// Gives a document records of every kind: nodes, attributes, small and long texts.
void Populate(IXmlNodeTree& doc) {
    HXMLNODE root = doc.GetFirstChild(nullptr);
    for (int i = 0; i < 300; ++i) {
        // XMLCREATE_ALWAYS adds a new element although earlier ones have the same name, so one
        // call leaves 300 more items.
        HXMLNODE item = doc.CreateNode(root, "item", XML_ELEMENT, XMLCREATE_ALWAYS);
        doc.SetAttrib(item, "KEY", kLongText.c_str());
        doc.SetNodeText(item, "v");
    }
}

TEST(XmlHeaps, AreReadyFromStartUpAndSharedByAllDocuments) {
    CXmlDocumentProbe first;
    CXmlDocumentProbe second;
    EXPECT_EQ(first.NodeHeap(), second.NodeHeap());
    EXPECT_EQ(first.AttribHeap(), second.AttribHeap());
    EXPECT_EQ(first.SmallStrHeap(), second.SmallStrHeap());

    const struct {
        IMemHeap* heap;
        const char* name;
        int unitSize;
    } heaps[] = {{first.NodeHeap(), "XMLNODE", sizeof(XmlNode)},
                 {first.AttribHeap(), "XMLATTRIB", sizeof(XmlAttrib)},
                 {first.SmallStrHeap(), "XMLSMALLSTR", 16}};
    for (const auto& h : heaps) {
        ASSERT_NE(h.heap, nullptr);
        EXPECT_STREQ(h.heap->GetName(), h.name);
        EXPECT_EQ(h.heap->GetUnitSize(), h.unitSize);
        EXPECT_EQ(h.heap->GetCapacity() % 128, 0);
        EXPECT_EQ(h.heap->GetMaxUnits(), 0);
    }
}

TEST(XmlHeaps, DestroyingOneDocumentLeavesTheOthersRecordsAlone) {
    auto first = std::make_unique<CXmlDocumentProbe>();
    CXmlDocumentProbe second;
    IMemHeap* pNodes = second.NodeHeap();
    const int nUsedBefore = pNodes->GetUsedCount();
    Populate(*first);
    Populate(second);
    first.reset();
    // The second document holds 300 items and a text node for each, which makes 600. The first
    // one's records are back in the heap, along with the root that nUsedBefore had counted.
    EXPECT_EQ(pNodes->GetUsedCount(), nUsedBefore - 1 + 600);  // the first root went too
    Populate(second);
    // The attribute was set as "KEY" and is read as "key", since names match without regard to
    // case.
    EXPECT_STREQ(second.GetAttribValue(second.FindPath("ROOT/item"), "key"), kLongText.c_str());
}

TEST(XmlHeaps, DocumentOutlivingShutDownKeepsItsHeapsUntilItGoes) {
    auto early = std::make_unique<CXmlDocumentProbe>();
    Populate(*early);
    IMemHeap* pShared = early->NodeHeap();

    DestroySharedXmlHeaps();
    DestroySharedXmlHeaps();  // the exit handler after an explicit shut-down

    // Every record kind is still taken from and returned to the heaps it holds.
    Populate(*early);
    early->RemoveChildren(early->GetRootElement(), "item");
    Populate(*early);
    EXPECT_EQ(early->NodeHeap(), pShared);

    auto late = std::make_unique<CXmlDocumentProbe>();
    // The early document still holds its heap, so the address cannot have been reused and a
    // different pointer proves a different heap.
    EXPECT_NE(late->NodeHeap(), pShared);
    EXPECT_STREQ(late->NodeHeap()->GetName(), "XMLNODE");
    Populate(*late);

    early.reset();  // the shared heaps go with their last document
    late.reset();

    // Opens the shared set again, so that tests running later in this process find it as it was at
    // start-up.
    CreateSharedXmlHeaps();
    CXmlDocumentProbe first;
    CXmlDocumentProbe second;
    EXPECT_EQ(first.NodeHeap(), second.NodeHeap());
}

TEST(XmlHeaps, ReopenedWhileADocumentHoldsThemTheyAreTheSameHeaps) {
    CXmlDocumentProbe holder;
    IMemHeap* pShared = holder.NodeHeap();
    // The holder keeps the heaps alive across the closing, and opening again takes up those
    // instead of making a second set.
    DestroySharedXmlHeaps();
    CreateSharedXmlHeaps();
    CXmlDocumentProbe next;
    EXPECT_EQ(next.NodeHeap(), pShared);
    EXPECT_EQ(next.SmallStrHeap(), holder.SmallStrHeap());
}

}  // namespace
