// The counterparty picker's list filled from an answer of counterparty records (five parts
// separated by "," in field 1227 of each row): cut, measured and inserted, beside the same
// records split with std::string into std::vector<std::vector<std::string>>, each column's
// width accumulated from its parts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "features/bond_pledged_repo/common/counterparty_rows.h"
#include "list_fill_bench.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kColumns = 5;

// Subject code, client name, subject type, dealer, trader, as answered.
std::vector<std::string> Records(int rows) {
    std::vector<std::string> records;
    records.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        const std::string n = std::to_string(r);
        records.push_back("S" + n + ",客户" + n + ",0" + std::to_string(r % 4) + ",D" + n + ",T" +
                          n);
    }
    return records;
}

void BM_Fill_CounterpartyPicker(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    CListFillBench bench(1227, Records(rows));
    CReportListCtrl& list = bench.List();
    for (int column = 0; column < kColumns; ++column)
        list.InsertColumn(column, "title", LVCFMT_CENTER, 60);
    for (auto _ : state) {
        int widths[kColumns] = {48, 36, 48, 30, 30};
        FillCounterpartyRows(list, bench.Answer(), kColumns, widths);
        win32sim::PumpMessages();
        benchmark::DoNotOptimize(list.GetKeptText(rows - 1, kColumns - 1));
    }
    if (list.GetItemCount() != rows) state.SkipWithError("rows missing");
    state.SetComplexityN(rows);
}

void BM_Fill_StdSplit(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<std::string> records = Records(rows);
    for (auto _ : state) {
        size_t widths[kColumns] = {48, 36, 48, 30, 30};
        std::vector<std::vector<std::string>> table;
        table.reserve(rows);
        for (const std::string& record : records) {
            std::vector<std::string>& row = table.emplace_back();
            row.reserve(kColumns);
            std::string_view rest = record;
            for (int column = 0; column < kColumns; ++column) {
                const size_t comma = rest.find(',');
                const std::string_view part = rest.substr(0, std::min<size_t>(comma, 63));
                widths[column] = std::max(widths[column], part.size() * 7);
                row.emplace_back(part);
                rest =
                    comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            }
        }
        benchmark::DoNotOptimize(table.back().back().data());
        benchmark::DoNotOptimize(widths);
    }
    state.SetComplexityN(rows);
}

}  // namespace

BENCHMARK(BM_Fill_CounterpartyPicker)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_StdSplit)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
