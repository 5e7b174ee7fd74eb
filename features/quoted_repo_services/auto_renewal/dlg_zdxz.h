// The automatic-renewal window ("LC_ZDXZ"): the user's quoted-repurchase contracts that can
// renew automatically, listed with a tick box per row (request 2028, kept in the host's answer
// cache until the host's entry command drops it). The user starts, stops or modifies renewal for
// the ticked rows: each becomes one order 2002 tagged with the batch's size, and one summary
// tells the batch's outcome once every order sent is answered. A batch of one row is confirmed
// and, to renew, given its choice and end date in the option pop-up.
#pragma once

#include <cstdint>

#include "features/common/cached_list_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/row_batch.h"
#include "ui/host_ctrls.h"

class CDlg_Zdxz : public CCachedListDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Zdxz();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelectAll();
    afx_msg void OnClearAll();
    afx_msg void OnStopRenewal();
    afx_msg void OnStartRenewal();
    afx_msg void OnModifyRenewal();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRowsReport(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    CString ListKey() const override;
    // The window has no form: an activation or refresh ends the batch.
    void ClearForm() override { EndBatch(); }
    void QueryList() override;
    void ReloadSession() override { ShowEmptyList(); }
    BOOL TickableList() const override;
    // Lays the list's columns out from an unsent job of the list function.
    void ShowEmptyList();
    // The order of one ticked row: 0 sent, 1 stop the batch, 2 this row passed over.
    int SubmitRow(int row, int rowCount);

    DECLARE_MESSAGE_MAP()

    CButtonEx m_btnSelectAll;
    CButtonEx m_btnClearAll;
    CButtonEx m_btnStop;
    CButtonEx m_btnStart;
    CButtonEx m_btnModify;
    CLabel m_lblNotice;
    CString m_strFeatureCode;
    uint16_t m_nListFunction = 0;
    int m_bBatchPending = 0;
    int m_nAction;

private:
    struct ButtonItem {
        int id;
        CButtonEx CDlg_Zdxz::*button;
    };
    static const CFeatureRoad::Route<CDlg_Zdxz> s_routes[2];
    static const ButtonItem s_buttons[5];

    // A click of a batch button: the list is asked for its ticked rows.
    void BeginBatch(int action);
    void EndBatch();
    // The batch's rows sent one by one, and its end when nothing is left to wait for.
    void SendBatch(const char* rowText, int rowCount);
    // The summary of a batch whose sent orders are all answered; then the list again.
    void SumUpBatch();
    // The typed interface of a button by its id; null for none.
    IButtonEx* TypedButton(int id) const;
    // The action's name in this broker's words.
    const char* ActionName() const;

    CFeatureRoad m_road;
    // The answers of the current batch and the failure text of its last failed order.
    CRowBatch m_batch;
    int m_nBatchRows = 0;  // the ticked rows of the current batch: the tag of its orders
    CString m_strFailure;
};
