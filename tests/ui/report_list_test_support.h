// A report list under test, filled as the feature windows fill it: titled columns, then rows
// whose first cell opens the row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_test_support.h"
#include "ui/report_list_ctrl.h"

namespace qvtest {

// A report list that keeps its cell texts, on a window that records what it is told.
class ReportListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 500, 300), &owner, 100));
        list.SetKeepCellText(TRUE);
        list.SetOwnerWindow(owner.m_hWnd);
    }
    void TearDown() override { list.DestroyWindow(); }

    FreshWindows fresh;
    MessageRecorder owner;
    CReportListCtrl list;
};

inline void AddReportColumns(CReportListCtrl& list, const std::vector<std::string>& titles) {
    for (const std::string& title : titles) {
        std::string text = title;
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = text.data();
        column.cx = 91;
        const int index = list.GetColumnCount();
        list.InsertColumnInfo(index, &column);
        list.GetHeader().SetColumnSort(index, CXHeaderCtrl::kTypeText, 0, 0, 1);
    }
}

inline void AddReportRows(CReportListCtrl& list,
                          const std::vector<std::vector<std::string>>& rows) {
    for (const auto& cells : rows) {
        const int row = list.InsertRow(list.GetItemCount(), cells[0].c_str(), 0, 0xFFFFFF, 0);
        for (size_t c = 1; c < cells.size(); ++c)
            list.SetCellText(row, static_cast<int>(c), cells[c].c_str());
    }
}

}  // namespace qvtest
