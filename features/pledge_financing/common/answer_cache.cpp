/*
 * Translates a cache key into its text and passes each cache operation on with the window's host
 * and feature code. CacheKeyText is used by the writing and the reading methods alike, so equal
 * keys meet at the same entry. Host and code are fetched from the window at every call, so the
 * window must outlive the cache object.
 */
#include "features/pledge_financing/common/answer_cache.h"

#include "features/common/answer_writer.h"
#include "features/common/feature_code.h"

namespace {

struct KeyForm {
    PledgeAnswer answer;
    const char* text;  // with "%d" for the keys made with a function
};

// Each PledgeAnswer needs a row here; without one its key text would stay empty.
constexpr KeyForm kKeyForms[] = {
    {PledgeAnswer::Positions, "ZRB_ID_FUNC_REQ_GFCX"},
    {PledgeAnswer::LendingParties, "_RCFCX_"},
    {PledgeAnswer::QueryList, "lbcx"},
    {PledgeAnswer::RowActionList, "_CDCX_"},
    {PledgeAnswer::AgreedTradeList, "YDGH_CSJY_%d"},
    {PledgeAnswer::GuaranteeContracts, "_CJBHCHX_"},
    {PledgeAnswer::GuaranteeHoldings, "_LYJYGFCX_"},
    {PledgeAnswer::Contracts, "_HTHCX_"},
    {PledgeAnswer::PledgePositions, "_1890_"},
    {PledgeAnswer::AgreedContracts, "_CJBHCH_%d"},
    {PledgeAnswer::CreditLines, "lcsxed_%d"},
    {PledgeAnswer::Function, "%d"},
};

}  // namespace

CString CacheKeyText(const PledgeCacheKey& key) {
    CString text;
    for (const KeyForm& form : kKeyForms)
        if (form.answer == key.answer) text.Format(form.text, key.function);
    return text;
}

CString CPledgeAnswerCache::code() const {
    return FeatureCodeOf(m_window.GetEntry());
}

BOOL CPledgeAnswerCache::Store(const PledgeCacheKey& key, IKxJob& job) const {
    return CacheAnswerOf(host(), CacheKeyText(key), job, code());
}

CCachedAnswer CPledgeAnswerCache::Read(const PledgeCacheKey& key) const {
    return CCachedAnswer(host(), CacheKeyText(key), FALSE, code());
}

BOOL CPledgeAnswerCache::ShowAnswer(HWND list, IKxJob& job, const PledgeCacheKey& key,
                                    const ListAnswerPolicy& policy) const {
    return ShowListAnswer(list, host(), job, CacheKeyText(key), policy, code());
}

BOOL CPledgeAnswerCache::ShowCached(HWND list, const PledgeCacheKey& key, BOOL tickable) const {
    return ShowCachedAnswer(list, host(), CacheKeyText(key), tickable, code());
}
