// What the repurchase application and the partial release windows share: the variant their
// feature code selects, and the stock-pledge contract the user picks. The contract list fills
// the contract combo and is kept as this window's (another window's list under the same key is
// none here); a choice reads its row back by the combo's line, and every query about the
// contract begins and ends with the same fields.
//
//   CPledgeContracts m_contracts{*this, m_cbContract};
//   if (m_contracts.TakeList(*this, m_list.m_hWnd, job, true, ContractItem::Field377))
//       OnSelchangeContract();
//   if (m_contracts.BeginChoice(*this, m_strCode, m_strName, clear, kCode, kName) ==
//       ContractChoice::Named)
//       SendDetail();
#pragma once

#include <cstdint>
#include <functional>

#include <afxwin.h>

#include "core/feature_impl.h"
#include "features/common/feature_request.h"
#include "features/pledge_financing/common/answer_cache.h"

// The variant of the code among the window's three ("GPZYHG_", "QHJ_", "JFR_"), compared
// ignoring case; 0 when it is none of them.
int16_t PledgeVariantOf(const char* featureCode, const char* const (&codes)[3]);
// The product kind of field 113 for the variant: "0", "1" or "2".
const char* PledgeKind(int16_t variant);

// What a contract's combo line shows of its row.
enum class ContractItem {
    Field377,
    ContractNumber,  // field 1227's first comma part
    Field1227,       // field 1227 as listed
};

// The chosen contract's row as the requests about it carry it.
struct PledgeContract {
    CString key;       // field 1227 as listed
    CString number;    // its first comma part, blanks at the ends of the whole cut
    CString keyPart2;  // its second
    CString market;    // field 125
    CString row391;    // field 391
};

enum class ContractChoice {
    None,     // no line chosen, or no row of this window's list for it
    Unnamed,  // a line without text: the form was emptied, the row read
    Named,    // the row read for a line with text: the window asks about it
};

class CPledgeContracts {
public:
    CPledgeContracts(CFeatureImpl& window, CComboBox& combo) : m_cache(window), m_combo(combo) {}

    // Hands a list answer to the list (a failed one with mode 1, the cache and combo left
    // alone); a good contract list is then kept as this window's. 1 for a good answer.
    BOOL ShowList(HWND list, IKxJob& job, bool contracts) const;
    // The combo's lines from the answer's rows in order, line 0 chosen.
    void Refill(IKxJob& job, ContractItem item);

    // A list answer as both windows take it: shown (and kept when contracts); a good contract
    // list refills the combo and is shown on the dialog, and true tells the window to choose
    // its first line.
    bool TakeList(CWnd& dialog, HWND list, IKxJob& job, bool contracts, ContractItem item);
    // A contract choice as both windows begin it: the dialog's controls read; a line without
    // text empties the form (clear); the line's row into the contract, the code and the name,
    // shown on the dialog with codeId and nameId repainted.
    ContractChoice BeginChoice(CWnd& dialog, CString& code, CString& name,
                               const std::function<void()>& clear, int codeId, int nameId);

    int Line() const { return m_combo.GetCurSel(); }
    // The chosen line's text; empty when none is chosen.
    CString Chosen() const;
    // The chosen line's row of this window's contract list into the contract, its code (140)
    // and name (141); false, all left as they were, without that list or row.
    bool ReadChosen(CString& code, CString& name);
    // A row of the list (by its number, the text the list gives): the first line that shows
    // its field 377 is chosen, and its code and name read. False without this window's list or
    // that row; matched tells whether a line showed it.
    bool ChooseListRow(const char* rowText, CString& code, CString& name, bool& matched);
    // The chosen line's contract key (field 1227's second part) as a number; 0 without this
    // window's list.
    long KeyPart2Value() const;

    const PledgeContract& Contract() const { return m_contract; }
    // Fields 121 (fund account), 125, 759 and, when given, the quantity as 144, then 242 and
    // the code as 140: the head of every query about the contract.
    void WriteHead(CFeatureRequest& request, const char* fundAccount, const char* code,
                   const char* quantity = nullptr) const;
    // Fields 1227 (the key) and 234 (the business): its tail.
    void WriteTail(CFeatureRequest& request, const char* business) const;

private:
    CPledgeAnswerCache m_cache;
    CComboBox& m_combo;
    PledgeContract m_contract;
};

// The answer to an order: the first row made current and the success text shown with the
// information caption; false, nothing shown, for a failed order (its error said by the road).
class CFeatureRoad;
bool ShowOrderSucceeded(CFeatureRoad& road, IKxJob& job, const char* text);
