/*
 * Checks the XML reader from the declaration scan up to loading bytes in foreign encodings. Parse
 * hands text straight to ParseText and leaves encodings out of play, while Load goes through
 * LoadFromBuffer, which recognises byte order marks and declared encodings first. Most tests
 * compare the resulting tree with a one-line outline. The two ways differ on failure: ParseText
 * keeps the nodes built so far, a failed load leaves a bare root element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows.h"
#include "xml/xml_declaration.h"
#include "xml/xml_file_document.h"
#include "xml_outline.h"

namespace {

// Parses a copy of the text the way the file document's load does, without conversion.
int Parse(CXmlFileDocument& doc, const std::string& text) {
    // ParseText takes writable text without a length, hence the copy and its terminator. The copy
    // is gone when Parse returns, so a tree still pointing into it would fail in the outlines
    // taken afterwards.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    return doc.ParseText(copy.data(), 936, 936, 1.0f);
}

int Load(CXmlFileDocument& doc, const std::string& bytes) {
    return doc.LoadFromBuffer(bytes.data(), static_cast<int>(bytes.size()), 936);
}

// Adds no byte order mark; callers put it in front. "<" is 3C 00 in little-endian order and 00 3C
// in big-endian order.
std::string Utf16Bytes(const std::u16string& text, bool bBigEndian) {
    std::string bytes;
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bBigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// A u8 literal keeps its UTF-8 bytes whatever character set the other literals are compiled in.
// The cast converts nothing and the string ends at the first zero byte.
std::string FromUtf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST(XmlDeclaration, ReadsVersionAndEncodingOfDoubleQuotedPairs) {
    // Code page 0 means that no known encoding was read, and the version is 1.0 unless one was
    // read before the scan stopped.
    const struct {
        const char* text;
        UINT codePage;
        float version;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"GB2312\"?>", 936, 1.0f},
        {" \r\n<?XML version = \"2.5\" Encoding=\"utf-8\"?><a/>", 65001, 2.5f},
        {"<?xml encoding=\"UNICODE\"?>", 1201, 1.0f},
        {"<?xml encoding=\"utf-16\"?>", 1200, 1.0f},
        {"<?xml encoding=\"UTF-7\"?>", 65000, 1.0f},
        {"<?xml encoding=\"gbk\"?>", 936, 1.0f},
        {"<?xml encoding=\"GB18030\"?>", 936, 1.0f},
        {"<?xml encoding=\"Big5\"?>", 950, 1.0f},
        // An unknown name keeps the code page read before it.
        {"<?xml encoding=\"BIG5\" encoding=\"latin1\"?>", 950, 1.0f},
        {"<?xml encoding=\"latin1\"?>", 0, 1.0f},
        // Apostrophes, a missing "=", a value without its end: the scan stops there.
        {"<?xml version='3.0' encoding=\"UTF-8\"?>", 0, 1.0f},
        {"<?xml version \"3.0\" encoding=\"UTF-8\"?>", 0, 1.0f},
        {"<?xml version=\"3.0\" encoding=\"UTF-8", 0, 3.0f},
        // Not a declaration.
        {"<?xmlx encoding=\"UTF-8\"?>", 0, 1.0f},
        {"<?xml", 0, 1.0f},
        {"<a encoding=\"UTF-8\"/>", 0, 1.0f},
        {"", 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Preset to a value no case expects, so the default 1.0 must have been written by the
        // call.
        float version = 0;
        EXPECT_EQ(ReadXmlDeclaration(c.text, &version), c.codePage);
        EXPECT_FLOAT_EQ(version, c.version);
    }
}

TEST(XmlDeclaration, SkipsPairsOf260BytesOrMore) {
    // A name of 259 bytes does not stop the scan: the encoding behind it still gives 950.
    const std::string name259(259, 'n');
    float version = 0;
    EXPECT_EQ(
        ReadXmlDeclaration(("<?xml " + name259 + "=\"x\" encoding=\"BIG5\"?>").c_str(), &version),
        950u);
    // The encoding's value is too long and is dropped, leaving code page 0, yet the version after
    // it is read.
    const std::string value(260, '9');
    EXPECT_EQ(ReadXmlDeclaration(("<?xml encoding=\"" + value + "\" version=\"2.0\"?>").c_str(),
                                 &version),
              0u);
    EXPECT_FLOAT_EQ(version, 2.0f);
}

// Blanks around text are dropped and blank text between tags makes no node, but comments and CDATA
// keep theirs. Start and end tags match without regard to case, the start tag's spelling being
// kept. Repeated attributes all stay. An unknown reference vanishes, and "&#0;" ends the value, so
// "&#65;&#0;b" reads as "A".
TEST(XmlReader, BuildsTheTreeOfWhatItAccepts) {
    const struct {
        const char* text;
        const char* outline;
    } cases[] = {
        {"<a>  x &amp; y \r\n</a>", "a{\"x & y\"}"},
        {"<a p='1' q=\"2\"/>", "a/[p=1,q=2]"},
        {"<a b=\"1\" b=\"2\"/>", "a/[b=1,b=2]"},
        {"< a\tx = \"1\"\n/>", "a/[x=1]"},
        {"<a n=\"&quot;v&quot;\" m='\"'/>", "a/[n=\"v\",m=\"]"},
        {"<A></a >", "A"},
        {"<Ab><aB/></aB>", "Ab{aB/}"},
        {"<!--c1--><a/><!-- c2 -->", "!c1 a/ ! c2 "},
        {"<a>\r\n\t<b/>\r\n\t<c>t</c>\r\n</a>", "a{b/ c{\"t\"}}"},
        {"<a>one<b/>two</a>", "a{\"one\" b/ \"two\"}"},
        {"<a><![CDATA[<x> & ]]></a>", "a{[<x> & ]}"},
        {"<a>&#65;&#x0041;&LT;&unknown;z</a>", "a{\"AA<z\"}"},
        {"<?pi a=\"1\"?><a/>", "?pi[a=1] a/"},
        {"<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ROOT/>",
         "?xml[version=1.0,encoding=GB2312] ROOT/"},
        {"<中文 属性=\"值\">内容</中文>", "中文[属性=值]{\"内容\"}"},
        {"<e&amp;x a&#38;b=\"1\" c=\"2\"/>", "e&x/[a&b=1,c=2]"},
        {"<e&amp;>t</e&amp;>", "e&{\"t\"}"},
        // Values with references, the same again and others between them.
        {"<a><b x=\"&lt;1\" y=\"&lt;1\" z=\"&gt;1\" w=\"&lt;1\"/><c x=\"&#65;&#0;b\" "
         "y=\"&#65;&#0;b\" z=\"&lt;12\"/></a>",
         "a{b/[x=<1,y=<1,z=>1,w=<1] c/[x=A,y=A,z=<12]}"},
        {"  \r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new document for each case, so that nothing of the previous tree can show in the
        // outline.
        CXmlFileDocument doc(nullptr, 936);
        EXPECT_EQ(Parse(doc, c.text), 1);
        EXPECT_EQ(qvtest::Outline(doc), c.outline);
    }
}

TEST(XmlReader, RefusesWhatItCannotRead) {
    const char* const cases[] = {
        "<a>text",             // text without a following tag
        "x<a/>",               // text before the root element
        "<a/>tail",            // and after it
        "<a></b>",             // end tag of another element
        "<ab></a>",            // or of a name that begins or
        "<a></ab>",            // continues the open one
        "<a>",                 // element left open
        "</a>",                // end tag with nothing open
        "<a></>",              // end tag without a name
        "<a></a",              // end tag without ">"
        "<a><!-- x</a>",       // comment without its end
        "<a><![CDATA[ x</a>",  // CDATA without its end
        "<a b></a>",           // attribute without "="
        "<a b=1/>",            // value without quotes
        "<a b=\"1/>",          // value without its closing quote
        "<a b='1\"/>",         // closed by the other quote
        "<?pi a=\"1\">",       // a processing instruction ends with "?>"
        "<a?>",                // and only it does
        "<?pi/>",
        "<>",  // tag without a name
        "<",
        "<a",  // name running to the end
        "<a b",
        "<a b=",
        "<a b=\"1\"",              // tag without its end
        "<!DOCTYPE html><html/>",  // a bare word in a tag
        // A quote ends a name, far from the text's end and near it.
        "<r><a\"b/></r>                    ",
        "<r><a\"b/></r>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        CXmlFileDocument doc(nullptr, 936);
        // Only the result is checked, since nodes built before the error may remain in the tree.
        EXPECT_EQ(Parse(doc, text), 0);
    }
}

// Names and values of every length up to 40, with a reference, a byte that ends nothing there
// or a GBK character at every place, each followed by each delimiter, at every distance from
// the end of the text; and the text cut at every length, which nothing reads past.
TEST(XmlReader, ReadsNamesAndValuesOfAnyLengthWhereverTheyStop) {
    // Each raw piece stands beside what it reads as. The apostrophe ends a value only between
    // apostrophes, the two-byte piece is one GBK character, and "=>/" is harmless in a value but
    // ends a name.
    const struct {
        const char* raw;
        const char* read;
    } insides[] = {{"&amp;", "&"}, {"'", "'"}, {"\xB0\xA1", "\xB0\xA1"}, {"=>/", "=>/"}};
    const char* const nameEnds[] = {"/>", " />", "\t/>", "\r\n/>", ">"};
    const char* const valueQuotes[] = {"\"", "'"};
    for (int nLength = 0; nLength <= 40; ++nLength) {
        for (const auto& inside : insides) {
            for (int nAt = 0; nAt <= nLength; ++nAt) {
                // With length 3, place 1 and "&amp;" the raw text is "v&amp;ww" and reads as
                // "v&ww".
                const std::string raw =
                    std::string(nAt, 'v') + inside.raw + std::string(nLength - nAt, 'w');
                const std::string read =
                    std::string(nAt, 'v') + inside.read + std::string(nLength - nAt, 'w');
                const bool bNameByte = inside.raw[0] != '=';  // "=>/" ends a name
                // Up to 17 trailing blanks move the end of the text away from the last tag; they
                // make no node.
                const std::string pad(nLength % 18, ' ');
                // The quote alternates with the place of the piece, so both kinds meet every
                // piece.
                const char* const quote = valueQuotes[nAt % 2];
                const bool bOtherQuote = raw.find(quote[0]) != std::string::npos;
                SCOPED_TRACE(raw);
                // An apostrophe inside a value quoted by apostrophes would close it early, so that
                // pairing is left out.
                if (!bOtherQuote) {
                    CXmlFileDocument doc(nullptr, 936);
                    EXPECT_EQ(
                        Parse(doc, "<r><e n=" + std::string(quote) + raw + quote + "/></r>" + pad),
                        1);
                    EXPECT_EQ(qvtest::Outline(doc), "r{e/[n=" + read + "]}");
                }
                if (bNameByte && nLength > 0) {
                    // The leading "n" keeps the inserted piece from standing first in the name.
                    const std::string name = "n" + raw;
                    const std::string end = nameEnds[nAt % 5];
                    // Of the five endings only ">" leaves the element open. It then needs an end
                    // tag, spelled with the same raw name, and the outline shows no slash.
                    const bool bOpen = end == ">";
                    CXmlFileDocument doc(nullptr, 936);
                    EXPECT_EQ(Parse(doc, "<r><" + name + end + (bOpen ? "</" + name + ">" : "") +
                                             "</r>" + pad),
                              1);
                    EXPECT_EQ(qvtest::Outline(doc), "r{n" + read + (bOpen ? "}" : "/}"));
                    // The same name again, now as an attribute. The second attribute m shows that
                    // reading resumes at the right byte, with or without blanks around the equals
                    // sign.
                    CXmlFileDocument attribs(nullptr, 936);
                    EXPECT_EQ(Parse(attribs, "<r><e " + name + (nAt % 2 ? " = '1'" : "='1'") +
                                                 " m=\"2\"/></r>" + pad),
                              1);
                    EXPECT_EQ(qvtest::Outline(attribs), "r{e/[n" + read + "=1,m=2]}");
                }
            }
        }
    }
    // Mixes both quotes, references, an empty value, text, and a name and a value of 40 bytes, so
    // that the cuts fall inside each of them.
    const std::string whole =
        "<r><e name=\"value&amp;xx\" b='1' c=\"\"/><f>t</f><g a='&lt;'></g><" +
        std::string(40, 'n') + " v=\"" + std::string(40, 'v') + "\"/></r>";
    for (size_t nCut = 0; nCut < whole.size(); ++nCut) {
        SCOPED_TRACE(nCut);
        CXmlFileDocument doc(nullptr, 936);
        // The loop stops short of the whole text. Cut to nothing it is an empty text, which is
        // accepted; any longer piece leaves a tag or the root open and is refused.
        EXPECT_EQ(Parse(doc, whole.substr(0, nCut)), nCut == 0 ? 1 : 0);
    }
}

TEST(XmlReader, KeepsTheNodesBuiltBeforeTheErrorWhileLoadEmptiesTheDocument) {
    CXmlFileDocument doc(nullptr, 936);
    // The stray "x" after b has no tag behind it. The parse fails, but a and b are already in the
    // tree.
    EXPECT_EQ(Parse(doc, "<a><b/>x"), 0);
    EXPECT_EQ(qvtest::Outline(doc), "a{b/}");

    // The same text through LoadFromBuffer: the partial tree is replaced by a single element
    // without children or siblings.
    EXPECT_EQ(Load(doc, "<a><b/>x"), 0);
    const HXMLNODE root = doc.GetFirstChild(nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(doc.GetNextSibling(root), nullptr);
    EXPECT_EQ(doc.GetFirstChild(root), nullptr);
    EXPECT_EQ(doc.GetNodeType(root), XML_ELEMENT);
}

TEST(XmlReader, StoresLongCharacterDataWholeAndCutsLongNamesAndValues) {
    const std::string plain(5000, 'x');
    const std::string longName(5000, 'n');
    CXmlFileDocument doc(nullptr, 936);
    // Character data comes once plain and once with a reference, and both must arrive whole, the
    // second with 5001 bytes. The name and the value of 5000 bytes are cut to their first 4095.
    ASSERT_EQ(Parse(doc, "<a><b v=\"" + longName + "\">" + plain + "</b><c>" + plain +
                             "&amp;</c><" + longName + "/></a>"),
              1);
    const HXMLNODE b = doc.FindPath("a/b");
    EXPECT_EQ(doc.GetNodeText(b), plain);
    EXPECT_EQ(doc.GetAttribValue(b, "v"), longName.substr(0, 4095));
    EXPECT_EQ(doc.GetNodeText(doc.FindPath("a/c")), plain + "&");
    // Reached by its position behind c, so that the cut name itself can be compared.
    EXPECT_EQ(doc.GetNodeName(doc.GetNextSibling(doc.FindPath("a/c"))), longName.substr(0, 4095));
}

TEST(XmlReader, SecondTopLevelElementContinuesInsideTheRootUnderTheNewName) {
    CXmlFileDocument doc(nullptr, 936);
    // The root is a with x and c, then becomes b and gains y, then becomes d and gains z and the
    // child e. The comments stay at the top level, behind the one root.
    EXPECT_EQ(Parse(doc, "<a x=\"1\"><c/></a><!--n--><b y=\"2\"/><d z=\"3\"><e/></d><!--m-->"), 1);
    EXPECT_EQ(qvtest::Outline(doc), "d[x=1,y=2,z=3]{c/ e/} !n !m");
}

TEST(XmlReader, ParseRecordsTheTextsCodePagesAndVersion) {
    CXmlFileDocument doc(nullptr, 936);
    char text[] = "<a/>";
    // Three distinct values, so that a swapped pair would show. The code pages are only recorded;
    // the tree's text is not converted by them.
    ASSERT_EQ(doc.ParseText(text, 65001, 950, 2.0f), 1);
    EXPECT_EQ(doc.GetCodePage(), 65001u);
    EXPECT_EQ(doc.GetFileCodePage(), 950u);
    EXPECT_FLOAT_EQ(doc.GetVersion(), 2.0f);
}

TEST(XmlReader, EmptyTextLeavesNoNodeAtAll) {
    CXmlFileDocument doc(nullptr, 936);
    // Success does not promise a root element: an empty text loads and leaves the document with no
    // node. A null buffer fails and leaves a node in place.
    EXPECT_EQ(Load(doc, ""), 1);
    EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(doc.LoadFromBuffer(nullptr, 0, 936), 0);
    EXPECT_NE(doc.GetFirstChild(nullptr), nullptr);
}

// The encodings a text may come in and what the reader makes of each.
TEST(XmlLoad, RecognisesMarksAndDeclaredEncodings) {
    const std::string utf8 = FromUtf8(u8"<?xml encoding=\"UTF-8\"?><根 名=\"值\">文字</根>");
    const std::u16string utf16 = u"<?xml encoding=\"UTF-16\"?><根 名=\"值\">文字</根>";
    const std::u16string unicode = u"<?xml encoding=\"unicode\"?><根 名=\"值\">文字</根>";
    // The file code page follows the declared name and not the byte order: big-endian bytes
    // declared UTF-16 give 1200, little-endian ones declared unicode give 1201. Undeclared text
    // leaves both code pages at 0. A mark has to be confirmed by a fitting declaration, and both
    // UTF-16 names need a mark.
    const struct {
        const char* name;
        std::string bytes;
        const char* outline;  // null: refused
        UINT codePage;
        UINT fileCodePage;
    } cases[] = {
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, "?xml[encoding=UTF-8] 根[名=值]{\"文字\"}", 936,
         65001},
        {"UTF-8 without mark", utf8, "?xml[encoding=UTF-8] 根[名=值]{\"文字\"}", 936, 65001},
        {"UTF-16 with mark", "\xFF\xFE" + Utf16Bytes(utf16, false),
         "?xml[encoding=UTF-16] 根[名=值]{\"文字\"}", 936, 1200},
        {"unicode with mark", "\xFF\xFE" + Utf16Bytes(unicode, false),
         "?xml[encoding=unicode] 根[名=值]{\"文字\"}", 936, 1201},
        {"UTF-16 big-endian", "\xFE\xFF" + Utf16Bytes(utf16, true),
         "?xml[encoding=UTF-16] 根[名=值]{\"文字\"}", 936, 1200},
        {"UTF-7", "<?xml encoding=\"UTF-7\"?><a>+ZYdbVw-</a>", "?xml[encoding=UTF-7] a{\"文字\"}",
         936, 65000},
        {"GB2312 declared", "<?xml encoding=\"GB2312\"?><根>文字</根>",
         "?xml[encoding=GB2312] 根{\"文字\"}", 936, 936},
        {"GBK undeclared", "<根>文字</根>", "根{\"文字\"}", 0, 0},
        {"UTF-8 mark, GBK declared", "\xEF\xBB\xBF<?xml encoding=\"GBK\"?><a/>", nullptr, 0, 0},
        {"UTF-8 mark, no declaration", "\xEF\xBB\xBF<a/>", nullptr, 0, 0},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", nullptr, 0, 0},
        {"UTF-16 mark, no declaration", "\xFF\xFE" + Utf16Bytes(u"<a/>", false), nullptr, 0, 0},
        {"UTF-16 mark, UTF-8 declared",
         "\xFF\xFE" + Utf16Bytes(u"<?xml encoding=\"UTF-8\"?><a/>", false), nullptr, 0, 0},
        {"UTF-16 mark and one byte", std::string("\xFF\xFE\x00", 3), nullptr, 0, 0},
        {"UTF-16 without mark", "<?xml encoding=\"UTF-16\"?><a/>", nullptr, 0, 0},
        {"unicode without mark", "<?xml encoding=\"unicode\"?><a/>", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXmlFileDocument doc(nullptr, 936);
        ASSERT_EQ(Load(doc, c.bytes), c.outline ? 1 : 0);
        // A refused text leaves the bare root, whose name is ROOT.
        EXPECT_EQ(qvtest::Outline(doc), c.outline ? c.outline : "ROOT");
        // The table's zeros for refused texts are only fillers, so the code pages are not
        // compared.
        if (!c.outline) continue;
        EXPECT_EQ(doc.GetCodePage(), c.codePage);
        EXPECT_EQ(doc.GetFileCodePage(), c.fileCodePage);
        EXPECT_FLOAT_EQ(doc.GetVersion(), 1.0f);
    }
}

TEST(XmlLoad, BringsABig5TextIntoTheDocumentsGbk) {
    // "臺灣" in Big5, declared as such: the document holds its simplified GBK form.
    const std::string big5 = "<?xml encoding=\"BIG5\"?><a>\xBB\x4F\xC6\x57</a>";
    CXmlFileDocument doc(nullptr, 936);
    ASSERT_EQ(Load(doc, big5), 1);
    EXPECT_EQ(doc.GetNodeText(doc.FindPath("a")), std::string("台湾"));
    // Records the code page the text came in, although the tree now holds GBK.
    EXPECT_EQ(doc.GetCodePage(), 950u);

    // A document that itself works in 950 needs no conversion and keeps the four bytes as they
    // came.
    CXmlFileDocument big5Doc(nullptr, 950);
    ASSERT_EQ(Load(big5Doc, big5), 1);
    EXPECT_EQ(big5Doc.GetNodeText(big5Doc.FindPath("a")), std::string("\xBB\x4F\xC6\x57"));
}

}  // namespace
