/*
 * Lets the user subscribe to a new share from a form beside a host list of open issues. Activation
 * and refresh both clear the form and ask for the issues again. Choosing a list row puts its code
 * into the form and runs the same handler as typing it. A code of six characters selects the
 * holder of its market, takes the price from the cached issues answer and asks for the funds,
 * which ShowTrial writes into the form. OnOrder confirms with the user and sends what the form
 * then holds.
 */
#include "features/pledge_financing/new_shares/dlg_kfy_xgsg.h"

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"

using namespace kfy;

namespace {

constexpr int kHolder = 3017, kCode = 3029, kName = 3208, kPrice = 3244, kMaxQuantity = 3040,
              kAll = 3236, kQuantity = 3031, kSpin = 3219, kOwnFunds = 3237, kSharesFunds = 3235;

// The same number sends the query, routes its answer and finds that answer again in the cache, so
// the three uses have to agree.
constexpr int kIssuesFunction = 1340;
constexpr int kCodeLength = 6;
constexpr int kFieldSize = 32;
constexpr int kListGap = 18;  // between the own funds and the list

constexpr const char* kConfirmation =
    "交易类型:新股申购\r\n证券代码:%s %s\r\n申购价格:%s\r\n申购数量:%s\r\n\r\n您确定吗?";
constexpr const char* kCaption = "初始交易申请确认";
constexpr const char* kSucceeded = "新股申购申请成功";

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlgKfyXgsg)

IFeature* CDlgKfyXgsg::CreateObject() {
    return new CDlgKfyXgsg;
}

CDlgKfyXgsg::CDlgKfyXgsg() = default;

void CDlgKfyXgsg::DoDataExchange(CDataExchange* pDX) {
    CKfyWindow::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnAll, kAll}});
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kCode, m_editCode);
    // UpdateData runs through this table in both directions. A new text field needs a row here,
    // and one in ClearInput if it is to be emptied with the others.
    const struct {
        int id;
        CString CDlgKfyXgsg::*member;
    } texts[] = {
        {kOwnFunds, &CDlgKfyXgsg::m_strOwnFunds},
        {kPrice, &CDlgKfyXgsg::m_strPrice},
        {kQuantity, &CDlgKfyXgsg::m_strQuantity},
        {kSharesFunds, &CDlgKfyXgsg::m_strSharesFunds},
        {kMaxQuantity, &CDlgKfyXgsg::m_strMaxQuantity},
        {kCode, &CDlgKfyXgsg::m_strCode},
        {kName, &CDlgKfyXgsg::m_strName},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// The trial and order handlers are inherited; this class adds only the one for the issues.
const CFeatureRoad::Route<CDlgKfyXgsg> CDlgKfyXgsg::s_routes[3] = {
    {kIssuesFunction, &CDlgKfyXgsg::OnIssuesAnswer},
    {kTrialFunction, &CDlgKfyXgsg::OnTrialAnswer},
    {kOrderFunction, &CDlgKfyXgsg::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlgKfyXgsg, CKfyWindow)
ON_MESSAGE(UM_FEATUREINIT, &CDlgKfyXgsg::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlgKfyXgsg::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlgKfyXgsg::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlgKfyXgsg::OnListSelect)
ON_EN_CHANGE(kCode, &CDlgKfyXgsg::OnCodeChange)
ON_BN_CLICKED(kAll, &CDlgKfyXgsg::OnAllClicked)
ON_NOTIFY(UDN_DELTAPOS, kSpin, &CDlgKfyXgsg::OnSpinDelta)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlgKfyXgsg::OnInitDialog() {
    // The base call comes first, since MFC's data exchange attaches m_cbHolder there and
    // FillHolderCombo needs a live combo.
    CKfyWindow::OnInitDialog();
    CreateList();
    FillHolderCombo(this, &m_cbHolder);
    return TRUE;
}

LRESULT CDlgKfyXgsg::OnFeatureInit(WPARAM, LPARAM) {
    ClearInput();
    QueryIssues();
    return 0;
}

LRESULT CDlgKfyXgsg::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    return OnFeatureInit(wParam, lParam);
}

void CDlgKfyXgsg::ClearInput() {
    for (CString* text : {&m_strCode, &m_strName, &m_strPrice, &m_strMaxQuantity, &m_strQuantity,
                          &m_strOwnFunds, &m_strSharesFunds})
        text->Empty();
    UpdateData(FALSE);
    Repaint({kCode, kName, kPrice, kMaxQuantity, kQuantity, kOwnFunds, kSharesFunds});
}

// The list is handed the request before it goes out, as an answer awaited.
void CDlgKfyXgsg::QueryIssues() {
    Query(CFeatureRequest(kIssuesFunction),
          {.pendingList = m_list.m_hWnd, .pendingMode = kListModeAnswer});
}

// The holder sent is the one selected in the combo, while the market is worked out from the code.
// OnCodeChange therefore selects the holder of that market before it calls this.
void CDlgKfyXgsg::QueryFunds() {
    CFeatureRequest request(kTrialFunction);
    request.Text(115, "5").Text(140, m_strCode).Text(123, ChosenHolderCode(m_cbHolder));
    request.Int(125, MarketOf(m_strCode));
    QueryTrialWith(request);
}

LRESULT CDlgKfyXgsg::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlgKfyXgsg::OnIssuesAnswer(IKxJob& job, LPARAM) {
    return ShowList(job) ? 0 : -1;
}

// A code not in the issue list has no price: another issue's would be confirmed for it.
void CDlgKfyXgsg::OnCodeChange() {
    FilterEditInput(this, &m_editCode, kInputDigits, -1);
    if (m_strCode.GetLength() != kCodeLength) return;
    SelectHolderOfMarket(m_cbHolder, MarketOf(m_strCode));
    CCachedAnswer issues = Cached(kIssuesFunction);
    // Without a cached issues answer the handler ends here, so neither the price nor the funds are
    // renewed.
    if (!issues) return;
    // Row 0 is a valid hit, hence the test for a negative row. The funds are asked for even when
    // the price stays empty.
    const int row = FindRowWithField(*issues, 140, kFieldSize, m_strCode);
    m_strPrice = row >= 0 && SeekRow(*issues, row) ? ReadField(*issues, 250, kFieldSize) : "";
    UpdateData(FALSE);
    Repaint({kPrice});
    QueryFunds();
}

LRESULT CDlgKfyXgsg::OnListSelect(WPARAM, LPARAM lParam) {
    // The message carries a text whose leading number is a row of the cached issues answer.
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    CCachedAnswer issues = Cached(kIssuesFunction);
    if (!issues || !SeekRow(*issues, row)) return 0;
    // Reads the edits first, because the UpdateData(FALSE) below writes back every bound member
    // and would otherwise replace a typed quantity with an older one.
    UpdateData(TRUE);
    m_strCode = ReadField(*issues, 140, kFieldSize);
    UpdateData(FALSE);
    Repaint({kCode});
    // MFC holds back control notifications while UpdateData writes, so the new code raises no
    // EN_CHANGE here and the handler has to be called directly.
    OnCodeChange();
    return 0;
}

void CDlgKfyXgsg::ShowTrial(IKxJob& row) {
    // Field numbers have a meaning per answer: 250 is the own funds here but the price in the
    // issues answer.
    m_strOwnFunds = ReadField(row, 250, kFieldSize);
    m_strName = ReadField(row, 251, kFieldSize);
    m_strSharesFunds = ReadField(row, 253, kFieldSize);
    m_strMaxQuantity = ReadField(row, 254, kFieldSize);
    UpdateData(FALSE);
    Repaint({kOwnFunds, kName, kSharesFunds, kMaxQuantity});
}

void CDlgKfyXgsg::OnSpinDelta(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

void CDlgKfyXgsg::OnOrder() {
    UpdateData(TRUE);
    if (m_strCode.IsEmpty()) return Refuse("请输入证券代码", kCode);
    CString question;
    // The arguments follow the order of the placeholders in kConfirmation: code, name, price,
    // quantity. Format cannot check this, and it needs plain char pointers for %s.
    question.Format(kConfirmation, static_cast<const char*>(m_strCode),
                    static_cast<const char*>(m_strName), static_cast<const char*>(m_strPrice),
                    static_cast<const char*>(m_strQuantity));
    if (!Confirm(question, kCaption)) return;
    CFeatureRequest order(kOrderFunction);
    order.Text(140, m_strCode)
        .Text(123, ChosenHolderCode(m_cbHolder))
        .Int(125, MarketOf(m_strCode));
    order.Text(144, m_strQuantity).Text(115, "5").Text(250, m_strTrialValue);
    SendOrder(order);
}

CString CDlgKfyXgsg::AcceptedText(IKxJob&) {
    return kSucceeded;
}

BOOL CDlgKfyXgsg::PreTranslateMessage(MSG* pMsg) {
    return CDialog::PreTranslateMessage(pMsg);
}

// The list fills the client area right of the own funds, from their top.
void CDlgKfyXgsg::OnSize(UINT nType, int cx, int cy) {
    CKfyWindow::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the window is still being created, before its controls exist.
    if (!GetDlgItem(kOwnFunds)) return;
    CFormEditor form(*this);
    CRect client;
    GetClientRect(&client);
    // With the own funds ending at 200 and a client area 800 wide, the list starts at 218 and is
    // 582 wide.
    const int left = form.Right(kOwnFunds) + kListGap;
    const int top = form.Top(kOwnFunds);
    PlaceList(left, top, client.Width() - left, client.Height() - top);
}
