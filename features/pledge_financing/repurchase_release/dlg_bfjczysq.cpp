/*
 * Runs the window for releasing part of a pledge, from the contract list to the order. Opening it
 * asks for the contracts; their answer leads to a contract choice, which arranges the form by
 * market and asks for the detail, and typing a quantity then asks a trial for the new ratio.
 * Requests leave through m_road with a tag, and s_routes brings each answer back to its handler.
 * The bound members are the state all handlers share: they change a member, call UpdateData(FALSE)
 * and repaint the items concerned. The list must exist before sizing touches it, and the row
 * spacing has to be measured before a row moves.
 */
#include "features/pledge_financing/repurchase_release/dlg_bfjczysq.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/pledge_financing/repurchase_release/bfjczysq_ids.h"

using namespace bfjczysq;

namespace {

constexpr const char* kCodes[] = {"GPZYHG_BFJCZYSQ", "QHJ_BFJCZYSQ", "JFR_BFJCZYSQ"};
// The position in this array is what field 429 carries, so reordering the texts changes what is
// requested.
constexpr const char* kReleaseTypes[] = {"红股", "红利", "质押股份"};
// Index of "质押股份", preset so that the first detail query for market "1" already has a type.
constexpr int kFirstReleaseType = 2;

constexpr int kCodeLength = 6;
constexpr int kListTop = 10;

constexpr int kOrderKeys[] = {kQuantity};
constexpr FocusChain kChain{{}, kOrderKeys};

const RoadTexts kRoadTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    // Routing by function number could not separate the three requests that share function 1826.
    texts.routeByTag = true;
    return texts;
}();

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_BFJCZYSQ)

IFeature* CDlg_BFJCZYSQ::CreateObject() {
    return new CDlg_BFJCZYSQ;
}

CDlg_BFJCZYSQ::CDlg_BFJCZYSQ() : m_road(*this, kRoadTexts) {}

CDlg_BFJCZYSQ::~CDlg_BFJCZYSQ() = default;

void CDlg_BFJCZYSQ::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // The order and dividend buttons are set up before DDX_Check below reads or writes the
    // dividend item.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnOrder, kOrder}, {m_chkDividend, kDividend}});
    DDX_Control(pDX, kContract, m_cbContract);
    DDX_Control(pDX, kType, m_cbReleaseType);
    DDX_Check(pDX, kDividend, m_bReleaseDividend);
    DDX_Text(pDX, kCode, m_strCode);
    // Has to follow the DDX_Text of the same field directly, as MFC ties the check to the control
    // exchanged last. A code of more than 6 characters makes UpdateData(TRUE) fail.
    DDV_MaxChars(pDX, m_strCode, kCodeLength);
    const struct {
        int id;
        CString CDlg_BFJCZYSQ::*member;
    } texts[] = {
        {kName, &CDlg_BFJCZYSQ::m_strName},
        {kQuantity, &CDlg_BFJCZYSQ::m_strQuantity},
        {kRatio, &CDlg_BFJCZYSQ::m_strRatio},
        {kReleasable, &CDlg_BFJCZYSQ::m_strReleasable},
        {kDividends, &CDlg_BFJCZYSQ::m_strDividends},
        {kPayable, &CDlg_BFJCZYSQ::m_strPayable},
        {kNewRatio, &CDlg_BFJCZYSQ::m_strNewRatio},
    };
    // One table serves both directions: UpdateData(TRUE) fills the members and UpdateData(FALSE)
    // writes them out.
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// The numbers are tags and repeat the constants beside the senders; a tag changed in one place
// only would leave its answer without a handler.
const CFeatureRoad::Route<CDlg_BFJCZYSQ> CDlg_BFJCZYSQ::s_routes[5] = {
    {1804, &CDlg_BFJCZYSQ::OnListAnswer},       {817, &CDlg_BFJCZYSQ::OnDetailAnswer},
    {818, &CDlg_BFJCZYSQ::OnReleaseTypeAnswer}, {1826, &CDlg_BFJCZYSQ::OnTrialAnswer},
    {1800, &CDlg_BFJCZYSQ::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_BFJCZYSQ, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_BFJCZYSQ::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_BFJCZYSQ::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_BFJCZYSQ::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_BFJCZYSQ::OnListSelect)
ON_WM_SIZE()
ON_WM_TIMER()
ON_CBN_SELCHANGE(kContract, &CDlg_BFJCZYSQ::OnSelchangeContract)
ON_CBN_SELCHANGE(kType, &CDlg_BFJCZYSQ::OnSelchangeReleaseType)
ON_EN_CHANGE(kQuantity, &CDlg_BFJCZYSQ::OnChangeQuantity)
ON_EN_KILLFOCUS(kQuantity, &CDlg_BFJCZYSQ::OnKillfocusQuantity)
ON_BN_CLICKED(kDividend, &CDlg_BFJCZYSQ::OnClickDividend)
ON_BN_CLICKED(kOrder, &CDlg_BFJCZYSQ::OnOrder)
END_MESSAGE_MAP()

BOOL CDlg_BFJCZYSQ::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_nVariant = PledgeVariantOf(FeatureCodeOf(m_pEntry), kCodes);
    m_nBroker = g_nQSID;
    CFormEditor form(*this);
    // Measured while the template's positions are untouched. ArrangeForMarket multiplies it to
    // place the rows.
    m_nRowSpacing = form.Top(kCodeLabel) - form.Top(kContractLabel);
    // A provisional size; OnSize gives the list its real place.
    RECT rect = {0, 0, 100, 100};
    // Remembered because WM_SIZE can arrive before the list exists, and OnSize then has to leave
    // it alone.
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kList, WS_CHILD | WS_VISIBLE, "");
    m_cbReleaseType.ResetContent();
    for (const char* type : kReleaseTypes) m_cbReleaseType.AddString(type);
    // Selected before the contracts are asked, since the detail query that follows their answer
    // sends this selection.
    m_cbReleaseType.SetCurSel(kFirstReleaseType);
    UpdateData(FALSE);
    QueryContracts();
    // FALSE tells the dialog manager not to set the focus itself.
    return FALSE;
}

void CDlg_BFJCZYSQ::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated) return;
    const CRect name = CFormEditor(*this).Rect(kName);
    CRect client;
    GetClientRect(&client);
    // The gap right of the name field is 6/5 of its height in whole numbers: a field ending at 200
    // with a height of 20 puts the list at 224. In a client area of 800 by 600 the list is then
    // 576 wide and, starting at 10, 590 high.
    const int left = name.right + name.Height() * 6 / 5;
    const int top = client.top + kListTop;
    m_list.MoveWindow(left, top, client.right - left, client.bottom - top);
}

// Starts over with an empty form, whereas a refresh asks for the contracts without clearing the
// fields first.
LRESULT CDlg_BFJCZYSQ::OnFeatureInit(WPARAM, LPARAM) {
    ClearFields();
    QueryContracts();
    return 0;
}

LRESULT CDlg_BFJCZYSQ::OnFeatureRefresh(WPARAM, LPARAM) {
    QueryContracts();
    return 0;
}

LRESULT CDlg_BFJCZYSQ::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// The members are emptied before UpdateData(FALSE), which writes them to the form. The contract,
// the release type and the dividend tick are not touched, so clearing is possible in the middle of
// a contract choice.
void CDlg_BFJCZYSQ::ClearFields() {
    for (CString* text : {&m_strCode, &m_strName, &m_strQuantity, &m_strRatio, &m_strReleasable,
                          &m_strDividends, &m_strPayable, &m_strNewRatio})
        text->Empty();
    UpdateData(FALSE);
    repaint({kCode, kName, kQuantity, kRatio, kReleasable, kDividends, kPayable, kNewRatio});
}

void CDlg_BFJCZYSQ::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

BOOL CDlg_BFJCZYSQ::PreTranslateMessage(MSG* pMsg) {
    // Keys are offered to the focus chain first, and one that it handles goes no further. The
    // quantity is its order field, and the order takes the same path as the button, with warning
    // and confirmation.
    if (StepFocusOrOrder(*this, *pMsg, kChain, [this] { OnOrder(); })) return TRUE;
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
