// The pledge-financing windows' answer cache: every key these windows write, and the rule that
// a window reads only what a window of its own feature code cached, kept per client.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "core/feature_entry.h"
#include "features/common/answer_rows.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "support/feature/feature_window_test.h"

namespace {

// A window's feature side alone: its host and its entry's code.
class CCodeFeature : public CFeatureImpl {
public:
    CCodeFeature(IAddinPort* host, const char* code)
        : m_entry(&theApp.m_addin, kFeatureWindow, 1, code, 10000, nullptr, 0, nullptr, 0) {
        CHostServices services;
        services.m_pHost = host;
        Inject(services, &theApp.m_addin, &m_entry, nullptr);
    }
    void Destroy() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL CreateAsChild(HWND, UINT) override { return FALSE; }

    CPledgeAnswerCache cache{*this};

private:
    CFeatureEntry m_entry;
};

class PledgeAnswerCacheTest : public qvtest::FeatureWindowTest {
protected:
    // Stores an answer of the function with one row whose field 759 is the contract.
    void answer(CCodeFeature& window, const PledgeCacheKey& key, int function,
                const char* contract) {
        host.backend.on(function, hostsim::Answer::Ok({{{759, contract}}}));
        CKxClientPtr client(host.GetClient());
        CKxJobPtr job(client->CreateJob(0, 0));
        job->Reset(0);
        job->SetFunction(function);
        job->Send(nullptr, 0, 0, 0);
        ASSERT_EQ(job->Wait(10000, 1), 0);
        EXPECT_TRUE(window.cache.Store(key, *job));
    }
    // The contract of the row the window reads back, "" when it finds no answer.
    std::string chosen(const CCodeFeature& window, const PledgeCacheKey& key) {
        CCachedAnswer cached = window.cache.Read(key);
        if (!cached || !SeekRow(*cached, 0)) return "";
        return std::string(ReadField(*cached, 759, 32));
    }
};

TEST(PledgeCacheKeyTest, EveryKeyIsThePlainTextTheWindowsShare) {
    const std::pair<PledgeCacheKey, const char*> keys[] = {
        {{PledgeAnswer::Positions}, "ZRB_ID_FUNC_REQ_GFCX"},
        {{PledgeAnswer::LendingParties}, "_RCFCX_"},
        {{PledgeAnswer::QueryList}, "lbcx"},
        {{PledgeAnswer::RowActionList}, "_CDCX_"},
        {{PledgeAnswer::AgreedTradeList, 2090}, "YDGH_CSJY_2090"},
        {{PledgeAnswer::GuaranteeContracts}, "_CJBHCHX_"},
        {{PledgeAnswer::GuaranteeHoldings}, "_LYJYGFCX_"},
        {{PledgeAnswer::Contracts}, "_HTHCX_"},
        {{PledgeAnswer::PledgePositions}, "_1890_"},
        {{PledgeAnswer::AgreedContracts, 2076}, "_CJBHCH_2076"},
        {{PledgeAnswer::CreditLines, 3304}, "lcsxed_3304"},
        {FunctionKey(1876), "1876"},
        {FunctionKey(1872), "1872"},
        {FunctionKey(1878), "1878"},
        {FunctionKey(1890), "1890"},
        {FunctionKey(1340), "1340"},
        {FunctionKey(1114), "1114"},
    };
    for (const auto& [key, text] : keys) EXPECT_EQ(std::string(CacheKeyText(key)), text) << text;
}

TEST_F(PledgeAnswerCacheTest, AWindowReadsNoRowsOfAnotherCodesAnswerUnderItsKey) {
    struct SharedKey {
        PledgeCacheKey key;
        const char* first;
        const char* second;
    };
    const SharedKey shared[] = {
        {FunctionKey(1872), "KFY_ZYBC", "KFY_ZQ"},
        {{PledgeAnswer::Contracts}, "GPZYHG_GHSQ", "GPZYHG_BFJCZYSQ"},
    };
    for (const SharedKey& s : shared) {
        CCodeFeature first(&host, s.first);
        CCodeFeature second(&host, s.second);
        answer(first, s.key, 1872, "HT-FIRST");
        EXPECT_EQ(chosen(first, s.key), "HT-FIRST") << s.first;
        answer(second, s.key, 1804, "HT-SECOND");
        EXPECT_EQ(chosen(first, s.key), "") << s.first;  // the second window's contract
        EXPECT_EQ(chosen(second, s.key), "HT-SECOND") << s.second;
        // Another window of the first code reads what the first one cached once it asks again.
        CCodeFeature again(&host, s.first);
        answer(first, s.key, 1872, "HT-AGAIN");
        EXPECT_EQ(chosen(again, s.key), "HT-AGAIN") << s.first;
        EXPECT_EQ(chosen(second, s.key), "") << s.second;
    }
}

TEST_F(PledgeAnswerCacheTest, TheWriterIsKeptPerClientAndAnAnswerOfNoWindowIsNoonesAnswer) {
    CCodeFeature zybc(&host, "KFY_ZYBC");
    CCodeFeature zq(&host, "KFY_ZQ");
    hostsim::SimClient* first = host.currentClient();
    answer(zybc, FunctionKey(1872), 1872, "C1-ZYBC");
    host.setCurrentClient(&host.addClient("C2", "U2", "A2"));
    answer(zq, FunctionKey(1872), 1872, "C2-ZQ");
    EXPECT_EQ(chosen(zybc, FunctionKey(1872)), "");
    host.setCurrentClient(first);
    EXPECT_EQ(chosen(zybc, FunctionKey(1872)), "C1-ZYBC");
    EXPECT_EQ(chosen(zq, FunctionKey(1872)), "");

    // Cached past the accessor: a reader with a code finds nothing, one without finds it.
    host.backend.on(1890, hostsim::Answer::Ok({{{759, "RAW"}}}));
    CKxClientPtr client(host.GetClient());
    CKxJobPtr job(client->CreateJob(0, 0));
    job->SetFunction(1890);
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 1);
    host.CacheAnswer("1890", job, 0);
    EXPECT_EQ(chosen(zybc, FunctionKey(1890)), "");
    EXPECT_TRUE(CCachedAnswer(&host, "1890"));

    // A list shown from the cache is left alone when the answer is another window's.
    HWND list = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, host.frame(), nullptr,
                                nullptr, nullptr);
    EXPECT_FALSE(zq.cache.ShowCached(list, FunctionKey(1890)));
    EXPECT_TRUE(zq.cache.ShowAnswer(list, *job, FunctionKey(1890), {}));
    EXPECT_TRUE(zq.cache.ShowCached(list, FunctionKey(1890)));
    EXPECT_FALSE(zybc.cache.ShowCached(list, FunctionKey(1890)));
    DestroyWindow(list);
}

}  // namespace
