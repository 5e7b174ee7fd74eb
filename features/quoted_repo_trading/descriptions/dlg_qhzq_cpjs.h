// The product-description viewer ("CPJS_QHZQ"): the host's document "cpjs.txt" shown read-only
// in a rich edit, its markup turned into formats, and its links (the blocks' own and the
// addresses the control detects) opened in the browser when clicked. It reads the file once and
// sends no request.
#pragma once

#include <vector>

#include <afxcmn.h>

#include "core/feature_dlg.h"

class CDlg_QhzqCPJS : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_QhzqCPJS();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLink(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

    CRichEditCtrl m_richEdit;
    CString m_strText;
    std::vector<CHARRANGE> m_ranges;
    std::vector<CHARFORMAT2> m_formats;
    std::vector<CString> m_links;
    int m_bInitialised = 0;
};
