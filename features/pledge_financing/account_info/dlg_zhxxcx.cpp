/*
 * Asks for function 1882 and shows the answer in a single host list. Creating the window, the init
 * message and the refresh message each send the request through the road; the answer returns as
 * UM_JOBANSWER, goes through the route table and is handed straight to the list. The request sent
 * at creation names no fund account, the later ones do.
 */
#include "features/pledge_financing/account_info/dlg_zhxxcx.h"

#include "core/feature_class.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"

namespace {

constexpr UINT kSpecialAvailable = 3133;
constexpr UINT kCreditLine = 3130;
constexpr UINT kRemainingLine = 3131;
constexpr UINT kDefaults = 3132;
constexpr UINT kSpecialBalance = 3134;
constexpr UINT kListId = 200;

constexpr int kAccountInfoFunction = 1882;

// Answers are routed by the tag given to Send, so both Send calls pass the function number that
// s_routes lists.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

// The answer is shown, never kept: a failed one goes to the list alone, without a box.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, true, FALSE};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_ZHXXCX)

IFeature* CDlg_ZHXXCX::CreateObject() {
    return new CDlg_ZHXXCX;
}

CDlg_ZHXXCX::CDlg_ZHXXCX() : m_road(*this, kTexts) {}

void CDlg_ZHXXCX::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kSpecialAvailable, m_strSpecialAvailable);
    DDX_Text(pDX, kCreditLine, m_strCreditLine);
    DDX_Text(pDX, kRemainingLine, m_strRemainingLine);
    DDX_Text(pDX, kDefaults, m_strDefaults);
    DDX_Text(pDX, kSpecialBalance, m_strSpecialBalance);
}

// The array's size is also part of its declaration in the class, so a further route means changing
// both.
const CFeatureRoad::Route<CDlg_ZHXXCX> CDlg_ZHXXCX::s_routes[1] = {
    {kAccountInfoFunction, &CDlg_ZHXXCX::OnAccountInfoAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_ZHXXCX, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_ZHXXCX::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_ZHXXCX::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_ZHXXCX::OnJobAnswer)
END_MESSAGE_MAP()

// The list keeps the rectangle it is made with; the window has no layout of its own.
BOOL CDlg_ZHXXCX::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    RECT rect = {0, 0, 200, 200};
    // The list is made before the first request goes out, because the answer handler needs its
    // window handle.
    m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    UpdateData(TRUE);
    m_road.Send(CFeatureRequest(kAccountInfoFunction), kAccountInfoFunction);
    return TRUE;
}

LRESULT CDlg_ZHXXCX::OnFeatureInit(WPARAM, LPARAM) {
    QueryAccountInfo();
    return 0;
}

LRESULT CDlg_ZHXXCX::OnFeatureRefresh(WPARAM, LPARAM) {
    QueryAccountInfo();
    return 0;
}

void CDlg_ZHXXCX::QueryAccountInfo() {
    CKxClientPtr client(m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr);
    // TRUE lets the user's account stand in for the client's own. The request goes out whatever
    // account comes back.
    const CString account = GetFundAccount(client.Get(), TRUE);
    m_road.Send(CFeatureRequest(kAccountInfoFunction).Text(121, account), kAccountInfoFunction);
}

LRESULT CDlg_ZHXXCX::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_ZHXXCX::OnAccountInfoAnswer(IKxJob& job, LPARAM) {
    return ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, nullptr, kListPolicy) ? 0 : -1;
}
