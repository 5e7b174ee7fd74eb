#include "base/containers/hash_map.h"

#include "base/containers/pair_items.h"

template <class KEY, class VALUE>
BOOL CClibMap<KEY, VALUE>::Serialize(CPXSection& section) {
    return SerializePairItems<KEY, VALUE>(*this, section);
}

template class CClibMap<WORD, DWORD>;
template class CClibMap<WORD, void*>;
template class CClibMap<DWORD, DWORD>;
template class CClibMap<DWORD, void*>;
template class CClibMap<void*, void*>;
template class CClibMap<void*, DWORD>;
template class CClibMap<CRcString, DWORD>;
template class CClibMap<CRcString, void*>;
template class CClibMap<CRcString, CRcString>;
