// On Windows the stand-in's headers are the system's.
#pragma once

#include <windows.h>
