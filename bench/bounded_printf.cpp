// BoundedPrintf beside the C library's snprintf on the same record line, and on a line in the
// platform's dialect ("%I64d") beside its C form ("%lld").
#include <benchmark/benchmark.h>

#include <cstdio>

#include "base/formatting/bounded_printf.h"

namespace {

const char kCode[] = "600036";

void BM_BoundedPrintf(benchmark::State& state) {
    char buffer[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoundedPrintf(buffer, sizeof buffer, "%s|%d|%.2f|%s", kCode, 12345,
                                               3.14159, "认证口令"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BoundedPrintf);

void BM_Snprintf(benchmark::State& state) {
    char buffer[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            snprintf(buffer, sizeof buffer, "%s|%d|%.2f|%s", kCode, 12345, 3.14159, "认证口令"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Snprintf);

void BM_BoundedPrintfDialect(benchmark::State& state) {
    char buffer[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BoundedPrintf(buffer, sizeof buffer, "%s,%I64d,%d", kCode, 123456789012LL, 42));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BoundedPrintfDialect);

void BM_SnprintfDialect(benchmark::State& state) {
    char buffer[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            snprintf(buffer, sizeof buffer, "%s,%lld,%d", kCode, 123456789012LL, 42));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SnprintfDialect);

}  // namespace
