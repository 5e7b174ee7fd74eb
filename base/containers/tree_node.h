// The node record of the tree container, kept as an element of a CClibList (list.h), and the
// handles that name its items. A handle is the list position of the item's node; 0 is no
// item, and three reserved values stand for the root and for the first and last place among
// siblings (the values the Windows tree-view control uses).
#pragma once

#include "windows.h"

struct CClibTreeItemTag;
typedef CClibTreeItemTag* HCLIBTREEITEM;

#define CLIB_TVI_ROOT (reinterpret_cast<HCLIBTREEITEM>(static_cast<UINT_PTR>(0xFFFF0000)))
#define CLIB_TVI_FIRST (reinterpret_cast<HCLIBTREEITEM>(static_cast<UINT_PTR>(0xFFFF0001)))
#define CLIB_TVI_LAST (reinterpret_cast<HCLIBTREEITEM>(static_cast<UINT_PTR>(0xFFFF0002)))

struct CClibTreeNode {
    HCLIBTREEITEM hFirstChild;
    HCLIBTREEITEM hParent;  // 0 for a top-level item
    HCLIBTREEITEM hNextSibling;
    char* pszText;  // the tree's heap copy, or NULL for an item without text
    DWORD dwReserved;
    DWORD dwData;

    friend bool operator==(const CClibTreeNode&, const CClibTreeNode&) = default;
};
// Six 32-bit words on the module's 32-bit target, where a pointer is one word.
static_assert(sizeof(void*) != 4 || sizeof(CClibTreeNode) == 24);
