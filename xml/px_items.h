// The one XML form of the containers: each element is a child "ITEM" of the container's
// section, in the container's iteration order.
#pragma once

#include "xml/px_enumerator.h"
#include "xml/px_section.h"

// Storing: the section's "ITEM" children are replaced by nCount new ones, and storeNext is
// called with each in turn until it returns false or the items run out.
template <class StoreNext>
void StoreItems(CPXSection& section, int nCount, StoreNext storeNext) {
    const CPXEnumerator items = section.EnumChildren("ITEM", nCount);
    CPXSection item;
    for (HXMLNODE cursor = items.First(); cursor;) {
        items.Next(item, &cursor);
        if (!storeNext(item)) break;
    }
}

// Loading: loadOne is called with each "ITEM" child in document order; the document is left
// as it is.
template <class LoadOne>
void LoadItems(CPXSection& section, LoadOne loadOne) {
    const CPXEnumerator items = section.EnumChildren("ITEM", 0);
    CPXSection item;
    for (HXMLNODE cursor = items.First(); cursor;) {
        items.Next(item, &cursor);
        loadOne(item);
    }
}
