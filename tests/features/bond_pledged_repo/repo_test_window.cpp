/*
 * Builds a child dialog with the controls the shared repo reactions work on and forwards its
 * notifications to one CRepoReactions object. The feature code selects a RepoWindow row, and that
 * row decides which rate edit, trader-code edit and terms check box are bound to the members.
 * OnInitDialog must pick the row and create the reactions before the base class initialises,
 * because the first data exchange already needs both. A dictionary query leaves through
 * FetchDictionary, comes back as UM_JOBANSWER, and is dispatched through s_routes to OnDictData,
 * which fills the list.
 */
#include "repo_test_window.h"

#include "features/common/feature_code.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// SS_NOTIFY is what makes a static send STN_CLICKED; without it the two clickable labels 3444 and
// 3441 would never reach ShowSupplementaryTerms.
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_NOTIFY;

#define REPO_EDIT(id, x, y) \
    { id, "EDIT", "", kEdit, 0, x, y, 60, 14 }
// For a drop-down combo the height of 80 covers the opened list as well as the closed field, so a
// small value here would leave no room for the lines.
#define REPO_COMBO(id, x, y) \
    { id, "COMBOBOX", "", kCombo, 0, x, y, 60, 80 }

// The table holds the alternatives of several rows side by side: trader-code edits 3334 and 3373,
// for example, both exist although a row names one of them. Combo 3448 is the one item without
// WS_VISIBLE, so it stays hidden until code shows it.
const win32res::DialogItem kItems[] = {
    REPO_COMBO(3303, 0, 0),
    REPO_EDIT(3220, 0, 16),
    {3114, DATETIMEPICK_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 64, 16, 70, 14},
    REPO_EDIT(3219, 0, 32),
    REPO_EDIT(3391, 64, 32),
    REPO_EDIT(3044, 0, 48),
    REPO_EDIT(3221, 64, 48),
    REPO_EDIT(3042, 0, 64),
    REPO_EDIT(12007, 64, 64),
    REPO_EDIT(3439, 128, 64),
    REPO_EDIT(3430, 192, 64),
    {3401, "STATIC", "处置标识:", kLabel, 0, 0, 80, 40, 10},
    REPO_EDIT(3334, 0, 96),
    REPO_EDIT(3373, 64, 96),
    REPO_EDIT(3404, 128, 96),
    REPO_COMBO(3446, 0, 112),
    {3448, "COMBOBOX", "", WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 64, 112, 60, 80},
    REPO_EDIT(3374, 0, 128),
    REPO_EDIT(3375, 64, 128),
    REPO_EDIT(3376, 128, 128),
    REPO_EDIT(3454, 192, 128),
    REPO_EDIT(3312, 0, 144),
    REPO_COMBO(3424, 0, 160),
    REPO_COMBO(3428, 64, 160),
    REPO_EDIT(3370, 0, 176),
    REPO_EDIT(3371, 64, 176),
    REPO_EDIT(3372, 128, 176),
    {3427, "EDIT", "", kEdit | ES_MULTILINE, 0, 0, 192, 120, 30},
    {3445, "BUTTON", "", kCheck, 0, 0, 226, 10, 10},
    {3210, "BUTTON", "", kCheck, 0, 12, 226, 10, 10},
    {3444, "STATIC", "补充条款？", kLabel, 0, 24, 226, 40, 10},
    {3441, "STATIC", "补充条款？", kLabel, 0, 70, 226, 40, 10},
};

#undef REPO_EDIT
#undef REPO_COMBO

const win32res::DialogTemplate kTemplate = {
    kRepoTestDialog, WS_CHILD | WS_VISIBLE | DS_SETFONT, 0, "", "宋体", 9, 0, 0, 500, 260,
    kItems,          sizeof kItems / sizeof kItems[0]};

const RoadTexts kTexts = {
    {}, {}, {10013, 9999, MB_ICONSTOP}, {0, 10000, MB_ICONINFORMATION}, false,
};

constexpr HolderComboPolicy kHolderPolicy = MakeHolderComboPolicy(kShenzhenMarketLines);

}  // namespace

// The key must be the follow-up number that FetchDictionary sends with its request. A further
// route needs its own line here and a larger array bound in the class.
const CFeatureRoad::Route<CRepoTestWindow> CRepoTestWindow::s_routes[1] = {
    {kRepoDictFollowUp, &CRepoTestWindow::OnDictData},
};

const win32res::DialogTemplate& RepoTestWindowTemplate() {
    return kTemplate;
}

const FEATURE_CLASS_RECORD CRepoTestWindow::classRecord = {
    "CRepoTestWindow", static_cast<int32_t>(sizeof(CRepoTestWindow)), 0,
    &CRepoTestWindow::CreateObject};

IFeature* CRepoTestWindow::CreateObject() {
    return new CRepoTestWindow;
}

// The date starts at the current time because the first exchange copies it into the picker; a
// default CTime would hand over zero.
CRepoTestWindow::CRepoTestWindow() : m_dateRepo(CTime::GetCurrentTime()), m_road(*this, kTexts) {}

// The initial-trade and Shanghai rows match on a prefix, the collateral row on the whole code.
// "SHZY_CSJY" therefore gets the Shanghai row through its first five characters, while an empty or
// unknown code falls through to the Shenzhen row. The caller keeps the address of the result, so
// the rows must outlive the window.
const RepoWindow& CRepoTestWindow::RowOf(const CString& code) {
    if (code.Left(7) == "ZYXYHG_") return kInitialTradeWindow;
    if (code.Left(5) == "SHZY_") return kShanghaiWindow;
    if (code == "SZZY_ZYBG") return kCollateralWindow;
    return kShenzhenWindow;
}

void CRepoTestWindow::DoDataExchange(CDataExchange* pDX) {
    // Writing text into an edit can raise EN_CHANGE, which runs the change handlers inside this
    // call. The reactions hold the same m_writing, and the named scope lasts until the function
    // returns; an unnamed temporary would end on this line.
    const CFormWriting::Scope writing = m_writing.During(pDX);
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kRepoHolderCombo, m_cbHolder);
    DDX_Text(pDX, 3220, m_strRepoDays);
    DDX_DateTimeCtrl(pDX, 3114, m_dateRepo);
    // A zero id means the row has no such control, and exchanging with a missing control fails in
    // MFC. The terms check below is guarded the same way, but cpTraderEdit is not, so each row
    // must name one the template contains.
    if (m_row->rateEdit) DDX_Text(pDX, m_row->rateEdit, m_strRate);
    DDX_Text(pDX, 3427, m_strRemark);
    DDX_Text(pDX, 3044, m_strGraceDays);
    DDX_Text(pDX, 3221, m_strSettleAmount);
    DDX_Text(pDX, 3042, m_strQty);
    DDX_Text(pDX, 12007, m_strAmount);
    DDX_Text(pDX, 3439, m_strPledgeFace);
    DDX_Text(pDX, 3430, m_strHaircut);
    DDX_Text(pDX, m_row->cpTraderEdit, m_strCpTraderCode);
    DDX_Text(pDX, 3404, m_strCpTraderName);
    DDX_Text(pDX, 3374, m_strCpDealerCode);
    DDX_Text(pDX, 3375, m_strCpSubjectCode);
    DDX_Text(pDX, 3376, m_strCpSubjectName);
    DDX_Text(pDX, 3454, m_strCpSubjectType);
    DDX_Text(pDX, 3312, m_strAgreementNo);
    DDX_Text(pDX, kRepoOwnCode1, m_strTraderCode);
    DDX_Text(pDX, kRepoOwnCode2, m_strDealerCode);
    DDX_Text(pDX, kRepoOwnCode3, m_strTraderName);
    if (m_row->termsCheck) DDX_Check(pDX, m_row->termsCheck, m_bTerms);
}

// Quantity and amount react when the focus leaves them, the other plain edits on each change. Both
// rate edits share one handler, whereas the trader-code edits have a handler per id so that
// OnCpTraderEdit can tell them apart.
BEGIN_MESSAGE_MAP(CRepoTestWindow, CZoomFeatureDlg)
ON_EN_CHANGE(3220, &CRepoTestWindow::OnChangeRepoDays)
ON_EN_CHANGE(3219, &CRepoTestWindow::OnChangeRate)
ON_EN_CHANGE(3391, &CRepoTestWindow::OnChangeRate)
ON_EN_CHANGE(3427, &CRepoTestWindow::OnChangeRemark)
ON_EN_CHANGE(3044, &CRepoTestWindow::OnChangeGraceDays)
ON_EN_CHANGE(3221, &CRepoTestWindow::OnChangeSettleAmount)
ON_EN_KILLFOCUS(3042, &CRepoTestWindow::OnKillFocusQty)
ON_EN_KILLFOCUS(12007, &CRepoTestWindow::OnKillFocusAmount)
ON_WM_MOUSEMOVE()
ON_EN_CHANGE(3334, &CRepoTestWindow::OnChangeCpTraderCode3334)
ON_EN_CHANGE(3373, &CRepoTestWindow::OnChangeCpTraderCode3373)
ON_EN_KILLFOCUS(3334, &CRepoTestWindow::OnKillFocusCpTraderCode3334)
ON_EN_KILLFOCUS(3373, &CRepoTestWindow::OnKillFocusCpTraderCode3373)
ON_CBN_SELCHANGE(3446, &CRepoTestWindow::OnSelChangeCpDealer)
ON_CBN_SELCHANGE(3448, &CRepoTestWindow::OnSelChangeCpTrader)
ON_CBN_SELCHANGE(3424, &CRepoTestWindow::OnSelChangeTrader)
ON_CBN_SELCHANGE(3428, &CRepoTestWindow::OnSelChangeTrader)
ON_STN_CLICKED(3444, &CRepoTestWindow::ShowSupplementaryTerms)
ON_STN_CLICKED(3441, &CRepoTestWindow::ShowSupplementaryTerms)
ON_BN_CLICKED(3445, &CRepoTestWindow::OnClickTermsCheck)
ON_BN_CLICKED(3210, &CRepoTestWindow::OnClickTermsCheck)
ON_MESSAGE(UM_JOBANSWER, &CRepoTestWindow::OnJobAnswer)
END_MESSAGE_MAP()

BOOL CRepoTestWindow::OnInitDialog() {
    // The row comes first: the reactions are built from it, and DoDataExchange reads it to choose
    // control ids.
    m_row = &RowOf(FeatureCodeOf(m_pEntry));
    // The struct carries pointers into this window, so the reactions read and write the members
    // directly. Each traderMaps entry belongs to the target with the same index: 0 trader code, 1
    // dealer code, 2 trader name.
    RepoMembers members = CommonRepoMembers(*this);
    members.cpTraderName = &m_strCpTraderName;
    members.termsFlag = &m_bTerms;
    members.traderMaps[0] = &m_mapTraderCode;
    members.traderMaps[1] = &m_mapDealerCode;
    members.traderMaps[2] = &m_mapTraderName;
    members.traderMapTargets[0] = &m_strTraderCode;
    members.traderMapTargets[1] = &m_strDealerCode;
    members.traderMapTargets[2] = &m_strTraderName;
    // This has to precede the base call, since a notification raised while the form is filled
    // would otherwise dereference an empty optional.
    m_reactions.emplace(*this, *this, m_road, m_writing, *m_row, members);

    // The first exchange attaches m_cbHolder to its combo, so the holder lines can be loaded only
    // after this call.
    CZoomFeatureDlg::OnInitDialog();
    m_tooltip.Create(this);
    RECT rect = {0, 0, 100, 100};
    m_list.Create(m_services.m_pHost, m_hWnd, &rect, 100, WS_CHILD | WS_VISIBLE, "");
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cbHolder, kHolderPolicy);
    return TRUE;
}

void CRepoTestWindow::OnMouseMove(UINT nFlags, CPoint point) {
    m_reactions->OnMouseMove(point);
    CZoomFeatureDlg::OnMouseMove(nFlags, point);
}

void CRepoTestWindow::OnCpTraderEdit(int id, bool left) {
    // The message map is fixed at compile time and lists both ids, while the row is known only at
    // run time. If the row names 3334, an event from 3373 ends here.
    if (id != m_row->cpTraderEdit) return;
    if (left)
        m_reactions->OnKillFocusCpTraderCode();
    else
        m_reactions->OnChangeCpTraderCode();
}

void CRepoTestWindow::FetchDictionary() {
    // A false result stops the fetch before any request is built. The list's handle is passed on,
    // so the window must be initialised first.
    if (!m_reactions->FetchDictionary(m_list.m_hWnd, m_wQueryFunc)) return;
    CFeatureRequest request(kRepoDictFollowUp);
    request.Int(4188, m_wQueryFunc).Channel(FeatureCodeOf(m_pEntry));
    m_road.Send(request, kRepoDictFollowUp);
}

LRESULT CRepoTestWindow::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CRepoTestWindow::OnDictData(IKxJob& job, LPARAM) {
    // A failed answer leaves the list as it is and reports -1 to the dispatcher.
    if (job.GetErrorCode() != 0) return -1;
    ShowDictionaryData(m_list.m_hWnd, m_services.m_pHost, job, kRepoDictKey, true,
                       FeatureCodeOf(m_pEntry));
    return 0;
}
