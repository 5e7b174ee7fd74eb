/*
 * Turns rows of an agreement list into form contents and form contents into order 3306. The row
 * readers work on whichever row the job stands on, so the caller must position it first;
 * FillSecurityCombo instead rewinds the answer and walks it to the end. The row numbers it leaves
 * as item data let a window seek the same record again later. Nothing is kept here between calls:
 * the terms, controls and orders belong to the calling window.
 */
#include "features/quoted_repo_services/agreements/agreement_lists.h"

#include <cstdlib>
#include <iterator>

#include "base/strings/fields.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kSignedTab = 1;

constexpr int kCodeField = 140;
constexpr int kCodeSize = 64;
constexpr int kTermsField = 1227;
constexpr int kTermsSize = 1024;
constexpr int kStartField = 126;
constexpr int kEndField = 127;
constexpr int kDateSize = 32;

// ReleaseBuffer without a length measures the string up to its terminating null, so the piece must
// end within size characters.
CString Piece(const char* text, int n, int size) {
    CString piece;
    GetFieldByChar(text, piece.GetBuffer(size), size, n, ',');
    piece.ReleaseBuffer();
    return piece;
}

int DigitsAt(const CString& text, int first, int count) {
    return std::atoi(text.Mid(first, count));
}

// With kDigits, "20240315" gives 2024, 3 and 15. A text that stops after the year gives month 0,
// which makes the status other than valid, and ShowDate then drops the date.
COleDateTime ReadDate(const CString& text, RowDateReading reading) {
    if (reading == RowDateReading::kNumber) return ParseYmdDate(text);
    return COleDateTime(DigitsAt(text, 0, 4), DigitsAt(text, 4, 2), DigitsAt(text, 6, 2), 0, 0, 0);
}

void ShowDate(IKxJob& row, int field, CDateTimeCtrl& picker, RowDateReading reading) {
    const CString text = ReadField(row, field, kDateSize);
    if (text.IsEmpty()) return;
    const COleDateTime date = ReadDate(text, reading);
    if (date.GetStatus() == COleDateTime::valid) picker.SetTime(date);
}

}  // namespace

// The tab index equals the index in kAgreementTabTitles, and kSignedTab relies on that order.
// SetCurSel sends no TCN_SELCHANGE, so the caller has to start the first query itself.
void InsertAgreementTabs(CTabCtrl& tabs) {
    tabs.DeleteAllItems();
    for (int tab = 0; tab < static_cast<int>(std::size(kAgreementTabTitles)); ++tab)
        tabs.InsertItem(tab, GetResString(nullptr, kAgreementTabTitles[tab]));
    tabs.SetCurSel(0);
}

int AgreementListFunction(const CTabCtrl& tabs) {
    return tabs.GetCurSel() == kSignedTab ? kSignedAgreementList : kSignableAgreementList;
}

void DDX_AgreementTerms(CDataExchange* pDX, const AgreementTermItems& items,
                        AgreementTerms& terms) {
    DDX_Text(pDX, items.name, terms.name);
    DDX_Text(pDX, items.term, terms.term);
    DDX_Text(pDX, items.yieldAtMaturity, terms.yieldAtMaturity);
    DDX_Text(pDX, items.earlyYield, terms.earlyYield);
    DDX_Text(pDX, items.retainedAmount, terms.retainedAmount);
}

// The pieces are listed in the member order of AgreementTerms, not in field order: the name is the
// fifth piece but the first member.
AgreementTerms ReadTermPieces(IKxJob& row, int pieceSize) {
    const CString terms = ReadField(row, kTermsField, kTermsSize);
    return {Piece(terms, 5, pieceSize), Piece(terms, 1, pieceSize), Piece(terms, 2, pieceSize),
            Piece(terms, 3, pieceSize), Piece(terms, 4, pieceSize)};
}

// Item data is set on the index AddString returned, so it stays with its text even if the combo
// sorts. The blank line carries -1, which no row number equals.
void FillSecurityCombo(CComboBox& combo, IKxJob& answer, bool blankFirst) {
    combo.ResetContent();
    if (blankFirst) combo.SetItemData(combo.AddString(""), static_cast<DWORD_PTR>(-1));
    answer.Rewind();
    for (int row = 0; answer.NextRow(); ++row)
        combo.SetItemData(combo.AddString(ReadField(answer, kCodeField, kCodeSize)),
                          static_cast<DWORD_PTR>(row));
}

void ShowRowDates(IKxJob& row, CDateTimeCtrl& start, CDateTimeCtrl& end, RowDateReading reading) {
    ShowDate(row, kStartField, start, reading);
    ShowDate(row, kEndField, end, reading);
}

// The table decides the field ids, their order and which values go out; a value it does not list
// is not sent. For a modification, kOperation sends the number 2 and kOperationText the text "2".
// A new AgreementValue needs its own case here, or its field is skipped.
CFeatureRequest MakeAgreementOrder(const AgreementOrder& order, const AgreementField* fields,
                                   size_t count) {
    CFeatureRequest request(kAgreementOrderFunction);
    for (size_t i = 0; i < count; ++i) {
        const int id = fields[i].id;
        switch (fields[i].value) {
            case AgreementValue::kFundAccount:
                request.Text(id, order.fundAccount);
                break;
            case AgreementValue::kCode:
                request.Text(id, order.code);
                break;
            case AgreementValue::kCommand:
                request.Text(id, order.command);
                break;
            case AgreementValue::kContext:
                request.Text(id, order.context);
                break;
            case AgreementValue::kMarket:
                request.Int(id, order.market);
                break;
            case AgreementValue::kHolder:
                request.Text(id, order.holder);
                break;
            case AgreementValue::kStart:
                request.Text(id, order.start);
                break;
            case AgreementValue::kEnd:
                request.Text(id, order.end);
                break;
            case AgreementValue::kOperation:
                request.Int(id, order.operation);
                break;
            case AgreementValue::kOperationText:
                request.Text(id, IntToString(order.operation));
                break;
            case AgreementValue::kAmount:
                request.Text(id, order.amount);
                break;
        }
    }
    return request;
}
