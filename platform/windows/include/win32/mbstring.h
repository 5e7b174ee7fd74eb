#pragma once

#include <windows.h>
#include <mbstring.h>
