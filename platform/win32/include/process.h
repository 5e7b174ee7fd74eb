// The C runtime's process and thread header (_beginthreadex); the stand-in declares it with
// its threads.
#pragma once

#include "windows.h"
