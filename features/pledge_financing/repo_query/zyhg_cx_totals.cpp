// The batch initial trade's term types and running totals ("HMT_PLCSSQ"): the term types asked
// first (their answer also serves "HMT_QXLLCX"'s list), the chosen term's code, rate and fourth
// part, and the five totals over the rows ticked at the last click, each row priced by its
// synchronous trial.
#include <cstdlib>

#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/pledge_financing/repo_query/dlg_zyhg_cx.h"
#include "features/pledge_financing/repo_query/zyhg_cx_ids.h"
#include "features/pledge_financing/repo_query/zyhg_cx_texts.h"
#include "xml/res_string_table.h"

using namespace zyhg;

namespace {

constexpr int kAmountSize = 125;
constexpr char kPartSeparator = '\x01';

// The trial's amounts and the total each adds to.
struct TotalField {
    int id;
    CString CDlg_ZYHG_CX::*total;
};

}  // namespace

void CDlg_ZYHG_CX::QueryTermTypes() {
    m_road.Send(CFeatureRequest(kTermTypesFunction), kTermTypesFunction);
}

LRESULT CDlg_ZYHG_CX::OnTermTypesAnswer(IKxJob& job, LPARAM) {
    const bool ownList = m_wFunction == kTermTypesFunction;
    if (job.GetErrorCode() != 0 && !ownList) {
        m_road.Show(FullErrorText(job), kPromptNotice);
        return -1;
    }
    if (ownList) {
        const ListAnswerPolicy policy = {kListModeAnswer, false, false, FALSE};
        if (!m_cache.ShowAnswer(m_list.m_hWnd, job, FunctionKey(kTermTypesFunction), policy))
            return -1;
        ShowCount(job);
    }
    m_cbTerm.ResetContent();
    job.Rewind();
    while (job.NextRow())
        m_cbTerm.AddString(CompositePart(ReadField(job, 1227, kRowFieldSize), kPartSeparator, 3));
    m_cbTerm.SetCurSel(0);
    UpdateData(FALSE);
    m_cache.Store(FunctionKey(kTermTypesFunction), job);
    OnTermTypeChanged();
    return 0;
}

// The term row is read with the whole of field 1227, as the combo was filled from it.
void CDlg_ZYHG_CX::OnTermTypeChanged() {
    UpdateData(TRUE);
    const int chosen = m_cbTerm.GetCurSel();
    if (chosen == CB_ERR) return;
    CString item;
    m_cbTerm.GetLBText(chosen, item);
    if (item.IsEmpty()) return;
    CCachedAnswer terms = m_cache.Read(FunctionKey(kTermTypesFunction));
    if (!terms) return;
    if (!SeekRow(*terms, chosen)) return;
    const CString record = ReadField(*terms, 1227, kRowFieldSize);
    m_strTermCode = CompositePart(record, kPartSeparator, 1);
    m_strRate = CompositePart(record, kPartSeparator, 2);
    m_strTermFourth = CompositePart(record, kPartSeparator, 4);
    UpdateData(FALSE);
    InvalidateDlgItem(this, kRate);
    if (!m_mode.Has(kShowsTermTotals)) return;
    ClearTotals();
    QueryList();
}

void CDlg_ZYHG_CX::AddRowToTotals(int row) {
    CString security, holder, quantity, market;
    {
        CCachedAnswer answer = m_cache.Read(ListKey());
        if (!answer || !StepToRow(*answer, row)) return;
        security = ReadField(*answer, 140, kRowFieldSize);
        holder = ReadField(*answer, 123, kRowFieldSize);
        quantity = CompositePart(ReadField(*answer, 1227, kRowFieldSize), kPartSeparator, 1);
        market = ReadField(*answer, 125, kRowFieldSize);
    }
    CFeatureRequest trial(kTrialFunction);
    trial.Text(121, HostFundAccount(m_services.m_pHost)).Text(140, security).Text(123, holder);
    trial.Text(125, market).Text(1195, m_strTermCode).Text(144, quantity);
    if (g_nQSID == 76) trial.Text(242, m_strTermFourth);
    trial.Text(115, "1");
    static const TotalField kTotalFields[] = {
        {148, &CDlg_ZYHG_CX::m_strInitialTotal}, {1183, &CDlg_ZYHG_CX::m_strFees},
        {265, &CDlg_ZYHG_CX::m_strReceivable},   {1185, &CDlg_ZYHG_CX::m_strInterest},
        {154, &CDlg_ZYHG_CX::m_strMaturity},
    };
    // A row whose trial fails or has no answer row adds nothing.
    SendTrial(trial, [&](IKxJob& job) {
        for (const TotalField& field : kTotalFields) {
            CString& total = this->*field.total;
            const double sum = std::atof(total) + std::atof(ReadField(job, field.id, kAmountSize));
            total.Format("%.2f", sum);
        }
        UpdateData(FALSE);
        for (int id : kTotals) InvalidateDlgItem(this, id);
    });
}

void CDlg_ZYHG_CX::ClearTotals() {
    for (CString* text : {&m_strInitialTotal, &m_strFees, &m_strReceivable, &m_strInterest,
                          &m_strMaturity, &m_strTerms})
        text->Empty();
    UpdateData(FALSE);
    for (int id : kTotals) InvalidateDlgItem(this, id);
}
