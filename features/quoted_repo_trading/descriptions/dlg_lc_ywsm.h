// The business-description viewer ("LC_YWSM"): a page of text about quoted repurchase, the
// broker's own from the configuration or four built-in paragraphs. It sends no request.
#pragma once

#include "core/feature_dlg.h"

class CDlg_LC_YWSM : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_LC_YWSM();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

    CString m_strText;
    int m_bInitialised = 0;
};
