// The cancel-and-operate window's form per mode and broker: the operate button's caption, the
// date controls, the notice label and the extra buttons, shown and moved once when the window
// starts; and the place of the answer list and the top row of buttons at every size.
#pragma once

#include <afxcmn.h>

#include "features/common/form_editor.h"
#include "features/quoted_repo_trading/lc_cd_modes.h"
#include "ui/host_ctrls.h"

struct CdLayout {
    CFormEditor& form;
    const CdState& state;
    bool noTime;  // the broker's "LC_YYCDNoTime" switch
    CLabel& notice;
    CDateTimeCtrl& picker;
};

// The mode's captions and controls, then the buttons a list without tick boxes drops.
void ApplyCdLayout(CdLayout& layout);
// The list under the operate button over the rest of the client area, the top row along the
// right edge.
void PlaceCdListAndTopRow(CdLayout& layout, CWnd& list);
// The picker on tomorrow (broker 52's reservations start there).
void SetCdPickerToTomorrow(CDateTimeCtrl& picker);
