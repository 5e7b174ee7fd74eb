// The entrusted and reserved purchase window's form: the template's rows renamed, shown,
// hidden and moved for one code and broker, once, when the window starts. Rows stand one grid
// row apart, so "the rows below close up" and "move down by one row" are grid steps.
#pragma once

#include <afxcmn.h>

#include "core/settings.h"
#include "features/common/form_editor.h"
#include "ui/host_ctrls.h"

struct WtbuyLayout {
    CFormEditor& form;
    int broker;
    CString code;
    const SettingsBlock& settings;
    CLabel& notice;
    CLabel& faq;
    CCheckBoxEx& renew;
    CComboBox& renewChoice;
    CTabCtrl& kindTabs;
    CString& earlyYield;
    CString& tradeUnit;
    int& renewTicked;
};

void ApplyWtbuyLayout(WtbuyLayout& layout);
