#include "base/containers/hash_set.h"

// The library's set instances, built whether or not the module uses them.
template class CClibSet<WORD>;
template class CClibSet<DWORD>;
template class CClibSet<void*>;
