// Ids of the module's resources that have names in the code (the .rc and the module share
// them). Strings, dialogs and controls keep the numbers the features use.
#pragma once

#define IDC_STATIC (-1)
