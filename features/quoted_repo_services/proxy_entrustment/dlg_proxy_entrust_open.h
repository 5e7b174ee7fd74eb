// The pop-up "开通代理委托" that takes the reserved amount of a proxy entrustment: it asks the
// back end whether the user holds the quoted-repurchase right, then opens the entrustment with
// the amount (mode 0) or sets the reserved amount (mode 4), shows the result itself and
// closes. The caller sets m_nMode and runs it modally; it learns only that it has closed.
#pragma once

#include <afxwin.h>

#include "ui/host_ctrls.h"
#include "ui/skin_dialog.h"

class CDlgProxyEntrustOpen : public CSkinDialog {
public:
    enum Mode { kOpenEntrust = 0, kSetReserve = 4 };

    // The caller's host and services are copied whole.
    CDlgProxyEntrustOpen(const CHostServices& services, CWnd* parent);

    int m_nMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnConfirm();
    afx_msg void OnClose();
    afx_msg void OnAmountChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CEdit m_editAmount;
    CString m_strAmount;
    CLabel m_lblNotice;

private:
    // Sends function 2000 of the kind (field 114), with the amount in field 1227 when the kind
    // carries it; a request out holds the OK button off.
    void Send(const char* kind, WPARAM tag, bool carriesAmount);
    // Shows the text with the pop-up's caption and closes with IDOK.
    void Finish(const char* text, UINT flags);

    bool m_bRequestOut = false;
};
