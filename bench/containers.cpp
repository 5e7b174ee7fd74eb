// CClibArray append and CClibList insert and iterate of 1,000,000 elements, beside
// std::vector and std::list on the same work.
#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "base/containers/array.h"
#include "base/containers/list.h"

namespace {

constexpr DWORD kElements = 1000000;
constexpr int kListBlockSize = 10;

void BM_ArrayAppend_Clib(benchmark::State& state) {
    for (auto _ : state) {
        CClibArray<DWORD> array(0);  // the automatic step
        for (DWORD i = 0; i < kElements; ++i) array.SetAtGrow(array.GetSize(), i);
        benchmark::DoNotOptimize(array.GetData());
    }
}

void BM_ArrayAppend_StdVector(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<DWORD> vector;
        for (DWORD i = 0; i < kElements; ++i) vector.push_back(i);
        benchmark::DoNotOptimize(vector.data());
    }
}

void BM_ListInsert_Clib(benchmark::State& state) {
    for (auto _ : state) {
        CClibList<DWORD> list(kListBlockSize);
        for (DWORD i = 0; i < kElements; ++i) list.AddTail(i);
        benchmark::DoNotOptimize(list.GetTailPosition());
    }
}

void BM_ListInsert_StdList(benchmark::State& state) {
    for (auto _ : state) {
        std::list<DWORD> list;
        for (DWORD i = 0; i < kElements; ++i) list.push_back(i);
        benchmark::DoNotOptimize(&list.back());
    }
}

void BM_ListIterate_Clib(benchmark::State& state) {
    CClibList<DWORD> list(kListBlockSize);
    for (DWORD i = 0; i < kElements; ++i) list.AddTail(i);
    for (auto _ : state) {
        DWORD sum = 0;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) sum += list.GetNext(pos);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ListIterate_StdList(benchmark::State& state) {
    std::list<DWORD> list;
    for (DWORD i = 0; i < kElements; ++i) list.push_back(i);
    for (auto _ : state) {
        DWORD sum = 0;
        for (DWORD value : list) sum += value;
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_ArrayAppend_Clib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayAppend_StdVector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListInsert_Clib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListInsert_StdList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIterate_Clib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIterate_StdList)->Unit(benchmark::kMillisecond);
