// What the report-list fill benchmarks share: an answer of the simulated host whose rows carry
// one record each in a field, and a report list on an owner window of the stand-in, made and
// destroyed with the benchmark.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <afxwin.h>

#include "hostsim/lib/backend.h"
#include "ui/report_list_ctrl.h"
#include "win32sim/win32sim.h"

class CListFillBench {
public:
    CListFillBench(int field, const std::vector<std::string>& records)
        : m_answer(m_backend, 1, "C1") {
        std::vector<hostsim::Row> rows;
        rows.reserve(records.size());
        for (const std::string& record : records) rows.push_back({{field, record}});
        m_answer.Complete(hostsim::Answer::Ok(std::move(rows)));
        m_owner.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
        m_list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 780, 580), &m_owner, 3358);
    }
    ~CListFillBench() {
        m_list.DestroyWindow();
        m_owner.DestroyWindow();
    }
    CListFillBench(const CListFillBench&) = delete;
    CListFillBench& operator=(const CListFillBench&) = delete;

    IKxJob& Answer() { return m_answer; }
    CWnd& Owner() { return m_owner; }
    CReportListCtrl& List() { return m_list; }

private:
    // The stand-in starts afresh before the back end and its job are made.
    struct FreshStandIn {
        FreshStandIn() { win32sim::Reset(); }
    } m_fresh;
    hostsim::Backend m_backend;
    hostsim::SimJob m_answer;
    CWnd m_owner;
    CReportListCtrl m_list;
};
