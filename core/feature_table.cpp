#include "core/addin_object.h"

// The module's feature entries, in the order the host lists them.
void AddFeatureTable(CAddinObject&) {}
