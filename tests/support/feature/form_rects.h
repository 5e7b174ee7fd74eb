// Rectangles of a feature window's form as tests compare them: a template rectangle in dialog
// units converted to pixels with the stand-in's metrics (6 x 12 base units), compared and
// printed.
#pragma once

#include <ostream>

#include <windows.h>

namespace qvtest {

RECT px(int x, int y, int w, int h);
// The rectangle moved to the corner, its size kept.
RECT Moved(const RECT& r, int left, int top);

}  // namespace qvtest

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& r);
