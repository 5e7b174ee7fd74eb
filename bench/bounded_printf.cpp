// BoundedPrintf beside the C library's snprintf on the same record line, and on a line in the
// platform's dialect ("%I64d") beside its C form ("%lld").
#include <benchmark/benchmark.h>

#include <cstdio>

#include "base/formatting/bounded_printf.h"

namespace {

const char kCode[] = "600036";

// Runs one print into a 256-byte buffer per iteration.
template <typename Print>
void RunPrint(benchmark::State& state, Print print) {
    char buffer[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(print(buffer, static_cast<int>(sizeof buffer)));
        benchmark::ClobberMemory();
    }
}

void BM_BoundedPrintf(benchmark::State& state) {
    RunPrint(state, [](char* buffer, int size) {
        return BoundedPrintf(buffer, size, "%s|%d|%.2f|%s", kCode, 12345, 3.14159, "认证口令");
    });
}

void BM_Snprintf(benchmark::State& state) {
    RunPrint(state, [](char* buffer, int size) {
        return snprintf(buffer, size, "%s|%d|%.2f|%s", kCode, 12345, 3.14159, "认证口令");
    });
}

void BM_BoundedPrintfDialect(benchmark::State& state) {
    RunPrint(state, [](char* buffer, int size) {
        return BoundedPrintf(buffer, size, "%s,%I64d,%d", kCode, 123456789012LL, 42);
    });
}

void BM_SnprintfDialect(benchmark::State& state) {
    RunPrint(state, [](char* buffer, int size) {
        return snprintf(buffer, size, "%s,%lld,%d", kCode, 123456789012LL, 42);
    });
}

}  // namespace

BENCHMARK(BM_BoundedPrintf);
BENCHMARK(BM_Snprintf);
BENCHMARK(BM_BoundedPrintfDialect);
BENCHMARK(BM_SnprintfDialect);
