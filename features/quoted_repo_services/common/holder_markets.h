// The user's holder code of a market as the quoted-repurchase service windows look it up in
// the login profile. The market of a code and its default holder are the road's
// (features/common/security_holder.h).
#pragma once

#include <cstdint>

#include <afxwin.h>

#include "host/addin_port.h"

// The holder code of the last account of the market in the login profile; empty without a
// client, an account list or such an account.
CString LastHolderCodeOfMarket(IAddinPort* host, int16_t market);
