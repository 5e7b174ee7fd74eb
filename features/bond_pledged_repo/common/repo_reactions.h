// The field reactions, lookups and small requests the bond-repo declaration windows share,
// written once over a window's row (repo_window.h) and its bound members. A window keeps one
// and names its handlers as the reactions are named, each a call of the same name:
//
//   CRepoReactions m_reactions{*this, *this, m_road, m_writing, kShenzhenWindow, members};
//   void CDlgSzZYHG::OnChangeRepoDays() { m_reactions.OnChangeRepoDays(); }
//
// Reactions to the user's acts stand aside while the window writes its members to its
// controls (the window's CFormWriting).
#pragma once

#include <map>
#include <vector>

#include <afxwin.h>

#include "core/feature_impl.h"
#include "features/bond_pledged_repo/common/repo_window.h"
#include "features/common/feature_road.h"
#include "features/common/form_writing.h"

class CDlgDfjyxx;

class CRepoReactions {
public:
    CRepoReactions(CDialog& window, CFeatureImpl& feature, CFeatureRoad& road,
                   CFormWriting& writing, const RepoWindow& row, const RepoMembers& members)
        : m_window(window),
          m_feature(feature),
          m_road(road),
          m_writing(writing),
          m_row(row),
          m_members(members) {}

    // The repurchase date follows the term in days: today's midnight that many calendar days on.
    void OnChangeRepoDays();
    // Two decimals; three for broker 56 on an account other than Shenzhen A or B.
    void OnChangeRate();
    void OnChangeRemark();
    void OnChangeGraceDays();
    void OnChangeSettleAmount();
    // Brokers 51 and 52 on the row's face code: the pledge face from the quantity, the haircut
    // from the amount (empty while the pledge face is none).
    void OnKillFocusQty();
    void OnKillFocusAmount();
    // The disposal flag's tooltip and hand cursor over label 3401; the window then passes the
    // message on.
    void OnMouseMove(CPoint point);
    // The counterparty picker looks the typed trader code up, once until the code changes.
    void OnKillFocusCpTraderCode();
    // The edit's EN_CHANGE: the typed code is to be looked up again.
    void OnChangeCpTraderCode();
    // Broker 53's choice of a counterparty by the dealer of combo 3446.
    void PickCounterparty();
    void OnSelChangeCpDealer();
    void OnSelChangeCpTrader();
    void OnSelChangeTrader();
    // Request 1790 for the counterparty dealers, answered to the window.
    void QueryCounterpartyInfo();
    // Waits for the dictionary of the query kind and hands it to the list; TRUE when the list
    // has it, and the window then sends its follow-up.
    BOOL FetchDictionary(HWND list, int kind);
    void ShowSupplementaryTerms();
    void OnClickTermsCheck();

    // The agreement number is open to counterparties whose type code begins with "03" or "04"
    // (is one of them, when exact); otherwise it is emptied and its edit disabled.
    void ApplyAgreementNoRule(const CString& typeCode, bool exact = false);

private:
    int Broker() const;
    CString Code() const;
    bool FaceCodeApplies() const;
    void Read() { m_window.UpdateData(TRUE); }
    void Write() { m_window.UpdateData(FALSE); }
    void Repaint(int id);
    void Enable(int id, BOOL enable);
    CComboBox* Combo(int id);
    CString ChosenText(int comboId);
    static void Set(CString* member, const CString& value);
    CString Result(const CDlgDfjyxx& picker, CpResult which) const;
    // The picker run for the dealer chosen in combo 3446, given as its dealer (broker 53's pick)
    // or as its lookup value; an OK takes the subject code and type. True on OK.
    bool RunDealerPicker(CDlgDfjyxx& picker, bool asDealer);
    // The picker by dealer, as the non-53 windows run it from combo 3446.
    void ListDealerTraders();

    CDialog& m_window;
    CFeatureImpl& m_feature;
    CFeatureRoad& m_road;
    CFormWriting& m_writing;
    const RepoWindow& m_row;
    RepoMembers m_members;
};

// The edit's number kept within [minimum, maximum] and written back in the format (also when it
// was in range); empty or other text reads 0.
void ClampEditNumber(CWnd* edit, const char* format, double minimum, double maximum);

// The parts of a ","-separated list of codes, each read into 32 bytes (at most 31), up to the
// first empty part.
std::vector<CString> SplitCodeList(const char* list);
// The map emptied, then part n of the list under key n (from 0).
void FillCodeMap(std::map<int, CString>& map, const char* list);
// The combo emptied, then the parts of the list as its items; their count.
int FillComboWithCodes(CComboBox& combo, const char* list);

// What a failed list answer of the dictionary road (function 182) says: its error kind, the back
// end's error code and its text.
CString DictionaryListError(IKxJob& job);

// The disposal flag's tooltip as the bond-repo windows make it, once: always shown, white with
// a blue text, after 100 ms for 3 s, lines of at most 1200 pixels.
void CreateDisposalTooltip(CToolTipCtrl& tooltip, CWnd& window);

// The counterparty dealers of a good answer (function 1790, field 1042 of each row) into the
// dealer combo, none chosen, its list 160 pixels wide.
void FillCounterpartyDealers(CComboBox& combo, IKxJob& answer);
