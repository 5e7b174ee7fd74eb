// The host's control types: for each type name the window it is made as (a button of the kind
// the type needs, a static, an edit that keeps its text to itself) and the typed interface it
// offers.
#pragma once

#include <memory>
#include <string>

#include "hostsim/lib/controls.h"

namespace hostsim {

// Null for a type the host does not have, or when the window cannot be made.
std::unique_ptr<SimControl> MakeControl(const std::string& type, HWND parent, const RECT& rect,
                                        UINT id, DWORD style, const char* text,
                                        SimControl::Observer observer);

}  // namespace hostsim
