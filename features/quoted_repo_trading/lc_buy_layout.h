// The buy window's form rules: the template's rows renamed, shown, hidden and moved for one
// broker and feature code, each rule one row (its condition and its edits) of two ordered
// tables that run once when the window starts.
#pragma once

#include <afxwin.h>

#include "core/settings.h"
#include "features/common/form_editor.h"
#include "ui/host_ctrls.h"

// What the rules read and the window's parts they set besides its controls.
struct BuyLayout {
    CFormEditor& form;
    int broker;
    CString code;
    bool shenzhen;
    const SettingsBlock& settings;
    CString& minAmount;
    CLabel& minAmountLabel;
    CLabel& hint;
    CComboBox& renewMode;
};

// Group 1, before the date picker is set up; group 2 after it.
void ApplyBuyLayoutRules(BuyLayout& layout);
void ApplyBuyLayoutRulesAfterDates(BuyLayout& layout);
