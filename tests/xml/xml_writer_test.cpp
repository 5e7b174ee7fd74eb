/*
 * Checks the XML writer at three levels: AppendOutput on a raw buffer, WriteNode on single nodes,
 * and SaveToBuffer on whole documents in several file code pages. The helpers Lines and Save call
 * twice, first with a null buffer for the size and then for the bytes. Saving a whole document is
 * not read-only: it adds or updates the declaration in the tree, so an outline depends on whether
 * a save came before it. Trees are compared through qvtest::Outline, bytes with literals or with a
 * second save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "windows.h"
#include "base/encodings/xml_escape.h"
#include "xml/xml_file_document.h"
#include "xml/xml_output.h"
#include "xml_forwarding_document.h"
#include "xml_outline.h"

namespace {

// The first call only counts, as the buffer is null, and INT_MAX keeps the limit out of play.
// WriteNode adds to the length it is given, so both counters start at 0. The second buffer is
// exactly as long as the text, and the final check shows that both passes agree on the length.
std::string Lines(CXmlDocument& doc, HXMLNODE node, int nDepth) {
    int nLength = 0;
    doc.WriteNode(node, nullptr, INT_MAX, &nLength, nDepth);
    std::string text(nLength, '\0');
    int nWritten = 0;
    doc.WriteNode(node, text.data(), nLength, &nWritten, nDepth);
    EXPECT_EQ(nWritten, nLength);
    return text;
}

// The bytes SaveToBuffer writes, sized by its own query.
std::string Save(CXmlFileDocument& doc, HXMLNODE start, UINT nFileCodePage) {
    int nSize = 0;
    // The size asked for includes room beyond the text, so the result is cut to the length the
    // second call reports. The checks are EXPECT because ASSERT returns without a value, which
    // does not compile in a function returning a string.
    EXPECT_EQ(doc.SaveToBuffer(start, nullptr, 0, &nSize, 936, nFileCodePage), 1);
    std::vector<char> buffer(nSize);
    int nLength = 0;
    EXPECT_EQ(doc.SaveToBuffer(start, buffer.data(), nSize, &nLength, 936, nFileCodePage), 1);
    return std::string(buffer.data(), nLength);
}

// An element "e" with attribute a="1" under the root, for the line forms.
HXMLNODE Element(CXmlDocument& doc, int nType = XML_ELEMENT) {
    const HXMLNODE e = doc.CreateNode(doc.GetRootElement(), "e", nType, 2);
    doc.SetAttrib(e, "a", "1");
    return e;
}

TEST(XmlOutput, CountsTheWholeLengthAndCopiesWhatFits) {
    // Seven dashes and a terminator; the limit of 7 keeps the terminator out of reach. From
    // position 5 two of the four bytes fit, yet the position moves on to 9, and the later calls
    // add 2 each for 11 and 13. The position may thus lie past the buffer's end: it is the length
    // of the whole text and not a count of bytes copied.
    char buffer[8] = "-------";
    int nPosition = 5;
    AppendOutput(buffer, 7, &nPosition, "abcd", 4);
    EXPECT_EQ(nPosition, 9);
    EXPECT_STREQ(buffer, "-----ab");
    AppendOutput(buffer, 7, &nPosition, "xy", 2);  // no room left at all
    EXPECT_EQ(nPosition, 11);
    EXPECT_STREQ(buffer, "-----ab");
    AppendOutput(nullptr, 0, &nPosition, "xy", 2);
    EXPECT_EQ(nPosition, 13);
}

TEST(XmlWriter, WritesEachNodeKindInItsLineForm) {
    CXmlDocument doc(nullptr);
    const HXMLNODE e = Element(doc);
    EXPECT_EQ(Lines(doc, e, 1), "\t<e a=\"1\"/>\r\n");

    doc.SetNodeText(e, "t");
    EXPECT_EQ(Lines(doc, e, 1), "\t<e a=\"1\">t</e>\r\n");

    doc.SetNodeText(e, "");
    EXPECT_EQ(Lines(doc, e, 1), "\t<e a=\"1\"/>\r\n");

    // With more than one child, each goes on a line of its own, one tab deeper than the element,
    // texts included. A sole text, as above, stays between the tags on the element's line.
    doc.InsertNode(e, doc.GetFirstChild(e), "u", 1, XML_TEXT);
    doc.SetNodeText(e, "t");
    EXPECT_EQ(Lines(doc, e, 1), "\t<e a=\"1\">\r\n\t\tt\r\n\t\tu\r\n\t</e>\r\n");

    // An element of this type closes itself, and the two texts put under it do not appear in the
    // output.
    doc.SetNodeType(e, XML_EMPTY_ELEMENT);
    EXPECT_EQ(Lines(doc, e, 0), "<e a=\"1\"/>\r\n");

    // Comments and CDATA go out as they stand, because XML recognises no references inside them,
    // while a plain text has its < replaced. A node of type XML_PENDING writes nothing at all, not
    // even a line end.
    const struct {
        int type;
        const char* text;
        const char* line;
    } cases[] = {
        {XML_COMMENT, " a<b & \"c\" ", "\t<!-- a<b & \"c\" -->\r\n"},
        {XML_CDATA, "<x>&", "\t<![CDATA[<x>&]]>\r\n"},
        {XML_TEXT, "a<b", "\ta&#60;b\r\n"},
        {XML_PENDING, "p", ""},
        {XML_PI, "pi", "\t<?pi?>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const HXMLNODE node =
            doc.InsertNode(doc.GetRootElement(), nullptr, c.text, strlen(c.text), c.type);
        EXPECT_EQ(Lines(doc, node, 1), c.line);
    }
}

TEST(XmlWriter, IndentsChildrenByOneTabPerLevelUpTo259) {
    CXmlDocument doc(nullptr);
    // CreatePath returns the last element of the path, so the variable a holds the element b. That
    // is why v ends up inside b, and why the line at depth 300 is that of b alone.
    const HXMLNODE a = doc.CreatePath("ROOT/a/b", XML_ELEMENT, 2);
    doc.SetNodeText(a, "v");
    EXPECT_EQ(Lines(doc, doc.GetRootElement(), 0),
              "<ROOT>\r\n\t<a>\r\n\t\t<b>v</b>\r\n\t</a>\r\n</ROOT>\r\n");
    EXPECT_EQ(Lines(doc, a, 300), std::string(259, '\t') + "<b>v</b>\r\n");
}

TEST(XmlWriter, EscapesNamesValuesAndTextsNumerically) {
    CXmlDocument doc(nullptr);
    const HXMLNODE e = doc.CreateNode(doc.GetRootElement(), "e&", XML_ELEMENT, 2);
    // A double quote would end the value, and an XML reader turns raw tabs and line ends in an
    // attribute into spaces, so these become references. The single quote and the Chinese
    // character stay as they are. The same escaping applies to the & in the element's name, in its
    // start tag and its end tag.
    doc.SetAttrib(e, "a", "<\"'\t\r\n>中");
    doc.SetNodeText(e, "x&y");
    EXPECT_EQ(Lines(doc, e, 0),
              "<e&#38; a=\"&#60;&#34;'&#9;&#13;&#10;&#62;中\">x&#38;y</e&#38;>\r\n");
}

std::string EscapedWhole(const std::string& text) {
    // Six bytes for each input byte hold even a reference with three digits, such as &#255;, and
    // one more byte holds the terminator. Returning c_str() cuts off the zeros left over behind
    // the escaped text.
    std::string escaped(6 * text.size() + 1, '\0');
    XmlEscapeNumeric(escaped.data(), static_cast<int>(escaped.size()), text.c_str());
    return escaped.c_str();
}

// Texts of the lengths around a small text's room and a few long ones, each byte value at the
// start, in the middle and at the end, as a name, an attribute's name and value and a text.
// A text that took a unit a longer text of references had left behind comes first, so bytes
// past a terminator are never plain.
TEST(XmlWriter, EscapesEveryByteAtEveryPlaceOfShortAndLongTexts) {
    CXmlDocument doc(nullptr);
    const HXMLNODE root = doc.GetRootElement();
    for (int i = 0; i < 2000; ++i)
        doc.SetAttrib(doc.CreateNode(root, "x", XML_ELEMENT, XMLCREATE_ALWAYS), "a",
                      "&&&&&&&&&&&&&&&");
    // A null name removes all children, so the expected text can start from an empty root while
    // the units of the 2000 elements are free to be taken again. The 15 ampersands had filled a
    // small text up to its terminator.
    doc.RemoveChildren(root, nullptr);
    std::string expected = "<ROOT>\r\n";
    // The lengths lie on both sides of 8, 16 and 32 bytes, and 15 is the longest small text. With
    // 255 byte values and 3 places this makes 16 x 255 x 3 = 12240 elements, each with one line in
    // the expected text.
    for (const int nLength : {1, 2, 3, 4, 5, 7, 8, 9, 14, 15, 16, 17, 31, 32, 33, 40}) {
        // Starts at 1, because a zero byte would end the C string early.
        for (int value = 1; value < 256; ++value) {
            // Short texts repeat a place: length 1 gives 0, 0, 0 and length 2 gives 0, 1, 1. The
            // same name then comes up again, as it does at every length when the value is that of
            // 'a', so the element below is created with XMLCREATE_ALWAYS to get a new node and a
            // line of its own each time.
            for (const int nAt : {0, nLength / 2, nLength - 1}) {
                std::string text(nLength, 'a');
                text[nAt] = static_cast<char>(value);
                const HXMLNODE e =
                    doc.CreateNode(root, text.c_str(), XML_ELEMENT, XMLCREATE_ALWAYS);
                doc.SetAttrib(e, text.c_str(), text.c_str());
                doc.SetNodeText(e, text.c_str());
                const std::string esc = EscapedWhole(text);
                expected +=
                    "\t<" + esc + " " + esc + "=\"" + esc + "\">" + esc + "</" + esc + ">\r\n";
            }
        }
    }
    expected += "</ROOT>\r\n";
    EXPECT_TRUE(Lines(doc, root, 0) == expected);  // compared without printing megabytes
}

// A record without a text yet writes as an empty one.
TEST(XmlWriter, RecordsWithoutTextWriteAsEmpty) {
    CXmlDocument doc(nullptr);
    const HXMLNODE e = doc.CreateNode(doc.GetRootElement(), "e", XML_ELEMENT, 2);
    // This attribute gets neither a name nor a value, and its blank, equals sign and quotes are
    // written all the same.
    doc.AddAttrib(e, nullptr);
    doc.SetAttrib(e, "b", "");
    EXPECT_EQ(Lines(doc, e, 2), "\t\t<e =\"\" b=\"\"/>\r\n");
}

// A document whose node operations go to another tree saves that tree, declaration included.
TEST(XmlSave, DocumentForwardingItsNodeOperationsSavesTheTreeItForwardsTo) {
    CXmlFileDocument target(nullptr, 936);
    target.SetAttrib(target.CreateNode(target.GetRootElement(), "a&", XML_ELEMENT, 2), "k", "<v>");
    CXmlForwardingDocument forwarding(target);
    EXPECT_EQ(Save(forwarding, nullptr, 936),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ROOT>\r\n\t<a&#38; "
              "k=\"&#60;v&#62;\"/>\r\n</ROOT>\r\n");
    // The save put the declaration into the target's tree. The outline shows the stored texts, so
    // a& and <v> appear here without the references the file has.
    EXPECT_EQ(qvtest::Outline(target), "?xml[version=1.0,encoding=GB2312] ROOT{a&[k=<v>]}");
}

// Whatever changes between a size query and the write, the write gives the text of the tree
// as it is then: the same bytes as a query and a write after the change.
TEST(XmlSave, WriteAfterAChangeSinceTheSizeQueryWritesTheChangedTree) {
    const std::string source =
        "<?xml version=\"1.0\" encoding=\"GBK\"?><ROOT><a k=\"1\" v=\"x\"><b>t</b><c/>"
        "<!--n--></a><d k=\"2\"/></ROOT>";
    using Change = void (*)(CXmlFileDocument&, HXMLNODE a);
    // The lambdas capture nothing, which lets them convert to the plain function pointer Change.
    // The first case changes nothing and is the control. In the source the first attribute of a is
    // k and its first child is b, and c is written as a self-closing element, so the cases that
    // put something under c start from an element without content.
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"nothing", [](CXmlFileDocument&, HXMLNODE) {}},
        {"SetAttrib", [](CXmlFileDocument& d, HXMLNODE a) { d.SetAttrib(a, "k", "2"); }},
        {"SetAttrib new", [](CXmlFileDocument& d, HXMLNODE a) { d.SetAttrib(a, "n", "3"); }},
        {"SetAttribValue",
         [](CXmlFileDocument& d, HXMLNODE a) { d.SetAttribValue(d.GetFirstAttrib(a), "9"); }},
        {"SetAttribName",
         [](CXmlFileDocument& d, HXMLNODE a) { d.SetAttribName(d.GetFirstAttrib(a), "kk"); }},
        {"SetAttribNameValue",
         [](CXmlFileDocument& d, HXMLNODE a) {
             d.SetAttribNameValue(d.GetFirstAttrib(a), "q", "w");
         }},
        {"AddAttrib", [](CXmlFileDocument& d, HXMLNODE a) { d.AddAttrib(a, nullptr); }},
        {"AddEmptyAttrib", [](CXmlFileDocument& d, HXMLNODE a) { d.AddEmptyAttrib(a, "v"); }},
        {"RemoveAttrib", [](CXmlFileDocument& d, HXMLNODE a) { d.RemoveAttrib(a, "k"); }},
        {"RemoveAllAttribs", [](CXmlFileDocument& d, HXMLNODE a) { d.RemoveAllAttribs(a); }},
        {"SetNodeText",
         [](CXmlFileDocument& d, HXMLNODE a) { d.SetNodeText(d.GetFirstChild(a), "u"); }},
        {"SetNodeText on empty",
         [](CXmlFileDocument& d, HXMLNODE a) { d.SetNodeText(d.FindChild(a, "c"), "u"); }},
        {"SetNodeType",
         [](CXmlFileDocument& d, HXMLNODE a) { d.SetNodeType(a, XML_EMPTY_ELEMENT); }},
        {"SetNodeName", [](CXmlFileDocument& d, HXMLNODE a) { d.SetNodeName(a, "z"); }},
        {"InsertNode",
         [](CXmlFileDocument& d, HXMLNODE a) { d.InsertNode(a, nullptr, "i", 1, XML_TEXT); }},
        {"CreateNode",
         [](CXmlFileDocument& d, HXMLNODE a) { d.CreateNode(a, "n", XML_EMPTY_ELEMENT, 2); }},
        {"CreateNode under empty",
         [](CXmlFileDocument& d, HXMLNODE a) {
             d.CreateNode(d.FindChild(a, "c"), "n", XML_ELEMENT, 2);
         }},
        {"CreatePath",
         [](CXmlFileDocument& d, HXMLNODE) { d.CreatePath("ROOT/p/q", XML_EMPTY_ELEMENT, 2); }},
        {"DeleteNode", [](CXmlFileDocument& d, HXMLNODE a) { d.DeleteNode(d.FindChild(a, "b")); }},
        {"DeleteNode all", [](CXmlFileDocument& d, HXMLNODE) { d.DeleteNode(XMLNODE_ALL); }},
        {"RemoveChildren", [](CXmlFileDocument& d, HXMLNODE a) { d.RemoveChildren(a, "c"); }},
        {"RemoveChildrenByAttr",
         [](CXmlFileDocument& d, HXMLNODE) {
             d.RemoveChildrenByAttr(d.GetRootElement(), "d", "k", nullptr);
         }},
        {"PromoteChildren", [](CXmlFileDocument& d, HXMLNODE a) { d.PromoteChildren(a); }},
        {"SetChildComment", [](CXmlFileDocument& d, HXMLNODE a) { d.SetChildComment(a, "m"); }},
        {"SetPathAttrib",
         [](CXmlFileDocument& d, HXMLNODE) { d.SetPathAttrib("ROOT/d", "k", "5"); }},
        {"ClearNode", [](CXmlFileDocument& d, HXMLNODE a) { d.ClearNode(a); }},
        {"Clear", [](CXmlFileDocument& d, HXMLNODE) { d.Clear(); }},
        {"LoadFromBuffer",
         [](CXmlFileDocument& d, HXMLNODE) {
             const std::string other = "<ROOT><a k=\"1\" v=\"y\"/></ROOT>";
             d.LoadFromBuffer(other.data(), static_cast<int>(other.size()), 936);
         }},
        {"ParseText new version",
         [](CXmlFileDocument& d, HXMLNODE) {
             char text[] = "<ROOT/>";
             d.ParseText(text, 936, 936, 2.0f);
         }},
        {"CopyNodeContent",
         [](CXmlFileDocument& d, HXMLNODE a) {
             // Source and target lie in the same document: c receives the content of the element
             // d, the sibling after a.
             d.CopyNodeContent(d.FindChild(a, "c"), &d, d.GetNextSibling(a), TRUE);
         }},
        {"ImportJson", [](CXmlFileDocument& d,
                          HXMLNODE a) { d.ImportJson(d.FindChild(a, "c"), "{\"j\":1}", 7); }},
    };
    for (const UINT codePage : {936u, 65001u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " " << codePage);
            CXmlFileDocument doc(nullptr, 936);
            ASSERT_EQ(doc.LoadFromBuffer(source.data(), static_cast<int>(source.size()), 936), 1);
            int nQueried = 0;
            ASSERT_EQ(doc.SaveToBuffer(nullptr, nullptr, 0, &nQueried, 936, codePage), 1);
            // Some changes, such as DeleteNode with XMLNODE_ALL, release the node a itself, so its
            // handle must not be used after this call. The write below therefore starts from
            // nullptr.
            c.change(doc, doc.FindChild(doc.GetRootElement(), "a"));
            // The change may have made the text longer than the query said, and a Unicode save
            // fails outright when room is short, so 200 bytes are added.
            std::vector<char> buffer(nQueried + 200, '#');
            int nLength = 0;
            ASSERT_EQ(doc.SaveToBuffer(nullptr, buffer.data(), static_cast<int>(buffer.size()),
                                       &nLength, 936, codePage),
                      1);
            // Save makes a query and a write of its own on the changed tree, which gives the
            // reference. If the writer kept anything from the query made before the change, the
            // two would differ.
            EXPECT_EQ(std::string(buffer.data(), nLength), Save(doc, nullptr, codePage));
        }
    }
}

TEST(XmlSave, NewDocumentGetsItsDeclarationAsTheFirstTopLevelNode) {
    CXmlFileDocument doc(nullptr, 936);
    EXPECT_EQ(Save(doc, nullptr, 65001),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT/>\r\n");
    // Before the save the document held ROOT alone; the declaration is now a node in the tree and
    // not just text in the output.
    EXPECT_EQ(qvtest::Outline(doc), "?xml[version=1.0,encoding=UTF-8] ROOT");

    // Saved again in another encoding, the same declaration is updated, its other attributes
    // kept; the root element as start node writes the whole document too.
    doc.SetAttrib(doc.GetFirstChild(nullptr), "standalone", "yes");
    EXPECT_EQ(Save(doc, doc.GetRootElement(), 936),
              "<?xml version=\"1.0\" encoding=\"GB2312\" standalone=\"yes\"?>\r\n<ROOT/>\r\n");
}

TEST(XmlSave, NamesEachFileCodePageAndWritesTheVersionRead) {
    const struct {
        UINT codePage;
        const char* name;
    } cases[] = {{65001, "UTF-8"}, {65000, "UTF-7"}, {1200, "UTF-16"}, {1201, "unicode"},
                 {936, "GB2312"},  {950, "BIG5"},    {1252, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXmlFileDocument doc(nullptr, 936);
        char text[] = "<a/>";
        doc.ParseText(text, 936, 936, 2.0f);
        int nSize = 0;
        // The size query by itself already sets the declaration's encoding and version, which the
        // next checks read from the tree without any write. The version comes from the 2.0f passed
        // to ParseText. Code page 1252 has no name here and gets an empty encoding.
        ASSERT_EQ(doc.SaveToBuffer(nullptr, nullptr, 0, &nSize, 936, c.codePage), 1);
        EXPECT_STREQ(doc.GetAttribValue(doc.GetFirstChild(nullptr), "encoding"), c.name);
        EXPECT_STREQ(doc.GetAttribValue(doc.GetFirstChild(nullptr), "version"), "2.0");
    }
}

// The reader honours the last encoding it knows, so every one the declaration names is the
// file's; a UTF-16 text still naming "GBK" would be refused.
TEST(XmlSave, DeclarationNamingTheEncodingTwiceNamesTheFileEncodingInEach) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"G.0\" encoding=\"GBK\"?><ROOT/>";
    for (const UINT codePage : {65001u, 1200u, 1201u, 936u}) {
        SCOPED_TRACE(codePage);
        CXmlFileDocument doc(nullptr, 936);
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
        const std::string saved = Save(doc, nullptr, codePage);
        CXmlFileDocument again(nullptr, 936);
        ASSERT_EQ(again.LoadFromBuffer(saved.data(), static_cast<int>(saved.size()), 936), 1);
        // For 936 the name written is GB2312 and not GBK, and it has to lead back to 936 as well.
        EXPECT_EQ(again.GetFileCodePage(), codePage);
    }
    CXmlFileDocument doc(nullptr, 936);
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
    EXPECT_EQ(Save(doc, nullptr, 65001),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-8\"?>\r\n<ROOT/>\r\n");
}

TEST(XmlSave, RootElementNamedXmlGetsADeclarationBeforeIt) {
    // The name is xml but for its case, yet this is an ordinary element. Taken for the
    // declaration, it would be given a version and an encoding, and the file would have no
    // declaration.
    const std::string text = "<xmL a=\"1\"/>";
    CXmlFileDocument doc(nullptr, 936);
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
    EXPECT_EQ(Save(doc, nullptr, 936),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<xmL a=\"1\"/>\r\n");
    // Saved again, the declaration now in front is the one found and updated.
    const std::string saved = Save(doc, nullptr, 1200);
    EXPECT_EQ(qvtest::Outline(doc), "?xml[version=1.0,encoding=UTF-16] xmL/[a=1]");
    CXmlFileDocument again(nullptr, 936);
    ASSERT_EQ(again.LoadFromBuffer(saved.data(), static_cast<int>(saved.size()), 936), 1);
    EXPECT_EQ(qvtest::Outline(again), "?xml[version=1.0,encoding=UTF-16] xmL/[a=1]");
}

TEST(XmlSave, OtherStartNodeWritesItAndTheSiblingsAfterItWithoutDeclaration) {
    CXmlFileDocument doc(nullptr, 936);
    const HXMLNODE a = doc.CreateNode(doc.GetRootElement(), "a", XML_ELEMENT, 2);
    doc.CreatePath("ROOT/a/x", XML_EMPTY_ELEMENT, 2);
    doc.CreateNode(doc.GetRootElement(), "b", XML_ELEMENT, 2);
    // Both a and its sibling b are written from depth 0. The outline below shows that such a save
    // leaves the tree without a declaration too, unlike one starting at the root element.
    EXPECT_EQ(Save(doc, a, 936), "<a>\r\n\t<x/>\r\n</a>\r\n<b/>\r\n");
    EXPECT_EQ(qvtest::Outline(doc), "ROOT{a{x/} b}");
}

TEST(XmlSave, SizeQueryAsksForRoomByFileCodePage) {
    // The size asked for is factor x text + extra. A GBK character has one or two bytes and takes
    // two in UTF-16, so twice the text is enough there, and the 4 covers the byte order mark and a
    // terminating unit. Other code pages, 0 included, get the text's length and one byte for the
    // terminator.
    const struct {
        UINT codePage;
        int factor;
        int extra;
    } cases[] = {{65001, 2, 2}, {65000, 2, 2}, {1200, 2, 4}, {1201, 2, 4}, {936, 1, 1}, {0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        CXmlFileDocument doc(nullptr, 936);
        doc.SetNodeText(doc.GetRootElement(), "中文");
        int nSize = 0;
        EXPECT_EQ(doc.SaveToBuffer(nullptr, nullptr, 0, &nSize, 936, c.codePage), 1);
        int nText = 0;
        // Has to run after the query, which put the declaration into the tree, so that its line is
        // counted too. WriteNode adds to nText, which sums up the top-level nodes.
        for (HXMLNODE node = doc.GetFirstChild(nullptr); node; node = doc.GetNextSibling(node))
            doc.WriteNode(node, nullptr, INT_MAX, &nText, 0);
        EXPECT_EQ(nSize, c.factor * nText + c.extra);
    }
}

std::string Utf16Bytes(const std::u16string& text, bool bBigEndian) {
    // The byte order mark U+FEFF in the order of the file: FE FF for big-endian, FF FE for
    // little-endian.
    std::string bytes = bBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        // The braces build a string of exactly two chars, so zero bytes are kept: '<' is 0x003C
        // and gives 3C 00 in little-endian order, 00 3C in big-endian.
        bytes += bBigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(XmlSave, ConvertsIntoUnicodeFileEncodings) {
    CXmlFileDocument doc(nullptr, 936);
    doc.SetNodeText(doc.GetRootElement(), "中文");
    EXPECT_EQ(
        Save(doc, nullptr, 1200),
        Utf16Bytes(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<ROOT>中文</ROOT>\r\n", false));
    EXPECT_EQ(
        Save(doc, nullptr, 1201),
        Utf16Bytes(u"<?xml version=\"1.0\" encoding=\"unicode\"?>\r\n<ROOT>中文</ROOT>\r\n", true));
    // The cast lets the u8 literal be read as plain char, which is needed where the compiler gives
    // such literals the type char8_t, as C++20 does.
    EXPECT_EQ(Save(doc, nullptr, 65001),
              reinterpret_cast<const char*>(
                  u8"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT>中文</ROOT>\r\n"));
}

TEST(XmlSave, UnicodeOutputThatDoesNotFitFails) {
    CXmlFileDocument doc(nullptr, 936);
    const HXMLNODE root = doc.GetRootElement();
    const int nUtf16 = static_cast<int>(Save(doc, root, 1200).size());
    const int nUtf8 = static_cast<int>(Save(doc, root, 65001).size());
    // The text's length plus 2 is the least size that succeeds in both encodings. One byte less
    // gives 0, where a save to 936 would return 1 with a cut text.
    const struct {
        UINT codePage;
        int size;
        int result;
    } cases[] = {
        {1200, 2, 0},          {1200, nUtf16 + 1, 0},  // no room for a terminating unit
        {1200, nUtf16 + 2, 1}, {65001, nUtf8 + 1, 0},  // no room for more than the terminator
        {65001, nUtf8 + 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<char> buffer(c.size);
        int nLength = -1;
        EXPECT_EQ(doc.SaveToBuffer(root, buffer.data(), c.size, &nLength, 936, c.codePage),
                  c.result);
    }
}

// A document with every node kind, references, GBK text and a text longer than the size a
// size query would suggest halving.
void FillMixedDocument(CXmlFileDocument& doc) {
    const std::string text =
        "<ROOT><?pi x=\"1\"?><!-- note --><a k=\"1\" v=\"line\r\nbreak&amp;&lt;\"/><b>" +
        std::string(3000, 'x') +
        "</b><c>中文<![CDATA[<raw>]]>&gt;</c><d/><e t=\"中\">值</e></ROOT>";
    // A failing ASSERT leaves this function only, so the calling test would go on with whatever
    // the document holds by then.
    ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
}

// A buffer of any size gets the part of the text that fits, terminated when there is room,
// and the length of the whole text.
TEST(XmlSave, AnyBufferSizeGetsWhatFitsAndTheWholeLength) {
    CXmlFileDocument doc(nullptr, 936);
    FillMixedDocument(doc);
    const std::string whole = Save(doc, nullptr, 936);
    const int nWhole = static_cast<int>(whole.size());
    for (const int nSize : {1, 2, nWhole / 2, nWhole - 1, nWhole, nWhole + 1, 2 * nWhole}) {
        SCOPED_TRACE(nSize);
        // One byte more than SaveToBuffer is told about. It makes buffer[nFits] a valid element
        // when the text fills all of nSize, and it shows a write past the end.
        std::vector<char> buffer(nSize + 1, '#');
        int nLength = 0;
        ASSERT_EQ(doc.SaveToBuffer(nullptr, buffer.data(), nSize, &nLength, 936, 936), 1);
        EXPECT_EQ(nLength, nWhole);
        const int nFits = std::min(nSize, nWhole);
        EXPECT_EQ(std::string(buffer.data(), nFits), whole.substr(0, nFits));
        // The terminator needs a byte of its own: with nSize equal to nWhole the text takes all
        // the room and the next byte is still '#', while nWhole + 1 leaves room for the zero.
        EXPECT_EQ(buffer[nFits], nWhole < nSize ? '\0' : '#');
        // Past the terminator the buffer is the caller's, as it was.
        const int nTouched = nFits + (nWhole < nSize ? 1 : 0);
        EXPECT_EQ(std::string(buffer.begin() + nTouched, buffer.end()),
                  std::string(buffer.size() - nTouched, '#'));
    }
}

// Unicode output is all or nothing: any buffer with room for it gets the same bytes.
TEST(XmlSave, UnicodeOutputIsTheSameInAnyBufferWithRoom) {
    CXmlFileDocument doc(nullptr, 936);
    FillMixedDocument(doc);
    for (const UINT codePage : {65001u, 1200u, 1201u}) {
        SCOPED_TRACE(codePage);
        int nQuery = 0;
        doc.SaveToBuffer(nullptr, nullptr, 0, &nQuery, 936, codePage);
        const std::string whole = Save(doc, nullptr, codePage);
        // The least size with which a Unicode save succeeds. The other sizes are the one the query
        // asks for, which a caller would allocate, and one far beyond it.
        const int nRoom = static_cast<int>(whole.size()) + 2;
        for (const int nSize : {nRoom, nQuery, 10 * nQuery}) {
            SCOPED_TRACE(nSize);
            std::vector<char> buffer(nSize);
            int nLength = 0;
            ASSERT_EQ(doc.SaveToBuffer(nullptr, buffer.data(), nSize, &nLength, 936, codePage), 1);
            EXPECT_TRUE(std::string(buffer.data(), nLength) == whole);
        }
    }
}

TEST(XmlSave, TextCutByASmallBufferStaysInsideIt) {
    CXmlFileDocument doc(nullptr, 936);
    int nLength = 0;
    char buffer[12];
    memset(buffer, '#', sizeof(buffer));
    // The call is told of 10 bytes out of 12, so the last two must stay '#'. The cut text fills
    // its 10 bytes without a terminator, which is why the check below builds its string from a
    // length.
    EXPECT_EQ(doc.SaveToBuffer(nullptr, buffer, 10, &nLength, 936, 936), 1);
    EXPECT_EQ(nLength, static_cast<int>(Save(doc, nullptr, 936).size()));
    EXPECT_EQ(std::string(buffer, 12), "<?xml vers##");
}

TEST(XmlSave, WritesABig5FileFromAGbkDocument) {
    CXmlFileDocument doc(nullptr, 936);
    doc.SetNodeText(doc.GetRootElement(), "台湾");
    int nSize = 0;
    doc.SaveToBuffer(nullptr, nullptr, 0, &nSize, 950, 950);
    std::vector<char> buffer(nSize);
    int nLength = 0;
    ASSERT_EQ(doc.SaveToBuffer(nullptr, buffer.data(), nSize, &nLength, 950, 950), 1);
    // The document holds the simplified 湾 and the file gets the traditional 灣, the bytes C6 57, so
    // more happens than a plain change of code page. The hex escape \x57 ends where it should
    // because the '<' after it is no hex digit.
    EXPECT_EQ(
        std::string(buffer.data(), nLength),
        "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<ROOT>\xA5\x78\xC6\x57</ROOT>\r\n");  // 台灣
}

// What the writer writes, the reader reads back as the same tree, in every file encoding but
// UTF-7, where Windows writes the markup's "<" in base64: that text does not begin with "<?xml",
// which the reader looks for in the bytes as they stand.
TEST(XmlSave, TreeComesBackFromItsTextInEveryEncoding) {
    const std::string longText(5000, 'x');
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"GBK\"?><ROOT><!-- note --><a k=\"1\" "
        "v=\"line\r\nbreak\t&amp;&lt;&quot;'\"/><b>" +
        longText + "</b><c>中文<![CDATA[<raw>]]>&gt;</c></ROOT>";
    {
        CXmlFileDocument doc(nullptr, 936);
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
        const std::string saved = Save(doc, nullptr, 65000);
        // These are 5 characters for "<", 12 for "?xml version" and the "+" that opens the next
        // encoded run, 18 in all. Loading such a text gives 0.
        EXPECT_EQ(saved.substr(0, 18), "+ADw-?xml version+");
        CXmlFileDocument again(nullptr, 936);
        EXPECT_EQ(again.LoadFromBuffer(saved.data(), static_cast<int>(saved.size()), 936), 0);
    }
    for (const UINT codePage : {65001u, 1200u, 1201u, 936u}) {
        SCOPED_TRACE(codePage);
        CXmlFileDocument doc(nullptr, 936);
        ASSERT_EQ(doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936), 1);
        const std::string saved = Save(doc, nullptr, codePage);
        // Taken after the save, which has changed the declaration's encoding in doc from GBK to
        // the file's name for it. An outline from before the save would not match the tree read
        // back.
        const std::string outline = qvtest::Outline(doc);
        CXmlFileDocument again(nullptr, 936);
        ASSERT_EQ(again.LoadFromBuffer(saved.data(), static_cast<int>(saved.size()), 936), 1);
        // Compared without printing: the long text would fill the report.
        EXPECT_TRUE(qvtest::Outline(again) == outline);
        // Makes sure the outline really contains the long text, as the comparison above would
        // otherwise say nothing about it.
        EXPECT_NE(outline.find(longText), std::string::npos);
    }
}

// A query for one start node or file code page and a write for another: the write's own text.
TEST(XmlSave, WriteForAnotherStartOrCodePageThanTheQueryWritesItsOwnText) {
    CXmlFileDocument doc(nullptr, 936);
    FillMixedDocument(doc);
    const HXMLNODE root = doc.GetRootElement();
    const HXMLNODE b = doc.FindChild(root, "b");
    // The pairs differ in the start node, in the code page or in both, and go from a shorter text
    // to a longer one as well as the other way round.
    const struct {
        HXMLNODE queryStart;
        UINT queryCodePage;
        HXMLNODE writeStart;
        UINT writeCodePage;
    } cases[] = {
        {nullptr, 936, b, 936},        {b, 936, nullptr, 936},    {nullptr, 65001, nullptr, 936},
        {nullptr, 936, nullptr, 1200}, {root, 936, nullptr, 950}, {nullptr, 950, nullptr, 936},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.queryCodePage << " " << c.writeCodePage);
        // Has to come before the query below: Save makes calls of its own, and the query of this
        // case must be the last one before the write.
        const std::string expected = Save(doc, c.writeStart, c.writeCodePage);
        int nQueried = 0;
        ASSERT_EQ(doc.SaveToBuffer(c.queryStart, nullptr, 0, &nQueried, 936, c.queryCodePage), 1);
        // Sized from the expected bytes and not from nQueried, which belongs to another start node
        // or code page and may be too small. Twice the length plus 8 leaves the 2 spare bytes that
        // a Unicode save needs.
        std::vector<char> buffer(2 * expected.size() + 8, '#');
        int nLength = 0;
        ASSERT_EQ(doc.SaveToBuffer(c.writeStart, buffer.data(), static_cast<int>(buffer.size()),
                                   &nLength, 936, c.writeCodePage),
                  1);
        EXPECT_TRUE(std::string(buffer.data(), nLength) == expected);
        // Written twice after one query, the same bytes.
        ASSERT_EQ(doc.SaveToBuffer(c.writeStart, buffer.data(), static_cast<int>(buffer.size()),
                                   &nLength, 936, c.writeCodePage),
                  1);
        EXPECT_TRUE(std::string(buffer.data(), nLength) == expected);
    }
}

}  // namespace
