// The contract windows of the pledge-financing family (supplementary pledge, extension,
// repayment): the contract number at the top of the form, a tab strip beside it over the host
// list with the user's financing contracts (function 1872) and one list of the current contract
// (positions or pledge details), the first contract of each contract answer taken at once, a
// chosen contract row taken in its place, and for each contract taken the window's trial. What
// differs is a row of data and the form's own fields.
#pragma once

#include <afxcmn.h>

#include "features/pledge_financing/financing/kfy_window.h"

namespace kfy {

constexpr int kContractsFunction = 1872;
constexpr int kPositionsFunction = 1890;
constexpr int kDetailsFunction = 1878;
constexpr int kContractNumber = 3225;
constexpr int kTabs = 3098;

}  // namespace kfy

struct KfyContractForm {
    const char* contractKind;  // field 234 of the contract list
    const char* secondTab;     // the caption of tab 1
    int secondFunction;        // its list
    // The list's width: the client's less the contract number's right edge and this margin.
    int rightMargin;
    // The list's height: below the contract number (else from its top) to the client's bottom.
    bool heightBelowContract;
};

class CKfyContractWindow : public CKfyWindow {
protected:
    explicit CKfyContractWindow(const KfyContractForm& form) : m_form(form) {}

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    // The list of the selected tab.
    void QueryList();
    // The answer of either list; a good contract answer's first row is taken.
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    bool SecondTabShown() { return m_tabs.GetCurSel() == 1; }

    virtual void AddSecondListFields(CFeatureRequest& request) = 0;
    // Empties what the last contract's trial put on the form; its trial value goes too.
    virtual void EmptyTrial() = 0;
    // Takes the contract of the current row (fields read with size bytes; chosen: a row the user
    // chose in the list) and shows the form.
    virtual void ShowContract(IKxJob& row, int size, bool chosen) = 0;
    // A row chosen in the second tab's list.
    virtual void OnSecondTabRow(int) {}
    virtual void QueryTrial() = 0;

    DECLARE_MESSAGE_MAP()

    CTabCtrl m_tabs;
    CString m_strContract;

private:
    // A contract change leaves no trial of another contract on the form, nor for the order.
    void TakeContract(IKxJob& row, int size, bool chosen);

    static const CFeatureRoad::Route<CKfyContractWindow> s_routes[5];

    const KfyContractForm& m_form;
};
