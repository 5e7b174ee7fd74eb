// The shell's header on Windows; ShellExecute is declared with the rest of the system calls.
#pragma once

#include "windows.h"
