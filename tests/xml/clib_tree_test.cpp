/*
 * Exercises CClibTree through its public calls: placing items, moving between them, reading and
 * changing them, deleting, and walking with a callback. Most tests start from the same five-item
 * tree, built anew for each by the TreeShapeTest fixture. HookedTree records the insert and delete
 * hooks, which lets the tests check the order of events as well as the final shape. Handles are
 * turned into item texts before lists are compared, so a failure prints readable names.
 */
#include "xml/clib_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Logs its hooks by item text.
class HookedTree : public CClibTree {
public:
    // Both logs keep the order in which the hooks ran and grow until a test clears them.
    std::vector<std::string> inserted;
    std::vector<std::string> deleted;

protected:
    void OnInsertItem(HCLIBTREEITEM hItem, CClibTreeNode* pNode) override {
        // Compares pointers, not characters: while the hook runs, the handle already leads to this
        // node's own text.
        EXPECT_EQ(GetItemText(hItem), pNode->pszText);
        inserted.push_back(Name(pNode));
    }
    void OnDeleteItem(HCLIBTREEITEM hItem, CClibTreeNode* pNode) override {
        // The item must still be readable through its handle at this point, so the hook has to run
        // before the node is released.
        EXPECT_EQ(GetItemText(hItem), pNode->pszText);
        deleted.push_back(Name(pNode));
    }

private:
    static std::string Name(const CClibTreeNode* pNode) {
        // Items may have a null text, which a std::string cannot be built from.
        return pNode->pszText != nullptr ? pNode->pszText : "(none)";
    }
};

// The root and the null handle get labels of their own, since GetItemText answers "" for both. An
// item passed here must have a text that is not null.
std::string TextOf(const CClibTree& tree, HCLIBTREEITEM hItem) {
    if (hItem == nullptr) return "0";
    if (hItem == CLIB_TVI_ROOT) return "root";
    return tree.GetItemText(hItem);
}

std::vector<std::string> Children(const CClibTree& tree, HCLIBTREEITEM hParent) {
    std::vector<std::string> texts;
    for (HCLIBTREEITEM h = tree.GetChildItem(hParent); h != nullptr;
         h = tree.GetNextSiblingItem(h)) {
        texts.push_back(TextOf(tree, h));
    }
    return texts;
}

// R(A(A1, A2), B)
class TreeShapeTest : public testing::Test {
protected:
    // B is inserted before A1 and A2, so creation order (R, A, B, A1, A2) differs from tree order
    // (R, A, A1, A2, B) and the tests can tell which of them a call follows.
    TreeShapeTest() {
        R = tree.InsertItem("R", 1, CLIB_TVI_ROOT, CLIB_TVI_LAST);
        A = tree.InsertItem("A", 2, R, CLIB_TVI_LAST);
        B = tree.InsertItem("B", 3, R, CLIB_TVI_LAST);
        A1 = tree.InsertItem("A1", 4, A, CLIB_TVI_LAST);
        A2 = tree.InsertItem("A2", 5, A, A1);
    }

    // Lists what comes after the start item, without the start itself, until a step finds nothing.
    // It suits only codes that run out: CLIB_TVGN_TOPLEVEL answers R for R and would loop forever.
    std::vector<std::string> Follow(HCLIBTREEITEM hStart, UINT nCode) const {
        std::vector<std::string> texts;
        for (HCLIBTREEITEM h = tree.GetNextItem(hStart, nCode); h != nullptr;
             h = tree.GetNextItem(h, nCode)) {
            texts.push_back(TextOf(tree, h));
        }
        return texts;
    }

    HookedTree tree;
    HCLIBTREEITEM R, A, B, A1, A2;
};

TEST(TreeTest, InsertAfterPlacesAmongSiblings) {
    CClibTree tree;
    // A null parent counts as the root, so A appears among the root's children below.
    tree.InsertItem("A", 0, nullptr, CLIB_TVI_LAST);
    const HCLIBTREEITEM hB = tree.InsertItem("B", 0, CLIB_TVI_ROOT, CLIB_TVI_LAST);
    tree.InsertItem("C", 0, CLIB_TVI_ROOT, CLIB_TVI_LAST);
    tree.InsertItem("D", 0, CLIB_TVI_ROOT, CLIB_TVI_FIRST);
    EXPECT_EQ(Children(tree, CLIB_TVI_ROOT), (std::vector<std::string>{"D", "A", "B", "C"}));
    // E goes right behind B, which gives D, A, B, E, C; F then goes in front of them all.
    tree.InsertItem("E", 0, CLIB_TVI_ROOT, hB);
    tree.InsertItem("F", 0, CLIB_TVI_ROOT, nullptr);  // 0 counts as the first place
    EXPECT_EQ(Children(tree, CLIB_TVI_ROOT),
              (std::vector<std::string>{"F", "D", "A", "B", "E", "C"}));
    EXPECT_EQ(tree.GetChildCount(CLIB_TVI_ROOT), 6);
    EXPECT_EQ(tree.GetCount(), 6);
}

TEST_F(TreeShapeTest, InsertAfterAnItemThatIsNotAChildInsertsNothing) {
    const HCLIBTREEITEM refused[] = {
        B,  // a child of another parent
        R,  // the parent itself
        reinterpret_cast<HCLIBTREEITEM>(static_cast<UINT_PTR>(0xFFFF0003)),  // a sort request
        CLIB_TVI_ROOT,
    };
    // A refused insert returns null and leaves no trace: the count, the children of A and the log
    // of the insert hook stay as the fixture left them.
    for (HCLIBTREEITEM hInsertAfter : refused) {
        EXPECT_EQ(tree.InsertItem("X", 0, A, hInsertAfter), nullptr);
    }
    EXPECT_EQ(tree.GetCount(), 5);
    EXPECT_EQ(Children(tree, A), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(tree.inserted, (std::vector<std::string>{"R", "A", "B", "A1", "A2"}));
}

TEST_F(TreeShapeTest, PreOrderRunsForwardAndBack) {
    // Starting from the root, forward order begins with the first item and backward order with the
    // last, so the two lists mirror each other.
    EXPECT_EQ(Follow(CLIB_TVI_ROOT, CLIB_TVGN_NEXTINORDER),
              (std::vector<std::string>{"R", "A", "A1", "A2", "B"}));
    EXPECT_EQ(Follow(CLIB_TVI_ROOT, CLIB_TVGN_PREVINORDER),
              (std::vector<std::string>{"B", "A2", "A1", "A", "R"}));
    // Stepping back from B lands on the last descendant of its previous sibling, not on A itself;
    // stepping back from a first child reaches its parent.
    EXPECT_EQ(tree.GetNextItem(B, CLIB_TVGN_PREVINORDER), A2);
    EXPECT_EQ(tree.GetNextItem(A1, CLIB_TVGN_PREVINORDER), A);
}

TEST_F(TreeShapeTest, NavigationCodes) {
    // Null is the answer at the end of a sibling list, for a missing child and for the unknown
    // code 7. The parent of R is also null, not CLIB_TVI_ROOT, although R was inserted under that
    // handle.
    struct Case {
        HCLIBTREEITEM hItem;
        UINT nCode;
        HCLIBTREEITEM hExpected;
    } cases[] = {
        {A2, CLIB_TVGN_TOPLEVEL, R},
        {R, CLIB_TVGN_TOPLEVEL, R},
        {A1, CLIB_TVGN_NEXT, A2},
        {A2, CLIB_TVGN_NEXT, nullptr},
        {A2, CLIB_TVGN_PREVIOUS, A1},
        {A1, CLIB_TVGN_PREVIOUS, nullptr},
        {R, CLIB_TVGN_PREVIOUS, nullptr},
        {A1, CLIB_TVGN_PARENT, A},
        {R, CLIB_TVGN_PARENT, nullptr},
        {A, CLIB_TVGN_CHILD, A1},
        {B, CLIB_TVGN_CHILD, nullptr},
        {CLIB_TVI_ROOT, CLIB_TVGN_CHILD, R},
        {A, 7, nullptr},
        {CLIB_TVI_ROOT, 7, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.GetNextItem(c.hItem, c.nCode), c.hExpected)
            << TextOf(tree, c.hItem) << " code " << c.nCode;
    }
    // No code leads anywhere from the null handle. From the root, the codes up to CLIB_TVGN_PARENT
    // find nothing either; the others are left out of that check because the root does have items
    // below it.
    for (UINT nCode = 0; nCode <= 6; ++nCode) {
        EXPECT_EQ(tree.GetNextItem(nullptr, nCode), nullptr) << nCode;
        if (nCode <= CLIB_TVGN_PARENT) {
            EXPECT_EQ(tree.GetNextItem(CLIB_TVI_ROOT, nCode), nullptr) << nCode;
        }
    }
    EXPECT_EQ(tree.GetTopLevelItem(A1), R);
    EXPECT_EQ(tree.GetNextSiblingItem(A), B);
    EXPECT_EQ(tree.GetPrevSiblingItem(B), A);
    EXPECT_EQ(tree.GetParentItem(B), R);
    EXPECT_EQ(tree.GetChildItem(R), A);
    EXPECT_EQ(tree.GetChildCount(A), 2);
    EXPECT_EQ(tree.GetChildCount(CLIB_TVI_ROOT), 1);
    EXPECT_EQ(tree.GetChildCount(nullptr), 0);
}

TEST(TreeTest, EmptyTreeNavigatesToNothing) {
    CClibTree tree;
    for (UINT nCode = 0; nCode <= 6; ++nCode) {
        // With no items, even the codes that lead down from the root give null and never the root
        // itself.
        EXPECT_EQ(tree.GetNextItem(CLIB_TVI_ROOT, nCode), nullptr) << nCode;
    }
}

TEST(TreeTest, TextsAndDataOfItemsRootAndNone) {
    CClibTree tree;
    const HCLIBTREEITEM hItem = tree.InsertItem(nullptr, 9, CLIB_TVI_ROOT, CLIB_TVI_LAST);
    // An item without a text answers null, while the root and the null handle answer an empty
    // string, so the two cases stay distinct.
    EXPECT_EQ(tree.GetItemText(hItem), nullptr);
    EXPECT_STREQ(tree.GetItemText(CLIB_TVI_ROOT), "");
    EXPECT_STREQ(tree.GetItemText(nullptr), "");
    EXPECT_EQ(tree.GetItemData(hItem), 9u);
    EXPECT_EQ(tree.GetItemReserved(hItem), 0u);

    EXPECT_TRUE(tree.SetItemText(hItem, "认证"));
    EXPECT_STREQ(tree.GetItemText(hItem), "认证");
    // Setting null takes the text away again and counts as success.
    EXPECT_TRUE(tree.SetItemText(hItem, nullptr));
    EXPECT_EQ(tree.GetItemText(hItem), nullptr);
    EXPECT_TRUE(tree.SetItemData(hItem, 4));
    EXPECT_EQ(tree.GetItemData(hItem), 4u);

    // Neither the null handle nor the root is an item: writes and deletion are refused, and reads
    // give 0.
    for (HCLIBTREEITEM hNone : {static_cast<HCLIBTREEITEM>(nullptr), CLIB_TVI_ROOT}) {
        EXPECT_FALSE(tree.SetItemText(hNone, "x"));
        EXPECT_FALSE(tree.SetItemData(hNone, 1));
        EXPECT_EQ(tree.GetItemData(hNone), 0u);
        EXPECT_EQ(tree.GetItemReserved(hNone), 0u);
        EXPECT_FALSE(tree.DeleteItem(hNone));
    }
    // Only the null handle is refused here; DeleteChildren does accept the root and empties the
    // tree.
    EXPECT_FALSE(tree.DeleteChildren(nullptr));
}

TEST_F(TreeShapeTest, DeletingAnItemTakesItsSubtreeParentFirst) {
    EXPECT_TRUE(tree.DeleteItem(A));
    // The hook sees the parent before its children, and the children in sibling order.
    EXPECT_EQ(tree.deleted, (std::vector<std::string>{"A", "A1", "A2"}));
    EXPECT_EQ(Children(tree, R), (std::vector<std::string>{"B"}));
    EXPECT_EQ(tree.GetCount(), 2);
    // B was linked behind A, so removing A must also clear B's link to its previous sibling.
    EXPECT_EQ(tree.GetPrevSiblingItem(B), nullptr);

    // The freed places are reused and the new item still links in correctly.
    const HCLIBTREEITEM hC = tree.InsertItem("C", 0, R, CLIB_TVI_FIRST);
    EXPECT_EQ(Children(tree, R), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(tree.DeleteItem(B));
    // C was linked to B, and that link must go when B does.
    EXPECT_EQ(tree.GetNextSiblingItem(hC), nullptr);
}

TEST_F(TreeShapeTest, DeletingChildrenKeepsTheItem) {
    EXPECT_TRUE(tree.DeleteChildren(R));
    EXPECT_EQ(tree.deleted, (std::vector<std::string>{"A", "A1", "A2", "B"}));
    EXPECT_EQ(tree.GetCount(), 1);
    EXPECT_EQ(tree.GetChildItem(R), nullptr);

    // Empties the log so that the next check sees only what the second deletion adds.
    tree.deleted.clear();
    EXPECT_TRUE(tree.DeleteChildren(CLIB_TVI_ROOT));
    EXPECT_EQ(tree.deleted, (std::vector<std::string>{"R"}));
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetChildItem(CLIB_TVI_ROOT), nullptr);
}

TEST_F(TreeShapeTest, DeleteAllItemsRunsTheHookInCreationOrder) {
    tree.DeleteAllItems();
    // Here B comes before A1 and A2, unlike in the subtree deletions above, where A's children
    // directly follow A.
    EXPECT_EQ(tree.deleted, (std::vector<std::string>{"R", "A", "B", "A1", "A2"}));
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetChildItem(CLIB_TVI_ROOT), nullptr);
    // The emptied tree must still accept new items.
    EXPECT_NE(tree.InsertItem("N", 0, CLIB_TVI_ROOT, CLIB_TVI_LAST), nullptr);
}

// A walk's callback answers per item text and logs each visit with its context word.
struct WalkScript {
    // Gives the callback's return value for an item's text; the root is asked about as "root".
    std::function<int(const std::string&)> answer;
    // One entry per visit, as text and context word: "A1:3" is A1 visited with the context 3.
    std::vector<std::string> visits;
};

int ScriptedVisit(CClibTree* pTree, HCLIBTREEITEM hItem, LPARAM lUser, DWORD* pdwContext) {
    // The walk passes its user value through untouched, so it can carry the script's address; the
    // script must outlive the walk.
    auto* pScript = reinterpret_cast<WalkScript*>(lUser);
    const std::string text = TextOf(*pTree, hItem);
    pScript->visits.push_back(text + ":" + std::to_string(*pdwContext));
    // The change reaches the item's children but not its siblings. From 0 at the root, R gets 1, A
    // and B both get 2, and A1 and A2 both get 3.
    ++*pdwContext;  // the depth, for the children
    return pScript->answer(text);
}

TEST_F(TreeShapeTest, WalksFollowTheCallbacksAnswers) {
    // A walk that runs to its end returns 1, and one that is cut short returns the code that ended
    // it. CLIB_TREEWALK_NEXT passes over an item's children, except at the start item, whose
    // children are still visited. A null start makes no visits and still returns 1.
    struct Case {
        const char* name;
        HCLIBTREEITEM hStart;
        std::function<int(const std::string&)> answer;
        int nResult;
        std::vector<std::string> visits;
    } cases[] = {
        {"whole tree",
         CLIB_TVI_ROOT,
         [](const std::string&) { return 1; },
         1,
         {"root:0", "R:1", "A:2", "A1:3", "A2:3", "B:2"}},
        {"skip A's children",
         R,
         [](const std::string& s) { return s == "A" ? CLIB_TREEWALK_NEXT : 1; },
         1,
         {"R:0", "A:1", "B:1"}},
        {"stop at A1",
         R,
         [](const std::string& s) { return s == "A1" ? CLIB_TREEWALK_STOP : 1; },
         CLIB_TREEWALK_STOP,
         {"R:0", "A:1", "A1:2"}},
        {"the start item walks on after NEXT",
         A,
         [](const std::string&) { return CLIB_TREEWALK_NEXT; },
         1,
         {"A:0", "A1:1", "A2:1"}},
        {"the start item ends the walk with SKIP",
         A,
         [](const std::string&) { return CLIB_TREEWALK_SKIP; },
         CLIB_TREEWALK_SKIP,
         {"A:0"}},
        {"item 0 visits nothing", nullptr, [](const std::string&) { return 1; }, 1, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh script, so visits do not carry over.
        WalkScript script{c.answer, {}};
        EXPECT_EQ(tree.Walk(ScriptedVisit, reinterpret_cast<LPARAM>(&script), c.hStart, 0),
                  c.nResult)
            << c.name;
        EXPECT_EQ(script.visits, c.visits) << c.name;
    }

    WalkScript children{[](const std::string&) { return 1; }, {}};
    // The parent itself is not visited, and each child starts from the given context: A1 raises
    // its word to 6, yet A2 still gets 5.
    EXPECT_EQ(tree.WalkChildren(ScriptedVisit, reinterpret_cast<LPARAM>(&children), A, 5), 1);
    EXPECT_EQ(children.visits, (std::vector<std::string>{"A1:5", "A2:5"}));
}

}  // namespace
