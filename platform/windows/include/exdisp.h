// The system's web browser control, with the ids of its events and of the shell's document
// view commands (the stand-in's header has them all).
#pragma once

#include <windows.h>
#include_next <exdisp.h>
#include <exdispid.h>
#include <shlguid.h>
