/*
 * Keeps an ordered tree of text items and saves or loads it through nested sections. The nodes
 * live in one list, m_nodes, and an item handle is the node's position in that list, so it stays
 * valid until its item is deleted. The tree's shape is in the links: each node knows its parent,
 * first child and next sibling, and m_hFirstTopLevel starts the top level. Insertion and deletion
 * edit these links, while GetNextItem, Walk and Serialize follow them.
 */
#include "xml/clib_tree.h"

#include "xml/px_items.h"
#include "xml/px_exchange.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int kNodesPerBlock = 10;

// A null text stays null, so an item without text remains different from one with an empty text.
// The copy is released with free.
char* CopyText(const char* lpszText) {
    return lpszText != nullptr ? strdup(lpszText) : nullptr;
}

POSITION PositionOf(HCLIBTREEITEM hItem) {
    return reinterpret_cast<POSITION>(hItem);
}

// Neither value is a position in the list, so both must be caught before a lookup.
bool IsNoItem(HCLIBTREEITEM hItem) {
    return hItem == nullptr || hItem == CLIB_TVI_ROOT;
}

}  // namespace

CClibTree::CClibTree() : m_hFirstTopLevel(nullptr), m_nodes(kNodesPerBlock) {}

CClibTree::~CClibTree() {
    // No override in a derived class is reached from here, as the derived part is already gone. A
    // class that needs OnDeleteItem for its remaining items has to empty the tree in its own
    // destructor.
    CClibTree::DeleteAllItems();
}

// Calls the hook while the item still has its text, links and children, so a parent is announced
// before its children. Null and the root are refused.
BOOL CClibTree::DeleteItem(HCLIBTREEITEM hItem) {
    CClibTreeNode* pNode = NodeOf(hItem);
    if (pNode == nullptr) return FALSE;
    OnDeleteItem(hItem, pNode);
    // Each deletion unlinks the child, so the chain's head moves on.
    while (pNode->hFirstChild != nullptr) DeleteItem(pNode->hFirstChild);
    // Looks for the link that points at the item, which makes a first child no special case. To
    // delete B from A, B, C, pLink moves from the parent's first-child link to A's next-sibling
    // link, which then receives C.
    HCLIBTREEITEM* pLink = FirstChildLink(pNode->hParent);
    while (*pLink != hItem) pLink = &NodeOf(*pLink)->hNextSibling;
    *pLink = pNode->hNextSibling;
    // The node owns its text, and the pointer would be lost once the node is removed.
    free(pNode->pszText);
    m_nodes.RemoveAt(PositionOf(hItem));
    return TRUE;
}

BOOL CClibTree::DeleteChildren(HCLIBTREEITEM hItem) {
    if (hItem == CLIB_TVI_ROOT) {
        DeleteAllItems();
        return TRUE;
    }
    CClibTreeNode* pNode = NodeOf(hItem);
    if (pNode == nullptr) return FALSE;
    while (pNode->hFirstChild != nullptr) DeleteItem(pNode->hFirstChild);
    return TRUE;
}

// Visits the nodes in list order, not tree order, and needs no unlinking because everything goes.
// When the hook runs, the texts of nodes visited earlier are already freed, so it should keep to
// its own item.
void CClibTree::DeleteAllItems() {
    for (POSITION pos = m_nodes.GetHeadPosition(); pos != nullptr;) {
        // Taken before GetNext, which moves pos on to the following node.
        const auto hItem = reinterpret_cast<HCLIBTREEITEM>(pos);
        CClibTreeNode& node = m_nodes.GetNext(pos);
        OnDeleteItem(hItem, &node);
        free(node.pszText);
    }
    m_hFirstTopLevel = nullptr;
    m_nodes.RemoveAll();
}

// Null or CLIB_TVI_FIRST as hInsertAfter puts the item in front. Any other handle must be a child
// of hParent; if not, the answer is null and the tree is unchanged.
HCLIBTREEITEM CClibTree::InsertItem(const char* lpszText, DWORD dwData, HCLIBTREEITEM hParent,
                                    HCLIBTREEITEM hInsertAfter) {
    if (IsNoItem(hParent)) hParent = nullptr;
    // The link that will point at the new item: the parent's first-child link or a child's
    // next-sibling link.
    HCLIBTREEITEM* pLink = FirstChildLink(hParent);
    if (hInsertAfter == CLIB_TVI_LAST) {
        while (*pLink != nullptr) pLink = &NodeOf(*pLink)->hNextSibling;
    } else if (hInsertAfter != CLIB_TVI_FIRST && hInsertAfter != nullptr) {
        HCLIBTREEITEM hChild = *pLink;
        while (hChild != nullptr && hChild != hInsertAfter) hChild = NodeOf(hChild)->hNextSibling;
        if (hChild == nullptr) return nullptr;
        pLink = &NodeOf(hChild)->hNextSibling;
    }

    // Copied only after the place is known, so the early return has nothing to free.
    char* pszText = CopyText(lpszText);
    // The new node takes over what the link pointed at as its next sibling, before the link is
    // redirected to it. Adding to the list does not move existing nodes, so pLink stays valid.
    const POSITION pos = m_nodes.AddTail({nullptr, hParent, *pLink, pszText, 0, dwData});
    if (pos == nullptr) {
        free(pszText);
        return nullptr;
    }
    const auto hItem = reinterpret_cast<HCLIBTREEITEM>(pos);
    *pLink = hItem;
    // The hook sees the item already linked into the tree.
    OnInsertItem(hItem, NodeOf(hItem));
    return hItem;
}

HCLIBTREEITEM CClibTree::GetNextItem(HCLIBTREEITEM hItem, UINT nCode) const {
    if (hItem == nullptr) return nullptr;
    // The root has no node, so it answers only for its first child and for both ends of the
    // pre-order.
    if (hItem == CLIB_TVI_ROOT) {
        switch (nCode) {
            case CLIB_TVGN_CHILD:
            case CLIB_TVGN_NEXTINORDER:
                return m_hFirstTopLevel;
            case CLIB_TVGN_PREVINORDER:
                return LastDescendant(CLIB_TVI_ROOT);
            default:
                return nullptr;
        }
    }
    const CClibTreeNode* pNode = NodeOf(hItem);
    switch (nCode) {
        case CLIB_TVGN_TOPLEVEL:
            while (NodeOf(hItem)->hParent != nullptr) hItem = NodeOf(hItem)->hParent;
            return hItem;
        case CLIB_TVGN_NEXT:
            return pNode->hNextSibling;
        case CLIB_TVGN_PREVIOUS: {
            HCLIBTREEITEM hPrev = nullptr;
            // Siblings are linked forward only, so the previous one is found by walking from the
            // first. The first child gives null.
            for (HCLIBTREEITEM h = FirstOfChain(pNode->hParent); h != hItem;
                 h = NodeOf(h)->hNextSibling) {
                hPrev = h;
            }
            return hPrev;
        }
        case CLIB_TVGN_PARENT:
            return pNode->hParent;
        case CLIB_TVGN_CHILD:
            return pNode->hFirstChild;
        case CLIB_TVGN_NEXTINORDER:
            return NextInOrder(hItem);
        case CLIB_TVGN_PREVINORDER:
            return PrevInOrder(hItem);
        default:
            return nullptr;
    }
}

HCLIBTREEITEM CClibTree::GetTopLevelItem(HCLIBTREEITEM hItem) const {
    return GetNextItem(hItem, CLIB_TVGN_TOPLEVEL);
}

HCLIBTREEITEM CClibTree::GetNextSiblingItem(HCLIBTREEITEM hItem) const {
    return GetNextItem(hItem, CLIB_TVGN_NEXT);
}

HCLIBTREEITEM CClibTree::GetPrevSiblingItem(HCLIBTREEITEM hItem) const {
    return GetNextItem(hItem, CLIB_TVGN_PREVIOUS);
}

HCLIBTREEITEM CClibTree::GetParentItem(HCLIBTREEITEM hItem) const {
    return GetNextItem(hItem, CLIB_TVGN_PARENT);
}

HCLIBTREEITEM CClibTree::GetChildItem(HCLIBTREEITEM hItem) const {
    return GetNextItem(hItem, CLIB_TVGN_CHILD);
}

const char* CClibTree::GetItemText(HCLIBTREEITEM hItem) const {
    const CClibTreeNode* pNode = NodeOf(hItem);
    // An item inserted without text answers null, so callers have to check for it, as Serialize
    // does.
    return pNode != nullptr ? pNode->pszText : "";
}

BOOL CClibTree::SetItemText(HCLIBTREEITEM hItem, const char* lpszText) {
    CClibTreeNode* pNode = NodeOf(hItem);
    if (pNode == nullptr) return FALSE;
    // The old buffer goes before the copy is made, so lpszText must not be the pointer GetItemText
    // gave for this item.
    free(pNode->pszText);
    pNode->pszText = CopyText(lpszText);
    return TRUE;
}

DWORD CClibTree::GetItemData(HCLIBTREEITEM hItem) const {
    const CClibTreeNode* pNode = NodeOf(hItem);
    return pNode != nullptr ? pNode->dwData : 0;
}

BOOL CClibTree::SetItemData(HCLIBTREEITEM hItem, DWORD dwData) {
    CClibTreeNode* pNode = NodeOf(hItem);
    if (pNode == nullptr) return FALSE;
    pNode->dwData = dwData;
    return TRUE;
}

DWORD CClibTree::GetItemReserved(HCLIBTREEITEM hItem) const {
    const CClibTreeNode* pNode = NodeOf(hItem);
    return pNode != nullptr ? pNode->dwReserved : 0;
}

// Counts by following the chain, so the cost grows with the number of children. The root gives the
// number of top-level items, and null gives 0.
int CClibTree::GetChildCount(HCLIBTREEITEM hItem) const {
    int nCount = 0;
    for (HCLIBTREEITEM h = FirstChild(hItem); h != nullptr; h = NodeOf(h)->hNextSibling) ++nCount;
    return nCount;
}

// Calls back for the item itself first and then for its descendants in pre-order. The callback
// receives the context by address, and what it writes there is handed down to the children. Given
// CLIB_TVI_ROOT, the callback is called with that handle too.
int CClibTree::Walk(PFNCLIBTREEWALK pfnCallback, LPARAM lUser, HCLIBTREEITEM hItem,
                    DWORD dwContext) {
    if (hItem == nullptr) return WalkChildren(pfnCallback, lUser, nullptr, dwContext);
    const int nResult = pfnCallback(this, hItem, lUser, &dwContext);
    if (nResult == CLIB_TREEWALK_STOP || nResult == CLIB_TREEWALK_SKIP) return nResult;
    return WalkChildren(pfnCallback, lUser, hItem, dwContext);
}

int CClibTree::WalkChildren(PFNCLIBTREEWALK pfnCallback, LPARAM lUser, HCLIBTREEITEM hItem,
                            DWORD dwContext) {
    for (HCLIBTREEITEM hChild = FirstChild(hItem); hChild != nullptr;
         hChild = NodeOf(hChild)->hNextSibling) {
        // A fresh copy for each child, so that a change made for one branch does not reach its
        // siblings.
        DWORD dwChildContext = dwContext;
        const int nResult = pfnCallback(this, hChild, lUser, &dwChildContext);
        if (nResult == CLIB_TREEWALK_STOP) return CLIB_TREEWALK_STOP;
        // Only CLIB_TREEWALK_CHILDREN descends; other results except stop go on to the next
        // sibling. The callback must not delete its item, whose sibling link is read afterwards.
        if (nResult == CLIB_TREEWALK_CHILDREN &&
            WalkChildren(pfnCallback, lUser, hChild, dwChildContext) == CLIB_TREEWALK_STOP) {
            return CLIB_TREEWALK_STOP;
        }
    }
    return 1;
}

void CClibTree::OnInsertItem(HCLIBTREEITEM /*hItem*/, CClibTreeNode* /*pNode*/) {}

void CClibTree::OnDeleteItem(HCLIBTREEITEM /*hItem*/, CClibTreeNode* /*pNode*/) {}

// The root and null give no node. Any other handle is used as it is, so it must belong to an item
// still in this tree.
const CClibTreeNode* CClibTree::NodeOf(HCLIBTREEITEM hItem) const {
    return IsNoItem(hItem) ? nullptr : &m_nodes.GetAt(PositionOf(hItem));
}

CClibTreeNode* CClibTree::NodeOf(HCLIBTREEITEM hItem) {
    return const_cast<CClibTreeNode*>(std::as_const(*this).NodeOf(hItem));
}

HCLIBTREEITEM* CClibTree::FirstChildLink(HCLIBTREEITEM hParent) {
    return IsNoItem(hParent) ? &m_hFirstTopLevel : &NodeOf(hParent)->hFirstChild;
}

// The first of the children of hParent, where 0 and the root stand for the top level.
HCLIBTREEITEM CClibTree::FirstOfChain(HCLIBTREEITEM hParent) const {
    return IsNoItem(hParent) ? m_hFirstTopLevel : NodeOf(hParent)->hFirstChild;
}

// As FirstOfChain, but item 0 has no children.
HCLIBTREEITEM CClibTree::FirstChild(HCLIBTREEITEM hItem) const {
    return hItem != nullptr ? FirstOfChain(hItem) : nullptr;
}

// The last item of the subtree in pre-order: last child of last child ..., or the item itself
// (0 for the root of an empty tree).
HCLIBTREEITEM CClibTree::LastDescendant(HCLIBTREEITEM hItem) const {
    // Each round goes down one level and then along to the last sibling. For a root with A and B,
    // where B has the child C, it reaches B, then C, and stops.
    for (HCLIBTREEITEM hChild = FirstChild(hItem); hChild != nullptr; hChild = FirstChild(hItem)) {
        hItem = hChild;
        while (NodeOf(hItem)->hNextSibling != nullptr) hItem = NodeOf(hItem)->hNextSibling;
    }
    return hItem == CLIB_TVI_ROOT ? nullptr : hItem;
}

// With A holding B, followed by C: A gives its child B; B has neither child nor sibling, so the
// search climbs to A and gives C; C gives null.
HCLIBTREEITEM CClibTree::NextInOrder(HCLIBTREEITEM hItem) const {
    if (NodeOf(hItem)->hFirstChild != nullptr) return NodeOf(hItem)->hFirstChild;
    for (; hItem != nullptr; hItem = NodeOf(hItem)->hParent) {
        if (NodeOf(hItem)->hNextSibling != nullptr) return NodeOf(hItem)->hNextSibling;
    }
    return nullptr;
}

// The item before is the deepest last descendant of the previous sibling, or the parent when there
// is none. In the same tree, C gives B and B gives A.
HCLIBTREEITEM CClibTree::PrevInOrder(HCLIBTREEITEM hItem) const {
    const HCLIBTREEITEM hPrev = GetNextItem(hItem, CLIB_TVGN_PREVIOUS);
    return hPrev != nullptr ? LastDescendant(hPrev) : NodeOf(hItem)->hParent;
}

// Runs for both storing and loading, before the item's children are handled, so an override has to
// check the section's direction.
void CClibTree::SerializeItemData(HCLIBTREEITEM /*hItem*/, CPXSection& /*section*/) {}

// Handles the children of hItem, not hItem itself, and calls itself for each child within that
// child's section. Pass CLIB_TVI_ROOT for the whole tree.
BOOL CClibTree::Serialize(HCLIBTREEITEM hItem, CPXSection& section) {
    if (section.IsStoring()) {
        HCLIBTREEITEM hChild = GetChildItem(hItem);
        StoreItems(section, GetChildCount(hItem), [&](CPXSection& item) {
            // An item without text writes no TEXT entry, which lets loading restore it as null.
            // The stored length includes the terminator.
            if (const char* lpszText = GetItemText(hChild)) {
                // Storing only reads the buffer.
                PX_String(item, "TEXT", const_cast<char*>(lpszText),
                          static_cast<int>(strlen(lpszText)) + 1, "");
            }
            SerializeItemData(hChild, item);
            Serialize(hChild, item);
            // Moves to the next sibling only after the child's own subtree is written; the answer
            // says whether another item follows.
            hChild = GetNextSiblingItem(hChild);
            return hChild != nullptr;
        });
        return TRUE;
    }
    // Loading replaces the existing children instead of adding to them.
    DeleteChildren(hItem);
    LoadItems(section, [&](CPXSection& item) {
        // Each level of nesting keeps its own buffer on the stack while its children load.
        char szText[4096];
        const int bHasText = item.ReadString("TEXT", szText, sizeof(szText), nullptr);
        const HCLIBTREEITEM hChild =
            InsertItem(bHasText ? szText : nullptr, 0, hItem, CLIB_TVI_LAST);
        // The item has to exist before its data and children are read, since both are attached
        // through its handle.
        if (!hChild) return;
        SerializeItemData(hChild, item);
        Serialize(hChild, item);
    });
    return TRUE;
}
