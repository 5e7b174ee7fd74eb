// The form of the Shenzhen initial trade and renewal window, laid out once from template 3053:
// the renewal form, or the initial-trade form and the steps its brokers add (a row of the step
// table names the brokers it runs for).
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "features/common/form_editor.h"
#include "host/controls.h"

struct ZyxyhgLayout {
    CFormEditor form;
    ILabel* notice;  // the host label over static 3005; null when the host made none
    ILabel* terms;   // the host label over static 3444
    CComboBox& side;
    CComboBox& nature;
    CComboBox& disposal;
    CComboBox& ownerType;
    CToolTipCtrl& tooltip;
    int broker;
    bool renewal;
};

void ArrangeZyxyhgForm(ZyxyhgLayout& l);
