// The broker's income-calculator page for a quoted-repurchase product, in a resizable modeless
// window. Its opener creates it from its template without a parent and forgets it: the window
// deletes itself once it is destroyed, and the browser control with it.
#pragma once

#include <afxwin.h>

class CBrowserCtrl;

class CDlgIncomeCalc : public CDialog {
public:
    explicit CDlgIncomeCalc(CWnd* pParent = nullptr);
    ~CDlgIncomeCalc() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    CBrowserCtrl* m_pBrowser = nullptr;
    BOOL m_bInitialized = FALSE;
};
