// GetFieldByChar and BoundedPrintf against the same work done with std::string_view and
// snprintf.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "base/formatting/bounded_printf.h"
#include "base/strings/fields.h"

namespace {

constexpr int kFields = 40;
constexpr int kFieldSize = 64;

// A 200-byte record of 40 comma-separated fields, like an answer's field 1227.
const std::string& Record() {
    static const std::string record = [] {
        std::string text;
        for (int i = 0; i < kFields; ++i) {
            if (i > 0) text += ',';
            char field[8];
            snprintf(field, sizeof field, i == 0 ? "F%04d" : "%04d", i);
            text += field;
        }
        return text;
    }();
    return record;
}

// The n-th field by string_view splitting, copied terminated into a sized buffer.
char* StringViewField(const char* source, char* dest, int size, int n, char sep) {
    std::string_view rest(source);
    for (int i = 1; i < n; ++i) {
        const size_t at = rest.find(sep);
        if (at == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(at + 1);
    }
    const std::string_view field = rest.substr(0, rest.find(sep));
    const size_t length = std::min<size_t>(field.size(), size - 1);
    memcpy(dest, field.data(), length);
    dest[length] = '\0';
    return dest;
}

void BM_GetFieldByChar(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    char field[kFieldSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetFieldByChar(Record().c_str(), field, kFieldSize, n, ','));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GetFieldByChar)->Arg(1)->Arg(20)->Arg(40);

void BM_StringViewField(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    char field[kFieldSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringViewField(Record().c_str(), field, kFieldSize, n, ','));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StringViewField)->Arg(1)->Arg(20)->Arg(40);

// A request tag and a confirmation line, the kind of text the windows format.
void BM_BoundedPrintf(benchmark::State& state) {
    char text[256];
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BoundedPrintf(text, sizeof text, "lcxy_%d %s %.2f", ++row, "600000", 1234.5));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BoundedPrintf);

void BM_Snprintf(benchmark::State& state) {
    char text[256];
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            snprintf(text, sizeof text, "lcxy_%d %s %.2f", ++row, "600000", 1234.5));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Snprintf);

}  // namespace
