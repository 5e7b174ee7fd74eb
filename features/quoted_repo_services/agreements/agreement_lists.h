// What the two agreement windows share, the sweep agreements ("BjhgXyzq") and the automatic
// extension agreements ("HMT_ZDZQXY"): a tab that switches the host list between the
// agreements the user can sign (list function 3308) and those signed (3310); the terms a list
// row carries in the pieces of field 1227; the agreement's dates in fields 126 and 127; and the
// order 3306 that signs, cancels or modifies one, whose fields each window lays out as a table.
#pragma once

#include <cstddef>
#include <cstdint>

#include <afxcmn.h>
#include <afxwin.h>

#include "features/common/feature_dates.h"
#include "features/common/feature_request.h"
#include "host/kx_job.h"

constexpr int kSignableAgreementList = 3308;
constexpr int kSignedAgreementList = 3310;
constexpr int kAgreementOrderFunction = 3306;

// The tab titles' strings: "可签署协议查询", "已签署协议查询".
constexpr UINT kAgreementTabTitles[] = {30294, 30295};

// Empties the tabs, inserts the two titles and selects the first.
void InsertAgreementTabs(CTabCtrl& tabs);
// The list of the selected tab: the second lists the signed agreements, any other the signable.
int AgreementListFunction(const CTabCtrl& tabs);

// The texts a list row fills the form with. Field 1227 holds up to five pieces separated by
// ",": the repurchase term, the annual yields at maturity and on early termination, the
// retained amount and the security name.
struct AgreementTerms {
    CString name;
    CString term;
    CString yieldAtMaturity;
    CString earlyYield;
    CString retainedAmount;
};
// The form's items that show the terms, and their data exchange, the retained amount last: a
// change filter on its edit reads every item back.
struct AgreementTermItems {
    int name;
    int term;
    int yieldAtMaturity;
    int earlyYield;
    int retainedAmount;
};
void DDX_AgreementTerms(CDataExchange* pDX, const AgreementTermItems& items, AgreementTerms& terms);
// The five pieces of the current row's field 1227, each cut to pieceSize - 1 bytes.
AgreementTerms ReadTermPieces(IKxJob& row, int pieceSize);

// Lists field 140 of every row of the answer in order, with the row's number as item data;
// with blankFirst a blank line comes first.
void FillSecurityCombo(CComboBox& combo, IKxJob& answer, bool blankFirst);

// How a window reads the eight digits of a row's date.
enum class RowDateReading : uint8_t {
    kDigits,  // four characters of year, two of month, two of day
    kNumber,  // a decimal number: year number / 10000, month (number / 100) % 100, day % 100
};
// Puts the current row's start date (126) and end date (127) into the pickers; a field that is
// empty or names no valid day leaves its picker as it was.
void ShowRowDates(IKxJob& row, CDateTimeCtrl& start, CDateTimeCtrl& end, RowDateReading reading);

// What an order 3306 says, and the fields a window sends it in.
struct AgreementOrder {
    CString fundAccount;
    CString code;
    CString command;  // the appropriateness check's order command
    CString context;  // the text the check returned
    int16_t market = 0;
    CString holder;
    CString start;
    CString end;
    int operation = 0;  // 0 sign, 1 cancel, 2 modify
    CString amount;     // the retained amount as typed
};
enum class AgreementValue : uint8_t {
    kFundAccount,
    kCode,
    kCommand,
    kContext,
    kMarket,  // a number
    kHolder,
    kStart,
    kEnd,
    kOperation,      // a number
    kOperationText,  // its decimal text
    kAmount,
};
struct AgreementField {
    int id;
    AgreementValue value;
};

CFeatureRequest MakeAgreementOrder(const AgreementOrder& order, const AgreementField* fields,
                                   size_t count);
template <size_t N>
CFeatureRequest MakeAgreementOrder(const AgreementOrder& order, const AgreementField (&fields)[N]) {
    return MakeAgreementOrder(order, fields, N);
}
