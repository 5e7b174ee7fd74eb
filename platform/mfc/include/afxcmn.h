// Part of the framework the module includes by this name: the common controls' wrappers.
#pragma once

#include "afx/common_controls.h"
#include "afx/rich_edit.h"
#include "afx/list_controls.h"
#include "afxwin.h"
