// On Windows the C runtime itself: _timezone and _daylight, _access, _filelength, _fileno.
#pragma once

#include <io.h>
#include <time.h>
