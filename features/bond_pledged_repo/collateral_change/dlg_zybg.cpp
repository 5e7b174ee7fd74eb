/*
 * Runs an order form for swapping pledged securities, whose fields, layout and lists depend on the
 * record that Broker() returns. OnInitDialog rearranges the template's controls and creates the
 * lists, and OnSize places those lists once both steps are done. OnActivate clears the form and
 * starts the queries; answers come back as UM_JOBANSWER, with s_routes pairing function numbers
 * and handlers. A change of user refills the accounts at once but leaves the clearing to the next
 * refresh. Form texts live in member strings, so code that changes them must call
 * UpdateData(FALSE) to show them.
 */
#include "features/bond_pledged_repo/collateral_change/dlg_zybg.h"

#include "core/control_layout.h"
#include "core/feature_class.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/collateral_change/zybg_ids.h"
#include "features/common/feature_code.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/tab_width.h"
#include "xml/res_string_table.h"

using namespace zybg;

namespace {

// Both nature combos are filled in this order, so a selection index is also an index into this
// table.
constexpr const char* kNatures[] = {"无限售流通股", "首发后限售股"};

constexpr int kOrderBelowRemark = 5;
constexpr int kNoticeBelowRemark = 2;
constexpr int kOrderBelowAnchor = 5;
constexpr int kPositionQueryTop = 2;
constexpr int kLookupAgreementLimit = 8;
constexpr UINT kRemarkNotice = 32824;
// A COLORREF is 0x00BBGGRR, so this value is pure red.
constexpr COLORREF kNoticeColor = 0x0000FF;

// Broker 53's rebuilt form.
constexpr const char* kTermsRemarkLabel = "补充条款:";
constexpr const char* kSubjectQueryButton = "查询";
constexpr int kCpDealerDropWidth = 120;
constexpr int kSubjectLabelBelow = 5, kSubjectInputBelow = 3, kSubjectRowGap = 3;
constexpr int kSubjectAgreementLabelBelow = 5, kSubjectAgreementBelow = 2;
constexpr int kSubjectOrderBelowRemark = 8;
constexpr int kTermsIndent = 5, kTermsRightInset = 7, kTermsBelowLabel = 3;
constexpr UINT kTabTitles[] = {32830, 32831,
                               32832};  // "合约查询", "合约质押券查询", "可质押券查询"
constexpr int kTabFramePixels = 45;
// Entry n here and entry n of kSubjectInputs share one row. The layout loop counts by this table
// and indexes both, so the two must keep the same length and order.
constexpr int kSubjectLabels[] = {kCpSubjectCodeLabel, kCpSubjectNameLabel, kCpSubjectTypeLabel,
                                  kCpTraderCodeLabel,  kSwapInCodeLabel,    kSwapInNatureLabel,
                                  kSwapInQtyLabel,     kRemarkLabel};
constexpr int kSubjectInputs[] = {kCpSubjectCode, kCpSubjectName, kCpSubjectType, kCpTraderCode,
                                  kSwapInCode,    kSwapInNature,  kSwapInQty,     kRemark};

// The lists beside the form.
constexpr int kListGap = 3;
constexpr int kCollateralWidth = 297;
constexpr int kLookupListsTop = 24;

constexpr int kChangeTypeControls[] = {kSwapOutCode,  kSwapOutNature, kSwapOutQty, kSwapInCode,
                                       kSwapInNature, kSwapInQty,     kAmount};

const HolderComboPolicy kHolderPolicy = MakeHolderComboPolicy(kShenzhenMarketLines);

// A missing answered job says so under "信息提示" of 9999; the back end's errors are shown
// by each answer with its own caption.
const RoadTexts kRoadTexts = [] {
    // Starts from the default texts and replaces a single entry, so later changes to the defaults
    // still reach this window.
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {10013, 9999, MB_ICONSTOP};
    return texts;
}();

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlgZYBG)

IFeature* CDlgZYBG::CreateObject() {
    // Nothing here keeps the pointer, so the new window belongs to the caller.
    return new CDlgZYBG;
}

// m_reactions receives the addresses of this dialog's own members and reads or writes them
// directly, so these strings, maps and flags must stay members that live as long as it does.
// RepoMembers fields not named in the list keep their default values.
CDlgZYBG::CDlgZYBG()
    : m_road(*this, kRoadTexts),
      m_reactions(*this, *this, m_road, m_writing, kCollateralWindow,
                  RepoMembers{
                      .cpTraderCode = &m_strCpTraderCode,
                      .cpTraderName = &m_strCpTraderName,
                      .cpSubjectCode = &m_strCpSubjectCode,
                      .cpSubjectName = &m_strCpSubjectName,
                      .cpSubjectType = &m_strCpSubjectType,
                      .cpTypeCode = &m_strCpTypeCode,
                      .cpLooked = &m_bCpLooked,
                      .agreementNo = &m_strAgreementNo,
                      .traderMaps = {&m_mapTraderCode, &m_mapTraderName},
                      .traderMapTargets = {&m_strTraderCode, &m_strTraderName},
                  }) {
    // Each answer ends the busy state its own request began.
    m_road.HoldBusy(true);
}

CDlgZYBG::~CDlgZYBG() = default;

void CDlgZYBG::DoDataExchange(CDataExchange* pDX) {
    // Writing changed text into an edit raises EN_CHANGE before the write returns. The scope
    // therefore spans the whole exchange, and m_reactions holds the same m_writing.
    const CFormWriting::Scope writing = m_writing.During(pDX);
    CZoomFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnPositionQuery, kPositionQuery}, {m_lblNotice, kNotice}});
    // The first exchange, run by the base OnInitDialog, attaches these members to their windows;
    // later exchanges find them attached and leave them alone.
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kChangeType, m_cbChangeType);
    DDX_Control(pDX, kSwapOutNature, m_cbSwapOutNature);
    DDX_Control(pDX, kSwapInNature, m_cbSwapInNature);
    DDX_Control(pDX, kOwnSubject, m_cbOwnSubject);
    DDX_Control(pDX, kCpDealer, m_cbCpDealer);
    DDX_Control(pDX, kCpTrader, m_cbCpTrader);
    DDX_Control(pDX, kSwapOutQty, m_edSwapOutQty);
    DDX_Control(pDX, kRemark, m_edRemark);
    DDX_Control(pDX, kAgreementNo, m_edAgreementNo);
    DDX_Control(pDX, kTabs, m_tab);
    // Pairs each control with its string member, so a new text field needs one more row here and
    // no further exchange code.
    const struct {
        int id;
        CString CDlgZYBG::*member;
    } texts[] = {
        {kSwapOutCode, &CDlgZYBG::m_strSwapOutCode},
        {kSwapOutQty, &CDlgZYBG::m_strSwapOutQty},
        {kSwapInCode, &CDlgZYBG::m_strSwapInCode},
        {kSwapInQty, &CDlgZYBG::m_strSwapInQty},
        {kAmount, &CDlgZYBG::m_strSwapOutAmount},
        {kTraderCode, &CDlgZYBG::m_strTraderCode},
        {kTraderName, &CDlgZYBG::m_strTraderName},
        {kCpTraderCode, &CDlgZYBG::m_strCpTraderCode},
        {kCpTraderName, &CDlgZYBG::m_strCpTraderName},
        {kRemark, &CDlgZYBG::m_strRemark},
        {kAgreementNo, &CDlgZYBG::m_strAgreementNo},
        {kContractNo, &CDlgZYBG::m_strContractNo},
        {kCpSubjectCode, &CDlgZYBG::m_strCpSubjectCode},
        {kCpSubjectName, &CDlgZYBG::m_strCpSubjectName},
        {kCpSubjectType, &CDlgZYBG::m_strCpSubjectType},
        {kTerms, &CDlgZYBG::m_strTerms},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// The contract queries 1866 and 1868 share one handler. The array size is fixed, so a new route
// also needs a larger bound here and in the class.
const CFeatureRoad::Route<CDlgZYBG> CDlgZYBG::s_routes[6] = {
    {1790, &CDlgZYBG::OnCounterpartyAnswer}, {1124, &CDlgZYBG::OnSecurityAnswer},
    {182, &CDlgZYBG::OnCollateralAnswer},    {1862, &CDlgZYBG::OnOrderAnswer},
    {1866, &CDlgZYBG::OnContractsAnswer},    {1868, &CDlgZYBG::OnContractsAnswer},
};

// The holder combo has no entry here: choosing an account triggers nothing by itself, and
// TakeChosenAccount reads the combo when it is called.
BEGIN_MESSAGE_MAP(CDlgZYBG, CZoomFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kOrder, &CDlgZYBG::OnOrder)
ON_CBN_SELCHANGE(kChangeType, &CDlgZYBG::OnChangeType)
ON_BN_CLICKED(kPositionQuery, &CDlgZYBG::OnPositionQuery)
ON_EN_CHANGE(kSwapOutQty, &CDlgZYBG::OnChangeSwapOutQty)
ON_EN_CHANGE(kRemark, &CDlgZYBG::OnChangeRemark)
ON_EN_CHANGE(kAgreementNo, &CDlgZYBG::OnChangeAgreementNo)
ON_EN_CHANGE(kCpTraderCode, &CDlgZYBG::OnChangeCpTraderCode)
ON_EN_KILLFOCUS(kCpTraderCode, &CDlgZYBG::OnKillFocusCpTraderCode)
ON_EN_CHANGE(kSwapInCode, &CDlgZYBG::OnChangeSwapInCode)
ON_EN_CHANGE(kSwapOutCode, &CDlgZYBG::OnChangeSwapOutCode)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlgZYBG::OnTabChange)
ON_CBN_SELCHANGE(kOwnSubject, &CDlgZYBG::OnSelChangeTrader)
ON_CBN_SELCHANGE(kCpDealer, &CDlgZYBG::OnSelChangeCpDealer)
ON_MESSAGE(UM_FEATUREINIT, &CDlgZYBG::OnActivate)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlgZYBG::OnRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlgZYBG::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlgZYBG::OnRowChosen)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlgZYBG::OnUserChanged)
END_MESSAGE_MAP()

BOOL CDlgZYBG::OnInitDialog() {
    // Must come first, because it attaches the control members that the following steps use.
    CZoomFeatureDlg::OnInitDialog();
    FillHolderCombo();
    LayoutForBroker();
    // Only a placeholder size; OnSize gives the lists their real rectangles.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated = m_listContracts.Create(m_services.m_pHost, m_hWnd, &rect, kContractList,
                                            WS_CHILD | WS_VISIBLE, "");
    if (Broker().collateralList)
        m_bListCreated = m_listCollateral.Create(m_services.m_pHost, m_hWnd, &rect, kCollateralList,
                                                 WS_CHILD | WS_VISIBLE, "");
    // The list lays out the contracts' columns before any answer.
    PrimeList(m_listContracts.m_hWnd, m_services.m_pHost, m_wQueryFunc, kListModeAnswer);
    // Set last, so that WM_SIZE messages arriving while the window is being built do not lay out
    // lists that do not exist yet.
    m_bLayoutDone = 1;
    return TRUE;
}

CString CDlgZYBG::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

HWND CDlgZYBG::CollateralList() const {
    // The subject form has a single list behind its tabs, so collateral rows go to the contracts
    // list there.
    return Broker().subjectForm ? m_listContracts.m_hWnd : m_listCollateral.m_hWnd;
}

void CDlgZYBG::Repaint(std::initializer_list<int> ids) {
    // An id without a control is simply skipped, so callers may pass ids that a template lacks.
    for (int id : ids) InvalidateDlgItem(this, id);
}

// Applies the broker's options one after another, and the order matters: later blocks measure
// controls that earlier ones may have moved.
void CDlgZYBG::LayoutForBroker() {
    const ZybgBroker& broker = Broker();
    CFormEditor form(*this);
    m_cbChangeType.ResetContent();
    // Added in table order, because OnChangeType uses the combo's index to look up the same table;
    // a sorting combo would pair names with the wrong rules.
    for (const ChangeType& type : broker.changeTypes) m_cbChangeType.AddString(type.name);
    // SetCurSel sends no CBN_SELCHANGE, so the type's enabling rules apply only once OnChangeType
    // is called, as OnActivate does.
    m_cbChangeType.SetCurSel(0);
    for (CComboBox* natures : {&m_cbSwapOutNature, &m_cbSwapInNature}) {
        natures->ResetContent();
        for (const char* nature : kNatures) natures->AddString(nature);
        natures->SetCurSel(0);
    }

    // A limit of zero means the broker has no remark: the field is not shown here, and the order
    // button keeps its place.
    if (broker.remarkLimit) {
        form.Show({kRemarkLabel, kRemark});
        m_edRemark.SetLimitText(broker.remarkLimit);
        if (broker.noticeForm) {
            // The notice runs from the label's left edge to the remark's right edge. With the
            // label at 10 and a remark ending at 200 with its bottom at 150, it starts at (10,
            // 152) and is 190 wide.
            const CRect remark = form.Rect(kRemark);
            const int left = form.Left(kRemarkLabel);
            form.Place(kNotice, left, remark.bottom + kNoticeBelowRemark, remark.right - left,
                       form.Height(kNotice));
            if (ILabel* notice = m_lblNotice.GetTyped()) {
                notice->SetText(GetResString(nullptr, kRemarkNotice));
                notice->SetTextColor(kNoticeColor);
            }
            form.Show({kNotice});
            // Aligns the button's right edge with the anchor's: an anchor ending at 200 and a
            // button 60 wide give a left of 140.
            form.MoveTo(kOrder, form.Right(kAnchor) - form.Width(kOrder),
                        form.Bottom(kAnchor) + kOrderBelowAnchor);
        } else {
            form.MoveTo(kOrder, form.Left(kOrder), form.Bottom(kRemark) + kOrderBelowRemark);
        }
        if (broker.remarkByFace) form.Enable({kRemark}, FALSE);
    }
    if (broker.agreementRow) {
        int y = form.Bottom(kTraderName);
        StackCtrl(this, kAgreementNo, FALSE, &y, FALSE, 3);
        StackCtrl(this, kAgreementNoLabel, TRUE, &y, FALSE, 3);
    }
    if (broker.lookupForm) {
        // The button sits in the strip above the lists, which OnSize starts at kLookupListsTop for
        // this form; a taller button needs a larger value there.
        form.MoveTo(kPositionQuery, form.Left(kPositionQuery), kPositionQueryTop);
        form.Show({kPositionQuery});
        m_edAgreementNo.SetLimitText(kLookupAgreementLimit);
        form.Enable({kCpTraderName}, FALSE);
    }
    // Runs last because it overrides earlier results, such as the order button's position and the
    // remark's label.
    if (broker.subjectForm) LayoutSubjectForm();
}

void CDlgZYBG::LayoutSubjectForm() {
    CFormEditor form(*this);
    form.SetText({kRemarkLabel}, kTermsRemarkLabel);
    // The caption is set on the typed button, when there is one, and also as the window text under
    // the same id.
    if (IButtonEx* button = m_btnPositionQuery.GetTyped()) button->SetText(kSubjectQueryButton);
    form.SetText({kPositionQuery}, kSubjectQueryButton);
    form.Hide({kCpTraderNameLabel, kCpTraderName});
    form.Show({kRemarkLabel, kRemark, kOwnSubjectLabel, kOwnSubject, kTabs, kAgreementNoLabel,
               kAgreementNo, kCpDealerLabel, kCpDealer});
    m_cbCpDealer.SetDroppedWidth(kCpDealerDropWidth);

    // The template's places, before anything moves.
    const CRect anchorLabel = form.Rect(kAnchorLabel), anchor = form.Rect(kAnchor);
    const CRect cpLabel = form.Rect(kCpTraderCodeLabel), cpEdit = form.Rect(kCpTraderCode);
    const int termsHeight = form.Height(kTerms);

    // The own-subject pair moves up to the anchor's row but keeps its horizontal place, so only
    // the top values come from the anchor.
    form.MoveTo(kOwnSubjectLabel, form.Left(kOwnSubjectLabel), anchorLabel.top);
    form.MoveTo(kOwnSubject, form.Left(kOwnSubject), anchor.top);
    // The agreement number takes the anchor's size and columns one row lower. The label starts 5
    // pixels down and the edit 2, which brings the label's text level with the taller box.
    form.Place(kAgreementNoLabel, anchorLabel.left, anchor.bottom + kSubjectAgreementLabelBelow,
               anchorLabel.Width(), anchorLabel.Height());
    form.Place(kAgreementNo, anchor.left, anchor.bottom + kSubjectAgreementBelow, anchor.Width(),
               anchor.Height());

    // The dealer combo takes over the trader code's old place, which is why OnSize measures from
    // it for this form.
    form.MoveTo(kCpDealerLabel, cpLabel.left, cpLabel.top);
    form.MoveTo(kCpDealer, cpEdit.left, cpEdit.top);
    // Rows repeat at the edit's height plus the gap. With an edit 20 high the pitch is 23, so the
    // input of row 2 starts 3 + 46 = 49 pixels below the dealer row.
    const int pitch = cpEdit.Height() + kSubjectRowGap;
    for (size_t n = 0; n < std::size(kSubjectLabels); ++n) {
        const int row = static_cast<int>(n) * pitch;
        // Labels differ in width, so each is placed by its right edge to end in one line beside
        // the inputs.
        form.MoveTo(kSubjectLabels[n], cpLabel.right - form.Width(kSubjectLabels[n]),
                    cpEdit.bottom + kSubjectLabelBelow + row);
        form.MoveTo(kSubjectInputs[n], cpEdit.left, cpEdit.bottom + kSubjectInputBelow + row);
    }
    // Read after the loop has moved the trader code: the combo lies exactly over the edit, and
    // only one of the two should be visible, as ClearForm arranges.
    form.MoveTo(kCpTrader, form.Left(kCpTraderCode), form.Top(kCpTraderCode));

    // The remark is the last row of the loop, so its new bottom marks the end of the input column.
    form.MoveTo(kOrder, form.Right(kRemark) - form.Width(kOrder),
                form.Bottom(kRemark) + kSubjectOrderBelowRemark);
    const int termsLeft = form.Left(kOwnSubjectLabel);
    form.MoveTo(kTermsLabel, termsLeft, form.Bottom(kOrder) + form.Height(kOrder));
    const int left = termsLeft + kTermsIndent;
    // Twice the template's height, measured before the move, and wide enough to end 7 pixels short
    // of the order button's right edge.
    form.Place(kTerms, left, form.Bottom(kTermsLabel) + kTermsBelowLabel,
               form.Right(kOrder) - kTermsRightInset - left, 2 * termsHeight);

    m_tab.DeleteAllItems();
    // The texts are kept after insertion because the strip's width is fitted to them below.
    CString titles[std::size(kTabTitles)];
    for (size_t n = 0; n < std::size(kTabTitles); ++n) {
        titles[n] = GetResString(nullptr, kTabTitles[n]);
        m_tab.InsertItem(static_cast<int>(n), titles[n]);
    }
    // Selecting a tab in code sends no TCN_SELCHANGE, so the first query comes from OnActivate
    // through QueryByTab.
    m_tab.SetCurSel(0);
    FitTabStripToTexts(*this, kTabs, {titles[0], titles[1], titles[2]}, kTabFramePixels);
}

void CDlgZYBG::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE already arrives during creation, before the controls are attached and the lists
    // exist.
    if (!m_bLayoutDone || !m_bListCreated) return;
    const ZybgBroker& broker = Broker();
    CFormEditor form(*this);
    const CRect anchor = form.Rect(broker.subjectForm ? kCpDealer : kCpTraderCode);
    CRect client;
    // The client area is read afresh instead of using cx and cy, which are zero when SetZoom sends
    // the message.
    GetClientRect(&client);
    int top = broker.lookupForm ? client.top + kLookupListsTop : anchor.top;
    const int left = anchor.right + kListGap;
    const int right = client.right - kListGap;
    if (broker.subjectForm) {
        // Tabs, contract label, contract edit and query button form a chain from left to right.
        // Each position is read from the control just placed, so the calls cannot be reordered.
        form.MoveTo(kTabs, left, top);
        const CRect tab = form.Rect(kTabs);
        form.MoveTo(kContractNoLabel, tab.right, tab.top + kListGap);
        form.MoveTo(kContractNo, form.Right(kContractNoLabel) + kListGap, tab.top);
        form.MoveTo(kPositionQuery, form.Right(kContractNo) + kListGap, tab.top);
        top = tab.bottom + kListGap;
    }
    // Leaves the gap at the bottom: a client bottom of 400 and a top of 50 give 347.
    const int height = client.bottom - kListGap - top;
    if (broker.collateralList) {
        // With the anchor ending at 200 and a client width of 900, this list covers 203 to 500 and
        // the contracts list starts at 503 with a width of 394.
        m_listCollateral.MoveWindow(left, top, kCollateralWidth, height);
        m_listContracts.MoveWindow(anchor.right + kCollateralWidth + 2 * kListGap, top,
                                   right - (anchor.right + kCollateralWidth + 2 * kListGap),
                                   height);
    } else {
        m_listContracts.MoveWindow(left, top, right - left, height);
    }
}

void CDlgZYBG::FillHolderCombo() {
    // The combo and m_accounts are loaded together, and TakeChosenAccount relies on them matching.
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cbHolder, kHolderPolicy);
}

void CDlgZYBG::TakeChosenAccount() {
    const HolderAccount* chosen = ChosenHolder(m_cbHolder, m_accounts.records, m_accounts.count);
    // Without a choice the account is blanked, so a later request cannot carry the one chosen
    // before. The record is copied, so refilling the table does not change it.
    m_curAccount = chosen ? *chosen : HolderAccount{};
}

LRESULT CDlgZYBG::OnActivate(WPARAM, LPARAM) {
    // Comes before the queries, so that nothing they put into the form is wiped again.
    ClearForm();
    if (Broker().subjectForm) {
        CFormEditor(*this).Hide({kTermsLabel, kTerms});
        QuerySecurity(CString(), 0);
        QueryCounterpartyInfo();
        QueryByTab();
        // Applies the selected type's enabling rules, which no notification has done so far.
        OnChangeType();
        // Broker 53's activation ends here, before the zoom set-up.
        return 0;
    }
    FetchDictionary();
    OnChangeType();
    QueryContracts();
    // Recorded only now, after the broker's layout, so the base rectangles are the rearranged
    // ones. A zoom also scales the lists, but the WM_SIZE it ends with places them again from the
    // scaled controls.
    SetUpZoom();
    return 0;
}

LRESULT CDlgZYBG::OnRefresh(WPARAM wParam, LPARAM lParam) {
    // The new level travels in wParam. A zoom leaves m_bUserChanged set, so the pending reload
    // still happens at the next ordinary refresh.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    const bool subjects = Broker().subjectForm;
    if (m_bUserChanged) {
        m_bUserChanged = 0;
        ClearForm();
        // Other forms reload only after a change of user and are finished here. The subject form
        // goes on to the block below, which queries on every ordinary refresh, so its requests are
        // sent once.
        if (!subjects) {
            FetchDictionary();
            QueryContracts();
            return 0;
        }
    }
    if (subjects) {
        CFormEditor(*this).Hide({kTermsLabel, kTerms});
        QuerySecurity(CString(), 0);
        QueryCounterpartyInfo();
        QueryByTab();
    }
    return 0;
}

LRESULT CDlgZYBG::OnUserChanged(WPARAM, LPARAM) {
    // Only noted here; OnRefresh clears the form and sends the queries when the window is next
    // refreshed.
    m_bUserChanged = 1;
    FillHolderCombo();
    return 0;
}

void CDlgZYBG::ClearForm() {
    for (CString* text :
         {&m_strRowAction, &m_strContractNo, &m_strOwnSubjectCode, &m_strSwapOutCode,
          &m_strSwapOutQty, &m_strSwapOutAmount, &m_strSwapInCode, &m_strSwapInQty, &m_strRemark,
          &m_strAgreementNo, &m_strCpSubjectCode, &m_strCpSubjectName, &m_strCpSubjectType,
          &m_strTerms})
        text->Empty();
    // m_reactions sees this reset too, as it holds the flag's address.
    m_bCpLooked = 0;
    if (Broker().subjectForm) {
        CFormEditor form(*this);
        // Returns to the typed trader code; the combo occupies the same spot and would cover it.
        form.Hide({kCpTrader});
        form.Show({kCpTraderCode});
    } else {
        // Only the other forms drop the trader and counterparty texts; the subject form keeps them
        // through a clear.
        for (CString* text :
             {&m_strTraderCode, &m_strTraderName, &m_strCpTraderCode, &m_strCpTraderName})
            text->Empty();
        m_cbOwnSubject.ResetContent();
    }
    // Until this call the controls still show the old texts, and a later UpdateData(TRUE) would
    // read them back into the members.
    UpdateData(FALSE);
}

void CDlgZYBG::OnChangeType() {
    // What the user typed stays where the type leaves it open.
    UpdateData(TRUE);
    const std::span<const ChangeType> types = Broker().changeTypes;
    const int index = m_cbChangeType.GetCurSel();
    // GetCurSel returns -1 without a selection. The rules are then skipped, and the texts just
    // read are written back unchanged.
    if (index >= 0 && index < static_cast<int>(types.size())) {
        const ChangeType& type = types[index];
        const BOOL out = (type.opens & kOpensSwapOut) != 0;
        const BOOL in = (type.opens & kOpensSwapIn) != 0;
        CFormEditor form(*this);
        form.Enable({kSwapOutCode, kSwapOutNature, kSwapOutQty}, out);
        form.Enable({kSwapInCode, kSwapInQty}, in);
        // The swap-in nature opens with the swap-in fields, or alone when the type carries its own
        // flag for it.
        form.Enable({kSwapInNature}, in || (type.opens & kOpensSwapInNature) != 0);
        form.Enable({kAmount}, (type.opens & kOpensAmount) != 0);
        if (type.empties & kEmptiesAmount) m_strSwapOutAmount.Empty();
        if (type.empties & kFirstNatures) {
            m_cbSwapOutNature.SetCurSel(0);
            m_cbSwapInNature.SetCurSel(0);
        }
        // Comes after kFirstNatures, so a type carrying both flags ends with blank natures.
        if (type.empties & kEmptiesSwaps) {
            for (CString* text :
                 {&m_strSwapOutCode, &m_strSwapOutQty, &m_strSwapInCode, &m_strSwapInQty})
                text->Empty();
            // An index of -1 clears the selection. The combos stay blank until the user picks an
            // entry or a type with kFirstNatures is chosen.
            m_cbSwapOutNature.SetCurSel(-1);
            m_cbSwapInNature.SetCurSel(-1);
        }
    }
    UpdateData(FALSE);
    // Each field whose enabled state may have changed is repainted with its background erased.
    for (int id : kChangeTypeControls) InvalidateDlgItem(this, id);
}
