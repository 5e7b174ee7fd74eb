// The option pop-up of the automatic-renewal window: whether the contract renews ("是" or
// "否") and its new end date, proposed per broker from the contract's row; broker 23 asks for a
// quantity in their place. The caller sets m_nAction (and m_strBaseDate where its broker reads
// one) before running it and, on IDOK, reads m_nRenew, m_dateEnd and m_strQuantity.
#pragma once

#include <afxcmn.h>
#include <afxdisp.h>

#include "ui/host_ctrls.h"
#include "ui/skin_dialog.h"

class CDlg_ZdxzOption : public CSkinDialog {
public:
    // Takes the host and its services from the add-in.
    explicit CDlg_ZdxzOption(CAddinObject* addin, CWnd* parent = nullptr);

    CDateTimeCtrl m_dtEnd;
    CComboBox m_cmbRenew;
    COleDateTime m_dateEnd;
    int m_nRenew;  // the chosen line while open; after OK its item data (1 renew, 0 not)
    CString m_strQuantity;
    int m_nAction;  // the window's action: 3 start, 8 modify
    CString m_strBaseDate;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    // The end date the picker proposes; the base of brokers 75 and 85 when it is a date.
    COleDateTime ProposedEndDate() const;
    // Hides what the broker does not ask for and locks the choice where it is fixed.
    void AdaptToBroker();

    CButtonEx m_btnOK;
    CButtonEx m_btnCancel;
};
