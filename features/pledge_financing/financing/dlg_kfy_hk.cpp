/*
 * Shows the current contract's trial figures and sends its repayment order. The base window takes
 * a contract and calls EmptyTrial, ShowContract and QueryTrial in that order; the answer comes
 * back later through ShowTrial. Nearly everything passes through the bound CString members, so
 * UpdateData(FALSE) must follow a change to them and UpdateData(TRUE) must precede their use. The
 * order joins the contract number to the trial value that the base keeps from the last trial
 * answer.
 */
#include "features/pledge_financing/financing/dlg_kfy_hk.h"

#include "core/feature_class.h"
#include "features/common/answer_rows.h"

using namespace kfy;

namespace {

constexpr int kDate = 3232, kAmount = 3063, kRepurchase = 3233, kProductType = 3069, kTerm = 3046;

constexpr int kFieldSize = 32;

// The base window keeps a reference to this row, so it must outlive every window. The margin of 18
// equals the list's gap: with the contract number ending at 200 in a client 800 wide, the list
// starts at 218, is 582 wide and ends at 800.
constexpr KfyContractForm kForm = {"3", "质押明细查询", kDetailsFunction, 18, false};

constexpr const char* kConfirmation =
    "交易类型:还款\r\n合约编号:%s\r\n合约日期:%s\r\n融资金额:%s\r\n预计购回金额:%s\r\n\r\n"
    "您确定吗?";
constexpr const char* kCaption = "还钱申请确认";

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Kfyhk)

IFeature* CDlg_Kfyhk::CreateObject() {
    return new CDlg_Kfyhk;
}

CDlg_Kfyhk::CDlg_Kfyhk() : CKfyContractWindow(kForm) {}

void CDlg_Kfyhk::DoDataExchange(CDataExchange* pDX) {
    CKfyContractWindow::DoDataExchange(pDX);
    DDX_Text(pDX, kDate, m_strDate);
    DDX_Text(pDX, kProductType, m_strProductType);
    DDX_Text(pDX, kRepurchase, m_strRepurchase);
    DDX_Text(pDX, kAmount, m_strAmount);
    DDX_Text(pDX, kTerm, m_strTerm);
}

void CDlg_Kfyhk::AddSecondListFields(CFeatureRequest& request) {
    request.Text(146, m_strContract);
}

// Changes the members alone; the screen goes blank when ShowContract writes them out.
void CDlg_Kfyhk::EmptyTrial() {
    for (CString* text :
         {&m_strDate, &m_strAmount, &m_strRepurchase, &m_strProductType, &m_strTerm})
        text->Empty();
}

void CDlg_Kfyhk::ShowContract(IKxJob& row, int size, bool) {
    // The number must be set before QueryTrial runs, which sends it as field 759.
    m_strContract = ReadField(row, 759, size);
    UpdateData(FALSE);
    Repaint({kContractNumber, kDate, kAmount, kRepurchase, kProductType, kTerm});
}

void CDlg_Kfyhk::QueryTrial() {
    QueryTrialWith(CFeatureRequest(kTrialFunction).Text(115, "7").Text(759, m_strContract));
}

// OnTrialAnswer has already stepped to the first row and stored the trial value.
void CDlg_Kfyhk::ShowTrial(IKxJob& row) {
    m_strDate = ReadField(row, 251, kFieldSize);
    m_strAmount = ReadField(row, 252, kFieldSize);
    m_strRepurchase = ReadField(row, 253, kFieldSize);
    m_strProductType = ReadField(row, 254, kFieldSize);
    m_strTerm = ReadField(row, 255, kFieldSize);
    UpdateData(FALSE);
    Repaint({kDate, kAmount, kRepurchase, kProductType, kTerm});
}

void CDlg_Kfyhk::OnOrder() {
    UpdateData(TRUE);
    // The four arguments must keep the order of the %s places, and the casts are needed because
    // Format takes variable arguments.
    CString question;
    question.Format(kConfirmation, static_cast<const char*>(m_strContract),
                    static_cast<const char*>(m_strDate), static_cast<const char*>(m_strAmount),
                    static_cast<const char*>(m_strRepurchase));
    if (!Confirm(question, kCaption)) return;
    CFeatureRequest order(kOrderFunction);
    order.Text(759, m_strContract).Text(115, "7").Text(250, m_strTrialValue);
    SendOrder(order);
}
