/*
 * Sets up the Shanghai repurchase window: it ties the template's controls to the dialog's members,
 * maps messages to their handlers and brings the form to its first state. The base class's
 * initialisation runs the first data exchange, which attaches the controls, so everything that
 * touches them comes later. The feature code and the list function are then set, because the
 * layout step works from both. The host's list is created last and primed with the function that
 * stands after the layout. A separate static helper reads the owner type from the login profile.
 */
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"

#include <cstdio>
#include <cstdlib>

#include "core/feature_class.h"
#include "core/opened_profile.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_layout.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"

using namespace shzyhg;

namespace {

constexpr int kAgreementNoLength = 12;
constexpr WORD kDefaultQuery = 1892;

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlgShzyhg)

IFeature* CDlgShzyhg::CreateObject() {
    return new CDlgShzyhg;
}

// m_reactions is handed the road, the writing guard and pointers to three form members, so it
// works on the dialog's own values. Members are built in the order of the class, where m_reactions
// stands last; moving it up would hand it objects not yet built.
CDlgShzyhg::CDlgShzyhg()
    : m_dateRepo(CTime::GetCurrentTime()),
      m_road(*this, {.noClient = {},
                     .noJob = {},
                     .noAnswerJob = {9997, 9999, MB_ICONSTOP},
                     .failure = {0, 9999, MB_ICONSTOP}}),
      m_reactions(*this, *this, m_road, m_writing, kShanghaiWindow,
                  {.qty = &m_strQty, .amount = &m_strAmount, .termsFlag = &m_bTermsChecked}) {}

CDlgShzyhg::~CDlgShzyhg() = default;

void CDlgShzyhg::DoDataExchange(CDataExchange* pDX) {
    // Must live to the end of the exchange: writing an edit raises EN_CHANGE, which is mapped here
    // for the security code, the yield and the remark.
    const CFormWriting::Scope writing = m_writing.During(pDX);
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kDisposalFlag, m_cbDisposalFlag);
    DDX_Control(pDX, kStart, m_dtStart);
    DDX_Control(pDX, kEnd, m_dtEnd);
    DDX_Control(pDX, kRemark, m_edRemark);
    DDX_Control(pDX, kSecCode, m_edSecCode);
    DDX_Control(pDX, kQty, m_edQty);
    DDX_Control(pDX, kPledgeeType, m_cbPledgeeType);
    DDX_Control(pDX, kRepoDate, m_dtRepoDate);
    DDX_Control(pDX, kDeclType, m_cbDeclType);
    DDX_Control(pDX, kDirection, m_cbDirection);
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kDisposalFlag2, m_cbDisposalFlag2);
    DDX_Control(pDX, kOwnerType, m_cbOwnerType);
    DDX_Control(pDX, kTabs, m_tab);
    // Pairs each control with a member pointer, so a plain text field needs only a row here. The
    // loop exchanges them in table order, in both directions.
    const struct {
        int id;
        CString CDlgShzyhg::*member;
    } form[] = {
        {kRefNo, &CDlgShzyhg::m_strRefNo},
        {kYield, &CDlgShzyhg::m_strYield},
        {kQty, &CDlgShzyhg::m_strQty},
        {kAmount, &CDlgShzyhg::m_strAmount},
        {kCpDealerCode, &CDlgShzyhg::m_strCpDealerCode},
        {kCpDealerName, &CDlgShzyhg::m_strCpDealerName},
        {kCpTraderCode, &CDlgShzyhg::m_strCpTraderCode},
        {kSecCode, &CDlgShzyhg::m_strSecCode},
        {kOrigApplyDate, &CDlgShzyhg::m_strOrigApplyDate},
        {kSecName, &CDlgShzyhg::m_strSecName},
        {kTraderCode, &CDlgShzyhg::m_strTraderCode},
        {kDealerCode, &CDlgShzyhg::m_strDealerCode},
        {kOrigTradeNo, &CDlgShzyhg::m_strOrigTradeNo},
        {kPledgeeName, &CDlgShzyhg::m_strPledgeeName},
        {kRemark, &CDlgShzyhg::m_strRemark},
    };
    for (const auto& text : form) DDX_Text(pDX, text.id, this->*text.member);
    DDX_DateTimeCtrl(pDX, kRepoDate, m_dateRepo);
    DDX_Control(pDX, kYield, m_edYield);
    const struct {
        int id;
        CString CDlgShzyhg::*member;
    } figures[] = {
        {kHaircut, &CDlgShzyhg::m_strHaircut},
        {kRepoInterest, &CDlgShzyhg::m_strRepoInterest},
        {kPledgeFace, &CDlgShzyhg::m_strPledgeFace},
        {kActualDays, &CDlgShzyhg::m_strActualDays},
        {kTerms, &CDlgShzyhg::m_strTerms},
        {kAgreementNo2, &CDlgShzyhg::m_strAgreementNo2},
        {kGraceDays2, &CDlgShzyhg::m_strGraceDays2},
    };
    for (const auto& text : figures) DDX_Text(pDX, text.id, this->*text.member);
    DDX_Check(pDX, kTermsCheck, m_bTermsChecked);
    DDX_Text(pDX, kAgreementNo, m_strAgreementNo);
    // Has to follow the DDX_Text of the same field directly, because it acts on the control
    // exchanged last. On loading it limits the edit to 12 characters. On saving, a longer text
    // stops the exchange, so the fields below are not read and UpdateData returns FALSE.
    DDV_MaxChars(pDX, m_strAgreementNo, kAgreementNoLength);
    DDX_Text(pDX, kGraceDays, m_strGraceDays);
    DDX_Text(pDX, kQueryAgreementNo, m_strQueryAgreementNo);
    // Comes with the first exchange, so the three labels have been through here before ArrangeForm
    // passes them on.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_lblNotice, kNotice}, {m_lblTip, kTip}, {m_lblTermsLink, kTermsLink}});
}

BEGIN_MESSAGE_MAP(CDlgShzyhg, CZoomFeatureDlg)
ON_WM_SIZE()
ON_CBN_SELCHANGE(kDeclType, &CDlgShzyhg::OnSelchangeDeclType)
ON_BN_CLICKED(kOrder, &CDlgShzyhg::OnOrder)
ON_EN_KILLFOCUS(kYield, &CDlgShzyhg::OnKillFocusYield)
ON_EN_CHANGE(kSecCode, &CDlgShzyhg::OnChangeSecCode)
ON_EN_KILLFOCUS(kQty, &CDlgShzyhg::OnKillFocusQty)
ON_EN_CHANGE(kYield, &CDlgShzyhg::OnChangeYield)
ON_BN_CLICKED(kQueryQuote, &CDlgShzyhg::OnQueryQuote)
ON_EN_KILLFOCUS(kAmount, &CDlgShzyhg::OnKillFocusAmount)
ON_EN_CHANGE(kRemark, &CDlgShzyhg::OnChangeRemark)
ON_CBN_SELCHANGE(kDirection, &CDlgShzyhg::OnSelchangeDirection)
ON_CBN_SELCHANGE(kPledgeeType, &CDlgShzyhg::OnSelchangePledgeeType)
ON_BN_CLICKED(kQueryBar, &CDlgShzyhg::OnQueryByAgreementNo)
ON_EN_KILLFOCUS(kRemark, &CDlgShzyhg::OnKillFocusRemark)
ON_STN_CLICKED(kTermsLink, &CDlgShzyhg::ShowSupplementaryTerms)
ON_BN_CLICKED(kTermsCheck, &CDlgShzyhg::OnClickTermsCheck)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlgShzyhg::OnSelchangeTab)
ON_MESSAGE(UM_FEATUREINIT, &CDlgShzyhg::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlgShzyhg::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlgShzyhg::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlgShzyhg::OnListSelect)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlgShzyhg::OnUserChanged)
END_MESSAGE_MAP()

BOOL CDlgShzyhg::OnInitDialog() {
    CZoomFeatureDlg::OnInitDialog();
    const CTime repoDate = AddCalendarDays(CTime::GetCurrentTime(), ShzyRepoDaysAhead());
    m_dtRepoDate.SetTime(&repoDate);
    m_dtRepoDate.SetFormat("yyyy-MM-dd");
    FillAccountCombo();
    // Drops whatever lines the template brought, so index 0 is surely "正回购" and index 1 "逆回购".
    m_cbDirection.ResetContent();
    m_cbDirection.AddString("正回购");
    m_cbDirection.AddString("逆回购");
    m_cbDirection.SetCurSel(0);
    m_strFeatureCode = FeatureCodeOf(m_pEntry);
    m_wQueryFunc = kDefaultQuery;
    ArrangeForm();

    UpdateData(FALSE);
    // Chosen after the layout, which is given this combo to work on. SetCurSel sends no
    // CBN_SELCHANGE, so OnSelchangeDeclType does not run from here.
    m_cbDeclType.SetCurSel(0);
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    // The list lays out the columns of its query before the first answer fills it.
    PrimeList(m_list.m_hWnd, m_services.m_pHost, m_wQueryFunc, kListModeAnswer);
    // Set last, so whoever tests it finds the form arranged and the creation of the list already
    // tried.
    m_bLayoutDone = 1;
    return TRUE;
}

// Gathers the controls, the broker and the state for the layout function. Designated initialisers
// must keep the order of the struct's fields, so a new field has to be added at the matching
// place.
void CDlgShzyhg::ArrangeForm() {
    CFormEditor form(*this);
    ShzyhgLayout layout{.form = form,
                        .code = Code(),
                        .broker = g_nQSID,
                        .host = m_services.m_pHost,
                        .declType = m_cbDeclType,
                        .direction = m_cbDirection,
                        .disposal = m_cbDisposalFlag,
                        .ownerType = m_cbOwnerType,
                        .tabs = m_tab,
                        .start = m_dtStart,
                        .end = m_dtEnd,
                        .notice = m_lblNotice.GetTyped(),
                        .tip = m_lblTip.GetTyped(),
                        .termsLink = m_lblTermsLink.GetTyped(),
                        .queryFunc = m_wQueryFunc,
                        .declKind = m_nDeclKind,
                        .refLabel = {}};
    ApplyShzyhgLayout(layout);
}

// A null host ends as a null client and gives -1. If the section exists but the value does not,
// the default "0" makes the result 0, as does text that is no number; so 0 does not prove that a
// type was stored.
int CDlgShzyhg::ReadInvestorType(IAddinPort* host) {
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    if (!client) return -1;
    // Held in a local because the section read below comes from this opened profile.
    COpenedProfile login(client->GetLoginProfile());
    CPXSection uid = login.Root().GetChild("UID", kReadSection);
    if (!uid.IsValid()) return -1;
    char key[16];
    // Gives the key "F450".
    std::snprintf(key, sizeof key, "F%d", 450);
    char value[32] = "";
    uid.ReadString(key, value, sizeof value, "0");
    return std::atoi(value);
}

void CDlgShzyhg::Repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}
