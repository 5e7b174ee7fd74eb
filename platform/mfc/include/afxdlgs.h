// Part of the framework the module includes by this name; its classes are in afxwin.h.
#pragma once

#include "afxwin.h"
