// CRcString beside std::string on the same work: copying, appending and formatting.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "base/strings/rc_string.h"

namespace {

// Runs the same templates over both string classes, so the two sides differ only in the type
// argument; formatting is written out twice because std::string has no Format. Each result is
// built and destroyed inside the timed round, so releasing its storage counts too. No item or byte
// rate is set: a reported time is for one whole copy, append sequence or format.
const char kShort[] = "600036";  // a security code
const std::string kRecord(200, 'r');
const char kPiece[] = "F1227,";

template <typename String>
void Copy(benchmark::State& state, const char* lpszText) {
    // The source is built once, outside the timing, so a round holds one copy construction and one
    // destruction.
    const String source(lpszText);
    for (auto _ : state) {
        String copy(source);
        benchmark::DoNotOptimize(copy);
    }
}

void BM_CopyShort_RcString(benchmark::State& state) {
    Copy<CRcString>(state, kShort);
}
void BM_CopyShort_StdString(benchmark::State& state) {
    Copy<std::string>(state, kShort);
}
void BM_CopyRecord_RcString(benchmark::State& state) {
    Copy<CRcString>(state, kRecord.c_str());
}
void BM_CopyRecord_StdString(benchmark::State& state) {
    Copy<std::string>(state, kRecord.c_str());
}

template <typename String>
void Append(benchmark::State& state) {
    const int nPieces = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The string starts empty in each round and reserves nothing, so every growth step on the
        // way to the final length is paid again.
        String text;
        for (int i = 0; i < nPieces; ++i) text += kPiece;
        benchmark::DoNotOptimize(text);
    }
}

void BM_Append_RcString(benchmark::State& state) {
    Append<CRcString>(state);
}
void BM_Append_StdString(benchmark::State& state) {
    Append<std::string>(state);
}

void BM_Format_RcString(benchmark::State& state) {
    for (auto _ : state) {
        CRcString text;
        text.Format("%s|%d|%.2f|%s", kShort, 12345, 3.14159, "认证口令");
        benchmark::DoNotOptimize(text);
    }
}

void BM_Format_StdString(benchmark::State& state) {
    for (auto _ : state) {
        char buffer[128];
        const int n =
            snprintf(buffer, sizeof buffer, "%s|%d|%.2f|%s", kShort, 12345, 3.14159, "认证口令");
        // snprintf returns the length without the terminator. Passing it on spares a second scan,
        // and it is a valid length only while the text fits the 128 bytes.
        std::string text(buffer, n);
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

BENCHMARK(BM_CopyShort_RcString);
BENCHMARK(BM_CopyShort_StdString);
BENCHMARK(BM_CopyRecord_RcString);
BENCHMARK(BM_CopyRecord_StdString);
// 50 pieces stay within the pools (300 bytes); 1,000 and 12,800 pieces grow far past 512, where
// the buffers come from the C heap.
BENCHMARK(BM_Append_RcString)->Arg(50)->Arg(1000)->Arg(12800);
BENCHMARK(BM_Append_StdString)->Arg(50)->Arg(1000)->Arg(12800);
BENCHMARK(BM_Format_RcString);
BENCHMARK(BM_Format_StdString);
