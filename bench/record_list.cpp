// A report list filled from an answer of fixed-width records (nine blank-padded fields of 32
// bytes in field 149 of each row), beside the same records split and trimmed with std::string
// into std::vector<std::array<std::string, 9>>.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "features/quoted_repo_services/common/record_list.h"
#include "list_fill_bench.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kFields = 9;
constexpr int kPiece = 32;
constexpr UINT kFirstTitle = 30547;  // the reserved-amount list's titles

std::string Padded(const std::string& text) {
    return text + std::string(kPiece - text.size(), ' ');
}

// Account, market, client, holder, amount, two dates, node and institution, as answered.
std::vector<std::string> Records(int rows) {
    std::vector<std::string> records;
    records.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        const std::string n = std::to_string(r);
        records.push_back(Padded("F88" + n) + Padded(std::to_string(r % 2)) + Padded("C88" + n) +
                          Padded("A30" + n) + Padded(std::to_string(1000 + r)) +
                          Padded("20240101") + Padded("20241231") + Padded("N" + n) +
                          Padded("ORG" + n));
    }
    return records;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void BM_Fill_RecordList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    CListFillBench bench(149, Records(rows));
    CReportListCtrl& list = bench.List();
    CRecordList records(list);
    records.SetUp(bench.Owner(), kFirstTitle, kFields);
    for (auto _ : state) {
        records.Fill(bench.Answer());
        win32sim::PumpMessages();
        benchmark::DoNotOptimize(list.GetKeptText(rows - 1, kFields - 1));
    }
    if (list.GetItemCount() != rows) state.SkipWithError("rows missing");
    state.SetComplexityN(rows);
}

void BM_Fill_StdSplitAndTrim(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<std::string> records = Records(rows);
    for (auto _ : state) {
        std::vector<std::array<std::string, kFields>> table;
        table.reserve(rows);
        for (const std::string& record : records) {
            // Leading blanks go, the last field keeps its padding, as the list's fill does.
            const size_t first = record.find_first_not_of(' ');
            if (first == std::string::npos) break;
            const std::string_view text = std::string_view(record).substr(first);
            std::array<std::string, kFields>& row = table.emplace_back();
            for (size_t f = 0; f < kFields && (f + 1) * kPiece <= text.size(); ++f)
                row[f] = Trimmed(text.substr(f * kPiece, kPiece));
        }
        benchmark::DoNotOptimize(table.back()[kFields - 1].data());
    }
    state.SetComplexityN(rows);
}

}  // namespace

BENCHMARK(BM_Fill_RecordList)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_StdSplitAndTrim)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
