// The pop-up "请选择" that asks to which market a security code belongs when the back end knows
// the code on both exchanges. It works in the name of the window that opens it (that window's
// host and services) and is centred on that window.
//
//   CDlgMarketChoose chooser(this, this);
//   int market = account.nMarket;                      // kept unless a market was chosen
//   if (chooser.DoModal() == IDOK) market = chooser.m_nMarket;
#pragma once

#include <cstdint>

#include <afxwin.h>

#include "ui/host_ctrls.h"
#include "ui/skin_dialog.h"

// Markets as the chooser gives them: the low digit of account types 0 "深A" and 1 "沪A".
constexpr int16_t kChosenShenzhen = 0;
constexpr int16_t kChosenShanghai = 1;

class CDlgMarketChoose : public CSkinDialog {
public:
    CDlgMarketChoose(CFeatureImpl* caller, CWnd* parent);

    // Enter on a market button chooses it; Alt+Esc and Alt+F4 do nothing.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The choice once DoModal returned IDOK; Shanghai until then, whatever closed the dialog.
    int16_t m_nMarket;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnShenzhen();
    afx_msg void OnShanghai();

    DECLARE_MESSAGE_MAP()

private:
    bool HasFocus(int id) const;

    CButtonEx m_btnShenzhen;
    CButtonEx m_btnShanghai;
    HWND m_hCaller;  // the window it is centred on
};
