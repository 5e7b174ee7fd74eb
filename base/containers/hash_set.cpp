#include "base/containers/hash_set.h"

#include "base/containers/element_exchange.h"
#include "base/containers/item_exchange.h"

template <class KEY>
BOOL CClibSet<KEY>::Serialize(CPXSection& section) {
    if (section.IsStoring()) {
        POSITION position = this->GetStartPosition();
        StoreItems(section, this->GetCount(), [&](CPXSection& item) {
            KEY key{};
            GetNext(position, key);
            SerializeElement(&key, item, "KEY");
            return position != nullptr;
        });
        return TRUE;
    }
    this->RemoveAll();
    LoadItems(section, [&](CPXSection& item) {
        KEY key{};
        SerializeElement(&key, item, "KEY");
        Add(key);
    });
    return TRUE;
}

// The library's set instances, built whether or not the module uses them.
template class CClibSet<WORD>;
template class CClibSet<DWORD>;
template class CClibSet<void*>;
