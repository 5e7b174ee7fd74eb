/*
 * Sets up the repurchase form and hands its messages and job answers to the handlers. OnInitDialog
 * works out the variant and broker first, because the layout, the tab titles and the first query
 * all read m_window. Each query carries a tag, and OnJobAnswer uses s_routes to bring the answer
 * back to its handler. The handlers fill the text members, and UpdateData(FALSE) copies these to
 * the edits. A contract list answer also starts the detail query for its first contract, so
 * opening the window leads to a filled form without a click.
 */
#include "features/pledge_financing/repurchase_release/dlg_ghsq.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/tab_width.h"
#include "features/pledge_financing/repurchase_release/ghsq_ids.h"
#include "xml/res_string_table.h"

using namespace ghsq;

namespace {

// A code's place here is its variant: "QHJ_GHSQ" gives 1 and "JFR_GHSQ" gives 2, which GhsqWindow
// tests by number. Reordering the codes would switch the rules.
constexpr const char* kCodes[] = {"GPZYHG_GHSQ", "QHJ_GHSQ", "JFR_GHSQ"};

constexpr int kCodeLength = 6;

constexpr UINT kEarlyCategory = 30211;     // "提前申请"
constexpr UINT kDeferredCategory = 30212;  // "延期申请"
constexpr const char* kMaturityCategory = "到期购回";
constexpr UINT kContractsTab = 30213;      // "初始交易合同"
constexpr UINT kTermRatesTab = 30210;      // "期限利率"
constexpr UINT kProductsTab = 30403;       // "产品信息"
constexpr UINT kMinimumDaysLabel = 30410;  // "最低计息天数:"
constexpr const char* kOriginalDayLabel = "原购回交易日:";
constexpr const char* kDayLabelText = "购回交易日:";
constexpr const char* kTabRoom = "AAAAA";
constexpr const char* kPickerFormat = "yyyy-MM-dd";

constexpr int kHiddenRowRise = 23;  // the application date row's place
// Broker 76's JFR form under the security row: the scheduled date, the figures, the button.
constexpr int kDayRowGap = 3, kFigureRowGap = 12, kButtonGap = 20;
// Broker 25's figures below the scheduled date, beyond the gap above it.
constexpr int kFigureExtraGap = 9, kButtonExtraGap = 25;

// StackRow picks the items by position, so each row must stay in the order label, edit, unit.
constexpr int kTermRow[] = {kTermLabel, kTerm, kTermUnit};
constexpr int kRateRow[] = {kRateLabel, kRate, kRateUnit};
constexpr int kPayableRow[] = {kPayableLabel, kPayable, kPayableUnit};
constexpr int kRatioRow[] = {kRatioLabel, kRatio, kRatioUnit};
// From top to bottom as the form shows them.
constexpr const int* kFigureRows[] = {kTermRow, kRateRow, kPayableRow, kRatioRow};

constexpr int kOrderKeys[] = {kApplyDay};
// The first list is empty, and the application date stands alone among the order keys.
constexpr FocusChain kChain{{}, kOrderKeys};

// Answers must be told apart by tag, not by function: 1826 is sent with tags 812 and 1826, and
// 1800 with tags 813 and 1800, each pair with two different handlers.
const RoadTexts kRoadTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

// A row of label, edit and unit at the running y, its statics 3 px lower than its edit.
int StackRow(CFormEditor& form, int y, int gap, const int* row) {
    // The edit is the one item marked as advancing, and it comes last, so label and unit are
    // placed from the same y. The result is the y to pass for the next row.
    return form.Stack(y, gap,
                      {{row[0], StackItem::Lowered},
                       {row[2], StackItem::Lowered},
                       {row[1], StackItem::Advancing}});
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_GHSQ)

IFeature* CDlg_GHSQ::CreateObject() {
    return new CDlg_GHSQ;
}

CDlg_GHSQ::CDlg_GHSQ() : m_road(*this, kRoadTexts) {}

CDlg_GHSQ::~CDlg_GHSQ() = default;

void CDlg_GHSQ::DoDataExchange(CDataExchange* pDX) {
    // Runs on every UpdateData in either direction. DDX_Control attaches a control once, while the
    // texts are copied each time.
    CFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnOrder, kOrder}});
    DDX_Control(pDX, kContract, m_cbContract);
    DDX_Control(pDX, kCategory, m_cbCategory);
    DDX_Control(pDX, kApplyDay, m_dtApply);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Text(pDX, kCode, m_strCode);
    // Must directly follow the DDX_Text of the code, because MFC applies the limit to the control
    // exchanged last.
    DDV_MaxChars(pDX, m_strCode, kCodeLength);
    const struct {
        int id;
        CString CDlg_GHSQ::*member;
    } texts[] = {
        {kName, &CDlg_GHSQ::m_strName},       {kDay, &CDlg_GHSQ::m_strDay},
        {kTerm, &CDlg_GHSQ::m_strTerm},       {kRate, &CDlg_GHSQ::m_strRate},
        {kPayable, &CDlg_GHSQ::m_strPayable}, {kRatio, &CDlg_GHSQ::m_strRatio},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// Keyed by request tag. Both lists share OnListAnswer, which tells them apart by function. A new
// tag needs a line here and a larger array size in the header.
const CFeatureRoad::Route<CDlg_GHSQ> CDlg_GHSQ::s_routes[6] = {
    {1804, &CDlg_GHSQ::OnListAnswer},       {1808, &CDlg_GHSQ::OnListAnswer},
    {812, &CDlg_GHSQ::OnDetailAnswer},      {813, &CDlg_GHSQ::OnPayableAnswer},
    {1826, &CDlg_GHSQ::OnDateDetailAnswer}, {1800, &CDlg_GHSQ::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_GHSQ, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_GHSQ::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_GHSQ::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_GHSQ::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_GHSQ::OnListSelect)
ON_WM_SIZE()
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_GHSQ::OnSelchangeTab)
ON_NOTIFY(DTN_DATETIMECHANGE, kApplyDay, &CDlg_GHSQ::OnDateTimeChange)
ON_CBN_SELCHANGE(kContract, &CDlg_GHSQ::OnSelchangeContract)
ON_BN_CLICKED(kOrder, &CDlg_GHSQ::OnOrder)
END_MESSAGE_MAP()

BOOL CDlg_GHSQ::OnInitDialog() {
    // Comes first because the dialog's data exchange attaches the combo, picker and tabs used
    // below.
    CFeatureDlg::OnInitDialog();
    m_window = {PledgeVariantOf(FeatureCodeOf(m_pEntry), kCodes), g_nQSID};
    RECT rect = {0, 0, 100, 100};
    // The 100 by 100 rectangle is provisional: OnSize puts the list under the tabs once
    // m_bListCreated is set.
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kList, WS_CHILD | WS_VISIBLE, "");
    ArrangeLayout();
    InsertTabs();
    // Needs the tab selection InsertTabs makes. With no tab selected, GetCurSel gives -1 and
    // broker 25's request would go out without field 115.
    QueryTabList();
    m_dtApply.SetFormat(kPickerFormat);
    return FALSE;
}

// The blocks run in order on the same items, later ones building on or replacing what earlier ones
// placed, so their order matters.
void CDlg_GHSQ::ArrangeLayout() {
    CFormEditor form(*this);
    m_cbCategory.ResetContent();
    m_cbCategory.AddString(GetResString(nullptr, kEarlyCategory));
    const CString today = FormatYmd(CTime::GetCurrentTime());
    if (m_window.ProductForm()) {
        form.SetString({kTermLabel}, kMinimumDaysLabel);
        m_cbCategory.AddString(kMaturityCategory);
        // Today stands in until a detail answer brings the contract's own date.
        m_strDay = today;
        UpdateData(FALSE);
        form.Hide({kApplyDayLabel, kApplyDay});
        // Closes the gap left by the hidden application date row. The scheduled date keeps this
        // raised place, while the figures and button are stacked anew further down.
        form.MoveBy(Ctrls(kDayLabel, kDay, kCategoryLabel, kCategory, kTermRow, kRateRow,
                          kPayableRow, kRatioRow, kOrder),
                    0, -kHiddenRowRise);
    }
    m_cbCategory.AddString(GetResString(nullptr, kDeferredCategory));
    m_cbCategory.AddString("");
    m_cbCategory.SetCurSel(2);
    if (m_window.ProductForm()) {
        form.Hide({kCategoryLabel, kCategory});
        // Measured after the rise and reused as the unit of spacing. If it is 10 px, the term row
        // sits 10 px below the date, the next three rows 19 px apart and the button 35 px below
        // the last.
        const int gap = form.Top(kDay) - form.Bottom(kCode);
        int y = StackRow(form, form.Bottom(kDay), gap, kTermRow);
        for (const int* row : {kRateRow, kPayableRow, kRatioRow})
            y = StackRow(form, y, gap + kFigureExtraGap, row);
        form.Stack(y, gap + kButtonExtraGap, {{kOrder, StackItem::Advancing}});
    }
    if (m_window.EarlyFirst()) {
        m_cbCategory.SetCurSel(0);
        form.SetText({kDayLabel}, kOriginalDayLabel);
    }
    // Must follow the block above: broker 76 with the JFR code meets both conditions, and the
    // label set here has to replace the "original" one.
    if (m_window.DateDetail()) {
        form.Hide({kApplyDayLabel, kApplyDay, kCategoryLabel, kCategory});
        form.SetText({kDayLabel}, kDayLabelText);
        // Stays today in this form, since QueryDetail is not used and ClearFields leaves m_strDay
        // alone. The hidden picker still supplies the date for the requests.
        m_strDay = today;
        UpdateData(FALSE);
        int y = form.Stack(form.Bottom(kCode), kDayRowGap,
                           {{kDayLabel, StackItem::Lowered}, {kDay, StackItem::Advancing}});
        for (const int* row : kFigureRows) y = StackRow(form, y, kFigureRowGap, row);
        form.Stack(y, kButtonGap, {{kOrder, StackItem::Advancing}});
    }
}

void CDlg_GHSQ::InsertTabs() {
    const CString contracts = GetResString(nullptr, kContractsTab);
    const CString rates =
        GetResString(nullptr, m_window.ProductForm() ? kProductsTab : kTermRatesTab);
    m_tabs.DeleteAllItems();
    m_tabs.InsertItem(0, contracts);
    m_tabs.InsertItem(1, rates);
    m_tabs.SetCurSel(0);
    // kTabRoom goes in as a third text beside the two titles that are really shown.
    FitTabStripToTexts(*this, kTabs, {contracts, rates, kTabRoom}, 0);
}

void CDlg_GHSQ::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before the list or the tab
    // control exists.
    if (!m_bListCreated || !m_tabs.m_hWnd) return;
    const CRect tabs = CFormEditor(*this).Rect(kTabs);
    CRect client;
    GetClientRect(&client);
    m_list.MoveWindow(tabs.left, tabs.bottom, client.right - tabs.left,
                      client.bottom - tabs.bottom);
}

// Empties the fields before asking again, whereas a refresh leaves them standing until the new
// answer arrives.
LRESULT CDlg_GHSQ::OnFeatureInit(WPARAM, LPARAM) {
    ClearFields();
    QueryTabList();
    return 0;
}

LRESULT CDlg_GHSQ::OnFeatureRefresh(WPARAM, LPARAM) {
    QueryTabList();
    return 0;
}

void CDlg_GHSQ::OnSelchangeTab(NMHDR*, LRESULT* pResult) {
    QueryTabList();
    *pResult = 0;
}

LRESULT CDlg_GHSQ::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// Leaves the scheduled date, the contract combo and the picker as they are, so the date comparison
// still has its basis.
void CDlg_GHSQ::ClearFields() {
    for (CString* text :
         {&m_strCode, &m_strName, &m_strTerm, &m_strRate, &m_strPayable, &m_strRatio})
        text->Empty();
    UpdateData(FALSE);
    repaint({kCode, kName, kTerm, kRate, kPayable, kRatio});
}

void CDlg_GHSQ::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

BOOL CDlg_GHSQ::PreTranslateMessage(MSG* pMsg) {
    // TRUE tells MFC that the key was used up, so the dialog does not handle it a second time.
    if (StepFocusOrOrder(*this, *pMsg, kChain, [this] { OnOrder(); })) return TRUE;
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
