#include "base/containers/hash_map.h"

#include "base/containers/element_exchange.h"
#include "base/containers/item_exchange.h"

template <class KEY, class VALUE>
BOOL CClibMap<KEY, VALUE>::Serialize(CPXSection& section) {
    if (section.IsStoring()) {
        POSITION position = this->GetStartPosition();
        StoreItems(section, this->GetCount(), [&](CPXSection& item) {
            KEY key{};
            VALUE value{};
            GetNextAssoc(position, key, value);
            SerializeElement(&key, item, "KEY");
            SerializeElement(&value, item, "VALUE");
            return position != nullptr;
        });
        return TRUE;
    }
    this->RemoveAll();
    LoadItems(section, [&](CPXSection& item) {
        KEY key{};
        VALUE value{};
        SerializeElement(&key, item, "KEY");
        SerializeElement(&value, item, "VALUE");
        SetAt(key, value);
    });
    return TRUE;
}

// The library's map instances, built whether or not the module uses them.
template class CClibMap<WORD, DWORD>;
template class CClibMap<WORD, void*>;
template class CClibMap<DWORD, DWORD>;
template class CClibMap<DWORD, void*>;
template class CClibMap<void*, void*>;
template class CClibMap<void*, DWORD>;
template class CClibMap<CRcString, DWORD>;
template class CClibMap<CRcString, void*>;
template class CClibMap<CRcString, CRcString>;
