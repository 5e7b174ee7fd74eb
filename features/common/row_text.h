// The row texts of the host list's notifications (0x2354, 0x2357): 0-based row numbers, each
// followed by a comma ("0,3,"). A window that takes several rows counts only numbers ended by
// a comma, so a text without one is no row; a window that takes one row reads the leading
// number.
#pragma once

#include <vector>

// The rows of the text in order: pieces that are empty, not a number or negative are passed
// over, and so is a last piece without its comma.
std::vector<int> ParseRowList(const char* text);
// The number of pieces the text lists (its commas), the empty ones included.
int CountRowPieces(const char* text);
// The leading number; -1 for a text that does not begin with one.
int LeadingRow(const char* text);
