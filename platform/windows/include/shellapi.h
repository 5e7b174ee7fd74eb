// The system's shell header, which needs windows.h before it (the stand-in's brings it along).
#pragma once

#include <windows.h>
#include_next <shellapi.h>
