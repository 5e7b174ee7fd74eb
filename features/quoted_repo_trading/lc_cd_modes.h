// What the cancel-and-operate window does for its feature code and broker, as tables: the mode
// with its list query, the answer-cache key of the mode's rows, and the names the window gives
// the operation (in its success text, its selection prompts and its cancel text). Rows of the
// name tables apply in order, a later row replacing an earlier one, so a broker's name is one
// row after the mode's.
#pragma once

#include <afxwin.h>

#include "features/common/number_set.h"

// The operations, by the window's mode numbers.
enum CdMode : int {
    kCdNoMode = -1,
    kCdEarlyRepurchase = 0,
    kCdOrderCancel = 1,
    kCdReservation = 2,
    kCdReservationCancel = 3,
    kCdRenewalStop = 4,
    kCdRenewalCancel = 5,
    kCdRenewalChange = 8,
    kCdReservedStop = 9,
    kCdReservedStopCancel = 10,
    kCdRenewalValidDate = 11,
    kCdRenewalTerm = 12,
    kCdShenzhenRenewalStop = 13,
    kCdPledgeRepurchase = 14,
    kCdAgreedCancel = 20,
};

// The renewal-term operations of mode 12; kRenewNone between them.
enum CdRenewOp : int {
    kRenewNone = -1,
    kRenewIncrease = 3,
    kRenewStop = 4,
    kRenewModify = 8,
};

// The mode a feature code opens; kCdNoMode, with no list function, for a code the window
// does not know.
struct CdModeChoice {
    int mode = kCdNoMode;
    int listFunction = 0;
    bool shenzhen = false;
    UINT opName = 0;  // string of the operation's name, 0 for none
};
CdModeChoice ChooseCdMode(const char* code, int broker);

// The window's state that its rules read.
struct CdState {
    int mode = kCdNoMode;
    int broker = 0;
    int listFunction = 0;
    bool shenzhen = false;
    int renewOp = kRenewNone;
    bool reserveStop = false;
    const char* code = "";
};

// The condition of a rule row. Empty sets admit every mode and broker.
struct CdWhen {
    static constexpr int kAnyRenewOp = -2;

    NumberSet modes = {};
    NumberSet brokers = {};
    NumberSet exceptModes = {};
    NumberSet exceptBrokers = {};
    bool shenzhenCode = false;  // only on the Shenzhen codes
    bool reserveStop = false;   // only with the "预约终止" button pressed
    int renewOp = kAnyRenewOp;
    const char* code = nullptr;  // only for this feature code

    bool Holds(const CdState& state) const;
};

// Lists without tick boxes: the rows are picked one at a time.
bool CdListWithoutTicks(int listFunction);
// Such a list where the window also asks for the current row and drops the tick buttons.
bool CdPicksCurrentRow(const CdState& state);

// The answer-cache key of the mode's list rows.
CString CdCacheKey(int mode);

// The operation's name in the success text, in the selection prompts, and in the text shown
// when the user declines (empty where no row names it).
CString CdAnswerName(const CdState& state);
CString CdSelectionName(const CdState& state);
CString CdCancelName(const CdState& state);
