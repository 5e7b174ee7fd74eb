/*
 * Tests the in-memory XML document through the probe: creating, finding, moving and deleting nodes
 * and attributes, and walking paths. Most tests start from the small tree that the fixture builds
 * and compare the result with Outline, which renders a document, or the children of one node, as a
 * single line. In that line a slash marks an empty element, a question mark a declaration, an
 * exclamation mark a comment and quotes a text; braces hold children and square brackets
 * attributes. The handles kept by the fixture are usable until a test deletes their nodes.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstring>
#include <functional>
#include <string>

#include "xml_document_probe.h"
#include "xml_outline.h"

namespace {

using qvtest::Outline;

// Runs the work on a new thread with a stack of nBytes and waits for it to end, so the thread can
// borrow the work by address. A failed ASSERT_EQ leaves this helper, not the test that called it.
void RunOnStackOf(size_t nBytes, std::function<void()> work) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, nBytes);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create takes,
    // so the work has to travel through the void pointer.
    auto run = [](void* pWork) -> void* {
        (*static_cast<std::function<void()>*>(pWork))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// ROOT{Gddms{Values{Value Value}} other/}
class XmlDocumentTest : public ::testing::Test {
protected:
    // Each call needs the handle of its parent, so the tree grows from the top down. With 2 in
    // place of XMLCREATE_ALWAYS, the second Value call would return the first Value instead of
    // adding another.
    XmlDocumentTest() : doc("ROOT") {
        root = doc.GetRootElement();
        gddms = doc.CreateNode(root, "Gddms", XML_ELEMENT, 2);
        values = doc.CreateNode(gddms, "Values", XML_ELEMENT, 2);
        doc.CreateNode(values, "Value", XML_EMPTY_ELEMENT, XMLCREATE_ALWAYS);
        doc.CreateNode(values, "Value", XML_EMPTY_ELEMENT, XMLCREATE_ALWAYS);
        other = doc.CreateNode(root, "other", XML_EMPTY_ELEMENT, 2);
    }

    // Adds a child even if one of that name is already there, which lets tests build duplicates.
    HXMLNODE Add(HXMLNODE parent, const char* name, int type = XML_ELEMENT) {
        return doc.CreateNode(parent, name, type, XMLCREATE_ALWAYS);
    }

    CXmlDocumentProbe doc;
    HXMLNODE root;
    HXMLNODE gddms;
    HXMLNODE values;
    HXMLNODE other;
};

TEST(XmlDocument, NewDocumentHasOnlyItsRootElement) {
    // The name has 300 bytes and the document keeps 255 of them, so the last case expects the
    // first 255. An empty name stays empty, while a null one gives ROOT.
    const std::string longName(300, 'R');
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {{nullptr, "ROOT"},
                 {"Config", "Config"},
                 {"", ""},
                 {longName.c_str(), longName.substr(0, 255)}};
    for (const auto& c : cases) {
        CXmlDocumentProbe doc(c.name);
        EXPECT_EQ(doc.RootName(), c.expected);
        // A null parent stands for the top level, whose first node must be the root element
        // itself.
        HXMLNODE root = doc.GetFirstChild(nullptr);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(doc.GetRootElement(), root);
        EXPECT_EQ(doc.GetNodeName(root), c.expected);
        EXPECT_EQ(doc.GetNodeType(root), XML_ELEMENT);
        EXPECT_EQ(doc.GetNextSibling(root), nullptr);
        EXPECT_EQ(doc.GetFirstChild(root), nullptr);
        EXPECT_EQ(doc.GetFirstAttrib(root), nullptr);
    }
}

TEST(XmlDocument, DeletedThroughTheInterfaceReturnsEveryRecord) {
    // Built before the counts are taken and alive until the last check, so its own records are in
    // both counts and cancel out.
    const CXmlDocumentProbe shared;  // the heaps every document takes its records from
    IMemHeap* heaps[] = {shared.NodeHeap(), shared.AttribHeap(), shared.SmallStrHeap()};
    int before[3];
    for (int i = 0; i < 3; ++i) before[i] = heaps[i]->GetUsedCount();

    IXmlNodeTree* tree = new CXmlDocument(nullptr);
    HXMLNODE leaf = tree->CreatePath("//a/b/c", XML_ELEMENT, 2);
    tree->SetAttrib(leaf, "KEY", std::string(30, 'k').c_str());
    tree->SetAttrib(leaf, "k", "v");
    // Guards the final check: equal counts would prove nothing about a heap from which the
    // document had taken no record.
    for (int i = 0; i < 3; ++i) EXPECT_GT(heaps[i]->GetUsedCount(), before[i]) << i;
    // Deleting through the interface pointer must reach the document's destructor, which returns
    // the records.
    delete tree;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(heaps[i]->GetUsedCount(), before[i]) << i;
}

TEST_F(XmlDocumentTest, TopLevelElementRenamesAndReusesTheRoot) {
    EXPECT_EQ(doc.CreateNode(nullptr, "A", XML_ELEMENT, 2), root);
    EXPECT_EQ(doc.CreateNode(nullptr, "B", XML_ELEMENT, XMLCREATE_ALWAYS), root);
    // Length 6 cuts "Second root" to "Second". The existing root takes that name and keeps its
    // children, so the handle stays the same.
    EXPECT_EQ(doc.InsertNode(nullptr, nullptr, "Second root", 6, XML_PENDING), root);
    EXPECT_STREQ(doc.RootName(), "Second");
    EXPECT_STREQ(doc.GetNodeName(root), "Second");
    EXPECT_EQ(Outline(doc), "Second{Gddms{Values{Value/ Value/}} other/}");

    // Declarations and comments stand beside the root element.
    HXMLNODE declaration = doc.InsertNode(nullptr, nullptr, "xml", 3, XML_PI);
    doc.CreateNode(nullptr, "note", XML_COMMENT, 2);
    EXPECT_NE(declaration, root);
    EXPECT_EQ(doc.GetRootElement(), root);
    // The declaration, inserted without a previous node, stands before the root, and the comment
    // made by CreateNode stands after it.
    EXPECT_EQ(Outline(doc), "?xml Second{Gddms{Values{Value/ Value/}} other/} !note");
}

TEST_F(XmlDocumentTest, CreateNodeFindsOrAddsAChildByName) {
    // The name is compared without regard to case, so GDDMS finds the existing Gddms.
    EXPECT_EQ(doc.CreateNode(root, "GDDMS", XML_ELEMENT, 2), gddms);
    // XMLCREATE_ALWAYS prevails over the 2 beside it: a further Gddms is appended although one
    // exists.
    HXMLNODE second = doc.CreateNode(root, "Gddms", XML_ELEMENT, XMLCREATE_ALWAYS | 2);
    EXPECT_NE(second, gddms);
    HXMLNODE first = doc.CreateNode(root, "first", XML_ELEMENT, XMLCREATE_FIRST);
    EXPECT_EQ(doc.GetFirstChild(root), first);
    EXPECT_EQ(Outline(doc, root), "first Gddms{Values{Value/ Value/}} other/ Gddms");

    doc.SetAttrib(gddms, "k", "v");
    // XMLCREATE_CLEAR returns the first Gddms but empties it: both its children and the attribute
    // k set above are missing from the outline.
    EXPECT_EQ(doc.CreateNode(root, "Gddms", XML_ELEMENT, XMLCREATE_CLEAR), gddms);
    EXPECT_EQ(Outline(doc, root), "first Gddms other/ Gddms");
}

TEST_F(XmlDocumentTest, CreateNodeSkipsCommentsAndRefusesDeclarationAndTextParents) {
    // The comment carries the wanted name and the element of that name is deleted, so a new node
    // appears only if the search passes over comments.
    HXMLNODE comment = Add(root, "other", XML_COMMENT);
    doc.DeleteNode(other);
    HXMLNODE created = doc.CreateNode(root, "other", XML_ELEMENT, 2);
    EXPECT_NE(created, comment);

    HXMLNODE declaration = Add(nullptr, "xml", XML_PI);
    // Gives the element a text node as its first child, which then serves as the refused parent
    // below.
    doc.SetNodeText(created, "text");
    EXPECT_EQ(doc.CreateNode(declaration, "x", XML_ELEMENT, 2), nullptr);
    EXPECT_EQ(doc.CreateNode(doc.GetFirstChild(created), "x", XML_ELEMENT, 2), nullptr);
}

TEST_F(XmlDocumentTest, ChildOfAnEmptyElementMakesItAnElement) {
    // CreateNode changes the type of its parent here, whereas InsertNode, tested next, leaves it
    // alone.
    doc.CreateNode(other, "x", XML_ELEMENT, 2);
    EXPECT_EQ(doc.GetNodeType(other), XML_ELEMENT);
}

TEST_F(XmlDocumentTest, InsertNodeTakesTheFirstLengthBytesAndLeavesTheParentsType) {
    HXMLNODE first = doc.InsertNode(other, nullptr, "abcdef", 3, XML_TEXT);
    // The ten bytes are stored as they come, with the comment marks, so the marks show up in the
    // outline.
    doc.InsertNode(other, first, "<!-- x -->", 10, XML_COMMENT);
    // Length 0 makes an element with an empty name. Having no previous node it goes to the front,
    // which accounts for the blank at the start of the expected outline.
    doc.InsertNode(other, nullptr, "zero", 0, XML_ELEMENT);
    EXPECT_EQ(Outline(doc, other), " \"abc\" !<!-- x -->");
    EXPECT_EQ(doc.GetNodeType(other), XML_EMPTY_ELEMENT);
}

TEST_F(XmlDocumentTest, FindChildIgnoresCaseCommentsAndCData) {
    Add(root, "item", XML_COMMENT);
    // The comment and the CDATA node both match the name and stand before the element, so a search
    // that stopped at either would return the wrong node.
    Add(root, "ITEM", XML_CDATA);
    HXMLNODE item = Add(root, "ITEM");
    EXPECT_EQ(doc.FindChild(root, "item"), item);
    EXPECT_EQ(doc.FindChild(root, "missing"), nullptr);
    EXPECT_EQ(doc.FindChild(nullptr, "root"), root);

    CXmlDocumentProbe mixed;
    HXMLNODE top = mixed.GetRootElement();
    mixed.CreateNode(top, "c", XML_COMMENT, 2);
    // Placed behind the comment on purpose: a null or empty name must yield this text and not
    // simply the first child.
    HXMLNODE text = mixed.InsertNode(top, mixed.GetFirstChild(top), "t", 1, XML_TEXT);
    EXPECT_EQ(mixed.FindChild(top, nullptr), text);
    EXPECT_EQ(mixed.FindChild(top, ""), text);
    // A text node is matched by its content, again without regard to case.
    EXPECT_EQ(mixed.FindChild(top, "T"), text);
}

TEST_F(XmlDocumentTest, NavigationOfNullNodes) {
    EXPECT_EQ(doc.GetParent(nullptr), nullptr);
    // A top-level node has no parent node, so it reports null just as a null node does.
    EXPECT_EQ(doc.GetParent(root), nullptr);
    EXPECT_EQ(doc.GetParent(values), gddms);
    // Here null does not mean a missing node but the top level, so the answer is the root and not
    // null.
    EXPECT_EQ(doc.GetFirstChild(nullptr), root);
    EXPECT_EQ(doc.GetNextSibling(nullptr), nullptr);
    EXPECT_EQ(doc.GetNextSibling(gddms), other);
    EXPECT_EQ(doc.GetNodeText(nullptr), nullptr);
    EXPECT_EQ(doc.GetFirstAttrib(nullptr), nullptr);
    EXPECT_EQ(doc.GetNextAttrib(nullptr), nullptr);
    EXPECT_EQ(doc.FindAttrib(nullptr, "a"), nullptr);
}

TEST_F(XmlDocumentTest, NodeTextIsTheFirstChildWhenThatIsText) {
    EXPECT_EQ(doc.GetNodeText(other), nullptr);
    // Giving a text to an empty element turns it into an element, since the text becomes its
    // child.
    EXPECT_EQ(doc.SetNodeText(other, "one"), 1);
    EXPECT_EQ(doc.GetNodeType(other), XML_ELEMENT);
    EXPECT_STREQ(doc.GetNodeText(other), "one");
    // A second text replaces the first: the outline below shows one text node, not two.
    EXPECT_EQ(doc.SetNodeText(other, "a longer text than fifteen bytes"), 1);
    EXPECT_STREQ(doc.GetNodeText(other), "a longer text than fifteen bytes");
    EXPECT_EQ(Outline(doc, other), "\"a longer text than fifteen bytes\"");

    EXPECT_EQ(doc.GetNodeText(gddms), nullptr);
    // The first child of gddms is an element, so there is no text to replace. The call refuses and
    // leaves the children as they were.
    EXPECT_EQ(doc.SetNodeText(gddms, "x"), 0);
    EXPECT_EQ(Outline(doc, gddms), "Values{Value/ Value/}");

    HXMLNODE empty = Add(root, "e", XML_EMPTY_ELEMENT);
    Add(empty, "child");
    // Set back by hand to get an empty element that already has a child. SetNodeText then refuses
    // the text, yet the type still changes to XML_ELEMENT.
    doc.SetNodeType(empty, XML_EMPTY_ELEMENT);
    EXPECT_EQ(doc.SetNodeText(empty, "x"), 0);
    EXPECT_EQ(doc.GetNodeType(empty), XML_ELEMENT);

    EXPECT_EQ(doc.SetNodeText(nullptr, "x"), 0);
    EXPECT_EQ(doc.SetNodeText(other, nullptr), 0);
}

TEST_F(XmlDocumentTest, FindPathFromTheRootOrTheTopLevel) {
    HXMLNODE value = doc.GetFirstChild(values);
    // A leading double slash starts below the root element, whatever its name. Without it the
    // first step must name a top-level node, so ROOT is found and Gddms alone is not. Repeated and
    // trailing slashes are passed over, blanks around a step are dropped, and case is ignored. A
    // path with no step gives null, except that the double slash alone gives the root.
    const struct {
        const char* path;
        HXMLNODE expected;
    } cases[] = {
        {"//Gddms/Values", values},
        {"ROOT/Gddms/Values", values},
        {" \t//gddms / values \t", values},
        {"ROOT//Gddms///Values/", values},
        {"//Gddms/Values/Value", value},
        {"//", root},
        {"ROOT", root},
        {"", nullptr},
        {" / ", nullptr},
        {"Gddms", nullptr},
        {"//Gddms/Missing/Values", nullptr},
        {"ROOT/Gddms/Values/Value/deeper", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc.FindPath(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(doc.FindPath(nullptr), nullptr);

    // A writable array that ends in a blank, to show that trimming the steps does not alter the
    // caller's text.
    char path[] = "//Gddms /Values ";
    doc.FindPath(path);
    EXPECT_STREQ(path, "//Gddms /Values ");
}

TEST_F(XmlDocumentTest, CreatePathMakesTheMissingStepsElementsOnTheWay) {
    // The requested type goes to the last step, Deep, while the missing New before it becomes a
    // plain element that can hold children.
    HXMLNODE leaf = doc.CreatePath("//Gddms/New/Deep", XML_EMPTY_ELEMENT, 2);
    ASSERT_NE(leaf, nullptr);
    // An existing leaf is returned with its type unchanged: the outline still shows Deep as an
    // empty element although XML_ELEMENT was asked for.
    EXPECT_EQ(doc.CreatePath("//Gddms/New/Deep", XML_ELEMENT, 2), leaf);
    EXPECT_EQ(Outline(doc, gddms), "Values{Value/ Value/} New{Deep/}");

    // Unlike CreateNode, CreatePath does not turn an empty element into a parent; it returns null.
    EXPECT_EQ(doc.CreatePath("//other/x", XML_ELEMENT, 2), nullptr);  // an empty element
    EXPECT_EQ(doc.CreatePath("//Gddms/New/Deep/x", XML_ELEMENT, 2), nullptr);
    EXPECT_EQ(doc.CreatePath("", XML_ELEMENT, 2), nullptr);
    EXPECT_EQ(doc.CreatePath("//", XML_ELEMENT, 2), root);

    // No one-root rule on this road: a missing first step is a further top-level node.
    doc.CreatePath("Other/x", XML_ELEMENT, 2);
    EXPECT_EQ(Outline(doc), "ROOT{Gddms{Values{Value/ Value/} New{Deep/}} other/} Other{x}");
}

TEST_F(XmlDocumentTest, CreatePathPlacesDeclarationsAfterTheLeadingOnesOrFirst) {
    // The steps give ?b, then ?a ?b because XMLCREATE_FIRST goes to the front, then ?a ?b ?c
    // because a declaration otherwise joins the end of the leading ones. The element z is appended
    // after other.
    doc.CreatePath("//b", XML_PI, 2);
    doc.CreatePath("//a", XML_PI, XMLCREATE_FIRST);
    doc.CreatePath("//c", XML_PI, 2);
    doc.CreatePath("//z", XML_ELEMENT, 2);
    EXPECT_EQ(Outline(doc, root), "?a ?b ?c Gddms{Values{Value/ Value/}} other/ z");
    // The same rule holds at the top level, where the new declaration comes before the root
    // element.
    doc.CreatePath("xml", XML_PI, XMLCREATE_FIRST);
    EXPECT_EQ(doc.GetNodeName(doc.GetFirstChild(nullptr)), std::string("xml"));
}

TEST_F(XmlDocumentTest, RemovingEverythingBringsBackAnEmptyRootUnderTheCurrentName) {
    // The document keeps the current root name apart from the node, so a later root can be made
    // under it.
    doc.CreateNode(nullptr, "Renamed", XML_ELEMENT, 2);
    Add(nullptr, "xml", XML_PI);
    // A null parent and a null name remove the whole top level, the declaration included, and an
    // empty root named Renamed takes its place.
    EXPECT_EQ(doc.RemoveChildren(nullptr, nullptr), 1);
    EXPECT_EQ(Outline(doc), "Renamed");

    // Deleting the root by its handle also leaves a new empty root, so handles to the old one must
    // not be used afterwards.
    EXPECT_EQ(doc.DeleteNode(doc.GetRootElement()), 1);
    EXPECT_EQ(Outline(doc), "Renamed");

    // XMLNODE_ALL is the one removal tested here that does not bring a root back, so the document
    // has no node until one is created.
    EXPECT_EQ(doc.DeleteNode(XMLNODE_ALL), 1);
    EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(doc.GetRootElement(), nullptr);
}

TEST_F(XmlDocumentTest, RemoveChildrenByNameOrText) {
    Add(root, "Gddms", XML_COMMENT);
    Add(root, "gddms");
    Add(root, "keep");
    // Removal by name does not pass over comments as FindChild does: the two elements and the
    // comment all go.
    EXPECT_EQ(doc.RemoveChildren(root, "GDDMS"), 1);
    EXPECT_EQ(Outline(doc, root), "other/ keep");
    // A null name matches each child, so the root is left empty.
    EXPECT_EQ(doc.RemoveChildren(root, nullptr), 1);
    EXPECT_EQ(Outline(doc), "ROOT");
}

TEST_F(XmlDocumentTest, RemoveChildrenByAttrMatchesNameAttributeAndValue) {
    HXMLNODE first = doc.GetFirstChild(values);
    doc.SetAttrib(first, "MARKET", "SH");
    doc.SetAttrib(doc.GetNextSibling(first), "market", "sz");
    doc.SetAttrib(other, "market", "SH");
    Add(values, "Other");

    // Node name, attribute name and value are all compared without regard to case, so the second
    // Value, with market=sz, goes. The first Value stays because of its value SH.
    doc.RemoveChildrenByAttr(values, "Value", "MARKET", "SZ");
    EXPECT_EQ(Outline(doc, values), "Value/[MARKET=SH] Other");
    // A null node name or a null value matches anything, so other goes. Only direct children are
    // tried: the Value deeper down keeps its MARKET attribute and stays.
    doc.RemoveChildrenByAttr(root, nullptr, "Market", nullptr);
    EXPECT_EQ(Outline(doc, root), "Gddms{Values{Value/[MARKET=SH] Other}}");
    // Without an attribute name nothing is removed, although the call returns 1.
    EXPECT_EQ(doc.RemoveChildrenByAttr(values, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Outline(doc, values), "Value/[MARKET=SH] Other");
}

TEST_F(XmlDocumentTest, DeleteNodeFreesTheWholeBranchOnlyForItsOwnNodes) {
    EXPECT_EQ(doc.DeleteNode(nullptr), 0);
    CXmlDocumentProbe stranger;
    // A node of another document is refused, and that document keeps it.
    EXPECT_EQ(doc.DeleteNode(stranger.GetRootElement()), 0);
    EXPECT_EQ(Outline(stranger), "ROOT");

    IMemHeap* pNodes = doc.NodeHeap();
    const int nUsed = pNodes->GetUsedCount();
    EXPECT_EQ(doc.DeleteNode(gddms), 1);
    // The four records are gddms, values and the two Value nodes.
    EXPECT_EQ(pNodes->GetUsedCount(), nUsed - 4);
    EXPECT_EQ(Outline(doc), "ROOT{other/}");
}

TEST_F(XmlDocumentTest, DeepBranchIsFreedWithoutRecursion) {
    HXMLNODE node = other;
    // Nests 20000 levels below other. Divided among them, the 128 KiB stack used for the deletion
    // gives about 6 bytes a level, too little for one call each, so the branch must be freed in a
    // loop.
    for (int i = 0; i < 20000; ++i) node = doc.CreateNode(node, "n", XML_ELEMENT, 2);
    // A frame per level would need several times this stack.
    RunOnStackOf(128 * 1024, [this] { EXPECT_EQ(doc.DeleteNode(other), 1); });
    EXPECT_EQ(Outline(doc), "ROOT{Gddms{Values{Value/ Value/}}}");
}

TEST_F(XmlDocumentTest, PromoteChildrenPutsThemWhereTheNodeStood) {
    HXMLNODE p = Add(values, "p");
    HXMLNODE middle = Add(values, "m");
    Add(middle, "a");
    Add(middle, "b");
    doc.SetAttrib(middle, "attr", "x");
    Add(values, "q");
    // Removes the two Value nodes of the fixture, leaving p, m and q in that order.
    doc.RemoveChildren(values, "Value");
    // The children a and b move into the place of m, between p and q, while m itself and its
    // attribute disappear.
    EXPECT_EQ(doc.PromoteChildren(middle), 1);
    EXPECT_EQ(Outline(doc, values), "p a b q");
    // The moved node a must name values as its parent, since its former parent no longer exists.
    EXPECT_EQ(doc.GetParent(doc.GetNextSibling(p)), values);

    HXMLNODE childless = doc.FindChild(values, "a");
    // With no children to move up, promoting comes down to removing the node.
    EXPECT_EQ(doc.PromoteChildren(childless), 1);
    EXPECT_EQ(Outline(doc, values), "p b q");

    // The root is refused, so its children never become top-level nodes this way.
    EXPECT_EQ(doc.PromoteChildren(root), 0);
    EXPECT_EQ(doc.PromoteChildren(nullptr), 0);
    EXPECT_EQ(Outline(doc), "ROOT{Gddms{Values{p b q}} other/}");
}

TEST_F(XmlDocumentTest, AttributesAreFoundIgnoringCaseAndSetInPlace) {
    EXPECT_EQ(doc.SetAttrib(other, "Name", "first"), 1);
    EXPECT_EQ(doc.SetAttrib(other, "Code", "600000"), 1);
    // NAME finds the attribute Name and replaces its value; the outline below shows that the first
    // spelling and the position are kept.
    EXPECT_EQ(doc.SetAttrib(other, "NAME", "a value longer than fifteen"), 1);
    EXPECT_STREQ(doc.GetAttribValue(other, "name"), "a value longer than fifteen");
    EXPECT_EQ(doc.GetAttribValue(other, "missing"), nullptr);
    HXMLATTR code = doc.FindAttrib(other, "CODE");
    EXPECT_STREQ(doc.GetAttribName(code), "Code");
    EXPECT_STREQ(doc.GetAttribValueOf(code), "600000");

    // The name is already present as Code, so its handle is returned and no second attribute is
    // added.
    EXPECT_EQ(doc.AddEmptyAttrib(other, "code"), code);
    HXMLATTR added = doc.AddEmptyAttrib(other, "Extra");
    // A null name leaves the name Extra as it was and sets just the value.
    EXPECT_EQ(doc.SetAttribNameValue(added, nullptr, "e"), 1);
    EXPECT_EQ(doc.SetAttribNameValue(code, "Id", nullptr), 1);
    // Cuts off the outline before other, so the Gddms branch does not have to be repeated in the
    // expected text.
    EXPECT_EQ(Outline(doc, root).substr(Outline(doc, root).find("other")),
              "other/[Name=a value longer than fifteen,Id=,Extra=e]");
}

TEST_F(XmlDocumentTest, AddAttribLinksANamelessAttributeAfterThePreviousOne) {
    HXMLATTR first = doc.AddAttrib(other, nullptr);
    // Until SetAttribNameValue fills it, a new attribute has neither name nor value, and both read
    // as null.
    EXPECT_EQ(doc.GetAttribName(first), nullptr);
    EXPECT_EQ(doc.GetAttribValueOf(first), nullptr);
    doc.SetAttribNameValue(first, "a", "1");
    HXMLATTR third = doc.AddAttrib(other, first);
    doc.SetAttribNameValue(third, "c", "3");
    // Also inserted after the first attribute, so it lands before c, which was added earlier: the
    // order is a, b, c.
    doc.SetAttribNameValue(doc.AddAttrib(other, first), "b", "2");
    EXPECT_EQ(Outline(doc, root).substr(Outline(doc, root).find("other")), "other/[a=1,b=2,c=3]");

    // Without a previous attribute on a node that has some, the new one comes first.
    doc.SetAttribNameValue(doc.AddAttrib(other, nullptr), "a", "new");
    // Two attributes are now named a, and the lookup returns the one that stands first.
    EXPECT_STREQ(doc.GetAttribValue(other, "a"), "new");
    EXPECT_EQ(doc.AddAttrib(nullptr, nullptr), nullptr);
}

TEST_F(XmlDocumentTest, RemoveAttribTakesEveryAttributeOfTheName) {
    // AddAttrib does not look for an existing name, so it can produce the pair dup and DUP, where
    // SetAttrib would have set the first one again.
    for (const char* name : {"dup", "keep", "DUP"}) {
        doc.SetAttribNameValue(doc.AddAttrib(other, nullptr), name, "v");
    }
    EXPECT_EQ(doc.RemoveAttrib(other, "Dup"), 1);
    // Removing a name that is not there also counts as success.
    EXPECT_EQ(doc.RemoveAttrib(other, "none"), 1);
    EXPECT_EQ(Outline(doc, root).substr(Outline(doc, root).find("other")), "other/[keep=v]");
    EXPECT_EQ(doc.RemoveAllAttribs(other), 1);
    EXPECT_EQ(doc.GetFirstAttrib(other), nullptr);
}

TEST_F(XmlDocumentTest, NullArgumentsAreRefused) {
    HXMLATTR attrib = doc.AddEmptyAttrib(other, "a");
    // The calls run in order while this table is filled; the loop below only compares their stored
    // results.
    const struct {
        const char* what;
        int result;
    } cases[] = {
        {"SetAttrib node", doc.SetAttrib(nullptr, "a", "v")},
        {"SetAttrib name", doc.SetAttrib(other, nullptr, "v")},
        {"SetAttrib value", doc.SetAttrib(other, "a", nullptr)},
        {"SetAttribNameValue", doc.SetAttribNameValue(nullptr, "a", "v")},
        {"RemoveAttrib node", doc.RemoveAttrib(nullptr, "a")},
        {"RemoveAttrib name", doc.RemoveAttrib(other, nullptr)},
        {"SetAttribValue attrib", doc.SetAttribValue(nullptr, "v")},
        {"SetAttribValue value", doc.SetAttribValue(attrib, nullptr)},
        {"SetAttribName attrib", doc.SetAttribName(nullptr, "a")},
        {"SetAttribName name", doc.SetAttribName(attrib, nullptr)},
        {"SetNodeName node", doc.SetNodeName(nullptr, "a")},
        {"SetNodeName name", doc.SetNodeName(other, nullptr)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, 0) << c.what;
    EXPECT_EQ(doc.AddEmptyAttrib(nullptr, "a"), nullptr);
    EXPECT_EQ(doc.AddEmptyAttrib(other, nullptr), nullptr);
    EXPECT_EQ(doc.FindAttrib(other, nullptr), nullptr);
    // The refused calls changed nothing: the attribute still has an empty value, which reads as an
    // empty string and not as null.
    EXPECT_STREQ(doc.GetAttribValueOf(attrib), "");
}

TEST_F(XmlDocumentTest, ReplacementMayComeFromTheTextItReplaces) {
    const std::string longName = "prefix-" + std::string(30, 'n');
    doc.SetNodeName(other, longName.c_str());
    // The argument points into the name being replaced, so the old text must not be freed before
    // the new one is copied. Skipping 7 bytes drops "prefix-" and leaves the 30 letters.
    EXPECT_EQ(doc.SetNodeName(other, doc.GetNodeName(other) + 7), 1);
    EXPECT_EQ(doc.GetNodeName(other), std::string(30, 'n'));

    doc.SetAttrib(other, "a", longName.c_str());
    HXMLATTR attrib = doc.FindAttrib(other, "a");
    EXPECT_EQ(doc.SetAttribValue(attrib, doc.GetAttribValueOf(attrib) + 1), 1);
    EXPECT_EQ(doc.GetAttribValueOf(attrib), longName.substr(1));
    // SetAttrib has to keep the same order when it finds the attribute by name. The value loses
    // one more byte, from 36 to 35.
    EXPECT_EQ(doc.SetAttrib(other, "a", doc.GetAttribValue(other, "a") + 1), 1);
    EXPECT_EQ(doc.GetAttribValue(other, "a"), longName.substr(2));

    doc.SetNodeText(other, longName.c_str());
    // Here the argument points into the text node that holds the old text, so that node's text
    // must outlast the copy.
    EXPECT_EQ(doc.SetNodeText(other, doc.GetNodeText(other) + 3), 1);
    EXPECT_EQ(doc.GetNodeText(other), longName.substr(3));
}

}  // namespace
