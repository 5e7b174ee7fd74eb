// The reader fills a library document's records itself. Whatever way it takes, the records, the
// units they take from each heap and in what order, the reports of exhausted heaps, the result
// and the error's place are those of the same text read through the node interface.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "base/memory/mem_heap.h"
#include "win32sim/win32sim.h"
#include "xml/xml_text_parser.h"
#include "xml_document_probe.h"
#include "xml_forwarding_document.h"
#include "xml_outline.h"

namespace {

// A heap over one array, so that a unit is known by its index. Units are handed out from the
// front of a queue and come back to its back, as in the library's pooled heap.
class CArrayHeap final : public IMemHeap {
public:
    CArrayHeap(int nUnitSize, int nUnits)
        : m_nUnitSize(nUnitSize),
          m_words((static_cast<size_t>(nUnitSize) * nUnits + 7) / 8, 0),
          m_live(nUnits, false) {
        for (int i = 0; i < nUnits; ++i) m_free.push_back(i);
    }

    const char* GetName() override { return "ARRAY"; }
    int GetTag() override { return 0; }
    void* Alloc() override {
        if (m_free.empty()) return nullptr;
        const int nUnit = m_free.front();
        m_free.pop_front();
        m_live[nUnit] = true;
        return Base() + static_cast<size_t>(nUnit) * m_nUnitSize;
    }
    int AllocUnits(void** ppUnits, int nCount) override {
        int nTaken = 0;
        while (nTaken < nCount && (ppUnits[nTaken] = Alloc()) != nullptr) ++nTaken;
        return nTaken;
    }
    void Free(void* pUnit) override {
        const int nUnit = IndexOf(pUnit);
        if (nUnit < 0 || !m_live[nUnit]) return;
        m_live[nUnit] = false;
        m_free.push_back(nUnit);
    }
    void FreeUnits(void* const* ppUnits, int nCount) override {
        for (int i = 0; i < nCount; ++i) Free(ppUnits[i]);
    }
    void DumpBlocks(const char*) override {}
    int GetBlockCount() override { return 1; }
    int GetUnitSize() override { return m_nUnitSize; }
    int GetCapacity() override { return static_cast<int>(m_live.size()); }
    int GetUsedCount() override { return GetCapacity() - GetFreeCount(); }
    int GetFreeCount() override { return static_cast<int>(m_free.size()); }
    int GetMaxUnits() override { return GetCapacity(); }
    int HasLiveUnits() override { return GetUsedCount() != 0 ? -1 : 0; }
    BOOL IsLiveUnit(const void* pUnit) override {
        const int nUnit = IndexOf(pUnit);
        return nUnit >= 0 && m_live[nUnit];
    }

    // The index of the unit the address lies in, or -1.
    int IndexOf(const void* p) const {
        const char* pByte = static_cast<const char*>(p);
        if (pByte < Base() || pByte >= Base() + m_live.size() * m_nUnitSize) return -1;
        return static_cast<int>((pByte - Base()) / m_nUnitSize);
    }
    const char* Base() const { return reinterpret_cast<const char*>(m_words.data()); }
    char* Base() { return reinterpret_cast<char*>(m_words.data()); }
    size_t Bytes() const { return m_live.size() * m_nUnitSize; }

private:
    const int m_nUnitSize;
    std::vector<uint64_t> m_words;  // aligned for the records' pointers
    std::vector<bool> m_live;
    std::deque<int> m_free;
};

// A probe document drawing on three array heaps of the given sizes.
class CArrayHeapDocument : public CXmlDocumentProbe {
public:
    CArrayHeapDocument(int nNodes, int nAttribs, int nSmallStrs) {
        DeleteNode(XMLNODE_ALL);
        m_saved[0] = m_pheapXmlNodes;
        m_saved[1] = m_pheapXmlAttribs;
        m_saved[2] = m_pheapXmlSmallStrs;
        m_pheapXmlNodes = m_heaps[0] = new CArrayHeap(sizeof(XmlNode), nNodes);
        m_pheapXmlAttribs = m_heaps[1] = new CArrayHeap(sizeof(XmlAttrib), nAttribs);
        m_pheapXmlSmallStrs = m_heaps[2] = new CArrayHeap(kXmlSmallStrSize, nSmallStrs);
    }
    ~CArrayHeapDocument() override {
        DeleteNode(XMLNODE_ALL);
        m_pheapXmlNodes = m_saved[0];
        m_pheapXmlAttribs = m_saved[1];
        m_pheapXmlSmallStrs = m_saved[2];
        for (CArrayHeap* pHeap : m_heaps) DestroyMemHeap(pHeap);
    }

    // Every unit of the three heaps, used or not, as words; a word that points into a heap
    // reads as that heap and offset, any other pointer as "elsewhere".
    std::vector<std::string> Units() const {
        std::vector<std::string> out;
        for (const CArrayHeap* pHeap : m_heaps) {
            const char* pBase = pHeap->Base();
            for (size_t at = 0; at < pHeap->Bytes(); at += sizeof(void*)) {
                uintptr_t word;
                memcpy(&word, pBase + at, sizeof(word));
                out.push_back(WordText(word));
            }
            out.push_back("|");
        }
        return out;
    }

private:
    std::string WordText(uintptr_t word) const {
        for (int i = 0; i < 3; ++i) {
            const int nUnit = m_heaps[i]->IndexOf(reinterpret_cast<const void*>(word));
            if (nUnit >= 0) {
                const uintptr_t offset = word - reinterpret_cast<uintptr_t>(m_heaps[i]->Base());
                return "h" + std::to_string(i) + "+" + std::to_string(offset);
            }
        }
        return word < 0x10000 ? std::to_string(word) : "elsewhere";
    }

    CArrayHeap* m_heaps[3];
    IMemHeap* m_saved[3] = {};
};

struct ReadResult {
    bool bParsed;
    long nErrorOffset;
    std::string outline;
    std::vector<std::string> units;
    std::vector<std::string> reports;
    bool operator==(const ReadResult&) const = default;
};

std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& box : win32sim::Boxes()) reports.push_back(box.text);
    win32sim::ClearBoxes();
    return reports;
}

// Reads the text twice into the document, emptied in between, so that the second read shows
// the order in which the first one's units came back.
template <class Read>
ReadResult ReadTwice(CArrayHeapDocument& records, const std::string& text, Read read) {
    ReadResult result{};
    for (int round = 0; round < 2; ++round) {
        records.DeleteNode(XMLNODE_ALL);
        std::vector<char> copy(text.begin(), text.end());
        copy.push_back('\0');
        const char* pError = nullptr;
        result.bParsed = read(copy.data(), static_cast<int>(text.size()), &pError);
        result.nErrorOffset = pError != nullptr ? static_cast<long>(pError - copy.data()) : -1;
    }
    result.outline = qvtest::Outline(records);
    result.units = records.Units();
    result.reports = Reports();
    return result;
}

// The text read into the document's records, and through the interface of a document that
// passes its node operations on to another.
void ExpectTheSameRecords(const std::string& text, int nNodes, int nAttribs, int nSmallStrs) {
    SCOPED_TRACE(testing::Message() << text.substr(0, 80) << " caps " << nNodes << "/" << nAttribs
                                    << "/" << nSmallStrs);
    win32sim::ClearBoxes();
    CArrayHeapDocument direct(nNodes, nAttribs, nSmallStrs);
    const ReadResult fromRecords =
        ReadTwice(direct, text, [&](char* p, int n, const char** ppError) {
            XmlTextParser parser(&direct, p, n);
            const bool bParsed = parser.Parse();
            *ppError = parser.ErrorPosition();
            return bParsed;
        });
    CArrayHeapDocument target(nNodes, nAttribs, nSmallStrs);
    CXmlForwardingDocument forwarding(target);
    const ReadResult throughInterface =
        ReadTwice(target, text, [&](char* p, int n, const char** ppError) {
            XmlTextParser parser(static_cast<IXmlNodeTree&>(forwarding), p, n);
            const bool bParsed = parser.Parse();
            *ppError = parser.ErrorPosition();
            return bParsed;
        });
    EXPECT_EQ(fromRecords.bParsed, throughInterface.bParsed);
    EXPECT_EQ(fromRecords.nErrorOffset, throughInterface.nErrorOffset);
    EXPECT_EQ(fromRecords.outline, throughInterface.outline);
    EXPECT_EQ(fromRecords.reports, throughInterface.reports);
    EXPECT_TRUE(fromRecords.units == throughInterface.units);
}

const std::string kProfile =
    "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ROOT>\r\n\t<Gddms Section=\"0\">\r\n"
    "\t\t<Values>\r\n\t\t\t<Value Market=\"0\" Code=\"A000000000\" Name=\"张三0\" Type=\"0\" "
    "FundAccount=\"000000000000\" Main=\"1\" Memo=\"备注 &amp; 说明\"/>\r\n"
    "\t\t\t<Value Market=\"1\" Code=\"A000000001\" Name=\"张三1\" Type=\"1\" "
    "FundAccount=\"000000000001\" Main=\"0\" Memo=\"备注 &amp; 说明\"/>\r\n\t\t</Values>\r\n"
    "\t\t<WTCONTROL>\r\n\t\t\t<Switch0>0</Switch0>\r\n\t\t\t<Switch1>1</Switch1>\r\n"
    "\t\t\t<Notice>委托确认 &lt;请核对&gt;</Notice>\r\n\t\t</WTCONTROL>\r\n\t</Gddms>\r\n"
    "</ROOT>\r\n";

TEST(XmlReaderRecords, EveryTextBuildsWhatTheInterfaceBuilds) {
    const std::string longText(5000, 'x');
    const std::string longName(5000, 'n');
    const std::string texts[] = {
        kProfile,
        "<a>  x &amp; y \r\n</a>",
        "<a p='1' q=\"2\" p=\"3\"/><!--after-->",
        "< a\tx = \"1\"\n/>",
        "<a n=\"&quot;v&quot;\" m='\"' e=\"\" long=\"0123456789abcdef\"/>",
        "<A></a ><!-- c2 -->",
        "<a>one<b/>two<![CDATA[<x> & ]]></a>",
        "<a>&#65;&#x0041;&LT;&unknown;z</a>",
        "<?pi a=\"1\"?><!--c--><a/>",
        "<中文 属性=\"值\">内容</中文>",
        "<e&amp;x a&#38;b=\"1\" c=\"2\"/>",
        "<e&amp;>t</e&amp;>",
        "<a><b v=\"" + longName + "\">" + longText + "</b><c>" + longText + "&amp;</c><" +
            longName + "/></a>",
        // A second top-level element: the root under a new name takes its attributes too.
        "<a x=\"1\"><c/></a><!--n--><b y=\"2\"/><d z=\"3\" w=\"4\"><e/></d><!--m-->",
        "<a x=\"1\"/><A/>",
        // Errors, with the nodes and attributes built before them.
        "<a x=\"1\" y=\"2\" z=",
        "<a x=\"1\"><b y=\"2\" z=\"3\"></a>",
        "<a><b/>x",
        "<a x=\"1\" y>",
        "<a x=\"1\"?>",
        "<?pi a=\"1\"/>",
        "<a><!-- x</a>",
        "<a></>",
        "x<a/>",
        "",
        "  \r\n",
    };
    for (const std::string& text : texts) ExpectTheSameRecords(text, 300, 300, 300);
}

TEST(XmlReaderRecords, ExhaustedHeapsStopTheReadWhereTheInterfaceStops) {
    const std::string text =
        "<a x=\"1\" y=\"0123456789abcdef\" z=\"3\"><b p=\"1\" q=\"2\">t</b><c/></a>";
    for (int nNodes = 0; nNodes <= 5; ++nNodes) {
        for (int nAttribs = 0; nAttribs <= 6; ++nAttribs) {
            for (const int nSmallStrs : {0, 1, 2, 3, 5, 8, 11, 14, 30})
                ExpectTheSameRecords(text, nNodes, nAttribs, nSmallStrs);
        }
    }
}

// An element whose name could not be stored is left nameless: its end tag then names another
// element, which is a syntax error, not a read of the missing name.
TEST(XmlReaderRecords, AnElementLeftNamelessIsClosedByNoEndTag) {
    win32sim::ClearBoxes();
    CArrayHeapDocument doc(5, 5, 1);
    std::string text = "<a><b>t</b></a>";
    XmlTextParser parser(&doc, text.data(), static_cast<int>(text.size()));
    EXPECT_FALSE(parser.Parse());
    EXPECT_EQ(parser.ErrorPosition() - text.data(), 7);
    EXPECT_EQ(qvtest::Outline(doc), "a{(null){\"(null)\"}}");
    win32sim::ClearBoxes();
}

// A document whose node operations go to another tree, as the host-profile adapter's do, is
// read through them: the other tree gets the nodes, the document's own records stay as they were.
TEST(XmlReaderRecords, ADocumentWithOverriddenNodeOperationsIsReadThroughThem) {
    CXmlFileDocument target(nullptr, 936);
    CXmlForwardingDocument forwarding(target);
    const std::string text = "<a x=\"1\"><b>t</b></a>";
    ASSERT_EQ(forwarding.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
    EXPECT_EQ(qvtest::Outline(target), "a[x=1]{b{\"t\"}}");
    const HXMLNODE ownFirst = forwarding.CXmlDocument::GetFirstChild(nullptr);
    ASSERT_NE(ownFirst, nullptr);
    EXPECT_STREQ(forwarding.CXmlDocument::GetNodeName(ownFirst), "ROOT");
    EXPECT_EQ(forwarding.CXmlDocument::GetFirstChild(ownFirst), nullptr);
}

}  // namespace
