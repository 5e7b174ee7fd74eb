/*
 * Takes a code and a quantity for a new-share subscription and shows the quotas and funds beside
 * them. The quotas are asked for on activation, refresh and session change, independently of the
 * code's lookup. Every edit of the code drops the earlier lookup, and a sixth digit starts a new
 * one whose answer fills in name, price and market. That answer also sets m_strLookedUp, and
 * OnOrder goes on only when it equals the code in the edit. An accepted order clears the input,
 * which again requires a lookup before the next one.
 */
#include "features/pledge_financing/new_shares/dlg_xgsg.h"

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/focus_step.h"
#include "features/common/host_items.h"
#include "features/common/security_holder.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kCode = 3029, kName = 3134, kPrice = 3135, kSubscribable = 3136, kQuantity = 3030,
              kOrder = 3070, kShanghaiQuota = 3144, kShenzhenQuota = 3140, kSpecialFunds = 3141,
              kOwnFunds = 3142, kSharesFunds = 3143, kNotice = 3219, kSpecialFundsLabel = 12033;

constexpr int kTrialFunction = 1886, kOrderFunction = 1884;
// The quota query and the lookup both call function 1886, so their tags must differ for the
// answers to be told apart.
constexpr WPARAM kQuotaTag = 800, kLookupTag = 1886, kOrderTag = 1884;
constexpr int kCodeLength = 6;
constexpr int kAnswerSize = 256;
// A COLORREF keeps red in its lowest byte, so 255 is full red without green or blue.
constexpr COLORREF kRed = 255;

constexpr UINT kNoCode = 30290;      // "请输入证券代码"
constexpr UINT kNoQuantity = 30291;  // "请输入申购数量"
constexpr UINT kConfirmation = 30292;
constexpr UINT kConfirmCaption = 30293;  // "新股申购确认"
constexpr UINT kSucceeded = 30306;       // "新股申购申请成功"

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kConfirmBox = {0, kConfirmCaption, MB_OKCANCEL | MB_ICONINFORMATION};

// The brokers that name the special funds after their own product.
constexpr struct {
    int broker;
    const char* label;
} kSpecialFundsLabels[] = {{76, "速得宝专项可用资金:"}, {25, "启航金专项可用资金:"}};
constexpr int kNoticeBroker = 12;

constexpr FocusStep kSteps[] = {{kCode, kQuantity}};
constexpr int kOrderOn[] = {kQuantity};
constexpr FocusChain kChain{kSteps, kOrderOn};

// Starts from the default texts and changes only the routing. Routed by function number, the quota
// and lookup answers would both arrive at one handler.
const RoadTexts kRoadTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_XGSG)

IFeature* CDlg_XGSG::CreateObject() {
    return new CDlg_XGSG;
}

CDlg_XGSG::CDlg_XGSG() : m_road(*this, kRoadTexts) {}

void CDlg_XGSG::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_lblShanghaiQuota, kShanghaiQuota},
                      {m_lblShenzhenQuota, kShenzhenQuota},
                      {m_lblSpecialFunds, kSpecialFunds},
                      {m_lblOwnFunds, kOwnFunds},
                      {m_lblSharesFunds, kSharesFunds},
                      {m_lblNotice, kNotice},
                      {m_btnOrder, kOrder}});
    DDX_Control(pDX, kCode, m_editCode);
    DDX_Control(pDX, kQuantity, m_editQuantity);
    DDX_Text(pDX, kCode, m_strCode);
    // DDV_MaxChars works on the control of the exchange call just before it, so it must stay
    // directly behind the code's DDX_Text. When the form is being filled it also limits the edit
    // to six characters.
    DDV_MaxChars(pDX, m_strCode, kCodeLength);
    const struct {
        int id;
        CString CDlg_XGSG::*member;
    } texts[] = {
        {kName, &CDlg_XGSG::m_strName},
        {kPrice, &CDlg_XGSG::m_strPrice},
        {kSubscribable, &CDlg_XGSG::m_strSubscribable},
        {kQuantity, &CDlg_XGSG::m_strQuantity},
        {kShanghaiQuota, &CDlg_XGSG::m_strShanghaiQuota},
        {kShenzhenQuota, &CDlg_XGSG::m_strShenzhenQuota},
        {kSpecialFunds, &CDlg_XGSG::m_strSpecialFunds},
        {kOwnFunds, &CDlg_XGSG::m_strOwnFunds},
        {kSharesFunds, &CDlg_XGSG::m_strSharesFunds},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

const CFeatureRoad::Route<CDlg_XGSG> CDlg_XGSG::s_routes[3] = {
    {static_cast<int>(kQuotaTag), &CDlg_XGSG::OnQuotaAnswer},
    {static_cast<int>(kLookupTag), &CDlg_XGSG::OnLookupAnswer},
    {static_cast<int>(kOrderTag), &CDlg_XGSG::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_XGSG, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_XGSG::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_XGSG::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_XGSG::OnSessionChanged)
ON_MESSAGE(UM_JOBANSWER, &CDlg_XGSG::OnJobAnswer)
ON_EN_CHANGE(kCode, &CDlg_XGSG::OnCodeChange)
ON_EN_CHANGE(kQuantity, &CDlg_XGSG::OnQuantityChange)
ON_BN_CLICKED(kOrder, &CDlg_XGSG::OnOrder)
END_MESSAGE_MAP()

BOOL CDlg_XGSG::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    for (CLabel* label : {&m_lblShanghaiQuota, &m_lblShenzhenQuota, &m_lblSpecialFunds,
                          &m_lblOwnFunds, &m_lblSharesFunds, &m_lblNotice})
        if (ILabel* typed = label->GetTyped()) typed->SetTextColor(kRed);
    if (g_nQSID == kNoticeBroker) ::ShowWindow(::GetDlgItem(m_hWnd, kNotice), SW_SHOW);
    // A broker that is not in the table keeps the caption of the template.
    for (const auto& row : kSpecialFundsLabels)
        if (g_nQSID == row.broker) ::SetDlgItemTextA(m_hWnd, kSpecialFundsLabel, row.label);
    return TRUE;
}

LRESULT CDlg_XGSG::OnFeatureInit(WPARAM, LPARAM) {
    ClearInput();
    QueryQuota();
    return 0;
}

// Unlike activation, a refresh leaves the typed code and quantity alone and renews only the quotas
// and funds.
LRESULT CDlg_XGSG::OnFeatureRefresh(WPARAM, LPARAM) {
    QueryQuota();
    return 0;
}

LRESULT CDlg_XGSG::OnSessionChanged(WPARAM, LPARAM) {
    QueryQuota();
    return 0;
}

void CDlg_XGSG::ClearInput() {
    for (CString* text : {&m_strCode, &m_strName, &m_strPrice, &m_strSubscribable, &m_strQuantity})
        text->Empty();
    // MFC suppresses the edit's change notification during UpdateData, so OnCodeChange does not
    // run for the emptied code. The lookup has to be dropped here, or a late answer would refill
    // the cleared form.
    m_lookup.Forget();
    m_strLookedUp.Empty();
    UpdateData(FALSE);
    Repaint({kCode, kName, kPrice, kSubscribable, kQuantity});
}

// Serves both the quota query and the lookup. As a side effect it refills m_holder, which must
// happen before the market and the holder code are read from it. A quota query sent right after
// ClearInput carries an empty code.
CFeatureRequest CDlg_XGSG::FundsRequest() {
    CFeatureRequest request(kTrialFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(140, m_strCode).Text(115, "5");
    GetDefaultHolder(m_services.m_pHost, m_holder, m_strCode, -1);
    request.Int(125, m_holder.nMarket).Text(123, m_holder.szCode);
    return request;
}

void CDlg_XGSG::QueryQuota() {
    m_road.Send(FundsRequest(), kQuotaTag);
}

void CDlg_XGSG::QueryLookup() {
    // Remembers the code as it was sent. OnLookupAnswer copies it to m_strLookedUp, so the code
    // marked as looked up is the one asked about.
    m_strLookupCode = m_strCode;
    m_road.Send(FundsRequest(), kLookupTag, {.latest = &m_lookup});
}

LRESULT CDlg_XGSG::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// The quota text's five values, cut at the byte 0x01 once its blanks are trimmed.
LRESULT CDlg_XGSG::OnQuotaAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    const CString quota = ReadField(job, 1227, kAnswerSize);
    // Takes in what the user typed while the query was under way; otherwise the UpdateData(FALSE)
    // below would put older text back into the edits.
    UpdateData(TRUE);
    // The order is that of the answer, with Shenzhen before Shanghai. Parts count from 1: if the
    // text is 10, 20, 300, 40 and 50 separated by 0x01, the Shenzhen quota becomes 10, the
    // Shanghai quota 20 and the special funds 300.
    CString* values[] = {&m_strShenzhenQuota, &m_strShanghaiQuota, &m_strSpecialFunds,
                         &m_strOwnFunds, &m_strSharesFunds};
    for (int n = 0; n < 5; ++n) *values[n] = CompositePart(quota, '\x01', n + 1, kAnswerSize);
    UpdateData(FALSE);
    Repaint({kShenzhenQuota, kShanghaiQuota, kSpecialFunds, kOwnFunds, kSharesFunds});
    return 0;
}

// Only the answer of the lookup of the code in the edit fills the form.
LRESULT CDlg_XGSG::OnLookupAnswer(IKxJob& job, LPARAM) {
    // Comes before the failure check, so that the failure of a superseded lookup is ignored as
    // well.
    if (!m_lookup.Takes(job)) return 0;
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    UpdateData(TRUE);
    m_strName = ReadField(job, 141, kAnswerSize);
    m_strSubscribable = ReadField(job, 211, kAnswerSize);
    m_strPrice = ReadField(job, 949, kAnswerSize);
    m_strMarket = ReadField(job, 125, kAnswerSize);
    // From here on OnOrder accepts this code.
    m_strLookedUp = m_strLookupCode;
    UpdateData(FALSE);
    Repaint({kName, kSubscribable, kPrice});
    return 0;
}

void CDlg_XGSG::OnCodeChange() {
    FilterEditInput(this, &m_editCode, kInputDigits, 0);
    // The looked-up values belong to the code typed before.
    m_lookup.Forget();
    m_strLookedUp.Empty();
    if (!m_strCode.IsEmpty()) {
        m_strName.Empty();
        m_strPrice.Empty();
        m_strSubscribable.Empty();
        UpdateData(FALSE);
        Repaint({kName, kPrice, kSubscribable});
    }
    // Five digits send nothing and the sixth sends one lookup. Deleting a digit afterwards drops
    // that lookup through the Forget above.
    if (m_strCode.GetLength() == kCodeLength) QueryLookup();
}

void CDlg_XGSG::OnQuantityChange() {
    FilterEditInput(this, &m_editQuantity, kInputDigits, 0);
}

void CDlg_XGSG::Refuse(UINT text, int focusId) {
    m_road.Show(GetResString(nullptr, text), kPrompt);
    // The box is modal, so the focus moves only after the user has closed it.
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

void CDlg_XGSG::Repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

void CDlg_XGSG::OnOrder() {
    UpdateData(TRUE);
    if (m_strCode.IsEmpty()) return Refuse(kNoCode, kCode);
    if (m_strQuantity.IsEmpty()) return Refuse(kNoQuantity, kQuantity);
    // A code whose lookup has not answered has no price or market yet.
    if (m_strLookedUp != m_strCode) return Refuse(kNoCode, kCode);
    CString question;
    // The resource text has to hold four %s placeholders in the order code, name, price, quantity,
    // because Format cannot check them against the arguments.
    question.Format(GetResString(nullptr, kConfirmation), static_cast<const char*>(m_strCode),
                    static_cast<const char*>(m_strName), static_cast<const char*>(m_strPrice),
                    static_cast<const char*>(m_strQuantity));
    if (m_road.Show(question, kConfirmBox) != IDOK) return;
    CFeatureRequest order(kOrderFunction);
    order.Text(121, HostFundAccount(m_services.m_pHost)).Text(140, m_strCode);
    order.Text(144, m_strQuantity).Text(145, m_strPrice);
    // Refills m_holder for this code, but only the holder code is taken from it. The market sent
    // is field 125 of the lookup answer, kept in m_strMarket.
    GetDefaultHolder(m_services.m_pHost, m_holder, m_strCode, -1);
    order.Text(125, m_strMarket).Text(123, m_holder.szCode).Text(115, "5");
    m_road.Send(order, kOrderTag);
}

LRESULT CDlg_XGSG::OnOrderAnswer(IKxJob& job, LPARAM) {
    // A failed order leaves the form filled, so the user can correct it and send again.
    if (m_road.Failed(job)) return -1;
    m_road.Show(GetResString(nullptr, kSucceeded), kPrompt);
    ClearInput();
    return 0;
}

BOOL CDlg_XGSG::PreTranslateMessage(MSG* pMsg) {
    if (StepFocus(*this, *pMsg, kChain) == FocusKeyResult::RunOrder) {
        OnOrder();
        // TRUE marks the key as handled, so Enter is not passed on to the dialog after it has
        // placed the order.
        return TRUE;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
