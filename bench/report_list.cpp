// A report list of 10,000 rows by 12 columns filled with kept texts and sorted by a numeric
// column, beside the same rows in std::vector<std::vector<std::string>> ordered by
// std::stable_sort with the same comparison; and the list exported to a text file, beside a
// std::ofstream writing the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/list_compare.h"
#include "ui/report_list_ctrl.h"
#include "ui/report_output.h"
#include "win32sim/temporary_drive.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 12;
constexpr int kSortColumn = 3;

using Table = std::vector<std::vector<std::string>>;

// Codes, names and amounts as a query answer holds them; column 3 is an integer.
const Table& sourceRows() {
    static const Table rows = [] {
        std::mt19937 random(7);
        Table table(kRows, std::vector<std::string>(kColumns));
        for (auto& row : table)
            for (int c = 0; c < kColumns; ++c)
                row[c] = c == kSortColumn ? std::to_string(random() % 1000000)
                                          : "A" + std::to_string(random() % 100000) + ".00";
        return table;
    }();
    return rows;
}

bool ascendingInColumn(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return CompareListText(a[kSortColumn].c_str(), b[kSortColumn].c_str(), CXHeaderCtrl::kAscending,
                           CXHeaderCtrl::kTypeInteger) < 0;
}

// A list over an owner window, with its columns; rows come from the caller.
class BenchList {
public:
    BenchList() {
        win32sim::Reset();
        m_owner.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
        list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 780, 580), &m_owner, 100);
        list.SetKeepCellText(TRUE);
        list.SetOwnerWindow(m_owner.m_hWnd);
        for (int c = 0; c < kColumns; ++c) {
            char title[] = "T";
            LVCOLUMN column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = title;
            column.cx = 60;
            list.InsertColumnInfo(c, &column);
        }
        list.GetHeader().SetColumnSort(kSortColumn, CXHeaderCtrl::kTypeInteger, 0, 0, 1);
    }
    ~BenchList() {
        list.DestroyWindow();
        m_owner.DestroyWindow();
    }

    void fill(const Table& rows) {
        list.DeleteAllRows();
        for (int r = 0; r < kRows; ++r) {
            list.InsertRow(r, rows[r][0].c_str(), 0, 0xFAFAFA, 0);
            for (int c = 1; c < kColumns; ++c) list.SetCellText(r, c, rows[r][c].c_str());
        }
    }

    CReportListCtrl list;

private:
    CWnd m_owner;
};

void BM_FillAndSort_ReportList(benchmark::State& state) {
    BenchList bench;
    for (auto _ : state) {
        bench.fill(sourceRows());
        bench.list.GetHeader().SetSortColumn(kSortColumn, CXHeaderCtrl::kAscending);
        win32sim::PumpMessages();
        benchmark::DoNotOptimize(bench.list.GetKeptText(0, kSortColumn));
    }
}

void BM_FillAndSort_StdStableSort(benchmark::State& state) {
    const Table& rows = sourceRows();
    for (auto _ : state) {
        Table table;
        table.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            std::vector<std::string>& row = table.emplace_back();
            row.reserve(kColumns);
            for (int c = 0; c < kColumns; ++c) row.push_back(rows[r][c]);
        }
        std::stable_sort(table.begin(), table.end(), ascendingInColumn);
        benchmark::DoNotOptimize(table.front()[kSortColumn].data());
    }
}

void BM_Export_ReportList(benchmark::State& state) {
    BenchList bench;  // before the drive: it starts the stand-in afresh
    win32sim::TemporaryDrive drive;
    bench.fill(sourceRows());
    for (auto _ : state)
        if (!ExportReportText(&bench.list, "C:\\out.xls")) state.SkipWithError("not written");
    state.counters["bytes"] = static_cast<double>(drive.read("out.xls").size());
}

// The same bytes: ="T" titles, the integer column bare, the others ="text", CR LF lines.
void BM_Export_Ofstream(benchmark::State& state) {
    win32sim::TemporaryDrive drive;
    const Table& rows = sourceRows();
    for (auto _ : state) {
        std::ofstream out(drive.root() + "/anchor.xls", std::ios::binary);
        for (int c = 0; c < kColumns; ++c) out << "=\"T\"\t";
        out << "\r\n";
        for (const auto& row : rows) {
            for (int c = 0; c < kColumns; ++c) {
                if (c == kSortColumn)
                    out << row[c] << '\t';
                else
                    out << "=\"" << row[c] << "\"\t";
            }
            out << "\r\n";
        }
        benchmark::DoNotOptimize(out.good());
    }
    state.counters["bytes"] = static_cast<double>(drive.read("anchor.xls").size());
}

}  // namespace

BENCHMARK(BM_FillAndSort_ReportList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndSort_StdStableSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export_ReportList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export_Ofstream)->Unit(benchmark::kMillisecond);
