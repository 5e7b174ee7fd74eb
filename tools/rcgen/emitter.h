// Writes a Script as one C++ source: constant tables in the layout of win32/resource_table.h
// (texts as byte escapes, so the compiler's execution character set does not matter), the
// table object under an extern "C" name, and a static registrar that registers it for the
// module it is linked into on load and unregisters it on unload.
#pragma once

#include <ostream>
#include <string>

#include "script.h"

namespace rcgen {

void EmitTables(const Script& script, const std::string& tableName, const std::string& origin,
                std::ostream& out);

}  // namespace rcgen
