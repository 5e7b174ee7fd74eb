// Automation support of the framework: the automation date.
#pragma once

#include "afx.h"
#include "afx/ole_datetime.h"
