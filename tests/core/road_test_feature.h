// A feature window for tests only: it walks the road every feature window walks (first
// query on activation, answer read from the host, refresh and session change) and notes what
// reached it.
#pragma once

#include <string>

#include "core/feature_dlg.h"

constexpr UINT kRoadTestDialogId = 9100;
constexpr int kRoadTestFunction = 9001;
constexpr WPARAM kRoadTestTag = 7;

class CRoadTestDlg : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    static const FEATURE_CLASS_RECORD classRecord;
    const FEATURE_CLASS_RECORD* GetClassRecord() override { return &classRecord; }

    int m_nInits = 0;
    WPARAM m_lastInitWParam = 0;
    LPARAM m_lastInitLParam = 0;
    LPARAM m_answeredTag = 0;
    std::string m_strAnswer;  // field 149 of the first row
    int m_nRefreshes = 0;
    int m_nSessionChanges = 0;
    bool m_bOkReached = false;
    bool m_bCancelReached = false;

protected:
    void OnOK() override { m_bOkReached = true; }
    void OnCancel() override { m_bCancelReached = true; }
    LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// The template and the texts the test window needs, as a resource library the host hands in.
const win32res::DialogTemplate& RoadTestTemplate();
