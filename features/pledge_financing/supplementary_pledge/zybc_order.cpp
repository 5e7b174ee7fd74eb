// The supplementary-pledge order: the two checks, the confirmation the mode and broker word,
// the order (1800; 1884 in the financing mode) and its answer, which fills the form again from
// the still-chosen contract.
#include <cstdlib>

#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/supplementary_pledge/dlg_zybc.h"
#include "features/pledge_financing/supplementary_pledge/zybc_ids.h"
#include "xml/res_string_table.h"

using namespace zybc;

namespace {

constexpr PledgeCacheKey kContractsKey = {PledgeAnswer::Contracts};

constexpr int kOrderFunction = 1800, kFinancingOrderFunction = 1884;
constexpr WPARAM kOrderTag = 1800;
constexpr int kTextSize = 256;

constexpr UINT kNoCode = 30290;      // "请输入证券代码"
constexpr UINT kNoQuantity = 30274;  // "请输入质押数量"
constexpr UINT kMinimumConfirmation = 30286;
constexpr UINT kConfirmation = 30287;
constexpr UINT kConfirmCaption = 30288;  // "补充质押申请确认"
constexpr UINT kSucceeded = 30417;       // "质押补充申请成功"
constexpr const char* kShortConfirmation =
    "关联合同号:%s\r\n证券代码:%s\r\n证券名称:%s\r\n质押数量:%s\r\n您确定吗?";

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kConfirmBox = {0, kConfirmCaption, 0x100000 | MB_OKCANCEL | MB_ICONINFORMATION};

}  // namespace

void CDlg_ZYBC::Refuse(UINT text, int focusId) {
    m_road.Show(GetResString(nullptr, text), kPrompt);
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

// Reads the cached contract list at the combo's current line, so combo lines and cached rows must
// stay in the same order. Returns 0 when the cache is gone or the row can't be reached; otherwise
// field 1227 goes to KeepContractRecord and the number comes from m_strContractKey.
long CDlg_ZYBC::GetContractKey() {
    CCachedAnswer contracts = m_cache.Read(kContractsKey);
    if (!contracts || !SeekRow(*contracts, m_cbContract.GetCurSel())) return 0;
    KeepContractRecord(ReadField(*contracts, 1227, kTextSize));
    return atol(m_strContractKey);
}

void CDlg_ZYBC::OnOrder() {
    UpdateData(TRUE);
    if (m_strCode.IsEmpty()) return Refuse(kNoCode, kCode);
    if (m_strQuantity.IsEmpty()) return Refuse(kNoQuantity, kQuantity);

    const CString contract = SelectedContract();
    // These pointers look into the CString buffers, so none of the four strings may change before
    // the question is formatted.
    const char* head[] = {contract, m_strCode, m_strName, m_strQuantity};
    CString question;
    // Each wording takes its own number of arguments: five for the minimum form, four for the
    // short form, six for the rest. A changed resource text must keep its placeholders in step.
    if (m_window.MinimumForm())
        question.Format(GetResString(nullptr, kMinimumConfirmation), head[0], head[1], head[2],
                        head[3], static_cast<const char*>(m_strFee));
    else if (m_window.ShortForm())
        question.Format(kShortConfirmation, head[0], head[1], head[2], head[3]);
    else
        question.Format(GetResString(nullptr, kConfirmation), head[0], head[1], head[2], head[3],
                        static_cast<const char*>(m_strFee),
                        static_cast<const char*>(m_strNewRatio));
    if (m_road.Show(question, kConfirmBox) != IDOK) return;

    const bool financing = m_window.Financing();
    // Zeroed because the financing mode looks up no holder, yet field 125 below still reads
    // nMarket and then sends 0.
    HolderAccount holder{};
    CFeatureRequest order(financing ? kFinancingOrderFunction : kOrderFunction);
    order.Text(121, HostFundAccount(m_services.m_pHost));
    if (financing) {
        order.Text(140, m_strCode).Text(127, m_strSecurityField127);
        order.Text(759, m_strSecurityField146);
    } else {
        GetDefaultHolder(m_services.m_pHost, holder, m_strCode, -1);
        order.Text(123, holder.szCode);
        // GetContractKey also hands the contract record on again, so it runs before
        // m_strContractKey goes into field 242 below.
        if (m_window.broker == 25)
            order.Text(140, m_strCode).Int(1227, static_cast<int>(GetContractKey()));
        else
            order.Text(391, m_strCode);
        order.Text(127, m_strDay);
    }
    order.Text(144, m_strQuantity);
    // Field 113 is 0 or 1 for broker 25's plain and QHJ codes and 2 for the JFR mode at every
    // broker; a financing order carries none.
    if (m_window.broker == 25 && m_window.mode == kPledgeMode) order.Int(113, 0);
    if (m_window.broker == 25 && m_window.mode == kQhjMode) order.Int(113, 1);
    if (m_window.mode == kJfrMode) order.Int(113, 2);
    order.Text(146, contract).Text(242, m_strContractKey).Int(125, holder.nMarket);
    order.Text(234, "2").Text(115, "2");
    m_road.Send(order, kOrderTag);
}

// A failed order returns before ClearForm, so the entries stay for another try. After a success
// the form is emptied first, since OnContractChanged then starts again from the contract still
// selected.
LRESULT CDlg_ZYBC::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    m_road.Show(GetResString(nullptr, kSucceeded), kPrompt);
    ClearForm();
    OnContractChanged();
    return 0;
}
