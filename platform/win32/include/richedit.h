// The rich edit control, included by this name as on the original platform.
#pragma once

#include "win32/richedit.h"
