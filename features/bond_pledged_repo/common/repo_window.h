// What sets the four bond-repo declaration windows apart in the field reactions and lookups
// they share (repo_reactions.h): one row per window, and the window's own members the
// reactions read and write, bound by pointer once when the window is built.
#pragma once

#include <map>

#include <afxcmn.h>
#include <afxwin.h>

#include "features/common/box_text.h"
#include "features/common/code_set.h"
#include "features/common/number_set.h"

// The window's members the shared reactions use; null where the window has none.
struct RepoMembers {
    CString* repoDays = nullptr;  // edit 3220
    CTime* repoDate = nullptr;    // picker 3114
    CString* qty = nullptr;       // edit 3042
    CString* amount = nullptr;    // edit 12007
    CString* pledgeFace = nullptr;
    CString* haircut = nullptr;
    CString* unitFace = nullptr;  // face value per unit, from the window's security answer
    CString* cpTraderCode = nullptr;
    CString* cpTraderName = nullptr;
    CString* cpDealerCode = nullptr;
    CString* cpSubjectCode = nullptr;
    CString* cpSubjectName = nullptr;
    CString* cpSubjectType = nullptr;
    CString* cpTypeCode = nullptr;  // the counterparty's subject-type code, kept without control
    int* cpLooked = nullptr;        // the trader code now typed has been looked up
    CString* agreementNo = nullptr;
    int* termsFlag = nullptr;
    // The own-trader maps by item of the own-trader combo and the members they fill.
    std::map<int, CString>* traderMaps[3] = {};
    CString* traderMapTargets[3] = {};
    CToolTipCtrl* tooltip = nullptr;
};

// The members every declaration window names alike; the window adds the trader maps, the terms
// flag and whatever else it has of its own. A window whose members are not public befriends it.
template <class Window>
RepoMembers CommonRepoMembers(Window& window) {
    RepoMembers members;
    members.repoDays = &window.m_strRepoDays;
    members.repoDate = &window.m_dateRepo;
    members.qty = &window.m_strQty;
    members.amount = &window.m_strAmount;
    members.pledgeFace = &window.m_strPledgeFace;
    members.haircut = &window.m_strHaircut;
    members.unitFace = &window.m_strUnitFace;
    members.cpTraderCode = &window.m_strCpTraderCode;
    members.cpDealerCode = &window.m_strCpDealerCode;
    members.cpSubjectCode = &window.m_strCpSubjectCode;
    members.cpSubjectName = &window.m_strCpSubjectName;
    members.cpSubjectType = &window.m_strCpSubjectType;
    members.cpTypeCode = &window.m_strCpTypeCode;
    members.cpLooked = &window.m_bCpLooked;
    members.agreementNo = &window.m_strAgreementNo;
    members.tooltip = &window.m_tooltip;
    return members;
}

// Which window member a counterparty picker's result goes to.
enum class CpResult : unsigned char { kSubjectCode, kName, kType, kDealer };
struct CpTake {
    CString* RepoMembers::*member;
    CpResult from;
};

// A rule that applies for some brokers and some feature codes (empty sets: all).
struct RepoRule {
    bool enabled = false;
    NumberSet brokers;
    CodeSet codes;

    bool Admits(int broker, const char* code) const {
        return enabled && brokers.Admits(broker) && codes.Admits(code);
    }
};

// The values of one window in the shared reactions.
struct RepoWindow {
    int rateEdit;          // 0: no rate reaction
    int cpTraderEdit;      // the counterparty trader-code edit
    int ownTraderCombo;    // the own-trader combo whose items the maps index
    int ownTraderMaps;     // how many of the bound maps the combo selects from
    const char* faceCode;  // the one code of the pledge-face, haircut and tooltip reactions
    // The counterparty lookup by trader code: when it runs, the members it clears first (and
    // the controls it repaints then), and what an OK of the picker fills (and repaints).
    RepoRule lookup;
    CString* RepoMembers::*lookupClears[3];
    int clearedRepaints[2];
    CpTake lookupTakes[3];
    int takenRepaints[2];
    // The choice of a counterparty by dealer code (broker 53's).
    RepoRule pick;
    bool pickShowsEdit;      // the trader-code edit comes back in place of combo 3448
    bool dealerAlwaysPicks;  // combo 3446 always runs the pick, never the trader list
    int dealerRepaint;       // a further control the trader list repaints; 0 none
    // The counterparty-information request.
    WPARAM counterpartyTag;
    bool counterpartyBusy;
    // The dictionary: the time-out's box (not shown: the window fetches none).
    BoxText dictionaryTimeOut;
    // The supplementary terms: their file under the host's document folder; null for none.
    const char* termsFile;
    int termsCheck;
};

extern const RepoWindow kInitialTradeWindow;  // CDlg_Zyxyhg_Cs
extern const RepoWindow kShanghaiWindow;      // CDlgShzyhg
extern const RepoWindow kShenzhenWindow;      // CDlgSzZYHG
extern const RepoWindow kCollateralWindow;    // CDlgZYBG
