/*
 * Finds a code's market through the host's user and copies the matching default holder from the
 * global settings into the caller's account. GetDefaultHolder settles the market first and then
 * hands over to TakeDefaultHolder, which also works alone.
 */
#include "features/common/security_holder.h"

#include <cstring>

#include "core/holder_accounts.h"
#include "core/host_services.h"

namespace {

// The market whose default holder serves the market asked for; -1 when none does.
int DefaultHolderMarket(int market) {
    if (market == 4) return 0;
    if (market == 5) return 1;
    return DefaultHolderSlot(market) < 0 ? -1 : market;
}

}  // namespace

int32_t GetSecurityMarket(IAddinPort* host, const char* code, char* area) {
    if (!area || !host) return 0;
    CKxClientPtr client(host->GetClient());
    CKxUserPtr user(ReferencedUser(client));
    if (!user) return 0;
    // Byte 2 gets no pointer of its own, since the type that starts at byte 1 takes both.
    return user->ResolveSecurity(code, &area[0], &area[1], &area[3], &area[4]);
}

int SecurityMarketOf(IAddinPort* host, const char* code) {
    char area[kSecurityMarketAreaSize] = {};
    // Without the cast a market byte above 127 would come out negative where char is signed, and
    // 255 would look like the -1 of an unknown code.
    return GetSecurityMarket(host, code, area) ? static_cast<unsigned char>(area[0]) : -1;
}

int16_t GetDefaultHolder(IAddinPort* host, HolderAccount& account, const char* securityCode,
                         int32_t market) {
    char area[kSecurityMarketAreaSize] = {};
    GetSecurityMarket(host, securityCode, area);
    if (market == -1) market = static_cast<unsigned char>(area[0]);
    if (market == kKeepHolderMarket) return 0;
    return TakeDefaultHolder(account, market);
}

int16_t TakeDefaultHolder(HolderAccount& account, int32_t market) {
    const int holderMarket = DefaultHolderMarket(market);
    if (holderMarket < 0 || !g_pSettings) return -1;
    const int slot = DefaultHolderSlot(holderMarket);
    if (g_pSettings->m_bHasDefaultHolder[slot] != 1) return -1;
    const char* code = g_pSettings->m_szDefaultHolder[slot];
    std::memset(account.szCode, 0, sizeof account.szCode);
    // strnlen stops at the end of the settings slot, so a code that fills it without a terminator
    // is not read past it; the zeros set before follow a shorter code.
    std::memcpy(account.szCode, code, strnlen(code, sizeof g_pSettings->m_szDefaultHolder[slot]));
    account.nMarket = static_cast<int16_t>(holderMarket);
    return 1;
}
