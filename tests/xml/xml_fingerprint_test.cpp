/*
 * Builds a small document, turns a branch of it into text lines and checks the fingerprint made
 * from those lines. Dump exposes the intermediate text and Fingerprint the hexadecimal result, so
 * the tests can tell a change in the lines from a change in the enciphering. The key text is
 * shared beyond the document, and the fixture therefore puts the default back when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/crypto/md5.h"
#include "xml/xml_document.h"
#include "xml/xml_fingerprint_key.h"

namespace {

class NodeFingerprintTest : public ::testing::Test {
protected:
    // Item gets a text, a filled and an empty attribute, an element and a comment. Other stands
    // beside it, outside the branch that is fingerprinted.
    NodeFingerprintTest() {
        HXMLNODE root = m_doc.GetRootElement();
        m_item = m_doc.CreateNode(root, "Item", XML_ELEMENT, 2);
        m_doc.SetNodeText(m_item, "text");
        m_doc.SetAttrib(m_item, "id", "7");
        m_doc.SetAttrib(m_item, "kind", "");
        HXMLNODE sub = m_doc.CreateNode(m_item, "Sub", XML_ELEMENT, 2);
        m_doc.InsertNode(m_item, sub, "note", 4, XML_COMMENT);
        m_doc.CreateNode(root, "Other", XML_ELEMENT, 2);
    }
    ~NodeFingerprintTest() override { SetXmlFingerprintKeyText(nullptr); }

    std::string Dump(HXMLNODE node, BOOL bWithAttribs) {
        char* pBuffer = nullptr;
        int nCapacity = 0, nLength = 0;
        // DumpNodeText allocates the buffer and the caller owns it, so it starts as null with zero
        // sizes and is released with free.
        m_doc.DumpNodeText(node, &pBuffer, &nCapacity, &nLength, bWithAttribs);
        std::string dump(pBuffer != nullptr ? pBuffer : "", nLength);
        EXPECT_GE(nCapacity, nLength);
        free(pBuffer);
        return dump;
    }

    std::string Fingerprint(const char* lpszPath, BOOL bWithAttribs) {
        char szOutput[40];
        // The filler makes sure that the end of the string comes from the call: 32 digits and a
        // terminator use 33 of the 40 bytes.
        memset(szOutput, 'x', sizeof szOutput);
        EXPECT_EQ(m_doc.GetNodeFingerprint(lpszPath, szOutput, sizeof szOutput, bWithAttribs), 1);
        return szOutput;
    }

    CXmlDocument m_doc{"ROOT"};
    HXMLNODE m_item = nullptr;
};

TEST_F(NodeFingerprintTest, DumpHasALinePerNodeButTextNodesAndOptionallyPerAttribute) {
    // The text node shows up inside Item's line after the colon. A node without text leaves
    // nothing between the colon and the bracket.
    EXPECT_EQ(Dump(m_item, FALSE), "<Item:text>\r\n<Sub:>\r\n<note:>\r\n");
    EXPECT_EQ(Dump(m_item, TRUE), "<Item:text>\r\n<id:7>\r\n<kind:>\r\n<Sub:>\r\n<note:>\r\n");
    EXPECT_EQ(Dump(m_doc.GetRootElement(), FALSE),
              "<ROOT:>\r\n<Item:text>\r\n<Sub:>\r\n<note:>\r\n<Other:>\r\n");
}

TEST_F(NodeFingerprintTest, DumpGrowsBeyondItsFirstBlockForALongLine) {
    const std::string text(30000, 't');
    m_doc.SetNodeText(m_item, text.c_str());
    EXPECT_EQ(Dump(m_item, FALSE), "<Item:" + text + ">\r\n<Sub:>\r\n<note:>\r\n");
}

TEST_F(NodeFingerprintTest, FingerprintFollowsTheBranchAndAttributesOnlyWhenAsked) {
    const std::string plain = Fingerprint("ROOT/Item", FALSE);
    const std::string withAttribs = Fingerprint("ROOT/Item", TRUE);
    EXPECT_EQ(plain.size(), 32u);
    EXPECT_EQ(plain.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(plain, withAttribs);
    // Another path to the same node gives the same digits, so the path itself is not part of the
    // input.
    EXPECT_EQ(Fingerprint("//Item", FALSE), plain);

    m_doc.SetAttrib(m_item, "id", "8");
    EXPECT_EQ(Fingerprint("ROOT/Item", FALSE), plain);
    EXPECT_NE(Fingerprint("ROOT/Item", TRUE), withAttribs);

    m_doc.SetNodeText(m_item, "other");
    EXPECT_NE(Fingerprint("ROOT/Item", FALSE), plain);
    // The text is restored first, so that the new name of Sub is the sole difference from the
    // plain fingerprint.
    m_doc.SetNodeText(m_item, "text");
    m_doc.SetNodeName(m_doc.FindPath("ROOT/Item/Sub"), "Sub2");
    EXPECT_NE(Fingerprint("ROOT/Item", FALSE), plain);
    // Nodes outside the branch do not count.
    m_doc.SetNodeName(m_doc.FindPath("ROOT/Item/Sub2"), "Sub");
    m_doc.SetNodeText(m_doc.FindPath("ROOT/Other"), "changed");
    EXPECT_EQ(Fingerprint("ROOT/Item", FALSE), plain);
}

TEST_F(NodeFingerprintTest, OnlyWholeBlocksAreEncipheredUnderTheKey) {
    HXMLNODE seven = m_doc.CreateNode(m_doc.GetRootElement(), "ab", XML_ELEMENT, 2);
    // Five characters and the line end make 7 bytes, less than one cipher block, so the result is
    // the plain MD5 of the line.
    ASSERT_EQ(Dump(seven, FALSE).size(), 7u);
    char szPlain[33];
    Md5HexOfBuffer("<ab:>\r\n", 7, szPlain);
    EXPECT_EQ(Fingerprint("ROOT/ab", FALSE), szPlain);

    const std::string item = Fingerprint("ROOT/Item", FALSE);
    EXPECT_EQ(GetXmlFingerprintKeyText().size(), 20u);
    SetXmlFingerprintKeyText("another key text");
    EXPECT_NE(Fingerprint("ROOT/Item", FALSE), item);
    // The new key changes Item's result but not this one, as no byte of the short line is
    // enciphered.
    EXPECT_EQ(Fingerprint("ROOT/ab", FALSE), szPlain);
    SetXmlFingerprintKeyText(nullptr);
    EXPECT_EQ(Fingerprint("ROOT/Item", FALSE), item);
}

TEST_F(NodeFingerprintTest, OutputIsClearedAndCutToItsSize) {
    char szOutput[8];
    memset(szOutput, 'x', sizeof szOutput);
    EXPECT_EQ(m_doc.GetNodeFingerprint("ROOT/Missing", szOutput, sizeof szOutput, FALSE), 0);
    // A path that finds nothing still zeroes the whole buffer, not just its first byte.
    EXPECT_EQ(std::string(szOutput, sizeof szOutput), std::string(8, '\0'));

    EXPECT_EQ(m_doc.GetNodeFingerprint("ROOT/Item", szOutput, sizeof szOutput, FALSE), 1);
    // Eight bytes hold 7 digits and the terminator.
    EXPECT_EQ(std::string(szOutput), Fingerprint("ROOT/Item", FALSE).substr(0, 7));
    EXPECT_EQ(m_doc.GetNodeFingerprint("ROOT/Item", nullptr, 0, FALSE), 1);
}

}  // namespace
