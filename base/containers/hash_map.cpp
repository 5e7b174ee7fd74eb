/*
 * Compiles the map members defined in its headers for nine key and value pairs, used or not.
 */
#include "base/containers/hash_map.h"

template class CClibMap<WORD, DWORD>;
template class CClibMap<WORD, void*>;
template class CClibMap<DWORD, DWORD>;
template class CClibMap<DWORD, void*>;
template class CClibMap<void*, void*>;
template class CClibMap<void*, DWORD>;
template class CClibMap<CRcString, DWORD>;
template class CClibMap<CRcString, void*>;
template class CClibMap<CRcString, CRcString>;
