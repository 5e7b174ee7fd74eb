// CClibMap against std::unordered_map: inserting and finding 100,000 string keys.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/containers/hash_map.h"

namespace {

// Feeds one shared key list to both maps, in insert runs and in find runs. The insert runs build,
// fill and destroy a map in each timed round. The find runs fill one map before timing starts and
// then only look keys up. Counts and sums go to DoNotOptimize, so the compiler has to keep the
// work that made them.
constexpr int kKeys = 100000;
// The map does not grow its table: a caller with many keys sizes it. The fixed hash (h * 33 +
// byte) of keys that differ in decimal digits spreads evenly over 2^17 - 1 buckets, less so
// over some other primes (100003 doubles the chain walked per lookup).
constexpr UINT kBuckets = 131071;
constexpr int kBlockSize = 64;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        made.reserve(kKeys);
        char key[32];
        for (int i = 0; i < kKeys; ++i) {
            // 7919 shares no factor with 100,000, so the remainders take each value from 0 to
            // 99,999 once and the keys are distinct but out of order: i = 13 gives 102,947 and so
            // 002947. The largest product, about 792 million, still fits an int.
            snprintf(key, sizeof key, "account.%06d.flag", i * 7919 % kKeys);
            made.emplace_back(key);
        }
        return made;
    }();
    return keys;
}

void FillClibMap(CClibMap<CRcString, DWORD>& map) {
    map.InitHashTable(kBuckets, FALSE);
    DWORD value = 0;
    for (const std::string& key : Keys()) map.SetAt(key.c_str(), ++value);
}

void FillStdMap(std::unordered_map<std::string, DWORD>& map) {
    DWORD value = 0;
    for (const std::string& key : Keys()) map[key] = ++value;
}

void BM_ClibMapInsert(benchmark::State& state) {
    for (auto _ : state) {
        CClibMap<CRcString, DWORD> map(kBlockSize, 0);
        FillClibMap(map);
        benchmark::DoNotOptimize(map.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_ClibMapInsert)->Unit(benchmark::kMillisecond);

void BM_StdMapInsert(benchmark::State& state) {
    for (auto _ : state) {
        // Nothing is reserved, so growing the bucket array is part of the measured time.
        std::unordered_map<std::string, DWORD> map;
        FillStdMap(map);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_StdMapInsert)->Unit(benchmark::kMillisecond);

void BM_ClibMapFind(benchmark::State& state) {
    CClibMap<CRcString, DWORD> map(kBlockSize, 0);
    FillClibMap(map);
    for (auto _ : state) {
        DWORD sum = 0;
        for (const std::string& key : Keys()) {
            DWORD value;
            // value starts uninitialized and may be read only after a hit. The full sum,
            // 5,000,050,000, wraps modulo 2^32, alike in both find runs.
            if (map.Lookup(key.c_str(), value)) sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_ClibMapFind)->Unit(benchmark::kMillisecond);

void BM_StdMapFind(benchmark::State& state) {
    std::unordered_map<std::string, DWORD> map;
    FillStdMap(map);
    for (auto _ : state) {
        DWORD sum = 0;
        for (const std::string& key : Keys()) {
            auto it = map.find(key);
            if (it != map.end()) sum += it->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_StdMapFind)->Unit(benchmark::kMillisecond);

}  // namespace
