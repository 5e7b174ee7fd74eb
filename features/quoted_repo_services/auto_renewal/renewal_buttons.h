// The automatic-renewal window's buttons and notice as each broker shows them: which stand,
// left to right, the texts they say, where the notice goes, and how the row is closed up.
#pragma once

#include <functional>

#include <afxwin.h>

#include "host/controls.h"

constexpr int kSelectAllButton = 3115;
constexpr int kClearAllButton = 3116;
constexpr int kStopButton = 3117;
constexpr int kStartButton = 3118;
constexpr int kModifyButton = 3119;
constexpr int kRenewalNotice = 3005;

// Lays the broker's buttons out on the dialog; button gives the typed interface of a button
// by its id, through which texts are set, and notice that of the notice label.
void ArrangeRenewalButtons(CWnd& dialog, int broker, const std::function<IButtonEx*(int)>& button,
                           ILabel* notice);
