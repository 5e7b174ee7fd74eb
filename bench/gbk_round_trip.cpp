// GBK to UTF-16 and back over 1 MiB of mixed text: the library's table-driven converters
// against ICU's windows-936-2000 converter, the one behind the system's code-page services.
#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "windows.h"
#include "base/encodings/gbk_unicode.h"

namespace {

constexpr size_t kTextSize = 1 << 20;

// Words of ASCII, GB2312 hanzi and full-width punctuation in a fixed pseudo-random mix,
// about two Chinese characters to one ASCII byte.
const std::string& MixedGbkText() {
    static const std::string text = [] {
        std::string out;
        uint32_t state = 12345;
        const auto next = [&state](uint32_t range) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % range;
        };
        while (out.size() < kTextSize - 16) {
            switch (next(4)) {
                case 0:
                    for (uint32_t i = 0, n = 2 + next(6); i < n; ++i)
                        out += static_cast<char>('a' + next(26));
                    out += ' ';
                    break;
                case 1:
                    out += "\xA3\xAC";  // full-width comma
                    break;
                default:
                    for (uint32_t i = 0, n = 1 + next(4); i < n; ++i) {
                        out += static_cast<char>(0xB0 + next(0xD7 - 0xB0));
                        out += static_cast<char>(0xA1 + next(0xFE - 0xA1 + 1));
                    }
            }
        }
        return out;
    }();
    return text;
}

void ReportBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(MixedGbkText().size()));
}

void CheckRoundTrip(benchmark::State& state, const std::string& back) {
    if (back != MixedGbkText()) state.SkipWithError("the round trip changed the text");
}

void BM_TableRoundTrip(benchmark::State& state) {
    const std::string& text = MixedGbkText();
    const int nLength = static_cast<int>(text.size());
    std::u16string units(text.size(), u'\0');
    std::string back(text.size(), '\0');
    for (auto _ : state) {
        const int nUnits = GbkToUtf16(text.data(), nLength, units.data(), nLength);
        const int nBytes = Utf16ToGbk(units.data(), nUnits, back.data(), nLength);
        benchmark::DoNotOptimize(nBytes);
        back.resize(static_cast<size_t>(nBytes));
    }
    CheckRoundTrip(state, back);
    ReportBytes(state);
}
BENCHMARK(BM_TableRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_IcuRoundTrip(benchmark::State& state) {
    const std::string& text = MixedGbkText();
    const int32_t nLength = static_cast<int32_t>(text.size());
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("windows-936-2000", &error);
    if (U_FAILURE(error)) {
        state.SkipWithError("ICU has no windows-936-2000 converter");
        return;
    }
    std::u16string units(text.size(), u'\0');
    std::string back(text.size(), '\0');
    for (auto _ : state) {
        error = U_ZERO_ERROR;
        const int32_t nUnits =
            ucnv_toUChars(converter, units.data(), nLength, text.data(), nLength, &error);
        const int32_t nBytes =
            ucnv_fromUChars(converter, back.data(), nLength, units.data(), nUnits, &error);
        benchmark::DoNotOptimize(nBytes);
        back.resize(static_cast<size_t>(nBytes));
    }
    ucnv_close(converter);
    if (U_FAILURE(error)) state.SkipWithError("ICU failed");
    CheckRoundTrip(state, back);
    ReportBytes(state);
}
BENCHMARK(BM_IcuRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
