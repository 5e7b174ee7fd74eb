// The window's lists: the selected tab's query and its answer, kept in the host's cache for the
// rows chosen later, and the combo of accounts (initial trade) or of outstanding contracts
// (guarantee trade).
#include "features/common/answer_rows.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"
#include "features/pledge_financing/common/contract_record.h"

namespace {

// The accounts the combo lists, with strings 30162 to 30168.
constexpr HolderLine kAccountLines[] = {
    {0, 30162}, {1, 30164}, {2, 30163}, {3, 30165}, {12, 30166}, {13, 30167}, {14, 30168},
};
constexpr HolderComboPolicy kAccountPolicy =
    MakeHolderComboPolicy(kAccountLines, false, 0, HolderSource::kSettingsTable);

// The mode of a good answer goes before the list's filter is lifted, so the road sends none.
constexpr ListAnswerPolicy kListPolicy = {0, true, false, FALSE};

constexpr int kContractRecordField = 1227;
constexpr int kContractRecordSize = 1024;
constexpr int kDealNumberField = 4;

}  // namespace

void CDLG_YDGH_CSJY::QueryTabList() {
    UpdateData(TRUE);
    const int function = TabFunction();
    m_road.Send(CFeatureRequest(function), static_cast<WPARAM>(function),
                {.pendingList = m_hList, .pendingMode = kListModeAnswer});
}

LRESULT CDLG_YDGH_CSJY::OnListAnswer(IKxJob& job, LPARAM) {
    IAddinPort* host = m_services.m_pHost;
    if (job.GetErrorCode() != 0) {
        ShowListAnswer(m_hList, host, job, nullptr, kListPolicy);
        return -1;
    }
    SetListMode(m_hList, kListModeAnswer);
    const int function = job.GetFunction() & 0xffff;
    const std::optional<PledgeCacheKey> key = AgreedListKey(Trade(), function);
    if (key)
        m_cache.ShowAnswer(m_hList, job, *key, kListPolicy);
    else
        ShowListAnswer(m_hList, host, job, nullptr, kListPolicy);
    if (Guarantee() && key && key->answer == PledgeAnswer::GuaranteeContracts) FillContractCombo();
    return 0;
}

void CDLG_YDGH_CSJY::FillHolderCombo() {
    m_cbAccount.ResetContent();
    UpdateData(TRUE);
    if (g_pSettings)
        FillHolderComboFrom(m_cbAccount, g_pSettings->m_Holders, g_pSettings->m_nHolderCount,
                            kAccountPolicy);
    m_cbAccount.SetCurSel(0);
}

void CDLG_YDGH_CSJY::FillContractCombo() {
    m_cbAccount.ResetContent();
    CCachedAnswer contracts = m_cache.Read({PledgeAnswer::GuaranteeContracts});
    if (!contracts) return;
    contracts->Rewind();
    int row = 0;
    while (contracts->NextRow()) {
        const CString record = ReadField(*contracts, kContractRecordField, kContractRecordSize);
        const int line = m_cbAccount.AddString(ContractRecordField(record, kDealNumberField));
        m_cbAccount.SetItemData(line, static_cast<DWORD_PTR>(row++));
    }
    if (row == 0) return;
    m_cbAccount.SetCurSel(0);
    OnAccountChanged();
}
