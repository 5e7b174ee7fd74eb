/*
 * Keeps a loan application form in step with the back end's trial. Opening or refreshing the
 * window clears the inputs and asks for the securities, the products and a trial; the answers are
 * routed by function number. The product and securities answers are cached, and choosing a product
 * or a list row reads its fields from there. Type, product and code changes ask for a trial
 * directly, amount and quantity changes through a timer. QueryTrial sends the members as they
 * stand, so a handler has to bring them up to date before calling it.
 */
#include "features/pledge_financing/financing/dlg_kfy_cssq.h"

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/pledge_financing/common/typing_timer.h"
#include "features/pledge_financing/financing/kfy_cssq_ids.h"

using namespace kfy;
using namespace kfy_cssq;

namespace {

constexpr int kProductsFunction = 1876;
constexpr int kSecuritiesFunction = 1890;

constexpr int kCodeLength = 6;
constexpr int kAnswerSize = 200;  // the trial's and the product list's fields
constexpr int kRowSize = 32;      // a chosen row's and the product row's fields
constexpr int kListGap = 18;      // between the rate and the list

// Amount and quantity ask for a trial once the typing pauses.
constexpr CTypingTimer kTrialTimer{148, 800};

// The financing types and the purpose each stands for, by index.
constexpr const char* kTypes[] = {"随心贷", "买卖贷", "配售贷"};
// Must have as many entries as kTypes and in the same order: index 1 pairs "买卖贷" with "证券交易". The
// same index goes out as a number in fields 234 and 1228.
constexpr const char* kPurposes[] = {"投资或交易", "证券交易", "新股申购"};

// The step out of the code goes on to the pledge quantity.
constexpr FocusStep kSteps[] = {{kHolder, kProduct},
                                {kProduct, kCode},
                                {kCode, kQuantity},
                                {kQuantity, kAmount},
                                {kAmount, kHolder, kStepTab | kStepDown}};
// The step out of the amount is limited to Tab and Down, which leaves Enter in that field free to
// order.
constexpr int kOrderOn[] = {kAmount};
constexpr FocusChain kChain{kSteps, kOrderOn};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_KfyCssq)

IFeature* CDlg_KfyCssq::CreateObject() {
    return new CDlg_KfyCssq;
}

CDlg_KfyCssq::CDlg_KfyCssq() = default;

void CDlg_KfyCssq::DoDataExchange(CDataExchange* pDX) {
    CKfyWindow::DoDataExchange(pDX);
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kProduct, m_cbProduct);
    DDX_Control(pDX, kType, m_cbType);
    DDX_Control(pDX, kCode, m_editCode);
    // Each line ties a control to its member, and the loop below exchanges them all. UpdateData
    // therefore moves the whole form at once, in one direction, and a handler that changes one
    // text must fetch the others first.
    const struct {
        int id;
        CString CDlg_KfyCssq::*member;
    } texts[] = {
        {kInterest, &CDlg_KfyCssq::m_strInterest},
        {kQuota, &CDlg_KfyCssq::m_strQuota},
        {kRate, &CDlg_KfyCssq::m_strRate},
        {kAmount, &CDlg_KfyCssq::m_strAmount},
        {kCreditLine, &CDlg_KfyCssq::m_strCreditLine},
        {kFees, &CDlg_KfyCssq::m_strFees},
        {kMaxAmount, &CDlg_KfyCssq::m_strMaxAmount},
        {kCode, &CDlg_KfyCssq::m_strCode},
        {kConversion, &CDlg_KfyCssq::m_strConversion},
        {kQuantity, &CDlg_KfyCssq::m_strQuantity},
        {kName, &CDlg_KfyCssq::m_strName},
        {kTerm, &CDlg_KfyCssq::m_strTerm},
        {kMaxQuantity, &CDlg_KfyCssq::m_strMaxQuantity},
        {kPurpose, &CDlg_KfyCssq::m_strPurpose},
        {kEarlyRate, &CDlg_KfyCssq::m_strEarlyRate},
        {kExtendedRate, &CDlg_KfyCssq::m_strExtendedRate},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// Each function has one kind of answer in this window, so the function number is enough to find
// the handler.
const CFeatureRoad::Route<CDlg_KfyCssq> CDlg_KfyCssq::s_routes[4] = {
    {kSecuritiesFunction, &CDlg_KfyCssq::OnSecuritiesAnswer},
    {kProductsFunction, &CDlg_KfyCssq::OnProductsAnswer},
    {kTrialFunction, &CDlg_KfyCssq::OnTrialAnswer},
    {kOrderFunction, &CDlg_KfyCssq::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_KfyCssq, CKfyWindow)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_KfyCssq::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_KfyCssq::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_KfyCssq::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_KfyCssq::OnListSelect)
ON_CBN_SELCHANGE(kType, &CDlg_KfyCssq::OnTypeChange)
ON_CBN_SELCHANGE(kProduct, &CDlg_KfyCssq::OnProductChange)
ON_EN_CHANGE(kCode, &CDlg_KfyCssq::OnCodeChange)
ON_EN_CHANGE(kAmount, &CDlg_KfyCssq::OnAmountChange)
ON_EN_CHANGE(kQuantity, &CDlg_KfyCssq::OnQuantityChange)
ON_WM_TIMER()
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlg_KfyCssq::OnInitDialog() {
    // Comes first because it attaches the combos that are filled below. No request goes out from
    // here; that is left to OnFeatureInit.
    CKfyWindow::OnInitDialog();
    CreateList();
    m_cbType.ResetContent();
    for (const char* type : kTypes) m_cbType.AddString(type);
    m_cbType.SetCurSel(0);
    // SetCurSel does not set off OnTypeChange, so the purpose of the first type is set by hand.
    m_strPurpose = kPurposes[0];
    UpdateData(FALSE);
    Repaint({kPurpose});
    FillHolderCombo(this, &m_cbHolder);
    return TRUE;
}

LRESULT CDlg_KfyCssq::OnFeatureInit(WPARAM, LPARAM) {
    // Clearing comes before the requests, so this first trial goes out with no code, amount or
    // quantity. A good product answer brings another trial with the product's term.
    ClearInput();
    QuerySecurities();
    QueryProducts();
    QueryTrial();
    return 0;
}

LRESULT CDlg_KfyCssq::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    return OnFeatureInit(wParam, lParam);
}

void CDlg_KfyCssq::ClearInput() {
    // The purpose, the term and the rate are not emptied, as they belong to the chosen type and
    // product, which stay selected. MFC holds back change notices during UpdateData, so emptying
    // the amount and quantity does not start the timer.
    for (CString* text :
         {&m_strCode, &m_strName, &m_strConversion, &m_strQuantity, &m_strCreditLine, &m_strQuota,
          &m_strMaxAmount, &m_strAmount, &m_strEarlyRate, &m_strExtendedRate, &m_strFees})
        text->Empty();
    UpdateData(FALSE);
    Repaint({kCode, kName, kConversion, kQuantity, kCreditLine, kQuota, kMaxAmount, kAmount,
             kEarlyRate, kExtendedRate, kFees});
}

CString CDlg_KfyCssq::HolderCode() {
    return ChosenHolderCode(m_cbHolder);
}

void CDlg_KfyCssq::QueryProducts() {
    Query(CFeatureRequest(kProductsFunction).Int(234, m_cbType.GetCurSel()));
}

// The list is emptied while the answer is awaited.
void CDlg_KfyCssq::QuerySecurities() {
    Query(CFeatureRequest(kSecuritiesFunction).Int(1228, m_cbType.GetCurSel()),
          {.pendingList = m_list.m_hWnd, .pendingMode = kListModeAnswer});
}

void CDlg_KfyCssq::QueryTrial() {
    // Does not fetch the form itself. Only the type and the holder are read from their combos
    // here; the term, code, amount and quantity are whatever the members hold.
    CFeatureRequest request(kTrialFunction);
    request.Text(115, "1").Int(234, m_cbType.GetCurSel()).Text(1195, m_strTerm);
    request.Text(140, m_strCode).Text(148, m_strAmount).Text(144, m_strQuantity);
    request.Text(123, HolderCode()).Int(125, MarketOf(m_strCode));
    QueryTrialWith(request);
}

LRESULT CDlg_KfyCssq::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_KfyCssq::OnSecuritiesAnswer(IKxJob& job, LPARAM) {
    return ShowList(job) ? 0 : -1;
}

LRESULT CDlg_KfyCssq::OnProductsAnswer(IKxJob& job, LPARAM) {
    // After a failure the product combo and the cached answer stay as they were.
    if (m_road.Failed(job)) return -1;
    // Stored before the combo is filled, because OnProductChange looks the chosen product up in
    // the cache, not in this job.
    m_cache.Store(FunctionKey(kProductsFunction), job);
    m_cbProduct.ResetContent();
    // Returns to the start, so that the loop takes in the first row too.
    job.Rewind();
    while (job.NextRow()) m_cbProduct.AddString(ReadField(job, 392, kAnswerSize));
    m_cbProduct.SetCurSel(0);
    // Selecting by code sends no notice. This call fills in the term and rate of the first product
    // and asks for a trial.
    OnProductChange();
    return 0;
}

void CDlg_KfyCssq::OnProductChange() {
    CCachedAnswer products = Cached(kProductsFunction);
    if (!products) return;
    UpdateData(TRUE);
    // The row is found by the product's name, not by the combo's index, so the combo's order need
    // not match the answer's. If no row is found, the term and rate keep their values, and a trial
    // is still asked for.
    const int row = FindRowWithField(*products, 392, kRowSize, SelectedText(m_cbProduct));
    if (row >= 0 && SeekRow(*products, row)) {
        m_strTerm = ReadField(*products, 1195, kRowSize);
        m_strRate = ReadField(*products, 1184, kRowSize);
    }
    UpdateData(FALSE);
    Repaint({kTerm, kRate});
    QueryTrial();
}

void CDlg_KfyCssq::ShowTrial(IKxJob& row) {
    // Pairs answer fields with members: field 258, for instance, goes into m_strMaxQuantity. A new
    // figure needs a line here, one in DoDataExchange and its control in the Repaint list.
    const struct {
        int id;
        CString CDlg_KfyCssq::*member;
    } fields[] = {
        {250, &CDlg_KfyCssq::m_strCreditLine},   {251, &CDlg_KfyCssq::m_strQuota},
        {252, &CDlg_KfyCssq::m_strMaxAmount},    {255, &CDlg_KfyCssq::m_strInterest},
        {258, &CDlg_KfyCssq::m_strMaxQuantity},  {259, &CDlg_KfyCssq::m_strConversion},
        {340, &CDlg_KfyCssq::m_strFees},         {341, &CDlg_KfyCssq::m_strEarlyRate},
        {342, &CDlg_KfyCssq::m_strExtendedRate},
    };
    for (const auto& field : fields) this->*field.member = ReadField(row, field.id, kAnswerSize);
    UpdateData(FALSE);
    Repaint({kCreditLine, kQuota, kMaxAmount, kInterest, kMaxQuantity, kConversion, kFees,
             kEarlyRate, kExtendedRate});
}

void CDlg_KfyCssq::OnTypeChange() {
    UpdateData(TRUE);
    const int type = m_cbType.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the check keeps that from indexing kPurposes,
    // and the purpose then stays.
    if (type >= 0 && type < static_cast<int>(std::size(kPurposes))) m_strPurpose = kPurposes[type];
    UpdateData(FALSE);
    Repaint({kPurpose});
    QueryProducts();
    QuerySecurities();
    // Goes out with the term of the product chosen so far. The answer to QueryProducts selects the
    // first product of the new type and asks again with its term.
    if (m_strCode.GetLength() == kCodeLength) QueryTrial();
}

void CDlg_KfyCssq::OnCodeChange() {
    FilterEditInput(this, &m_editCode, kInputDigits, -1);
    if (m_strCode.GetLength() != kCodeLength) return;
    // Has to precede the trial, which reads the holder from this combo; the other way round it
    // would be sent for the account selected before.
    SelectHolderOfMarket(m_cbHolder, MarketOf(m_strCode));
    QueryTrial();
}

LRESULT CDlg_KfyCssq::OnListSelect(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    CCachedAnswer securities = Cached(kSecuritiesFunction);
    // If the answer is no longer cached or the row cannot be reached, the form stays unchanged.
    if (!securities || !SeekRow(*securities, row)) return 0;
    // Saves the amount and quantity typed so far from being overwritten by the UpdateData(FALSE)
    // that shows the new code and name.
    UpdateData(TRUE);
    m_strCode = ReadField(*securities, 140, kRowSize);
    m_strName = ReadField(*securities, 141, kRowSize);
    UpdateData(FALSE);
    Repaint({kCode, kName});
    // Called directly because MFC suppresses the edit's change notice during UpdateData. It
    // selects the holder for the market and asks for the trial.
    OnCodeChange();
    return 0;
}

void CDlg_KfyCssq::OnAmountChange() {
    // Restarting on each change means that a number typed quickly leads to one trial, not one per
    // digit. The quantity shares this timer, so moving from one field to the other also counts as
    // going on typing.
    kTrialTimer.Restart(*this);
}

void CDlg_KfyCssq::OnQuantityChange() {
    kTrialTimer.Restart(*this);
}

void CDlg_KfyCssq::OnTimer(UINT_PTR nIDEvent) {
    if (kTrialTimer.Expired(*this, nIDEvent)) {
        // The amount and quantity handlers only restart the timer, so the typed values reach their
        // members here, ahead of the checks.
        UpdateData(TRUE);
        // All three inputs are needed: a code of six characters with an empty quantity asks for
        // nothing.
        if (m_strCode.GetLength() == kCodeLength && !m_strAmount.IsEmpty() &&
            !m_strQuantity.IsEmpty())
            QueryTrial();
    }
    CKfyWindow::OnTimer(nIDEvent);
}

BOOL CDlg_KfyCssq::PreTranslateMessage(MSG* pMsg) {
    if (StepFocusOrOrder(*this, *pMsg, kChain, [this] { OnOrder(); })) return TRUE;
    // The host's hook is not offered the keys of this form.
    return CDialog::PreTranslateMessage(pMsg);
}

// The list fills the client area right of the rate, from the top of the credit line.
void CDlg_KfyCssq::OnSize(UINT nType, int cx, int cy) {
    CKfyWindow::OnSize(nType, cx, cy);
    // The window can be sized before its controls exist, and the list's position is measured from
    // these two.
    if (!GetDlgItem(kRate) || !GetDlgItem(kCreditLine)) return;
    CFormEditor form(*this);
    CRect client;
    GetClientRect(&client);
    const int left = form.Right(kRate) + kListGap;
    const int top = form.Top(kCreditLine);
    // The list reaches to the right and bottom edges. If the rate ends at 300 and the client area
    // is 1000 wide, the list starts at 318 and is 682 wide.
    PlaceList(left, top, client.Width() - left, client.Height() - top);
}
