/*
 * Rebuilds the settings object's account table and each market's default holder from the current
 * client's login profile. LoadHolderAccountsCore walks the profile's items; for each one its
 * callback parses the fields, settles the credit mark, offers the account as default holder and
 * only then decides whether the table keeps it. That order matters, because an account left out of
 * the table can still name a default. Nothing is changed until client, settings and profile
 * section have all been found.
 */
#include "core/holder_accounts.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/strings/bounded_copy.h"
#include "core/host_context.h"
#include "core/host_services.h"
#include "core/settings.h"

namespace {

// Where each market's first account goes; other market codes have no slot.
struct MarketSlot {
    int nMarket;
    int nSlot;
};
constexpr MarketSlot kMarketSlots[] = {
    {0, 0}, {2, 1}, {1, 2}, {3, 3}, {12, 4}, {13, 5}, {14, 6},
};

// Longest holder code and holder name a record keeps.
constexpr int kCodeChars = 19;
constexpr int kNameChars = 48;

// Brokers whose accounts table leaves credit accounts out.
constexpr int kBrokersWithoutCreditAccounts[] = {7, 24, 27, 32, 45};

bool DropsCreditAccounts(int nBroker) {
    for (int broker : kBrokersWithoutCreditAccounts)
        if (broker == nBroker) return true;
    return false;
}

// A fixed-width field: at most its width, zero-padded, unterminated when full.
template <size_t N>
void CopyFixed(char (&field)[N], const char* lpszText) {
    // Zeroing first pads a shorter text, and FixedText relies on that padding to find the text's
    // end.
    std::memset(field, 0, N);
    std::memcpy(field, lpszText, strnlen(lpszText, N));
}

template <size_t N>
std::string_view FixedText(const char (&field)[N]) {
    // The length is bounded by N because a full field has no terminator to stop at.
    return std::string_view(field, strnlen(field, N));
}

// The first account of each market names its default holder, kept in the table or not.
void OfferDefaultHolder(SettingsObject& settings, const HolderAccount& account) {
    const int slot = DefaultHolderSlot(account.nMarket);
    // The first account of a market wins; later ones leave the slot alone. Market 2 goes to slot
    // 1, while market 8 has no slot and is passed over.
    if (slot < 0 || settings.m_bHasDefaultHolder[slot]) return;
    CopyText(settings.m_szDefaultHolder[slot], account.szCode,
             sizeof settings.m_szDefaultHolder[slot]);
    settings.m_bHasDefaultHolder[slot] = 1;
}

}  // namespace

// The section is read through m_login's root, so m_login must stay declared before m_values in the
// class.
CHolderValues::CHolderValues(IKxClient& client)
    : m_login(client.GetLoginProfile()),
      m_values(m_login.Root().GetChild("Gddms", kReadSection).GetChild("Values", kReadSection)) {}

HolderAccount ReadHolderAccount(CPXSection value) {
    HolderAccount account{};
    char text[260];
    value.ReadFieldString(123, text, sizeof text, "");
    // The constant counts characters, so one byte is added for the terminator: 19 characters need
    // 20 bytes.
    CopyText(account.szCode, text, kCodeChars + 1);
    value.ReadFieldString(124, text, sizeof text, "");
    CopyText(account.szName, text, kNameChars + 1);
    int nMarket = 0;
    value.ReadFieldInt(125, &nMarket, 0);
    account.nMarket = static_cast<int16_t>(nMarket);
    value.ReadFieldString(121, text, sizeof text, "");
    CopyFixed(account.szFundAccount, text);
    value.ReadFieldString(173, text, sizeof text, "");
    CopyFixed(account.szField173, text);
    value.ReadFieldString(116, text, sizeof text, "");
    account.nField116 = std::atoi(text);
    value.ReadFieldString(1217, text, sizeof text, "");
    CopyFixed(account.szField1217, text);
    value.ReadFieldString(281, text, sizeof text, "");
    account.nCredit = std::atoi(text);
    return account;
}

int DefaultHolderSlot(int nMarket) {
    for (const MarketSlot& m : kMarketSlots)
        if (m.nMarket == nMarket) return m.nSlot;
    // Callers must test for -1 before using the result as an index.
    return -1;
}

int LoadHolderAccountsCore() {
    if (g_pAddinPort == nullptr || g_pSettings == nullptr) return 0;
    CKxClientPtr client(g_pAddinPort->GetClient());
    if (!client) return 0;
    // Declared after client and so destroyed before it: the profile is closed while the client is
    // still held.
    CHolderValues values(*client);
    if (!values.IsValid()) return 0;

    SettingsObject& settings = *g_pSettings;
    // Only the flags are cleared, which is enough for OfferDefaultHolder to fill each slot afresh.
    std::memset(settings.m_bHasDefaultHolder, 0, sizeof settings.m_bHasDefaultHolder);
    const bool dropCredit = DropsCreditAccounts(g_nQSID);
    int n = 0;
    values.Walk([&](CPXSection& value) {
        HolderAccount account = ReadHolderAccount(value);
        // This must come before the credit test below: broker 32 is among those that drop credit
        // accounts, so the mark set here keeps the account out of the table.
        if (g_nQSID == 32 && FixedText(account.szField1217).find("信用") != std::string_view::npos)
            account.nCredit = 1;
        // With broker 7, a credit account listed first for market 0 fills slot 0 here and is then
        // dropped from the table.
        OfferDefaultHolder(settings, account);
        if (dropCredit && account.nCredit != 0) return false;
        // n advances only when the callback returns true, so it matches Walk's own count and stays
        // below kMaxHolderAccounts.
        settings.m_Holders[n++] = account;
        return true;
    });
    // Entries from n on may still hold an earlier load's accounts, so readers must stop at this
    // count.
    settings.m_nHolderCount = n;
    return n;
}
