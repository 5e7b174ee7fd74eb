// A bond-repo window for tests only, carrying every control the shared reactions touch, with the
// row of the window its feature code names: "ZYXYHG_*" the initial-trade window, "SHZY_*" the
// Shanghai one, "SZZY_ZYBG" the collateral-change one, any other "SZZY_*" the Shenzhen one. Its
// handlers are the shared reactions, as the real windows' are; its list follows the dictionary
// road with a follow-up 182.
#pragma once

#include <map>
#include <optional>

#include <afxcmn.h>

#include "core/zoom_feature_dlg.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/common/feature_road.h"
#include "features/common/form_writing.h"
#include "features/common/holder_table.h"
#include "ui/host_ctrl_wnd.h"
#include "windows.h"

constexpr UINT kRepoTestDialog = 9120;
constexpr int kRepoHolderCombo = 3303, kRepoOwnCode1 = 3370, kRepoOwnCode2 = 3371,
              kRepoOwnCode3 = 3372;
constexpr int kRepoDictFollowUp = 182;
constexpr const char* kRepoDictKey = "REPO_DICT";

class CRepoTestWindow : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    static const FEATURE_CLASS_RECORD classRecord;
    const FEATURE_CLASS_RECORD* GetClassRecord() override { return &classRecord; }

    CRepoTestWindow();

    // What the windows call themselves.
    void QueryCounterpartyInfo() { m_reactions->QueryCounterpartyInfo(); }
    void FetchDictionary();
    CRepoReactions& Reactions() { return *m_reactions; }

    CString m_strRepoDays, m_strRate, m_strRemark, m_strGraceDays, m_strSettleAmount;
    CTime m_dateRepo;
    CString m_strQty, m_strAmount, m_strPledgeFace, m_strHaircut, m_strUnitFace;
    CString m_strCpTraderCode, m_strCpTraderName, m_strCpDealerCode, m_strCpSubjectCode,
        m_strCpSubjectName, m_strCpSubjectType, m_strCpTypeCode;
    int m_bCpLooked = 0;
    CString m_strAgreementNo;
    int m_bTerms = 0;
    std::map<int, CString> m_mapTraderCode, m_mapDealerCode, m_mapTraderName;
    CString m_strTraderCode, m_strDealerCode, m_strTraderName;
    CToolTipCtrl m_tooltip;
    HolderTable m_accounts;
    WORD m_wQueryFunc = 13010;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnChangeRepoDays() { m_reactions->OnChangeRepoDays(); }
    afx_msg void OnChangeRate() { m_reactions->OnChangeRate(); }
    afx_msg void OnChangeRemark() { m_reactions->OnChangeRemark(); }
    afx_msg void OnChangeGraceDays() { m_reactions->OnChangeGraceDays(); }
    afx_msg void OnChangeSettleAmount() { m_reactions->OnChangeSettleAmount(); }
    afx_msg void OnKillFocusQty() { m_reactions->OnKillFocusQty(); }
    afx_msg void OnKillFocusAmount() { m_reactions->OnKillFocusAmount(); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // Only the row's own trader-code edit reacts.
    afx_msg void OnChangeCpTraderCode3334() { OnCpTraderEdit(3334, false); }
    afx_msg void OnChangeCpTraderCode3373() { OnCpTraderEdit(3373, false); }
    afx_msg void OnKillFocusCpTraderCode3334() { OnCpTraderEdit(3334, true); }
    afx_msg void OnKillFocusCpTraderCode3373() { OnCpTraderEdit(3373, true); }
    void OnCpTraderEdit(int id, bool left);
    afx_msg void OnSelChangeCpDealer() { m_reactions->OnSelChangeCpDealer(); }
    afx_msg void OnSelChangeCpTrader() { m_reactions->OnSelChangeCpTrader(); }
    afx_msg void OnSelChangeTrader() { m_reactions->OnSelChangeTrader(); }
    afx_msg void ShowSupplementaryTerms() { m_reactions->ShowSupplementaryTerms(); }
    afx_msg void OnClickTermsCheck() { m_reactions->OnClickTermsCheck(); }
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    LRESULT OnDictData(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

private:
    static const CFeatureRoad::Route<CRepoTestWindow> s_routes[1];
    static const RepoWindow& RowOf(const CString& code);

    CComboBox m_cbHolder;
    CHostCtrlWnd m_list{"AddinNList"};
    CFormWriting m_writing;
    CFeatureRoad m_road;
    const RepoWindow* m_row = &kShenzhenWindow;
    std::optional<CRepoReactions> m_reactions;  // once the entry's code names the row
};

// The window's template.
const win32res::DialogTemplate& RepoTestWindowTemplate();
