/*
 * Sets up a Shenzhen repo declaration dialog: it binds the controls to members, routes messages
 * and job answers to handlers, and starts the first query. Initialisation builds the shared
 * reactions object, arranges the form, then asks either for a list or for a dictionary, depending
 * on the feature code and the broker. Answers come back as a window message and are matched to
 * handlers by job number. The current query function is kept in m_wQueryFunc, which must be set
 * before a query starts.
 */
#include "features/bond_pledged_repo/shenzhen/dlg_sz_zyhg.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/shenzhen/szzyhg_ids.h"
#include "features/bond_pledged_repo/shenzhen/szzyhg_layout.h"
#include "features/common/feature_code.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"

using namespace szzy;

namespace {

// The first two numbers are also keys in the route table, so a list query added here needs a route
// there as well.
constexpr WORD kDirectList = 1866, kAgreementList = 1890, kDictionaryKind = 13010;

// Missing answered job: 9997 / 9999 with the stop icon.
constexpr RoadTexts kRoadTexts = {
    {}, {}, {9997, 9999, MB_ICONSTOP}, {0, 9999, MB_ICONINFORMATION}, false,
};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlgSzZYHG)

IFeature* CDlgSzZYHG::CreateObject() {
    return new CDlgSzZYHG;
}

// The road object receives a reference to this dialog while the dialog is still being constructed,
// and the texts it is given are static. The repurchase date starts at the current time, which the
// first exchange then puts into the picker.
CDlgSzZYHG::CDlgSzZYHG() : m_dateRepo(CTime::GetCurrentTime()), m_road(*this, kRoadTexts) {}

CDlgSzZYHG::~CDlgSzZYHG() = default;

// Runs in both directions, for loading and for saving. Writing text into an edit control raises
// EN_CHANGE, so the change handlers in the message map can run in the middle of it. The scope
// object marks the exchange until the function returns, and m_reactions is given the same
// m_writing.
void CDlgSzZYHG::DoDataExchange(CDataExchange* pDX) {
    const CFormWriting::Scope writing = m_writing.During(pDX);
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kCpTraderCombo, m_cbCpTrader);
    DDX_Control(pDX, kCpDealerCombo, m_cbCpDealer);
    DDX_Control(pDX, kAgreementNo, m_edAgreementNo);
    DDX_Control(pDX, kGrace, m_edGraceDays);
    DDX_Control(pDX, kDisposal, m_cbDisposalFlag);
    DDX_Control(pDX, kRemark, m_edRemark);
    DDX_Control(pDX, kDays, m_edRepoDays);
    DDX_Control(pDX, kSettle, m_edSettleAmount);
    DDX_Control(pDX, kDate, m_dtRepoDate);
    DDX_Control(pDX, kRenew, m_cbRenewMode);
    DDX_Control(pDX, kDeclType, m_cbDeclType);
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kOwnTrader, m_cbTrader);
    // Pairs a control with a member pointer, so one loop exchanges all the texts. A new text field
    // needs one row and must be a CString member of this class.
    const struct {
        int id;
        CString CDlgSzZYHG::*member;
    } first[] = {
        {kCode, &CDlgSzZYHG::m_strSecCode},
        {kName, &CDlgSzZYHG::m_strSecName},
        {kQty, &CDlgSzZYHG::m_strQty},
        {kAmount, &CDlgSzZYHG::m_strAmount},
        {kPrice, &CDlgSzZYHG::m_strMarketPrice},
        {kValue, &CDlgSzZYHG::m_strMarketValue},
        {kTrader, &CDlgSzZYHG::m_strTraderCode},
        {kDealer, &CDlgSzZYHG::m_strDealerCode},
        {kSubject, &CDlgSzZYHG::m_strSubjectCode},
        {kCpTrader, &CDlgSzZYHG::m_strCpTraderCode},
        {kCpDealer, &CDlgSzZYHG::m_strCpDealerCode},
        {kCpSubject, &CDlgSzZYHG::m_strCpSubjectCode},
        {kRate, &CDlgSzZYHG::m_strRate},
        {kDays, &CDlgSzZYHG::m_strRepoDays},
        {kSettle, &CDlgSzZYHG::m_strSettleAmount},
        {kRemark, &CDlgSzZYHG::m_strRemark},
    };
    for (const auto& text : first) DDX_Text(pDX, text.id, this->*text.member);
    DDX_DateTimeCtrl(pDX, kDate, m_dateRepo);
    DDX_Control(pDX, kRate, m_edRate);
    const struct {
        int id;
        CString CDlgSzZYHG::*member;
    } second[] = {
        {kActualRate, &CDlgSzZYHG::m_strActualRate},
        {kActualAmount, &CDlgSzZYHG::m_strActualAmount},
        {kSwapOut, &CDlgSzZYHG::m_strSwapOutCode},
        {kSwapOutQty, &CDlgSzZYHG::m_strSwapOutQty},
        {kSwapIn, &CDlgSzZYHG::m_strSwapInCode},
        {kSwapInQty, &CDlgSzZYHG::m_strSwapInQty},
        {kAgreementNo, &CDlgSzZYHG::m_strAgreementNo},
        {kGrace, &CDlgSzZYHG::m_strGraceDays},
        {kCpType, &CDlgSzZYHG::m_strCpSubjectType},
        {kPledgeFace, &CDlgSzZYHG::m_strPledgeFace},
        {kHaircut, &CDlgSzZYHG::m_strHaircut},
        {kContract, &CDlgSzZYHG::m_strContractNo},
        {kInitiator, &CDlgSzZYHG::m_strInitiatorName},
        {kCpName, &CDlgSzZYHG::m_strCpSubjectName},
        {kTerms, &CDlgSzZYHG::m_strTerms},
        {kOwnName, &CDlgSzZYHG::m_strOwnName},
    };
    for (const auto& text : second) DDX_Text(pDX, text.id, this->*text.member);
    DDX_Control(pDX, kTabs, m_tab);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_lblNotice, kNotice}});
}

// Answers are matched by job number, and both list queries share one handler. The array's size is
// written out, so a new route means changing that number here and in the class declaration.
const CFeatureRoad::Route<CDlgSzZYHG> CDlgSzZYHG::s_routes[6] = {
    {1790, &CDlgSzZYHG::OnCounterpartyAnswer}, {1124, &CDlgSzZYHG::OnSecurityAnswer},
    {182, &CDlgSzZYHG::OnDictListAnswer},      {1862, &CDlgSzZYHG::OnOrderAnswer},
    {kDirectList, &CDlgSzZYHG::OnListAnswer},  {kAgreementList, &CDlgSzZYHG::OnListAnswer},
};

// Days, rate and several other edits are mapped twice: EN_CHANGE arrives with each edit,
// EN_KILLFOCUS once when the user leaves the field. The UM_ entries at the end are the
// application's own messages.
BEGIN_MESSAGE_MAP(CDlgSzZYHG, CZoomFeatureDlg)
ON_BN_CLICKED(kOrder, &CDlgSzZYHG::OnOrder)
ON_WM_SIZE()
ON_CBN_SELCHANGE(kDeclType, &CDlgSzZYHG::OnSelChangeDeclType)
ON_EN_KILLFOCUS(kTrader, &CDlgSzZYHG::OnKillFocusTraderCode)
ON_CBN_SELCHANGE(kRenew, &CDlgSzZYHG::OnSelChangeRenewMode)
ON_BN_CLICKED(kReject, &CDlgSzZYHG::OnReject)
ON_EN_CHANGE(kDays, &CDlgSzZYHG::OnChangeRepoDays)
ON_EN_CHANGE(kSettle, &CDlgSzZYHG::OnChangeSettleAmount)
ON_EN_CHANGE(kRate, &CDlgSzZYHG::OnChangeRate)
ON_EN_CHANGE(kRemark, &CDlgSzZYHG::OnChangeRemark)
ON_EN_CHANGE(kAgreementNo, &CDlgSzZYHG::OnChangeAgreementNo)
ON_EN_CHANGE(kGrace, &CDlgSzZYHG::OnChangeGraceDays)
ON_EN_KILLFOCUS(kCpTrader, &CDlgSzZYHG::OnKillFocusCpTraderCode)
ON_EN_CHANGE(kCpTrader, &CDlgSzZYHG::OnChangeCpTraderCode)
ON_CBN_SELCHANGE(kOwnTrader, &CDlgSzZYHG::OnSelChangeTrader)
ON_BN_CLICKED(kQuery, &CDlgSzZYHG::OnQuery)
ON_WM_MOUSEMOVE()
ON_CBN_SELCHANGE(kCpDealerCombo, &CDlgSzZYHG::OnSelChangeCpDealer)
ON_CBN_SELCHANGE(kCpTraderCombo, &CDlgSzZYHG::OnSelChangeCpTrader)
ON_EN_KILLFOCUS(kAmount, &CDlgSzZYHG::OnKillFocusAmount)
ON_EN_KILLFOCUS(kQty, &CDlgSzZYHG::OnKillFocusQty)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlgSzZYHG::OnSelChangeTab)
ON_EN_KILLFOCUS(kRate, &CDlgSzZYHG::OnKillFocusRate)
ON_EN_KILLFOCUS(kDays, &CDlgSzZYHG::OnKillFocusRepoDays)
ON_MESSAGE(UM_FEATUREINIT, &CDlgSzZYHG::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlgSzZYHG::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlgSzZYHG::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlgSzZYHG::OnListSelect)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlgSzZYHG::OnUserChanged)
END_MESSAGE_MAP()

BOOL CDlgSzZYHG::OnInitDialog() {
    // The reactions object is built before the base class initialises the dialog. OnMouseMove and
    // FetchDictionary use it without testing that it exists, so it has to be there before messages
    // arrive.
    RepoMembers members = CommonRepoMembers(*this);
    // Maps and targets are paired by index: 0 is the trader code, 1 the dealer code. Swapping one
    // side alone would put the values into the wrong member.
    members.traderMaps[0] = &m_mapTraderCode;
    members.traderMaps[1] = &m_mapDealerCode;
    members.traderMapTargets[0] = &m_strTraderCode;
    members.traderMapTargets[1] = &m_strDealerCode;
    m_reactions.emplace(*this, *this, m_road, m_writing, kShenzhenWindow, members);

    CZoomFeatureDlg::OnInitDialog();
    FillHolderAccountCombo();
    m_strFeatureCode = FeatureCodeOf(m_pEntry);
    // The upper-case copy is separate, so m_strFeatureCode keeps the spelling of the entry.
    m_strCode = m_strFeatureCode;
    m_strCode.MakeUpper();
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    // The default, which the branches below may replace before anything is queried.
    m_wQueryFunc = kDirectList;

    // The values are matched by position, so their order has to follow SzzyLayout. It is filled
    // after the base initialisation, when the controls are attached to their members.
    SzzyLayout layout{CFormEditor(*this),
                      m_lblNotice.GetTyped(),
                      m_dtRepoDate,
                      m_cbDeclType,
                      m_cbRenewMode,
                      m_cbDisposalFlag,
                      m_tab,
                      m_tooltip,
                      m_bEnterQueriesQuote,
                      g_nQSID,
                      Code()};
    ArrangeSzzyForm(layout);

    // For SZZY_WTQR, brokers 51 and 52 go straight to the agreement list and the others fetch a
    // dictionary first. Any other feature code primes the direct list.
    const bool agreementList = g_nQSID == 51 || g_nQSID == 52;
    if (Is("SZZY_WTQR") && !agreementList) {
        // The flag and the query function are both set before the call, because FetchDictionary
        // takes the kind to fetch from m_wQueryFunc.
        m_bNeedDictionary = 1;
        m_wQueryFunc = kDictionaryKind;
        FetchDictionary();
    } else {
        if (Is("SZZY_WTQR")) m_wQueryFunc = kAgreementList;
        PrimeList(ListWindow(), m_services.m_pHost, m_wQueryFunc, kListModeAnswer);
    }
    // Set last: size messages can arrive while the window is still being built, and before this
    // point the list or the arranged form may not exist yet.
    m_bLayoutDone = 1;
    // TRUE leaves it to Windows to give the focus to the first control.
    return TRUE;
}

void CDlgSzZYHG::OnMouseMove(UINT nFlags, CPoint point) {
    m_reactions->OnMouseMove(point);
    CZoomFeatureDlg::OnMouseMove(nFlags, point);
}

void CDlgSzZYHG::Repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

void CDlgSzZYHG::FetchDictionary() {
    // The query goes out only when the reactions object answers true; otherwise that call is all
    // that happens.
    if (m_reactions->FetchDictionary(ListWindow(), m_wQueryFunc)) QueryDictList(m_wQueryFunc);
}
