// The form of the Shenzhen declaration window, laid out once from template 3061 for the feature
// code and the broker: the confirmation form of "SZZY_WTQR" or the form of the four contract
// codes, each a list of steps that the brokers' blocks join at fixed points (a row of the step
// table names the brokers it runs for).
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "features/common/form_editor.h"
#include "host/controls.h"

struct SzzyLayout {
    CFormEditor form;
    ILabel* notice;  // the host label over static 3005; null when the host made none
    CDateTimeCtrl& date;
    CComboBox& declType;
    CComboBox& renewMode;
    CComboBox& disposal;
    CTabCtrl& tabs;
    CToolTipCtrl& tooltip;
    int& enterQueriesQuote;
    int broker;
    const char* code;  // upper case
};

void ArrangeSzzyForm(SzzyLayout& l);

// The date format of the pickers that show a day.
constexpr const char* kSzzyDateFormat = "yyyy-MM-dd";
