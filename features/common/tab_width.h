// A tab strip as wide as its captions: the text widths of the captions in the strip's own font
// and the room the tabs' frames take, a number of pixels each window gives. Left, top, height
// and visibility stay.
#pragma once

#include <initializer_list>

#include <afxwin.h>

// Returns the width given; a missing strip is left alone.
int FitTabStripToTexts(CWnd& dialog, int id, std::initializer_list<const char*> texts,
                       int framePixels);
