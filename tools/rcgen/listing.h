// Writes a Script as a listing of what a loader reads back from the compiled resources, one
// line a resource or dialog item, sorted: the Windows build compares it with what the system
// reads from the module that the toolchain's resource compiler built, so that the two builds
// agree on every string, dialog, item and style. Texts are the hex of their GBK bytes; a data
// resource is its size and the FNV-1a hash of its bytes; class names are in upper case.
#pragma once

#include <ostream>

#include "script.h"

namespace rcgen {

void EmitListing(const Script& script, std::ostream& out);

}  // namespace rcgen
