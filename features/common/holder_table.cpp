#include "features/common/holder_table.h"

#include <cstdlib>
#include <cstring>

#include "base/strings/bounded_copy.h"
#include "core/host_services.h"
#include "core/opened_profile.h"

namespace {

constexpr int kAttributeSize = 260;

// A fixed-width field: at most its width, zero-padded, unterminated when full.
template <size_t N>
void CopyFixed(char (&field)[N], const char* text) {
    std::memcpy(field, text, strnlen(text, N));
}

// The attributes in the order the windows have always read them.
void ReadAccount(CPXSection& value, HolderAccount& account) {
    char text[kAttributeSize];
    value.ReadFieldString(246, text, sizeof text, "");
    account.nField246 = text[0] ? std::atoi(text) : -1;
    value.ReadFieldString(123, text, sizeof text, "");
    CopyText(account.szCode, text, sizeof account.szCode);
    value.ReadFieldString(124, text, sizeof text, "");
    CopyText(account.szName, text, sizeof account.szName - 1);
    int market = 0;
    value.ReadFieldInt(125, &market, 0);
    account.nMarket = static_cast<int16_t>(market);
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
}

}  // namespace

void LoadHolderAccounts(IAddinPort* host, HolderTable& table) {
    if (!host) return;
    CKxClientPtr client(host->GetClient());
    if (!client) return;
    COpenedProfile login(client->GetLoginProfile());
    CPXSection values =
        login.Root().GetChild("Gddms", kReadSection).GetChild("Values", kReadSection);
    if (!values.IsValid()) return;

    std::memset(table.records, 0, sizeof table.records);
    int n = 0;
    const CPXEnumerator accounts = values.EnumChildren("Value", kKeepList);
    for (HXMLNODE cursor = accounts.First(); cursor != nullptr && n < kMaxHolderAccounts;) {
        CPXSection value;
        accounts.Next(value, &cursor);
        if (!value.IsValid()) continue;
        ReadAccount(value, table.records[n++]);
    }
    table.count = n;
}
