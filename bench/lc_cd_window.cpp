// The cancel-and-operate window ("LC_CD") handed an answer of 10,000 rows through the feature
// road in the simulated host: from the answer's arrival (the back end has completed the job and
// posted its message) to the host list showing the rows, the answer cached and the count line
// shown. Beside it, a plain walk of the same job's rows, every field read into a std::string.
//
// The time includes the simulated host's own work (its list copies the rows, its cache keeps
// the job); the module's share is read off a profile of the run (callgrind: the window's answer
// handler less the host's list and cache calls under it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/addin_app.h"
#include "features/quoted_repo_trading/lc_cd.h"
#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "res/resource.h"
#include "support/feature/broker_config.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kRows = 10000;
constexpr int kListFunction = 2012;  // "LC_CD": the contracts open to early repurchase
constexpr int kFields[] = {118, 126, 140, 144, 145, 191};

std::vector<hostsim::Row> Rows() {
    std::vector<hostsim::Row> rows;
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        const std::string n = std::to_string(r);
        rows.push_back({{118, "2050" + n},
                        {126, "20240315"},
                        {140, "60" + n},
                        {144, std::to_string(100000 + r)},
                        {145, "3.15"},
                        {191, "C" + n}});
    }
    return rows;
}

// The window open under the simulated host, its list queries held until the benchmark answers.
class CdWindow {
public:
    CdWindow() {
        win32sim::Reset();
        qvtest::LoadBrokerConfig({});
        win32sim::SetNowLocal(2024, 3, 15);
        m_host.useAddin(&theApp.m_addin);
        m_host.initialize();
        m_host.backend.on(kListFunction, hostsim::Answer::Never());
        m_window = m_host.open("LC_CD");
    }
    ~CdWindow() {
        if (m_window && IsWindow(m_window->GetHwnd())) m_window->Destroy();
        theApp.m_addin.Initialize(nullptr, 0, 0);
        qvtest::LoadBrokerConfig({});
    }
    CdWindow(const CdWindow&) = delete;
    CdWindow& operator=(const CdWindow&) = delete;

    bool opened() const { return m_window != nullptr; }
    // The refresh button sends the list query again; its job, waiting.
    int query() {
        hostsim::Window(m_window->GetHwnd()).click(IDC_CD_REFRESH);
        m_host.pump();
        const std::vector<const hostsim::JobRecord*> sent = m_host.backend.sent(kListFunction);
        return sent.empty() ? -1 : sent.back()->id;
    }
    void arrive(int job, const hostsim::Answer& answer) { m_host.backend.answerNow(job, answer); }
    void deliver() { m_host.pump(); }
    std::string count() const { return hostsim::Window(m_window->GetHwnd()).text(IDC_CD_COUNT); }
    size_t shownRows() const {
        hostsim::SimList* list = hostsim::Window(m_window->GetHwnd()).list(IDC_CD_LIST);
        return list ? list->rows().size() : 0;
    }

private:
    hostsim::Host m_host;
    IFeature* m_window = nullptr;
};

void BM_AnswerToShownList_LcCdWindow(benchmark::State& state) {
    CdWindow window;
    if (!window.opened()) {
        state.SkipWithError("the window did not open");
        return;
    }
    const hostsim::Answer answer = hostsim::Answer::Ok(Rows());
    for (auto _ : state) {
        state.PauseTiming();
        const int job = window.query();
        window.arrive(job, answer);
        state.ResumeTiming();
        window.deliver();
    }
    if (window.shownRows() != kRows ||
        window.count().find(std::to_string(kRows)) == std::string::npos)
        state.SkipWithError("the rows or their count are not shown");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AnswerToShownList_LcCdWindow)->Unit(benchmark::kMillisecond);

// The anchor: the same answer's rows walked through the job, each field into a std::string.
void BM_AnswerToShownList_StdStringWalk(benchmark::State& state) {
    hostsim::Backend backend;
    hostsim::SimJob job(backend, 1, "C1");
    job.Complete(hostsim::Answer::Ok(Rows()));
    std::vector<std::vector<std::string>> table;
    for (auto _ : state) {
        table.clear();
        table.reserve(kRows);
        char buffer[256];
        for (job.Rewind(); job.NextRow();) {
            std::vector<std::string>& row = table.emplace_back();
            row.reserve(std::size(kFields));
            for (int field : kFields) {
                buffer[0] = '\0';
                job.GetField(field, buffer, sizeof buffer, 0);
                row.emplace_back(buffer);
            }
        }
        benchmark::DoNotOptimize(table.back().back().data());
    }
    if (table.size() != kRows) state.SkipWithError("rows lost");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AnswerToShownList_StdStringWalk)->Unit(benchmark::kMillisecond);

}  // namespace
