/*
 * Tests how XML documents are saved to and loaded from files, plain or enciphered with a key, in
 * several code pages. The fixture makes a temporary drive for each test; the document reaches it
 * as C:, while the tests read and write the same files directly by relative name. LengthWord,
 * EncipheredBody and DecipheredBody build and open the enciphered form by hand, so its layout is
 * checked apart from the document's own reader and writer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/crypto/des_cipher.h"
#include "support/temp_drive.h"
#include "win32sim/win32sim.h"
#include "windows.h"
#include "xml/xml_file_document.h"
#include "xml_outline.h"

namespace {

constexpr char kKey[] = "k3y-text";

// Gives the length as four bytes, lowest first: 20 becomes 14 00 00 00 in hex, and -5 becomes FB
// FF FF FF.
std::string LengthWord(std::int32_t nLength) {
    const auto n = static_cast<std::uint32_t>(nLength);
    return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
            static_cast<char>((n >> 16) & 0xFF), static_cast<char>(n >> 24)};
}

// The text padded with zeros to whole 24-byte units and enciphered.
std::string EncipheredBody(std::string text, const char* lpszKey) {
    // Rounds up to whole units: 20 bytes become 24, 24 stay 24 and an empty text stays empty.
    text.resize((text.size() + 23) / 24 * 24, '\0');
    CDesCipher cipher(lpszKey, 3);
    cipher.Encrypt(text.data(), static_cast<unsigned int>(text.size()));
    return text;
}

// The result keeps its padding, so a caller has to cut it at the length from the file's first four
// bytes.
std::string DecipheredBody(std::string body, const char* lpszKey) {
    CDesCipher cipher(lpszKey, 3);
    cipher.Decrypt(body.data(), static_cast<unsigned int>(body.size()));
    return body;
}

class XmlFileDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
    }

    // A document with GBK texts, an attribute, a text and a comment.
    static void Fill(CXmlFileDocument& doc) {
        const HXMLNODE root = doc.GetRootElement();
        const HXMLNODE account = doc.CreateNode(root, "Gddm", XML_EMPTY_ELEMENT, 2);
        doc.SetAttrib(account, "name", "认证口令管理");
        doc.SetNodeText(doc.CreateNode(root, "QSID", XML_ELEMENT, 2), "47");
        doc.InsertNode(root, nullptr, "note", 4, XML_COMMENT);
    }

    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(XmlFileDocumentTest, SavesAndReadsBackPlainAndEncipheredFiles) {
    CXmlGbkFileDocument saved(nullptr);
    Fill(saved);
    const std::string outline = qvtest::Outline(saved, saved.GetRootElement());

    // The cast is needed because a braced list in a for loop must have entries of one type, and a
    // bare nullptr has its own.
    for (const char* lpszKey : {static_cast<const char*>(nullptr), kKey}) {
        for (const UINT nFileCodePage : {936u, 65001u, 1200u}) {
            SCOPED_TRACE(testing::Message()
                         << (lpszKey ? "enciphered " : "plain ") << nFileCodePage);
            ASSERT_EQ(saved.SaveToFile("C:\\cfg.xml", lpszKey, 936, nFileCodePage), 1);
            CXmlGbkFileDocument read(nullptr);
            ASSERT_EQ(read.ReadFile("C:\\cfg.xml", lpszKey, 936), 1);
            EXPECT_EQ(qvtest::Outline(read, read.GetRootElement()), outline);
            // The reader is not told the file's code page, so it must find it out from the
            // content, under the cipher as well.
            EXPECT_EQ(read.GetFileCodePage(), nFileCodePage);
        }
    }
}

TEST_F(XmlFileDocumentTest, EncipheredFileHoldsTheTextLengthThenTheZeroPaddedText) {
    CXmlGbkFileDocument doc(nullptr);
    Fill(doc);
    int nSize = 0;
    // Without a buffer the call just reports the size needed; the second call fills the text and
    // reports its length.
    ASSERT_EQ(doc.SaveToBuffer(nullptr, nullptr, 0, &nSize, 936, 936), 1);
    std::string text(nSize, '\0');
    int nLength = 0;
    ASSERT_EQ(doc.SaveToBuffer(nullptr, text.data(), nSize, &nLength, 936, 936), 1);
    text.resize(nLength);

    ASSERT_EQ(doc.SaveToFile("C:\\cfg.xml", kKey, 936, 936), 1);
    const std::string file = drive->read("cfg.xml");
    // Four bytes of length, then the text rounded up to whole 24-byte units.
    ASSERT_EQ(file.size(), 4 + (text.size() + 23) / 24 * 24);
    EXPECT_EQ(file.substr(0, 4), LengthWord(nLength));
    std::string body = DecipheredBody(file.substr(4), kKey);
    EXPECT_EQ(body.substr(0, nLength), text);
    EXPECT_EQ(body.substr(nLength), std::string(body.size() - nLength, '\0'));
}

TEST_F(XmlFileDocumentTest, EncipheredFileMustMatchItsForm) {
    const std::string text = "<ROOT><abcd/></ROOT>";
    ASSERT_EQ(text.size(), 20u);
    const std::string body = EncipheredBody(text, kKey);
    // The length must agree with the size of the body: 20 needs one unit, 30 would need two. After
    // a refused file the old node is gone and an empty ROOT remains, while a valid empty text
    // leaves no node at all.
    const struct {
        const char* what;
        std::string file;
        int nResult;
        const char* outline;
    } cases[] = {
        {"one unit", LengthWord(static_cast<int>(text.size())) + body, 1, "ROOT{abcd/}"},
        {"a byte more", LengthWord(static_cast<int>(text.size())) + body + "x", 0, "ROOT"},
        {"a length of two units", LengthWord(30) + body, 0, "ROOT"},
        {"an empty text", LengthWord(0), 1, ""},
        {"a negative length", LengthWord(-5), 0, "ROOT"},
        {"no length word", "abc", 0, "ROOT"},
        {"another key", LengthWord(static_cast<int>(text.size())) + EncipheredBody(text, "other"),
         0, "ROOT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drive->write("cfg.xml", c.file);
        CXmlFileDocument doc(nullptr, 936);
        doc.CreateNode(doc.GetRootElement(), "old", XML_ELEMENT, 2);
        EXPECT_EQ(doc.ReadFile("C:\\cfg.xml", kKey, 936), c.nResult);
        EXPECT_EQ(qvtest::Outline(doc), c.outline);
    }
}

TEST_F(XmlFileDocumentTest, EncipheredFileDoesNotReadAsPlain) {
    CXmlGbkFileDocument doc(nullptr);
    Fill(doc);
    ASSERT_EQ(doc.SaveToFile("C:\\cfg.xml", kKey, 936, 936), 1);
    // Without the key the bytes are refused as XML, and the nodes from Fill are lost as well.
    EXPECT_EQ(doc.ReadFile("C:\\cfg.xml", nullptr, 936), 0);
    EXPECT_EQ(qvtest::Outline(doc), "ROOT");
}

TEST_F(XmlFileDocumentTest, EmptyPlainFileReadsAsNoNodeAtAll) {
    drive->write("empty.xml", "");
    CXmlGbkFileDocument doc(nullptr);
    EXPECT_EQ(doc.ReadFile("C:\\empty.xml", nullptr, 936), 1);
    EXPECT_EQ(qvtest::Outline(doc), "");
    EXPECT_EQ(doc.LoadFromFile("C:\\empty.xml", nullptr, 936), 1);
}

TEST_F(XmlFileDocumentTest, FailedLoadReportsThePathCutToTheBuffer) {
    const std::string path = "C:\\" + std::string(60, 'p') + ".xml";
    CXmlGbkFileDocument doc(nullptr);
    doc.CreateNode(doc.GetRootElement(), "old", XML_ELEMENT, 2);
    char szError[64];
    EXPECT_EQ(doc.LoadFromFile(path.c_str(), szError, sizeof(szError), nullptr, 936), 0);
    // The path alone has 3 + 60 + 4 = 67 bytes, so the message is cut within it: 63 bytes and the
    // closing zero fill the buffer of 64.
    EXPECT_EQ(std::string(szError), (path + " load failed").substr(0, 63));
    EXPECT_EQ(qvtest::Outline(doc), "ROOT");
    EXPECT_EQ(doc.LoadFromFile(path.c_str(), nullptr, 936), 0);
}

TEST_F(XmlFileDocumentTest, SaveFailsWhenTheFileCannotBeCreated) {
    CXmlGbkFileDocument doc(nullptr);
    EXPECT_EQ(doc.SaveToFile("C:\\missing\\cfg.xml", nullptr, 936, 936), 0);
    EXPECT_EQ(doc.SaveToFile("C:\\missing\\cfg.xml", kKey, 936, 936), 0);
}

TEST_F(XmlFileDocumentTest, ClearRootKeepsTheRootAndTheDeclaration) {
    drive->write("cfg.xml", "<?xml version=\"1.0\" encoding=\"GBK\"?><R a=\"1\"><x/><y/></R>");
    CXmlGbkFileDocument doc(nullptr);
    ASSERT_EQ(doc.ReadFile("C:\\cfg.xml", nullptr, 936), 1);
    // Takes away the children x and y but keeps the attribute of R and the declaration.
    doc.ClearRoot();
    EXPECT_EQ(qvtest::Outline(doc), "?xml[version=1.0,encoding=GBK] R[a=1]");
    // Goes further than ClearRoot: the declaration and the attribute go too, and an empty root
    // named R remains.
    doc.Clear();
    EXPECT_EQ(qvtest::Outline(doc), "R");
    EXPECT_EQ(doc.GetTextCodePage(), 936u);
}

}  // namespace
