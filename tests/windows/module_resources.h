// What the system reads from a module's compiled resources, in the form of rcgen's listing
// (tools/rcgen/listing.h): strings, dialogs with their items, and data resources, sorted.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::vector<std::string> ListModuleResources(HMODULE module);
