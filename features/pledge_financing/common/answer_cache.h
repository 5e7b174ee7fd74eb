// The answer cache of the pledge-financing windows: every answer these windows keep in the
// host's cache, and every row they read back, goes through here. The keys are plain texts that
// several windows write with different requests ("1876", "1872", "_HTHCX_", ...), so a window
// reads only what a window of its own feature code cached; another window's answer under the
// same key is, for it, no cached answer (features/common/answer_writer.h).
//
//   CPledgeAnswerCache m_cache{*this};
//   m_cache.ShowAnswer(m_list.m_hWnd, job, kContractsKey, policy);
//   CCachedAnswer contracts = m_cache.Read(kContractsKey);
//   if (!contracts || !SeekRow(*contracts, row)) return;
#pragma once

#include <afxwin.h>

#include "core/feature_impl.h"
#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"

enum class PledgeAnswer {
    Positions,           // "ZRB_ID_FUNC_REQ_GFCX": the initial trade's position list
    LendingParties,      // "_RCFCX_": lending parties and products
    QueryList,           // "lbcx": the query window's lists
    RowActionList,       // "_CDCX_": the lists of the query window's row actions
    AgreedTradeList,     // "YDGH_CSJY_%d" with the list's function
    GuaranteeContracts,  // "_CJBHCHX_": contracts of the performance-guarantee trade
    GuaranteeHoldings,   // "_LYJYGFCX_": holdings of the performance-guarantee trade
    Contracts,           // "_HTHCX_": the stock-pledge contract list
    PledgePositions,     // "_1890_"
    AgreedContracts,     // "_CJBHCH_%d" with the contract list's function
    CreditLines,         // "lcsxed_%d" with the list's function
    Function,            // "%d": the function number alone ("1876", "1872", "1890", ...)
};

struct PledgeCacheKey {
    PledgeAnswer answer;
    int function = 0;  // of the keys made with it
};

constexpr PledgeCacheKey FunctionKey(int function) {
    return {PledgeAnswer::Function, function};
}

// The key's text in the host's cache.
CString CacheKeyText(const PledgeCacheKey& key);

class CPledgeAnswerCache {
public:
    // The window's host and feature code are taken when the cache is used.
    explicit CPledgeAnswerCache(CFeatureImpl& window) : m_window(window) {}

    // Keeps the answer under the key as this window's.
    BOOL Store(const PledgeCacheKey& key, IKxJob& job) const;
    // The answer a window of this feature code cached under the key; none otherwise.
    CCachedAnswer Read(const PledgeCacheKey& key) const;
    // ShowListAnswer and ShowCachedAnswer under the key, as this window's.
    BOOL ShowAnswer(HWND list, IKxJob& job, const PledgeCacheKey& key,
                    const ListAnswerPolicy& policy) const;
    BOOL ShowCached(HWND list, const PledgeCacheKey& key, BOOL tickable = FALSE) const;

private:
    IAddinPort* host() const { return m_window.GetServices().m_pHost; }
    CString code() const;

    CFeatureImpl& m_window;
};
