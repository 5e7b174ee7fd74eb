/*
 * Ties the contract combo and the host's list to one kept answer, with positions as the link:
 * combo line n stands for row n of that answer. TakeList shows and keeps a new contract list and
 * refills the combo from it. BeginChoice then reads the selected line's row into m_contract, from
 * which WriteHead and WriteTail fill the requests, so a choice must come before a request. Sorting
 * the combo or skipping a row while filling it would pair a line with another contract's data.
 */
#include "features/pledge_financing/repurchase_release/pledge_contract.h"

#include <cstdlib>

#include "core/job_fields.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_road.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"

namespace {

constexpr PledgeCacheKey kContractsKey = {PledgeAnswer::Contracts};

// A good list goes to the list as the answer and is kept after the hand-over.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, false, FALSE};

constexpr int kTextSize = 256;
constexpr int kListRowSize = 32;  // what a row chosen in the list is read with

constexpr const char* kKinds[] = {"0", "1", "2"};

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

}  // namespace

// Compares whole codes without regard to case, so "qhj_ghsq" gives 1. A null or unknown code gives
// 0, the same as the first code.
int16_t PledgeVariantOf(const char* featureCode, const char* const (&codes)[3]) {
    const CString code(featureCode ? featureCode : "");
    for (int16_t variant = 0; variant < 3; ++variant)
        if (code.CompareNoCase(codes[variant]) == 0) return variant;
    return 0;
}

const char* PledgeKind(int16_t variant) {
    // A variant outside 0 to 2 is treated as 0, which keeps the index within the table.
    return variant >= 0 && variant < 3 ? kKinds[variant] : kKinds[0];
}

BOOL CPledgeContracts::ShowList(HWND list, IKxJob& job, bool contracts) const {
    // Contract answers alone are kept under the key. A term-rate list is just shown, so switching
    // tabs does not replace the rows behind the combo.
    if (contracts) return m_cache.ShowAnswer(list, job, kContractsKey, kListPolicy);
    return ShowListAnswer(list, nullptr, job, nullptr, kListPolicy);
}

void CPledgeContracts::Refill(IKxJob& job, ContractItem item) {
    m_combo.ResetContent();
    // Starts from the first row wherever showing the list left the job.
    job.Rewind();
    // Every row adds a line, even when its field is empty, which keeps line and row numbers equal.
    while (job.NextRow()) {
        switch (item) {
            case ContractItem::Field377:
                m_combo.AddString(ReadField(job, 377, kTextSize));
                break;
            case ContractItem::ContractNumber:
                m_combo.AddString(CompositePart(ReadField(job, 1227, kTextSize), ',', 1));
                break;
            case ContractItem::Field1227:
                m_combo.AddString(ReadField(job, 1227, kTextSize));
                break;
        }
    }
    // On an empty combo this selects nothing, and BeginChoice then ends with None.
    m_combo.SetCurSel(0);
}

bool CPledgeContracts::TakeList(CWnd& dialog, HWND list, IKxJob& job, bool contracts,
                                ContractItem item) {
    // ShowList stands first so that both kinds of list are shown; the second test stops a
    // term-rate list from refilling the combo.
    if (!ShowList(list, job, contracts) || !contracts) return false;
    Refill(job, item);
    dialog.UpdateData(FALSE);
    return true;
}

ContractChoice CPledgeContracts::BeginChoice(CWnd& dialog, CString& code, CString& name,
                                             const std::function<void()>& clear, int codeId,
                                             int nameId) {
    dialog.UpdateData(TRUE);
    // Returns before anything is cleared or overwritten.
    if (Line() == CB_ERR) return ContractChoice::None;
    const bool named = !Chosen().IsEmpty();
    // Must come before ReadChosen: clearing empties the code and name that ReadChosen then fills.
    if (!named) clear();
    // Fails when no contract answer is kept or it has no such row.
    if (!ReadChosen(code, name)) return ContractChoice::None;
    dialog.UpdateData(FALSE);
    InvalidateDlgItem(&dialog, codeId);
    InvalidateDlgItem(&dialog, nameId);
    return named ? ContractChoice::Named : ContractChoice::Unnamed;
}

CString CPledgeContracts::Chosen() const {
    return SelectedText(m_combo);
}

// On failure code, name and m_contract all keep their earlier values.
bool CPledgeContracts::ReadChosen(CString& code, CString& name) {
    CCachedAnswer contracts = m_cache.Read(kContractsKey);
    if (!contracts || !SeekRow(*contracts, Line())) return false;
    IKxJob& job = *contracts;
    code = ReadField(job, 140, kTextSize);
    name = ReadField(job, 141, kTextSize);
    m_contract.row391 = ReadField(job, 391, kTextSize);
    m_contract.market = ReadField(job, 125, kTextSize);
    m_contract.key = ReadField(job, 1227, kTextSize);
    // Both parts are cut from the key just read, so key, number and keyPart2 belong to the same
    // row.
    m_contract.keyPart2 = CompositePart(m_contract.key, ',', 2);
    m_contract.number = CompositePart(m_contract.key, ',', 1);
    return true;
}

bool CPledgeContracts::ChooseListRow(const char* rowText, CString& code, CString& name,
                                     bool& matched) {
    CCachedAnswer contracts = m_cache.Read(kContractsKey);
    // The row number is taken from the row's text, then looked up in the kept answer.
    if (!contracts || !SeekRow(*contracts, LeadingRow(rowText))) return false;
    IKxJob& job = *contracts;
    const CString contract = ReadField(job, 377, kListRowSize);
    matched = false;
    // The first line whose text equals field 377 wins. Without a match the selection stays and
    // matched is false, yet the code and name are still filled and the result is true.
    for (int line = 0; line < m_combo.GetCount() && !matched; ++line) {
        CString text;
        m_combo.GetLBText(line, text);
        if (text == contract) {
            m_combo.SetCurSel(line);
            matched = true;
        }
    }
    code = ReadField(job, 140, kListRowSize);
    name = ReadField(job, 141, kListRowSize);
    return true;
}

// Reads the kept answer afresh instead of m_contract. A missing row gives 0, and so does text that
// does not start with a number, since atol reports no error.
long CPledgeContracts::KeyPart2Value() const {
    CCachedAnswer contracts = m_cache.Read(kContractsKey);
    if (!contracts || !SeekRow(*contracts, Line())) return 0;
    return atol(CompositePart(ReadField(*contracts, 1227, kTextSize), ',', 2));
}

void CPledgeContracts::WriteHead(CFeatureRequest& request, const char* fundAccount,
                                 const char* code, const char* quantity) const {
    request.Text(121, fundAccount).Text(125, m_contract.market).Text(759, m_contract.number);
    // A null quantity leaves field 144 out altogether instead of sending it empty.
    if (quantity) request.Text(144, quantity);
    request.Text(242, m_contract.keyPart2).Text(140, code);
}

// Kept apart from the head so that callers can add their own fields between the two, as the
// repurchase detail requests do with the dates.
void CPledgeContracts::WriteTail(CFeatureRequest& request, const char* business) const {
    request.Text(1227, m_contract.key).Text(234, business);
}

bool ShowOrderSucceeded(CFeatureRoad& road, IKxJob& job, const char* text) {
    // No success text is shown for a failed answer, and false tells the caller to keep its fields.
    if (road.Failed(job)) return false;
    StepToRow(job, 0);
    road.Show(text, kPrompt);
    return true;
}
