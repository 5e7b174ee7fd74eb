// The ITEM form of the key-to-value containers: "KEY" and "VALUE" of each item, loaded back
// with SetAt after emptying the container (a later key replaces an earlier one).
#pragma once

#include "xml/px_elements.h"
#include "xml/px_items.h"

template <class KEY, class VALUE, class Container>
BOOL SerializePairItems(Container& container, CPXSection& section) {
    if (section.IsStoring()) {
        POSITION position = container.GetStartPosition();
        StoreItems(section, container.GetCount(), [&](CPXSection& item) {
            KEY key{};
            VALUE value{};
            container.GetNextAssoc(position, key, value);
            SerializeElement(&key, item, "KEY");
            SerializeElement(&value, item, "VALUE");
            return position != nullptr;
        });
        return TRUE;
    }
    container.RemoveAll();
    LoadItems(section, [&](CPXSection& item) {
        KEY key{};
        VALUE value{};
        SerializeElement(&key, item, "KEY");
        SerializeElement(&value, item, "VALUE");
        container.SetAt(key, value);
    });
    return TRUE;
}
