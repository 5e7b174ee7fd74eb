// The common dialogs' header on Windows.
#pragma once

#include "windows.h"
#include "win32/common_dialogs.h"
