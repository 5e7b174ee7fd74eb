// The shareholder account that goes with a security the user typed or picked, over the settings
// object's account table: the account record switches to the default holder of the security's
// market, and the account combo then selects the line of that account (or keeps the user's
// line when it fits the security). Windows that take a security and an account from one form
// call both, in this order.
#pragma once

#include <cstdint>

#include <afxwin.h>

#include "core/settings.h"
#include "host/addin_port.h"

// Switches record to the default holder of the market (-1: the market the host gives the code,
// 0 when it does not know it). 0, nothing changed, when the market is -1 or already the
// record's; otherwise *switchedType (may be null) becomes the market, and the result is 1 with
// the record switched (markets 4 and 5 take the holders of 0 and 1) or -1, record unchanged,
// when the settings hold no default holder there.
int SwitchHolderForMarket(IAddinPort* host, HolderAccount& record, const char* code, int market,
                          int16_t* switchedType);

// What the combo's line is chosen by: the security code (empty: none typed yet), the holder
// code wanted (empty: none), and the two account types that fit the security.
struct HolderChoice {
    const char* code;
    const char* holder;
    int type1;
    int type2;
};

// Chooses an account of the settings table for the combo, whose item data are table positions:
// with no code, the first account that fits; with no holder, the selected line's account when it
// fits, else the first that fits; otherwise the account of the holder code and type2, failing
// that as with no holder. The choice becomes the settings' current account and the combo
// selects its line (the line of position 0 when nothing fits and no holder was asked for). The
// walk ends at the first account without a holder code. Returns the position chosen, -1 for
// none.
int SelectHolderInCombo(CComboBox& combo, const HolderChoice& choice);
