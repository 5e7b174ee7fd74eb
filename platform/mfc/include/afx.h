// The framework's core: strings and time.
#pragma once

#include "windows.h"

#include "afx/cstring.h"
#include "afx/ctime.h"
#include "afx/module_state.h"
