// The market of a security code and the user's default shareholder account for it: what a
// window sends as holder code and account type (fields 123 and 125) for a code the user typed
// or picked. One numbering of markets serves the account record, request field 125 and the
// host's answer for a code: 0 Shenzhen A, 1 Shanghai A, 2 and 3 their B markets, 12 to 14 the
// third board; 4 and 5 are further Shenzhen and Shanghai markets that take the accounts of 0
// and 1.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "host/addin_port.h"

// The area the host fills for a code: byte 0 the market; bytes 1 and 2 a type, byte 3 the
// currency and byte 4 field 958, which no window reads.
constexpr int kSecurityMarketAreaSize = 5;

// The given market that stands for "leave the account as it is" (0 returned).
constexpr int32_t kKeepHolderMarket = 65535;

// Asks the host's user what it knows of the code, into area (kSecurityMarketAreaSize bytes,
// zeroed by the caller). Nonzero when the host knows the code; 0, with the host not asked,
// without an area, and 0 with the area untouched without a client or user.
int32_t GetSecurityMarket(IAddinPort* host, const char* code, char* area);
// The market byte the host gives the code; -1 when it does not know the code.
int SecurityMarketOf(IAddinPort* host, const char* code);

// Puts the settings object's default holder of the market (-1: the code's market) into
// account's holder code and market type (4 and 5 become 0 and 1) and returns 1; returns -1,
// account unchanged, when the market has none (a negative given market included), and 0,
// account unchanged, for kKeepHolderMarket. The code's market is asked whatever the market
// argument, and its byte is taken as it is, 0 when the host does not know the code.
int16_t GetDefaultHolder(IAddinPort* host, HolderAccount& account, const char* code,
                         int32_t market);

// The same for a market already known, the host not asked: 1 with the default holder of the
// market in account, -1 with account unchanged when the market has none.
int16_t TakeDefaultHolder(HolderAccount& account, int32_t market);
