// A row chosen in the list fills the form: read back from the window's cached answer, its plain
// fields and the "@" parts of its record (field 1227) by list and broker.
#include <cstdlib>

#include "base/strings/fields.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/common/answer_rows.h"
#include "features/common/cached_list_dlg.h"
#include "features/common/feature_dates.h"
#include "features/common/form_editor.h"
#include "features/common/row_text.h"

using namespace shzyhg;

namespace {

// Used both as the buffer size for one part of a record and as the size given to ReadField, so a
// single part has as much room as the whole record it comes from.
constexpr int kFieldSize = 512;

// The parts of a row's record, numbered from 1; a missing one is empty.
class RowRecord {
public:
    // Keeps its own string, so the caller can pass the temporary result of a field read and go on
    // asking for parts afterwards.
    explicit RowRecord(const CString& record) : m_record(record) {}
    CString Part(int n) const {
        char part[kFieldSize];
        GetFieldByChar(m_record, part, sizeof part, n, '@');
        return part;
    }

private:
    CString m_record;
};

bool Broker(std::initializer_list<int> brokers) {
    for (int broker : brokers)
        if (g_nQSID == broker) return true;
    return false;
}

}  // namespace

// Works in three steps: settle whether the row may be used at all, copy it into the members, then
// refresh the controls and run the broker's follow-up lookups. A return of -1 means it stopped
// before the last step.
LRESULT CDlgShzyhg::OnListSelect(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row < 0) return -1;
    const int t = m_cbDeclType.GetCurSel();
    const bool quotes = Is(ShzyCode::kBjsb);
    const bool newDeclaration =
        quotes && (((g_nQSID == 42 || g_Settings.SHZQZYHG != 0) && (t == 0 || t == 1)) ||
                   (g_nQSID == 81 && t == 0));
    if (newDeclaration) {
        // An intention or an initial trade refers to no earlier declaration.
        m_bRowChosen = 1;
        for (CString* member : {&m_strCpDealerCode, &m_strCpDealerName, &m_strCpTraderCode,
                                &m_strOrigApplyDate, &m_strOrigTradeNo, &m_strRefNo})
            member->Empty();
        UpdateData(FALSE);
        // Other brokers end here with the references cleared. Brokers 51, 52 and 53 go on to the
        // row, which may fill the members just emptied.
        if (!(Broker({51, 52, 53}) && (t == 0 || t == 1))) return -1;
    }
    // The key comes from the current query function, so m_wQueryFunc must still be the one that
    // filled the list; it also decides below how the record is split.
    CCachedAnswer answer(m_services.m_pHost, GetAnswerCacheKey(m_wQueryFunc));
    if (!answer) {
        m_road.Show(kCachedAnswerLost);
        return -1;
    }
    if (StepToRow(*answer, row)) FillFromRow(*answer, t);

    // Placed after the row has been copied, since the row's own trader code would otherwise
    // overwrite the preset.
    if (g_nQSID == 52 && IsCombinedCode(Code()))
        ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
    // Members go to the controls before the bond lookup and the quantity handler below are called.
    UpdateData(FALSE);
    Repaint({kDirection, kAmount, kRefNo, kSecName, kOrigApplyDate, kOrigTradeNo, kRemark,
             kCpDealerCode, kCpDealerName, kRepoInterest, kHaircut, kPledgeFace, kActualDays,
             kYield});
    const bool wholeCode = m_strSecCode.GetLength() == 6;
    if (g_nQSID == 51 && quotes && (t == 0 || t == 1) && wholeCode) LookupBond();
    if (g_nQSID == 52 && quotes && wholeCode && t != 3) {
        LookupBond();
        OnKillFocusQty();
    }
    if (g_nQSID == 52 && Is(ShzyCode::kCjsb)) {
        // A trade confirmation takes the counterparty's declaration as it stands.
        constexpr int kAnswerFields[] = {kSecCode,    kQty,          kYield,
                                         kTraderCode, kCpTraderCode, kRepoDate,
                                         kRefNo,      kPledgeeType,  kTerms};
        // Type 0 locks these fields and any other type opens them again, so the state is set on
        // each row choice, not just once.
        CFormEditor(*this).Enable(Ctrls(kAnswerFields), t != 0);
        for (int id : kAnswerFields) InvalidateDlgItem(this, id);
    }
    return 0;
}

// Expects the answer to stand on the chosen row. The branch for the query function fills the
// common fields first; the broker blocks after it replace some of them, so their order matters.
// Text goes to members and needs the caller's UpdateData(FALSE), while combo selections take
// effect at once.
void CDlgShzyhg::FillFromRow(IKxJob& row, int t) {
    const auto field = [&row](int id) { return ReadField(row, id, kFieldSize); };
    const bool extended = IsShzyExtendedForm();
    const bool quotes = Is(ShzyCode::kBjsb), answers = Is(ShzyCode::kCjsb);
    const int direction = std::atoi(field(130));
    m_strSecCode = field(140);
    m_strSecName = field(141);
    RowRecord record(field(1227));
    const auto takeRepoDate = [&] {
        m_strRowPart13 = record.Part(13);
        ParseYmd(m_strRowPart13, m_dateRepo);
    };

    if (m_wQueryFunc == 1892) {
        m_cbDirection.SetCurSel(direction);
        if (extended) m_cbDirection.SetCurSel(direction > 0 ? 1 : 0);
        const bool positions53 = g_nQSID == 53 && quotes;
        if (positions53) m_strRefNo = field(155);
        m_strRowAction = field(1227);
        if (!positions53) m_strRefNo = record.Part(1);
        CString* const parts[] = {&m_strQty,          &m_strAmount,       &m_strOrigApplyDate,
                                  &m_strYield,        &m_strTraderCode,   &m_strDealerCode,
                                  &m_strCpDealerCode, &m_strCpDealerName, &m_strCpTraderCode};
        // Part 1 was the reference, so the list starts at part 2: n = 0 puts part 2 into the
        // quantity and n = 8 puts part 10 into the counterparty trader code. The array's order is
        // the record's order.
        for (int n = 0; n < 9; ++n) *parts[n] = record.Part(n + 2);
        if (extended && !(g_nQSID == 53 && m_cbDeclType.GetCurSel() == 2)) takeRepoDate();
        if (g_nQSID == 81) m_strRemark = record.Part(14);
    } else if ((extended && m_wQueryFunc == 1868) || (g_nQSID == 53 && m_wQueryFunc == 13017)) {
        // The side opposite the row's declaration; broker 15 takes the row's own.
        m_cbDirection.SetCurSel(direction > 0 ? 0 : 1);
        if (g_nQSID == 15) m_cbDirection.SetCurSel(direction > 0 ? 1 : 0);
        m_strRowAction = field(1227);
        m_cbPledgeeType.SetCurSel(std::atoi(record.Part(1)));
        CString* const parts[] = {&m_strRefNo,        &m_strOrigTradeNo,  &m_strOrigApplyDate,
                                  &m_strYield,        &m_strTraderCode,   &m_strDealerCode,
                                  &m_strCpDealerCode, &m_strCpDealerName, &m_strCpTraderCode,
                                  &m_strQty,          &m_strAmount};
        // Same scheme, different layout: n = 0 reads part 2 into the reference and n = 10 reads
        // part 12 into the amount. The date follows as part 13.
        for (int n = 0; n < 11; ++n) *parts[n] = record.Part(n + 2);
        takeRepoDate();
        if (g_nQSID == 81) m_strRemark = record.Part(14);
        if (Broker({51, 52})) m_strRemark = record.Part(15);
        if (g_nQSID == 83 && m_cbDirection.GetCurSel() == 1) m_strRemark = field(1217);
    }

    if (answers && g_nQSID == 56) m_strRemark = field(1217);
    if (answers && g_nQSID == 15) m_strRemark = field(250);
    if (quotes && g_nQSID == 42) m_strRemark = field(250);
    if (answers && g_nQSID == 52) {
        m_strGraceDays = record.Part(18);
        const CString disposal = record.Part(19);
        // An empty part leaves the selection alone; converting it would give 0 and pick the first
        // line.
        if (!disposal.IsEmpty()) m_cbDisposalFlag.SetCurSel(std::atoi(disposal));
        if (m_wQueryFunc == 1868) {
            m_strCpDealerCode = field(1042);
            m_strCpTraderCode = field(1044);
        }
    }
    // Runs after the general split and replaces the reference taken from part 2 with part 14.
    if (answers && g_nQSID == 51 && m_wQueryFunc == 1868) {
        m_strRowAction = field(1227);
        m_strOrigTradeNo = record.Part(3);
        m_strOrigApplyDate = record.Part(4);
        m_strRefNo = record.Part(14);
        m_strGraceDays = field(253);
        const CString disposal = field(252);
        if (!disposal.IsEmpty()) m_cbDisposalFlag.SetCurSel(std::atoi(disposal));
    }
    if (Broker({51, 52})) {
        m_strRepoInterest = record.Part(16);
        if (quotes) {
            // The split above may have filled this from the row; when quoting it is dropped again.
            m_strCpDealerCode.Empty();
            m_bRowIsFollowUp = t >= 2 && t <= 6;
            m_strActualDays = record.Part(17);
        }
    }
    if (g_nQSID == 53) {
        const bool withTerms = (quotes && (m_wQueryFunc == 1892 || m_wQueryFunc == 13006)) ||
                               (answers && (m_wQueryFunc == 1892 || m_wQueryFunc == 13017));
        CFormEditor form(*this);
        if (withTerms) {
            form.Show({kTermsCaption, kTerms});
            CString terms = field(250);
            // The commas and equals signs of the terms arrive as "#" plus their hexadecimal
            // character code, and are turned back before display.
            terms.Replace("#2C", ",");
            terms.Replace("#3D", "=");
            if (m_wQueryFunc == 1892) {
                m_strRowExtra = field(377);
                m_strTerms = "合约/合同编号:" + m_strRowExtra + "\r\n补充条款:" + terms;
            } else {
                m_strTerms = "补充条款:" + terms;
            }
            UpdateData(FALSE);
        } else {
            form.Hide({kTermsCaption, kTerms});
        }
    }
    // Field 100 stands in when field 125 is empty. The number is then matched against the market
    // of each account.
    CString type = field(125);
    if (type.IsEmpty()) type = field(100);
    const int market = std::atoi(type);
    for (int line = 0; line < m_cbHolder.GetCount(); ++line) {
        const auto index = static_cast<int>(m_cbHolder.GetItemData(line));
        // Item data is an index into the account records, so it is checked against the count
        // before use. The first account of that market wins; with no match the selection stays as
        // it was.
        if (index >= 0 && index < m_accounts.count && m_accounts.records[index].nMarket == market) {
            m_cbHolder.SetCurSel(line);
            break;
        }
    }
}
