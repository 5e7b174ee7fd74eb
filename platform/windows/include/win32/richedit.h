#pragma once

#include <windows.h>
#include <richedit.h>
