// What a tab control shows, as a test compares it: its tabs' captions in order.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace qvtest {

std::vector<std::string> TabTitles(HWND tabs);

}  // namespace qvtest
