// The feature code of a window's entry, which chooses the window's mode.
#pragma once

#include <afxwin.h>

#include "host/addin.h"

// Empty without an entry or a code.
CString FeatureCodeOf(IFeatureEntry* entry);
