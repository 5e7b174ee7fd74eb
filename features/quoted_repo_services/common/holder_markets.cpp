#include "features/quoted_repo_services/common/holder_markets.h"

#include <cstring>
#include <memory>

#include "features/common/holder_table.h"

CString LastHolderCodeOfMarket(IAddinPort* host, int16_t market) {
    // The login profile read as a window's table: the same records and the same limit.
    auto table = std::make_unique<HolderTable>();
    LoadHolderAccounts(host, *table);
    for (int i = table->count - 1; i >= 0; --i)
        if (table->records[i].nMarket == market) {
            const HolderAccount& account = table->records[i];
            return CString(account.szCode,
                           static_cast<int>(strnlen(account.szCode, sizeof account.szCode)));
        }
    return CString();
}
