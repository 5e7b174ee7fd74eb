// CClibTree: an ordered tree of items, each with a text and a 32-bit user value, addressed by
// item handles in the manner of the Windows tree-view control (base/containers/tree_node.h):
// CLIB_TVI_ROOT is the invisible parent of the top-level items, CLIB_TVI_FIRST and CLIB_TVI_LAST
// the places among siblings. Each item's children form a chain through their next-sibling
// links; the nodes themselves sit in a list in creation order, which says nothing of the tree's
// order.
//
// Handles other than 0 and CLIB_TVI_ROOT are taken to be items of this tree: they are not
// checked. A derived tree sees every insertion and deletion through the two hooks.
//
// Its XML form is one of its virtual operations, so the tree is built with the XML layer.
#pragma once

#include "windows.h"
#include "base/containers/list.h"
#include "base/containers/tree_node.h"

// Navigation codes of GetNextItem.
enum : UINT {
    CLIB_TVGN_TOPLEVEL = 0,     // the item's top-level ancestor, or the item itself
    CLIB_TVGN_NEXT = 1,         // next sibling
    CLIB_TVGN_PREVIOUS = 2,     // previous sibling
    CLIB_TVGN_PARENT = 3,       // 0 for a top-level item
    CLIB_TVGN_CHILD = 4,        // first child; from the root, the first top-level item
    CLIB_TVGN_NEXTINORDER = 5,  // next in depth-first pre-order; from the root, the first item
    CLIB_TVGN_PREVINORDER = 6,  // previous in pre-order; from the root, the last item
};

// What a walk callback asks for. Below the starting item, NEXT and SKIP both go on with the
// next sibling without descending; for the starting item itself NEXT walks its children and
// SKIP ends the walk.
enum : int {
    CLIB_TREEWALK_NEXT = 0,
    CLIB_TREEWALK_CHILDREN = 1,  // walk the item's children next
    CLIB_TREEWALK_SKIP = 2,
    CLIB_TREEWALK_STOP = 3,  // ends the whole walk, which then returns 3
};

class CClibTree;
class CPXSection;
// Called with the tree, the item, the walk's user value and the context word of the item's
// level; a CHILDREN answer hands the word, as the callback left it, down to the children.
typedef int (*PFNCLIBTREEWALK)(CClibTree* pTree, HCLIBTREEITEM hItem, LPARAM lUser,
                               DWORD* pdwContext);

class CClibTree {
public:
    CClibTree();
    virtual ~CClibTree();
    CClibTree(const CClibTree&) = delete;
    CClibTree& operator=(const CClibTree&) = delete;

    // The item and its whole subtree, the hook running parent-first; 0 for 0 and the root.
    virtual BOOL DeleteItem(HCLIBTREEITEM hItem);
    // For the root DeleteAllItems; 0 for 0.
    virtual BOOL DeleteChildren(HCLIBTREEITEM hItem);
    // Every item, the hook running in creation order.
    virtual void DeleteAllItems();
    // The item's children as the section's "ITEM" children, each with its text as "TEXT" (an
    // item without text has none) and its own children nested; loading replaces the item's
    // children. The root stores or loads the whole tree. Always 1.
    virtual BOOL Serialize(HCLIBTREEITEM hItem, CPXSection& section);

    // hParent 0 or the root makes a top-level item. hInsertAfter CLIB_TVI_FIRST (or 0) puts it
    // first among its siblings, CLIB_TVI_LAST last, a child of hParent right after that child.
    // The new handle, or 0 when hInsertAfter is none of these (nothing is inserted then). A
    // NULL text makes an item without text.
    HCLIBTREEITEM InsertItem(const char* lpszText, DWORD dwData, HCLIBTREEITEM hParent,
                             HCLIBTREEITEM hInsertAfter);

    // One of the CLIB_TVGN_ codes; 0 for another code, for item 0 and where none follows.
    HCLIBTREEITEM GetNextItem(HCLIBTREEITEM hItem, UINT nCode) const;
    HCLIBTREEITEM GetTopLevelItem(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM GetNextSiblingItem(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM GetPrevSiblingItem(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM GetParentItem(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM GetChildItem(HCLIBTREEITEM hItem) const;

    // NULL for an item without text, the empty text for 0 and the root.
    const char* GetItemText(HCLIBTREEITEM hItem) const;
    // Stores a copy (NULL: no text); 0 for 0 and the root.
    BOOL SetItemText(HCLIBTREEITEM hItem, const char* lpszText);
    DWORD GetItemData(HCLIBTREEITEM hItem) const;  // 0 for 0 and the root
    BOOL SetItemData(HCLIBTREEITEM hItem, DWORD dwData);
    DWORD GetItemReserved(HCLIBTREEITEM hItem) const;

    // Direct children; for the root, the top-level items.
    int GetChildCount(HCLIBTREEITEM hItem) const;
    int GetCount() const { return m_nodes.GetCount(); }

    // The callback for the item itself, then as it answers for its subtree in pre-order (see
    // CLIB_TREEWALK_). Item 0 visits nothing and gives 1; the root is visited as an item.
    int Walk(PFNCLIBTREEWALK pfnCallback, LPARAM lUser, HCLIBTREEITEM hItem, DWORD dwContext);
    // The callback for each child, each starting with dwContext; 3 when a callback stopped the
    // walk, else 1.
    int WalkChildren(PFNCLIBTREEWALK pfnCallback, LPARAM lUser, HCLIBTREEITEM hItem,
                     DWORD dwContext);

protected:
    // After the item is linked in; before it is unlinked.
    virtual void OnInsertItem(HCLIBTREEITEM hItem, CClibTreeNode* pNode);
    virtual void OnDeleteItem(HCLIBTREEITEM hItem, CClibTreeNode* pNode);
    // The per-item data of a derived tree, exchanged with the item's own "ITEM" section.
    virtual void SerializeItemData(HCLIBTREEITEM hItem, CPXSection& section);

private:
    // NULL for 0 and the root.
    const CClibTreeNode* NodeOf(HCLIBTREEITEM hItem) const;
    CClibTreeNode* NodeOf(HCLIBTREEITEM hItem);
    // The link that holds the first child: the tree's own for 0 and the root.
    HCLIBTREEITEM* FirstChildLink(HCLIBTREEITEM hParent);
    HCLIBTREEITEM FirstOfChain(HCLIBTREEITEM hParent) const;
    HCLIBTREEITEM FirstChild(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM LastDescendant(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM NextInOrder(HCLIBTREEITEM hItem) const;
    HCLIBTREEITEM PrevInOrder(HCLIBTREEITEM hItem) const;

    HCLIBTREEITEM m_hFirstTopLevel;
    CClibList<CClibTreeNode> m_nodes;
};
