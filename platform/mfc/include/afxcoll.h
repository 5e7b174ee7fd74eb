// The framework's collection classes.
#pragma once

#include "afx.h"
#include "afx/collections.h"
