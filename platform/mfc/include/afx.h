// The framework's core: strings, arrays and time.
#pragma once

#include "windows.h"

#include "afx/collections.h"
#include "afx/cstring.h"
#include "afx/ctime.h"
#include "afx/module_state.h"
