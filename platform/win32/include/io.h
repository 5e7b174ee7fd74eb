// The C runtime's low-level file header on Windows (_access, _filelength, _fileno).
#pragma once

#include "win32/crt.h"
