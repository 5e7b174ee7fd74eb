// The early-repurchase window's row choice: the row of the cached list answer that the user
// chose copied into the form, by code and broker. Each field is read into the window's
// 32-byte buffer (so a longer text is cut to 31 bytes), falling back to the next field named
// when it reads empty; field 1227 is kept whole (200 bytes) where it goes back in an order or
// is split at commas.
#include <cstdlib>

#include "base/strings/fields.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_ids.h"
#include "features/quoted_repo_services/early_repurchase/dlg_bftqzz.h"

using namespace bftqzz;
using enum BftqzzMode;

namespace {

constexpr int kFieldSize = 32;
constexpr int kCompositeSize = 200;

// The first of the fields that reads a text.
CString FirstOf(IKxJob& row, std::initializer_list<int> ids) {
    // The order of the ids is their rank: with {391, 140, 510}, field 140 counts only when 391
    // reads empty, and 510 only when both do.
    for (int id : ids) {
        CString text = ReadField(row, id, kFieldSize);
        if (!text.IsEmpty()) return text;
    }
    return CString();
}

CString Field(IKxJob& row, int id) {
    return ReadField(row, id, kFieldSize);
}

// The n-th comma-separated piece of field 1227.
CString CompositePiece(IKxJob& row, int n) {
    // Read at full length before splitting, since a 32-byte read could cut the text before the
    // piece wanted.
    const CString whole = ReadField(row, 1227, kCompositeSize);
    // The buffer limits a piece to 31 characters and is copied into the returned CString, so
    // nothing points to it afterwards.
    char piece[kFieldSize] = "";
    GetFieldByChar(whole, piece, sizeof piece, n, ',');
    return piece;
}

// An eight-digit date of a row into the picker; anything else leaves it.
void SetPickerDate(CDateTimeCtrl& picker, const CString& ymd) {
    CTime date;
    if (ParseYmd(ymd, date)) picker.SetTime(&date);
}

}  // namespace

LRESULT DLG_BFTQZZ::OnListSelect(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    const long row = rowText ? std::atol(rowText) : 0;
    const bool reservedPurchase = InReservedPurchase();
    // The list shows products or contracts depending on the sub-mode, and the row number is valid
    // only in the answer that filled it.
    CCachedAnswer cached(m_services.m_pHost, reservedPurchase ? kProductListKey : kListKey);
    if (!cached) return 0;
    // ReadContractRow fills this only for broker 96 in kRenewalAdjust, so without emptying it a
    // number from an earlier row would stay behind for the others.
    m_strCntrOrderNo.Empty();
    // A row the answer does not have changes nothing.
    if (!SeekRow(*cached, static_cast<int>(row))) return 0;
    if (reservedPurchase)
        ReadReservedPurchaseRow(*cached);
    else
        ReadContractRow(*cached);
    return 0;
}

void DLG_BFTQZZ::ReadReservedPurchaseRow(IKxJob& row) {
    if (g_nQSID == 32 && IsCode(FeatureCode(), kLargeReservationCode))
        SetPickerDate(m_dtValid, Field(row, 678));
    const CString product = FirstOf(row, {391, 510});
    // Matches the row to a combo line by its text, which FillProductCombo took from field 391.
    // When no line matches, the combo keeps its selection.
    for (int line = 0; line < m_cmbProduct.GetCount(); ++line) {
        CString text;
        m_cmbProduct.GetLBText(line, text);
        if (text == product) {
            m_cmbProduct.SetCurSel(line);
            break;
        }
    }
    // SetCurSel raises no change message, so the handler is called by hand; it sends the product
    // query that fills the form.
    OnProductChange();
}

// Works in layers, each overriding the one before: the fields common to all modes, then the mode's
// own in the switch, then those of brokers 51 and 41. An assignment moved up or down can therefore
// change which field wins.
void DLG_BFTQZZ::ReadContractRow(IKxJob& row) {
    const CString code = FeatureCode();
    const BftqzzMode mode = BftqzzModeOf(code);
    const int broker = g_nQSID;
    if (broker == 32 && IsCode(code, kLargeReservationCode))
        SetPickerDate(m_dtReserve, Field(row, 678));
    m_strProductCode = FirstOf(row, {391, 140, 510});
    m_strProductName = FirstOf(row, {392, 511, 141});
    // In kWithdrawal the amount is the user's own and the available amount comes from the balance
    // query, so a row must not overwrite them. Broker 18's early repurchase is left out in the
    // same way.
    if (mode != kWithdrawal && !(mode == kEarlyRepurchase && broker == 18)) {
        const int available = broker == 42 && IsCode(code, kPartialCode) ? 301 : 154;
        // The amount is preset to all that is available.
        m_strAvailAmount = m_strAmount = Field(row, available);
        if (BrokerIn(broker, {83, 81}) && mode == kRepurchaseReservation)
            m_strQuantity = Field(row, 154);
    }
    m_strCntrRef = Field(row, 118);
    // This pair is kept apart from the contract number and date shown in the form: broker 42 takes
    // it from 146 and 142, while the shown ones still start from 155 and 150.
    m_strCntrKeyNo = Field(row, broker == 42 ? 146 : 155);
    m_strCntrKeyDate = Field(row, broker == 42 ? 142 : 150);
    m_strDealDate = Field(row, 150);
    m_strContractNo = Field(row, 155);
    m_strCntrCode = FirstOf(row, {391, 510, 140});
    m_strCntrName = FirstOf(row, {392, 511, 141});

    switch (mode) {
        case kRenewalAdjust:
            m_strCntrYield = Field(row, 250);
            m_strCntrAvail = Field(row, 251);
            if (broker == 96) m_strCntrOrderNo = Field(row, 146);
            // For these brokers the number set from field 155 above is replaced by the first piece
            // of 1227: "A12,7,9" gives "A12".
            if (BrokerIn(broker, {77, 41})) m_strContractNo = CompositePiece(row, 1);
            break;
        case kWithdrawal:
        case kWithdrawalCancel:
            // Replaces the product name read above, because in these modes the member carries the
            // fund account.
            m_strProductName = Field(row, 121);
            m_strWithdrawCancelAmount = Field(row, 303);
            break;
        case kEarlyRepurchase:
        case kRepurchaseReservation:
            // A first choice only; the checks for brokers 22, 36 and 78 below overwrite it.
            m_strCntrYield = Field(row, BrokerIn(broker, {56, 79}) ? 1227 : 1198);
            m_strCntrAvail = Field(row, 250);
            if (broker == 98) m_strQuantity = Field(row, 250);
            if (broker == 22) {
                // In kEarlyRepurchase broker 22 keeps the yield from 1198 and changes only the
                // available amount.
                if (mode == kRepurchaseReservation) m_strCntrYield = Field(row, 94);
                m_strCntrAvail = Field(row, 92);
            }
            if (broker == 36 && mode == kEarlyRepurchase) {
                m_strMaturityYield = Field(row, 251);
                m_strCntrYield = Field(row, 1227);
            }
            if (BrokerIn(broker, {77, 41}) && mode == kEarlyRepurchase)
                m_strCntrExtra = ReadField(row, 1227, kCompositeSize);
            if (broker == 78) {
                m_strContractNo = Field(row, 146);
                m_strCntrYield = Field(row, 251);
            }
            break;
        case kDatedRenewal:
            m_strCntrExtra = ReadField(row, 1227, kCompositeSize);
            // A validity date of eight digits in the fifth piece; anything else leaves 3114.
            if (BrokerIn(broker, {77, 41})) SetPickerDate(m_dtValid, CompositePiece(row, 5));
            m_strCntrCode = Field(row, 391);
            m_strCntrName = Field(row, 392);
            m_strCntrYield = Field(row, 145);
            m_strDealDate = Field(row, 142);
            m_strCntrAvail = Field(row, 144);
            SelectHolderOf(Field(row, 123));
            // Must follow the general reads of 391 and 392 above, which it overrides for this
            // broker.
            if (broker == 41) {
                m_strCntrCode = Field(row, 140);
                m_strCntrName = Field(row, 141);
            }
            break;
        default:
            m_strCntrYield = Field(row, 1198);
            m_strCntrAvail = Field(row, 152);
            break;
    }

    // The amount of these contracts is in field 622, which replaces what was read from 154 or 250
    // above. The partial code puts it into the amount box, the reservation code into the quantity
    // box, and that same box is then locked or opened.
    const bool partial51 = broker == 51 && IsCode(code, kPartialCode);
    const bool reservation51 = broker == 51 && IsCode(code, kReservationCode);
    if (partial51 || reservation51) {
        m_strCntrExtra = ReadField(row, 1227, kCompositeSize);
        m_strCntrF153 = Field(row, 153);
        m_strCntrMarket = Field(row, 125);
        m_strCntrHolder = Field(row, 123);
        // A Shanghai contract (125 = 1) ends whole: its amount is not typed.
        const BOOL typed = std::atoi(m_strCntrMarket) != 1;
        if (partial51) {
            m_strAvailAmount = m_strAmount = Field(row, 622);
            m_editAmount.EnableWindow(typed);
        } else {
            m_strCntrAvail = m_strQuantity = Field(row, 622);
            m_editQuantity.EnableWindow(typed);
        }
    }
    if (broker == 41 && (mode == kEarlyRepurchase || mode == kRepurchaseReservation)) {
        m_strCntrMarket = Field(row, 125);
        m_strCntrHolder = Field(row, 123);
    }
    // Written once, after the last layer, so the controls never show a value that a later step
    // replaces.
    UpdateData(FALSE);
    repaint({kProductCode, kProductName, kAvailAmount, kAmount, kDealDate, kContractNo, kCntrCode,
             kCntrName, kYield, kCntrAvail, kMaturityYield, kQuantity, kValidDate});
}

void DLG_BFTQZZ::SelectHolderOf(const CString& holderCode) {
    if (!g_pSettings) return;
    for (int line = 0; line < m_cmbHolder.GetCount(); ++line) {
        const DWORD_PTR index = m_cmbHolder.GetItemData(line);
        // The item data is an index into the settings' holder table. The unsigned comparison skips
        // stale indexes, and also CB_ERR, which becomes a very large number.
        if (index >= static_cast<DWORD_PTR>(g_pSettings->m_nHolderCount)) continue;
        if (holderCode == g_pSettings->m_Holders[index].szCode) {
            // The first match ends the search; if none is found the user's selection stays.
            m_cmbHolder.SetCurSel(line);
            return;
        }
    }
}
