// The Windows Sockets header (sockets, SOCKADDR_IN, SOCKADDR_IN6); the stand-in declares them
// with the rest of its Win32.
#pragma once

#include "windows.h"
