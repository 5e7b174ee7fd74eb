// A feature window for tests only, written on the road as the real windows are: a list query
// on activation (the list primed first), list answers cached and shown, an order sent one at a
// time, a batch of one request per chosen row, and a row picked from the cached answer.
#pragma once

#include <string>

#include "core/feature_dlg.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/common/list_protocol.h"
#include "features/common/row_batch.h"
#include "ui/host_ctrl_wnd.h"
#include "windows.h"

constexpr UINT kRoadWindowDialog = 9110;
constexpr int kRoadAccountCombo = 1020;
constexpr int kRoadListFunction = 9200;
constexpr int kRoadOrderFunction = 9300;
constexpr int kRoadRowFunction = 9400;
constexpr const char* kRoadListKey = "ROAD_LIST";

class CRoadWindow : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    static const FEATURE_CLASS_RECORD classRecord;
    const FEATURE_CLASS_RECORD* GetClassRecord() override { return &classRecord; }

    CRoadWindow();

    // What the tests drive besides the user's acts.
    CFeatureRoad& Road() { return m_road; }
    HolderTable m_holders;
    CString m_strPicked;  // fields 140 and 141 of the picked row
    CString m_strPickedName;
    CString m_strOrdered;     // what the last order answer said

protected:
    BOOL OnInitDialog() override;
    LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnListConfirm(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnRowAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

private:
    static const CFeatureRoad::Route<CRoadWindow> s_routes[3];
    static const RowMember<CRoadWindow> s_pickedRow[2];

    void summarize();

    CFeatureRoad m_road;
    CHostCtrlWnd m_list{"AddinNList"};
    CRowBatch m_batch;
};

// The window's template and the texts it shows, as a resource library the host hands in.
const win32res::DialogTemplate& RoadWindowTemplate();
