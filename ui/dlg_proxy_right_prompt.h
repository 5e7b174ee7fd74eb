// Asked while a proxy-settings feature opens a trading right: whether the proxy-entrustment
// qualification is to be opened as well. The caller runs it modally and, on IDOK, reads
// m_bResult (1: open it too).
#pragma once

#include "ui/host_ctrls.h"
#include "ui/skin_dialog.h"

class CDlgProxyRightPrompt : public CSkinDialog {
public:
    CDlgProxyRightPrompt(CFeatureImpl* feature, CWnd* parent = nullptr);

    int32_t m_bOpenProxy;
    int32_t m_bResult;  // the check box as OK found it; stays 0 on Cancel

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CButtonEx m_btnOK;
    CCheckBoxEx m_chkOpenProxy;
};
