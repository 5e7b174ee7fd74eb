// The Shanghai declaration window's form as its code and broker make it when the window starts:
// ordered steps (codes, brokers and form of each), applied in order, so that a later step sees
// and may replace what an earlier one left: the type list, the reference label, the list's
// function and the brokers' additions.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "features/bond_pledged_repo/shanghai/shzyhg_form.h"
#include "features/common/form_editor.h"
#include "host/addin_port.h"
#include "host/controls.h"

// What the steps read and the window's parts they set besides the template's items.
struct ShzyhgLayout {
    CFormEditor& form;
    ShzyCode code;
    int broker;
    IAddinPort* host;
    CComboBox& declType;
    CComboBox& direction;
    CComboBox& disposal;
    CComboBox& ownerType;
    CTabCtrl& tabs;
    CDateTimeCtrl& start;
    CDateTimeCtrl& end;
    // Null while the host gives no label: the static stays and is moved, its texts are skipped.
    ILabel* notice;
    ILabel* tip;
    ILabel* termsLink;
    WORD& queryFunc;
    int& declKind;
    CString refLabel;  // the reference label's text, as the steps leave it
};

void ApplyShzyhgLayout(ShzyhgLayout& layout);

// The disposal flags of an agreement block: "不同意", "同意", the first chosen.
void FillDisposalFlags(CComboBox& combo);
// The date range of the query bar: the last days up to today.
void SetQueryRange(CDateTimeCtrl& start, CDateTimeCtrl& end, int days);
