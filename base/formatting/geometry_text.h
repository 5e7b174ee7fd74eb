// Texts of rectangles ("left,right,top,bottom" — not the structure's order), points and
// sizes ("x,y" and "cx,cy"). A number missing from a text reads as 0.
#pragma once

#include "windows.h"

RECT ParseRect(const char* lpszText);
char* RectText(const RECT& rect, char* lpszDest, int nSize);
POINT ParsePoint(const char* lpszText);
char* PointText(const POINT& point, char* lpszDest, int nSize);
SIZE ParseSize(const char* lpszText);
char* SizeText(const SIZE& size, char* lpszDest, int nSize);
