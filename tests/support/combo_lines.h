// What a combo box lists, as a test compares it: each line's text and item data.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace qvtest {

// "深A S0 #0": each line's text, then "#" and its item data.
std::vector<std::string> ComboLines(HWND combo);

}  // namespace qvtest
