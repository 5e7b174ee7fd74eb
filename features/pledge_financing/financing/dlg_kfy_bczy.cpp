/*
 * Builds a supplementary pledge from two row choices and one typed quantity. ShowContract takes
 * the contract's number and market, OnSecondTabRow takes the security and asks for a trial, and
 * ShowTrial fills in the holder, quantities and term. OnOrder confirms and sends these together,
 * and AfterOrder empties the form and loads the list again. The members carry the data from step
 * to step: the holder and position key of one trial go into later requests, so a contract and a
 * trial have to come before a complete order.
 */
#include "features/pledge_financing/financing/dlg_kfy_bczy.h"

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/focus_step.h"

using namespace kfy;

namespace {

constexpr int kProductType = 3066, kPledgeable = 3226, kRequired = 3227, kCode = 3029,
              kQuantity = 3057, kName = 3208, kTerm = 3046, kHolder = 3228;

// A trial is asked for only at this length: "600000" starts one, "60000" does not.
constexpr int kCodeLength = 6;
constexpr int kFieldSize = 32;

constexpr KfyContractForm kForm = {"2", "标的持仓", kPositionsFunction, 18, true};

// OnOrder supplies nine strings for the nine %s places. Changing the order or number of places
// here means changing the arguments there as well.
constexpr const char* kConfirmation =
    "客户姓名:%s\r\n客户资金账号:%s\r\n股东账号:%s\r\n交易类型:补充质押\r\n委托日期:%s\r\n"
    "融出方名称:%s\r\n\t\t补充质押证券代码:%s\r\n补充质押数量:%s\r\n对应合同编号:%s\r\n"
    "补充品种:%s\r\n您确定吗?";
constexpr const char* kCaption = "质押补充申请确认";

constexpr FocusStep kSteps[] = {{kQuantity, kCode}};
constexpr int kOrderOn[] = {kQuantity};
constexpr FocusChain kChain{kSteps, kOrderOn};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_KfyBczy)

IFeature* CDlg_KfyBczy::CreateObject() {
    return new CDlg_KfyBczy;
}

CDlg_KfyBczy::CDlg_KfyBczy() : CKfyContractWindow(kForm) {}

void CDlg_KfyBczy::DoDataExchange(CDataExchange* pDX) {
    CKfyContractWindow::DoDataExchange(pDX);
    DDX_Control(pDX, kCode, m_editCode);
    // Pairs each control with its member, so a new text field needs one more line here. The code
    // appears here and as m_editCode, since its input filter needs the control itself.
    const struct {
        int id;
        CString CDlg_KfyBczy::*member;
    } texts[] = {
        {kProductType, &CDlg_KfyBczy::m_strProductType},
        {kPledgeable, &CDlg_KfyBczy::m_strPledgeable},
        {kRequired, &CDlg_KfyBczy::m_strRequired},
        {kCode, &CDlg_KfyBczy::m_strCode},
        {kQuantity, &CDlg_KfyBczy::m_strQuantity},
        {kName, &CDlg_KfyBczy::m_strName},
        {kTerm, &CDlg_KfyBczy::m_strTerm},
        {kHolder, &CDlg_KfyBczy::m_strHolder},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

BEGIN_MESSAGE_MAP(CDlg_KfyBczy, CKfyContractWindow)
ON_EN_CHANGE(kCode, &CDlg_KfyBczy::OnCodeChange)
END_MESSAGE_MAP()

void CDlg_KfyBczy::AddSecondListFields(CFeatureRequest& request) {
    // The market comes from the contract's row and the key from the latest trial answer, so what
    // the positions query asks for depends on both having arrived.
    request.Text(234, "2").Text(125, m_strContractMarket).Text(1228, m_strPositionKey);
}

void CDlg_KfyBczy::EmptyTrial() {
    // Changes members only. The screen follows when a caller runs UpdateData(FALSE), as ClearInput
    // does.
    for (CString* text :
         {&m_strHolder, &m_strPledgeable, &m_strRequired, &m_strProductType, &m_strTerm})
        text->Empty();
}

void CDlg_KfyBczy::ClearInput() {
    m_strContract.Empty();
    EmptyTrial();
    for (CString* text : {&m_strQuantity, &m_strCode, &m_strName}) text->Empty();
    UpdateData(FALSE);
    RepaintForm();
}

void CDlg_KfyBczy::RepaintForm() {
    Repaint({kContractNumber, kHolder, kQuantity, kPledgeable, kRequired, kCode, kName,
             kProductType, kTerm});
}

// A contract the user chose starts a new application: no security, no quantity yet.
void CDlg_KfyBczy::ShowContract(IKxJob& row, int size, bool chosen) {
    // When the contract is shown without a choice by the user, the security and the quantity are
    // kept.
    if (chosen)
        for (CString* text : {&m_strQuantity, &m_strCode, &m_strName}) text->Empty();
    m_strContract = ReadField(row, 759, size);
    m_strContractMarket = ReadField(row, 125, size);
    UpdateData(FALSE);
    RepaintForm();
}

void CDlg_KfyBczy::OnSecondTabRow(int row) {
    CCachedAnswer positions = Cached(kPositionsFunction);
    if (!positions || !SeekRow(*positions, row)) return;
    // Brings a typed quantity into its member first; otherwise UpdateData(FALSE) below would
    // overwrite it with the older value.
    UpdateData(TRUE);
    m_strCode = ReadField(*positions, 140, kFieldSize);
    m_strName = ReadField(*positions, 141, kFieldSize);
    UpdateData(FALSE);
    Repaint({kCode, kName, kContractNumber});
    // MFC holds back the controls' change notices while UpdateData runs, so writing the new code
    // does not reach OnCodeChange and the trial is asked for here.
    QueryTrial();
}

// The edit is disabled: its changes are the row choice's.
void CDlg_KfyBczy::OnCodeChange() {
    FilterEditInput(this, &m_editCode, kInputDigits, -1);
    if (m_strCode.GetLength() == kCodeLength) QueryTrial();
}

void CDlg_KfyBczy::QueryTrial() {
    CFeatureRequest request(kTrialFunction);
    request.Text(115, "2").Text(759, m_strContract).Text(140, m_strCode);
    // The holder is the one returned by the previous trial, and empty after EmptyTrial. The market
    // is worked out from the code.
    request.Text(123, m_strHolder).Int(125, MarketOf(m_strCode));
    QueryTrialWith(request);
}

void CDlg_KfyBczy::ShowTrial(IKxJob& row) {
    m_strHolder = ReadField(row, 251, kFieldSize);
    m_strPledgeable = ReadField(row, 253, kFieldSize);
    m_strRequired = ReadField(row, 254, kFieldSize);
    m_strProductType = ReadField(row, 256, kFieldSize);
    m_strTerm = ReadField(row, 257, kFieldSize);
    // This value has no control on the form; it is kept for AddSecondListFields.
    m_strPositionKey = ReadField(row, 341, kFieldSize);
    UpdateData(FALSE);
    Repaint({kHolder, kPledgeable, kRequired, kProductType, kTerm});
}

void CDlg_KfyBczy::OnOrder() {
    // The checks, the question and the order all use members, so the typed quantity must be
    // fetched first.
    UpdateData(TRUE);
    if (m_strCode.IsEmpty()) return Refuse("请输入证券代码", kCode);
    if (m_strQuantity.IsEmpty()) return Refuse("请输入质押数量", kQuantity);
    const Customer customer = ReadCustomer();
    CString question;
    question.Format(
        kConfirmation, static_cast<const char*>(customer.name),
        static_cast<const char*>(customer.account), static_cast<const char*>(m_strHolder),
        static_cast<const char*>(Today()), kLender, static_cast<const char*>(m_strCode),
        static_cast<const char*>(m_strQuantity), static_cast<const char*>(m_strContract),
        static_cast<const char*>(m_strProductType));
    // Nothing has been sent up to this point, and a refusal leaves the form as it is.
    if (!Confirm(question, kCaption)) return;
    CFeatureRequest order(kOrderFunction);
    order.Text(140, m_strCode).Text(123, m_strHolder).Int(125, MarketOf(m_strCode));
    order.Text(144, m_strQuantity).Text(759, m_strContract).Text(250, m_strTrialValue);
    order.Text(115, "2");
    SendOrder(order);
}

void CDlg_KfyBczy::AfterOrder() {
    ClearInput();
    QueryList();
}

BOOL CDlg_KfyBczy::PreTranslateMessage(MSG* pMsg) {
    if (StepFocusOrOrder(*this, *pMsg, kChain, [this] { OnOrder(); })) return TRUE;
    // The host's hook is not offered the keys of this form.
    return CDialog::PreTranslateMessage(pMsg);
}
