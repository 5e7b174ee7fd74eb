// An answer of 10,000 rows with 2,000 distinct repurchase codes, as the query window walks it:
// the distinct codes of field 118 (the repurchase-code filter's entries) and the first row
// whose field 140 is the last row's code (the code search), both read through the job's
// interface. Beside them, the plain std:: equivalents over the same rows held in a vector: an
// std::unordered_set of std::string and a linear std::find_if.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "features/common/answer_rows.h"

namespace {

constexpr int kRows = 10000;
constexpr int kCodes = 2000;

using Row = std::vector<std::pair<int, std::string>>;

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.reserve(kRows);
        char code[16], security[16];
        for (int i = 0; i < kRows; ++i) {
            std::snprintf(code, sizeof code, "%06d", 205000 + i * 7 % kCodes);
            std::snprintf(security, sizeof security, "%06d", 600000 + i);
            made.push_back({{118, code}, {126, "20260105"}, {140, security}, {144, "100000"}});
        }
        return made;
    }();
    return rows;
}

// A back end's answer held in memory, read as the host's job is read.
class TableJob final : public IKxJob {
public:
    explicit TableJob(const std::vector<Row>& rows) : m_rows(rows) {}

    void Release() override {}
    void Reset(int) override {}
    void SetFunction(int) override {}
    void SetField(int, const char*, int) override {}
    void SetFieldInt(int, int) override {}
    void SetFieldBinary(int, const void*, int, int, int) override {}
    BOOL GetFieldBinary(int, void*, int*, int, int) override { return FALSE; }
    void Prepare() override {}
    void BeginAnswer() override {}
    BOOL Send(HWND, UINT, WPARAM, int) override { return FALSE; }
    BOOL SendAsync(IJobAnswerSink*, int, int) override { return FALSE; }
    int Wait(DWORD, int) override { return 0; }
    int GetErrorCode() override { return 0; }
    const char* GetErrorText() override { return ""; }
    int GetRowCount() override { return static_cast<int>(m_rows.size()); }
    void Rewind() override { m_row = -1; }
    BOOL NextRow() override { return ++m_row < GetRowCount(); }
    BOOL SetRow(int row) override {
        m_row = row;
        return row >= 0 && row < GetRowCount();
    }
    BOOL GetField(int id, char* buffer, int size, int) override {
        if (m_row < 0 || m_row >= GetRowCount() || size < 1) return FALSE;
        for (const auto& [field, value] : m_rows[static_cast<size_t>(m_row)]) {
            if (field != id) continue;
            const size_t length = std::min(value.size(), static_cast<size_t>(size - 1));
            std::memcpy(buffer, value.data(), length);
            buffer[length] = '\0';
            return TRUE;
        }
        return FALSE;
    }
    int GetFunction() override { return 2040; }
    int GetErrorNumber() override { return 0; }

private:
    const std::vector<Row>& m_rows;
    int m_row = -1;
};

const std::string& Field(const Row& row, int id) {
    static const std::string none;
    for (const auto& [field, value] : row)
        if (field == id) return value;
    return none;
}

const std::string& LastCode() {
    static const std::string code = Field(Rows().back(), 140);
    return code;
}

void BM_DistinctRepoCodes(benchmark::State& state) {
    TableJob job(Rows());
    for (auto _ : state) {
        std::vector<std::string> codes = DistinctFieldValues(job, 118, 64);
        benchmark::DoNotOptimize(codes.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DistinctRepoCodes);

void BM_DistinctRepoCodesStdUnorderedSet(benchmark::State& state) {
    for (auto _ : state) {
        std::unordered_set<std::string> seen;
        std::vector<std::string> codes;
        for (const Row& row : Rows()) {
            const std::string& value = Field(row, 118);
            const size_t first = value.find_first_not_of(" \t");
            if (first == std::string::npos) continue;
            std::string code = value.substr(first, value.find_last_not_of(" \t") - first + 1);
            if (seen.insert(code).second) codes.push_back(std::move(code));
        }
        benchmark::DoNotOptimize(codes.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DistinctRepoCodesStdUnorderedSet);

void BM_SearchLastRowsCode(benchmark::State& state) {
    TableJob job(Rows());
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRowWithField(job, 140, 200, LastCode().c_str()));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SearchLastRowsCode);

void BM_SearchLastRowsCodeStdFindIf(benchmark::State& state) {
    const std::vector<Row>& rows = Rows();
    for (auto _ : state) {
        const auto found = std::find_if(
            rows.begin(), rows.end(), [](const Row& row) { return Field(row, 140) == LastCode(); });
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SearchLastRowsCodeStdFindIf);

}  // namespace
