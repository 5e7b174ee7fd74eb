// The proxy-entrustment window's orders in its entrustment and retained-amount modes: opening,
// cancelling and changing the entrustment, the retained amount, and the batch cancel of the
// list's ticked rows (which the securities plan's tab 2 shares).
#include <cstdlib>

#include "core/addin_object.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_proxy_entrust_open.h"
#include "ui/dlg_contract_confirm.h"
#include "xml/res_string_table.h"

using namespace dlwt;

namespace {

constexpr UINT kInfoCaption = 10014, kPromptCaption = 10000, kConfirmCaption = 10021;
constexpr UINT kQuestion = MB_OKCANCEL | MB_ICONINFORMATION;
constexpr BoxText kOpenQuestion = {0, kInfoCaption, kQuestion, "您是否确认开通代理委托?"};
constexpr BoxText kCancelQuestion = {0, kInfoCaption, kQuestion, "您是否确认取消代理委托?"};
constexpr BoxText kReserveQuestion = {0, kInfoCaption, kQuestion, "您是否确认修改预留金额?"};
constexpr BoxText kNoRetained = {30297, kInfoCaption, MB_ICONINFORMATION};
constexpr BoxText kChooseHolder = {0, kInfoCaption, MB_ICONINFORMATION, "请选择“股东代码”"};
constexpr BoxText kNoEntrustRow = {0, kPromptCaption, MB_ICONINFORMATION,
                                   "请选择您要撤消的交易单!\r\n您可以双击列表中的记录进行撤单。"};
constexpr BoxText kNoPlanRow = {0, kPromptCaption, MB_ICONINFORMATION,
                                "请先在列表中选择记录，再提交委托"};
// Boxes in this group with neither a text id nor a literal get their text from the caller, through
// the Show overload that takes it.
constexpr BoxText kBatchQuestion = {0, kPromptCaption, MB_OKCANCEL | MB_ICONQUESTION};
constexpr BoxText kListLost = {10030, kPromptCaption, MB_ICONSTOP};
constexpr BoxText kRowQuestion = {0, kConfirmCaption, MB_OKCANCEL | MB_ICONQUESTION};
constexpr BoxText kBatchFailed = {0, kPromptCaption, MB_ICONSTOP};
constexpr BoxText kBatchDone = {10026, kPromptCaption, MB_ICONINFORMATION};
constexpr BoxText kBatchMixed = {0, kPromptCaption, MB_ICONINFORMATION};

constexpr int kEntrustFunction = 2000, kCancelRowFunction = 2002, kPlanFunction = 1830;
constexpr WPARAM kRetainedSetTag = 806;
constexpr int kReserveBroker = 51;
constexpr char kAgreementTitle[] = "代理委托协议书";
constexpr int kAgreementKind = 7, kAgreementOption = 3;

// The fields of a securities-plan application that its cancel copies from the list row.
constexpr int kPlanRowFields[] = {391, 144, 148, 142, 146, 150, 155, 127, 100, 173, 242, 244};
constexpr int kRowFieldSize = 32, kRowContractSize = 512;

}  // namespace

void CDLG_LC_DLWT::OnOpenEntrust() {
    if (m_road.Show(kOpenQuestion) != IDOK) return;
    const int signStatus = ReadSignStatus();
    // The agreement comes first if its address is configured and the sign status is 1; otherwise
    // the pop-up opens at once.
    if (g_Settings.DLWTXYSURL[0] && signStatus == 1) {
        HWND main = m_services.m_pHost ? m_services.m_pHost->GetMainHwnd() : nullptr;
        // Without a main window to own the agreement, the opening stops here and does not go on
        // unsigned.
        if (!main || !::IsWindow(main)) return;
        CDlgContractConfirm agreement(m_pAddin, CWnd::FromHandle(main));
        agreement.m_strUrl = g_Settings.DLWTXYSURL;
        agreement.m_strTitle = kAgreementTitle;
        // Covers the whole primary screen, starting at its top left corner.
        agreement.m_rcWindow = {0, 0, ::GetSystemMetrics(SM_CXSCREEN),
                                ::GetSystemMetrics(SM_CYSCREEN)};
        agreement.m_nMode = kAgreementKind;
        agreement.m_nSubType = kAgreementOption;
        agreement.m_nSeconds = 0;
        if (agreement.DoModal() != IDOK) return;
    }
    RunOpeningPopup(CDlgProxyEntrustOpen::kOpenEntrust);
}

void CDLG_LC_DLWT::OnCancelEntrust() {
    if (m_road.Show(kCancelQuestion) == IDOK) SendEntrust(2);
}

void CDLG_LC_DLWT::OnSetReserve() {
    if (m_road.Show(kReserveQuestion) == IDOK) RunOpeningPopup(CDlgProxyEntrustOpen::kSetReserve);
}

// The pop-up sends its requests with its own window as receiver, so their answers do not pass
// through this window. Request 5 goes out however the pop-up ended, even after a cancel, because
// its result does not say whether anything changed.
void CDLG_LC_DLWT::RunOpeningPopup(int mode) {
    CDlgProxyEntrustOpen popup(m_services, this);
    popup.m_nMode = mode;
    popup.DoModal();
    SendEntrust(5);
}

void CDLG_LC_DLWT::OnRegister() {
    // Ignores the button while an earlier submission is still marked. The entrustment mode has no
    // order here, so the button does nothing in it.
    if (Submitting().Armed()) return;
    if (m_mode == Mode::kRetained) {
        // The mark covers the whole of OnSetRetained with its boxes and its sign query. Clearing
        // it here rather than inside also covers all the early returns there.
        Submitting().Arm(kRetainedSetTag);
        OnSetRetained();
        Submitting().Clear();
    } else if (m_mode != Mode::kEntrust) {
        OnPlanOrder();
    }
}

void CDLG_LC_DLWT::OnSetRetained() {
    UpdateData(TRUE);
    CFeatureRequest request(kEntrustFunction);
    if (g_nQSID == kReserveBroker) {
        if (m_strRetained.IsEmpty()) {
            m_road.Show(kNoRetained);
            m_editRetained.SetFocus();
            return;
        }
        request.Text(114, "4").Text(148, m_strRetained).Text(1227, "1");
        // When the holder combo is not shown, the request goes out without a holder code and
        // market.
        if (HolderComboShown()) {
            const HolderAccounts accounts = ListedAccounts(m_accounts, HolderPolicy());
            const HolderAccount* holder =
                ChosenHolder(m_cmbHolder, accounts.records, accounts.count);
            if (!holder) {
                m_road.Show(kChooseHolder);
                return;
            }
            request.Text(123, holder->szCode).Int(125, holder->nMarket);
        }
    } else {
        // The open or close choice is still unknown, for instance after ReadRetainedSetting met an
        // empty field, so nothing is sent.
        if (m_nOpenClose < 0) return;
        if (m_strRetained.IsEmpty()) {
            m_road.Show(kNoRetained);
            m_editRetained.SetFocus();
            return;
        }
        // -1 stands for a status not yet known. A successful query is kept in the member, so later
        // submissions skip it; a failed one shows its error and is tried again next time.
        if (m_nSignState == -1) {
            CString error;
            m_nSignState = QuerySignStatus(error);
            if (m_nSignState == -1) {
                m_road.Show(error, {0, kInfoCaption, MB_ICONINFORMATION});
                return;
            }
        }
        // Status 0 leads to the offer of a new agreement, and the amount is not sent even if the
        // user accepts.
        if (m_nSignState == 0) {
            OfferNewAgreement();
            return;
        }
        // These brokers use the main holder in place of a chosen one. m_nOpenClose is turned back
        // into the back end's value: 0 is sent as "1" and 1 as "0".
        request.Text(125, "1")
            .Text(123, g_szMainHolderSH)
            .Text(114, "4")
            .Text(148, m_strRetained)
            .Text(1227, m_nOpenClose == 0 ? "1" : "0");
    }
    m_road.Send(request, kRetainedSetTag);
}

void CDLG_LC_DLWT::OnCancelOrders() {
    if (m_mode == Mode::kEntrust) {
        // Nothing is cancelled at this point. The cancel itself happens in CancelTickedRows, which
        // OnListSelect calls with the text of the chosen rows.
        RequestChosenRows(m_list.m_hWnd);
        return;
    }
    if (m_mode != Mode::kSecuritiesPlan || SelectedTab() != 2) return;
    // The broker's setting is tested before the permission, so a broker that does not allow this
    // cancel gets its refusal without any permission check.
    if (!g_Settings.LCDUSEQXYW) {
        m_road.Show(kPlanCancelRefused);
        return;
    }
    CString error;
    if (!CheckPlanPermission(error)) {
        m_road.Show(error, {0, kInfoCaption, MB_ICONINFORMATION});
        return;
    }
    RequestChosenRows(m_list.m_hWnd);
}

void CDLG_LC_DLWT::CancelTickedRows(const char* rowText) {
    const int rowCount = CountRowPieces(rowText);
    if (rowCount == 0) {
        m_road.Show(m_mode == Mode::kEntrust ? kNoEntrustRow : kNoPlanRow);
        return;
    }
    // Several rows are confirmed once, here. A single row is confirmed in SubmitCancelRow instead,
    // where its details can be shown.
    if (rowCount > 1) {
        CString question;
        question.Format("共有%d笔委托需要提交，请确认？", rowCount);
        if (m_road.Show(question, kBatchQuestion) != IDOK) return;
    }
    BeginBusy();
    // The busy state now lasts for the whole batch. It is released below if Close reports the
    // batch finished, and otherwise in CountBatchAnswer once Answered does.
    m_road.HoldBusy(true);
    m_batch.Start();
    m_strBatchFailure.Empty();
    for (int row : ParseRowList(rowText)) SubmitCancelRow(row, rowCount);
    if (m_batch.Close()) {
        m_road.HoldBusy(false);
        EndBusy();
    }
}

void CDLG_LC_DLWT::SubmitCancelRow(int row, int rowCount) {
    CCachedAnswer list(m_services.m_pHost, ListKey());
    if (!list) {
        EndBusy();
        m_road.Show(kListLost);
        return;
    }
    // A row that the cached list cannot reach is skipped without a message and is not counted in
    // the batch.
    if (!StepToRow(*list, row)) return;
    const bool single = rowCount == 1;
    if (m_mode == Mode::kEntrust) {
        CString question;
        question.Format("操作类别: 代理委托撤单\r\n合同编号: %s\r\n委托日期: %s\r\n",
                        static_cast<const char*>(ReadField(*list, 146, kRowFieldSize)),
                        static_cast<const char*>(ReadField(*list, 142, kRowFieldSize)));
        if (single && m_road.Show(question, kRowQuestion) != IDOK) {
            EndBusy();
            return;
        }
        // The request's field 146 is filled from the row's field 1227, read with the larger size
        // of 512, while the question above shows the row's own field 146.
        if (m_road.Send(CFeatureRequest(kCancelRowFunction)
                            .Text(115, "2")
                            .Text(146, ReadField(*list, 1227, kRowContractSize))
                            .Text(142, ReadField(*list, 142, kRowFieldSize)),
                        rowCount) == SendResult::Sent)
            m_batch.Sent();
        return;
    }
    if (single && m_road.Show(GetResString(nullptr, 30477), kRowQuestion) != IDOK) {
        EndBusy();
        return;
    }
    CFeatureRequest request(kPlanFunction);
    request.Text(115, "3");
    for (int field : kPlanRowFields) request.Text(field, ReadField(*list, field, kRowFieldSize));
    // A request counts towards the batch only if it was really sent. Counting a failed one would
    // leave the batch waiting for an answer that never comes.
    if (m_road.Send(request, rowCount) == SendResult::Sent) m_batch.Sent();
}

LRESULT CDLG_LC_DLWT::OnCancelRowAnswer(IKxJob& job, LPARAM) {
    CountBatchAnswer(job);
    return 0;
}

void CDLG_LC_DLWT::CountBatchAnswer(IKxJob& job) {
    const bool failed = job.GetErrorCode() != 0;
    // Tested before Answered, which may finish the batch. A later failure overwrites an earlier
    // one, so the box at the end gives the last reason.
    if (failed && m_batch.Open())
        m_strBatchFailure.Format("您的申请处理失败，原因是:%s", job.GetErrorText());
    // Returns early while other answers are outstanding, so the summary appears once per batch.
    if (!m_batch.Answered(failed)) return;
    m_road.HoldBusy(false);
    EndBusy();
    const int size = m_batch.SentCount();
    // If all requests failed, the last reason is shown; if none failed, the plain success text. A
    // mixed result shows the counts: 5 sent with 2 failures gives 5, 3 and 2.
    if (m_batch.FailedCount() == size) {
        m_road.Show(m_strBatchFailure, kBatchFailed);
    } else if (m_batch.FailedCount() == 0) {
        m_road.Show(kBatchDone);
    } else {
        CString summary;
        // The resource text acts as the format string, so its placeholders must match these three
        // counts in the order sent, succeeded, failed.
        summary.Format(GetResString(nullptr, 10027), size, m_batch.SucceededCount(),
                       m_batch.FailedCount());
        m_road.Show(summary, kBatchMixed);
    }
    // Reloads the list after any outcome, as some of its rows may have been cancelled.
    QueryList();
}
