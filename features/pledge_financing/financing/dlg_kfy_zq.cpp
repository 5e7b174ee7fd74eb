/*
 * Runs the extension of the current contract, from the contract row through the trial to the
 * order. ShowContract keeps the row's dates and amount for the confirmation, QueryTrial sends the
 * contract with the product type, and ShowTrial fills in what the answer brings. Some members have
 * no control and live only between these steps, so a later step depends on the earlier one having
 * run. OnOrder is reached from the base window's button or from the keyboard through
 * PreTranslateMessage.
 */
#include "features/pledge_financing/financing/dlg_kfy_zq.h"

#include "base/strings/fields.h"
#include "core/feature_class.h"
#include "features/common/answer_rows.h"
#include "features/common/focus_step.h"

using namespace kfy;

namespace {

constexpr int kRatio = 3067, kProductType = 3069, kInterest = 3066, kExtensions = 3068,
              kTerm = 3018, kRate = 3221;

constexpr int kFieldSize = 32;

constexpr KfyContractForm kForm = {"1", "质押明细查询", kDetailsFunction, 15, false};

constexpr const char* kConfirmation =
    "客户姓名:%s\r\n客户资金账号:%s\r\n股东账号:%s\r\n交易类型:展期申请\r\n委托日期:%s\r\n"
    "融出方名称:%s\r\n\t\t标的证券代码:%s\r\n标的证券数量:%s\r\n初始交易日期:%s\r\n"
    "初始交易金额:%s\r\n原购回交易日期:%s\r\n新购回交易日期:%s\r\n展期利率:%s\r\n"
    "\t\t对应合同编号:%s\r\n展期品种:%s\r\n\r\n您确定吗?";
constexpr const char* kCaption = "展期申请确认";

constexpr int kOrderOn[] = {kTerm};
constexpr FocusChain kChain{{}, kOrderOn};

// The parts of the trial value: holder code, security code, pledged quantity.
CString TrialPart(const CString& value, int n) {
    // Parts count from 1: "A1,600000,500" with n = 2 gives "600000". The returned CString copies
    // the text, so the local buffer may go.
    char part[kFieldSize] = "";
    GetFieldByChar(value, part, sizeof part, n, ',');
    return part;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Kfyzq)

IFeature* CDlg_Kfyzq::CreateObject() {
    return new CDlg_Kfyzq;
}

CDlg_Kfyzq::CDlg_Kfyzq() : CKfyContractWindow(kForm) {}

// The trade date, initial amount and both repurchase dates are not bound here: UpdateData neither
// shows nor changes them.
void CDlg_Kfyzq::DoDataExchange(CDataExchange* pDX) {
    CKfyContractWindow::DoDataExchange(pDX);
    // Attaches the combo, which EmptyTrial and ShowTrial need before they can reset it.
    DDX_Control(pDX, kTerm, m_cbTerm);
    DDX_Text(pDX, kRatio, m_strRatio);
    DDX_Text(pDX, kProductType, m_strProductType);
    DDX_Text(pDX, kInterest, m_strInterest);
    DDX_Text(pDX, kExtensions, m_strExtensions);
    DDX_Text(pDX, kRate, m_strRate);
}

void CDlg_Kfyzq::AddSecondListFields(CFeatureRequest& request) {
    request.Text(146, m_strContract);
}

// The product type stays: the next trial sends it.
void CDlg_Kfyzq::EmptyTrial() {
    m_strRatio.Empty();
    m_strExtensions.Empty();
    m_strNewRepurchase.Empty();
    // The combo's lines vanish at once, while the emptied texts wait for UpdateData(FALSE).
    m_cbTerm.ResetContent();
}

// The extension rate is the first contract's: a chosen row keeps it.
void CDlg_Kfyzq::ShowContract(IKxJob& row, int size, bool chosen) {
    m_strContract = ReadField(row, 759, size);
    if (!chosen) m_strRate = ReadField(row, 1184, size);
    // These three values go no further than the confirmation text.
    m_strTradeDate = ReadField(row, 126, size);
    m_strOldRepurchase = ReadField(row, 127, size);
    m_strInitialAmount = ReadField(row, 250, size);
    m_strInterest = ReadField(row, 251, size);
    UpdateData(FALSE);
    // The product type is left out of the repaint since a contract change does not touch it.
    Repaint({kContractNumber, kRate, kInterest, kRatio, kExtensions, kTerm});
}

void CDlg_Kfyzq::QueryTrial() {
    CFeatureRequest request(kTrialFunction);
    // TakeContract read the form before this, so field 234 carries the product type as the form
    // shows it.
    request.Text(115, "6").Text(759, m_strContract).Text(234, m_strProductType);
    QueryTrialWith(request);
}

void CDlg_Kfyzq::ShowTrial(IKxJob& row) {
    m_strRatio = ReadField(row, 252, kFieldSize);
    m_strExtensions = ReadField(row, 253, kFieldSize);
    m_strProductType = ReadField(row, 254, kFieldSize);
    // The one term the back end offers, left for the user to see when the combo opens.
    m_cbTerm.ResetContent();
    m_cbTerm.AddString(ReadField(row, 342, kFieldSize));
    // Kept for the order, which sends it as field 127.
    m_strNewRepurchase = ReadField(row, 255, kFieldSize);
    UpdateData(FALSE);
    Repaint({kRatio, kExtensions, kProductType});
}

void CDlg_Kfyzq::OnOrder() {
    UpdateData(TRUE);
    const Customer customer = ReadCustomer();
    CString question;
    // The fourteen arguments follow the %s places one by one. The temporaries made by TrialPart
    // and Today live until the whole call ends, so their pointers stay valid inside Format.
    question.Format(
        kConfirmation, static_cast<const char*>(customer.name),
        static_cast<const char*>(customer.account),
        static_cast<const char*>(TrialPart(m_strTrialValue, 1)), static_cast<const char*>(Today()),
        kLender, static_cast<const char*>(TrialPart(m_strTrialValue, 2)),
        static_cast<const char*>(TrialPart(m_strTrialValue, 3)),
        static_cast<const char*>(m_strTradeDate), static_cast<const char*>(m_strInitialAmount),
        static_cast<const char*>(m_strOldRepurchase), static_cast<const char*>(m_strNewRepurchase),
        static_cast<const char*>(m_strRate), static_cast<const char*>(m_strContract),
        static_cast<const char*>(m_strProductType));
    if (!Confirm(question, kCaption)) return;
    CFeatureRequest order(kOrderFunction);
    // Field numbers change meaning by direction: in the contract row 127 is the old repurchase
    // date and 250 the initial amount, while here 127 is the new date and 250 the trial value.
    order.Text(759, m_strContract).Text(127, m_strNewRepurchase).Text(250, m_strTrialValue);
    order.Text(115, "6");
    SendOrder(order);
}

BOOL CDlg_Kfyzq::PreTranslateMessage(MSG* pMsg) {
    // TRUE tells the framework the key is used up, so the dialog does not handle it again. The
    // lambda gives the helper access to the protected OnOrder.
    if (StepFocusOrOrder(*this, *pMsg, kChain, [this] { OnOrder(); })) return TRUE;
    // The host's hook is not offered the keys of this form.
    return CDialog::PreTranslateMessage(pMsg);
}
