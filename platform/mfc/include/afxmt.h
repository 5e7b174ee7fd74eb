// Part of the framework the module includes by this name: its synchronisation classes.
#pragma once

#include "afx/sync.h"
