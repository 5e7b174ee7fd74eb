// The early-repurchase window's form: what the mode and the broker make of the template when
// the window starts, as ordered rules (one row per mode and broker rule, applied in order, so
// that a later text replaces an earlier one), and where resizing puts the contract rows and
// the list.
#pragma once

#include <functional>

#include <afxcmn.h>
#include <afxwin.h>

#include "core/settings.h"
#include "features/common/form_editor.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_mode.h"
#include "host/controls.h"

// What the rules read and the window's parts they set besides the template's items.
struct BftqzzLayout {
    CFormEditor& form;
    BftqzzMode mode;
    CString code;
    int broker;
    const SettingsBlock& settings;
    ILabel* notice;  // null while the host gives no label
    ILabel* cutoff;
    CComboBox& reserveOp;
    CDateTimeCtrl& validDate;
    std::function<void()> loadShenzhenHolders;
};

void ApplyBftqzzLayout(BftqzzLayout& layout);

// Broker 32's operation combo: the reserved repurchase's rows (index 0) or the reserved
// purchase's (index 1), repainted.
void LayOutReserveOperation(CFormEditor& form, int index);

// The contract rows of modes 1 and 2 moved up so that their first row stands where the
// product code stands; a second call finds them there and moves nothing.
void AlignContractRows(CFormEditor& form, BftqzzMode mode, int broker);
// The list's rectangle in a client area of that size.
CRect BftqzzListRect(CFormEditor& form, BftqzzMode mode, int broker, const CRect& client);
