// The query window's form: the notices of some brokers, the rows shown, hidden and moved for
// a code and a broker when the window starts, and the places of the list and the top row on
// each resize. Each rule reads the positions the rules before it left.
#pragma once

#include <afxcmn.h>

#include "features/common/form_editor.h"
#include "ui/host_ctrls.h"

struct QueryLayout {
    CFormEditor& form;
    int broker;        // of the settings block
    int loadedBroker;  // kept by the configuration loader
    CString code;
    int kind;
    int function;
    bool usesDates;
    CLabel& notice;   // 3032
    CLabel& notice2;  // 3005
    CTabCtrl& kindTabs;
    CComboBox& action;
};

// The notices that come with the mode.
void ApplyQueryNotices(QueryLayout& layout);
// The start's rules: the date row, the filter rows of the agreed-repurchase kinds, broker 32's
// repurchase-code filter, information button and action selector, broker 53's tabs.
void ApplyQueryLayout(QueryLayout& layout);
// Each resize: the list below the date row (or below broker 7's notice), the top row from the
// right edge, the notice line of "LC_WDQCX_SZ".
void LayOutQueryWindow(QueryLayout& layout, CWnd& list);
