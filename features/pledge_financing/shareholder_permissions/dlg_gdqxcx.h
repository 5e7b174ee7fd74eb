// The shareholder permission window, one class for two feature codes: the query window shows
// whether a shareholder account's permission for a pledge-financing product is open, the
// opening window ("GPZYHG_QXKT") also opens it after the suitability check. The product chosen
// is never sent: it picks which part of the status answer is shown.
#pragma once

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"

class CDlg_Gdqxcx : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Gdqxcx();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnActivated(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClientChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenPermission();
    afx_msg void QueryPermission();

    LRESULT OnStatusAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOpeningAnswer(IKxJob& job, LPARAM tag);

    bool OpeningWindow() const;
    void FillProducts();
    void LoadHolders();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cmbHolder;
    CComboBox m_cmbProduct;
    HolderTable m_holders;

private:
    static const CFeatureRoad::Route<CDlg_Gdqxcx> s_routes[2];

    CFeatureRoad m_road;
};
