/*
 * Builds one query window around a host list and adapts it to several feature codes.
 * RepoQueryModeOf turns the feature code and the broker into a mode, and its flags decide which
 * controls appear, what the combos hold and where the list goes. The window is created and its
 * variant set up once; each activation then selects the mode again, sends the first query and sets
 * up the zoom. OnSize places the buttons from the right edge inwards and gives the list the room
 * that remains.
 */
#include "features/pledge_financing/repo_query/dlg_zyhg_cx.h"

#include <vector>

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/pledge_financing/repo_query/zyhg_cx_ids.h"
#include "xml/res_string_table.h"

using namespace zyhg;

namespace {

constexpr UINT kQueryCaption = 30340;  // "查询"
// The trade category's markets, "全部" last; broker 18's application types.
constexpr UINT kMarkets[] = {30333, 30334, 30335};
constexpr UINT kApplicationTypes[] = {30336, 30337, 30338, 30339};

// Broker 51's and 52's contract types and statuses, with the status each sends.
struct ComboLine {
    const char* text;
    DWORD_PTR data;
};
const ComboLine kTypes51[] = {{"融资", 0}, {"融券", 1}};
const ComboLine kStatuses51[] = {
    {"未了结", 0}, {"购回中", 1}, {"已了结", 2}, {"新开立", 3}, {"场外了结", 4}};
const ComboLine kTypes52[] = {{"融入", 0}, {"融出", 1}, {"全部", 2}};
const ComboLine kStatuses52[] = {{"未了结", 0},   {"购回中", 1},   {"已了结", 2},   {"新开立", 3},
                                 {"违约处置", 4}, {"违约申报", 5}, {"场外结算", 9}, {"全部", 7}};

// AddString returns the line where the text landed, so text and data stay paired even in a sorted
// combo. The selected argument is a line number, not a data value, and SetCurSel raises no
// CBN_SELCHANGE.
template <size_t N>
void Fill(CComboBox& combo, const ComboLine (&lines)[N], int selected) {
    combo.ResetContent();
    for (const ComboLine& line : lines) combo.SetItemData(combo.AddString(line.text), line.data);
    combo.SetCurSel(selected);
}

constexpr int kTotalsAndTerms[] = {kTermLabel,         kTerm,         kRateLabel,     kRate,
                                   kInitialTotalLabel, kInitialTotal, kFeesLabel,     kFees,
                                   kReceivableLabel,   kReceivable,   kInterestLabel, kInterest,
                                   kMaturityLabel,     kMaturity};
// The order of the ids here and in kBondFilters is the order in which the layout loops place them
// from left to right.
constexpr int kContractRow[] = {kStatusLabel, kStatus, kTypeLabel, kType};
constexpr int kBondFilters[] = {kCategoryLabel, kCategory, kCodeLabel, kCode};

constexpr int kListLeft = 2, kListTop = 26;
constexpr int kButtonGap = 3, kButtonTop = 4, kActionGap = 1, kFilterGap = 5;
constexpr int kActionBelowTotals = 30;
constexpr int kContractRowLeft = 3, kContractLabelTop = 5, kContractComboTop = 3;

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_ZYHG_CX)

IFeature* CDlg_ZYHG_CX::CreateObject() {
    return new CDlg_ZYHG_CX;
}

CDlg_ZYHG_CX::CDlg_ZYHG_CX() : m_road(*this, kDefaultRoadTexts) {}

CDlg_ZYHG_CX::~CDlg_ZYHG_CX() = default;

void CDlg_ZYHG_CX::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnExport, kExport},
                      {m_btnQuery, kQuery},
                      {m_btnTickAll, kTickAll},
                      {m_btnTickNone, kTickNone},
                      {m_btnAction, kAction}});
    DDX_Control(pDX, kStart, m_dtStart);
    DDX_Control(pDX, kEnd, m_dtEnd);
    DDX_Control(pDX, kInitialDate, m_dtInitial);
    DDX_Control(pDX, kTerm, m_cbTerm);
    DDX_Control(pDX, kCategory, m_cbCategory);
    DDX_Control(pDX, kStatus, m_cbStatus);
    DDX_Control(pDX, kType, m_cbType);
    DDX_Control(pDX, kCode, m_editCode);
    const struct {
        int id;
        CString CDlg_ZYHG_CX::*member;
    } texts[] = {
        {kCount, &CDlg_ZYHG_CX::m_strCount},
        {kRate, &CDlg_ZYHG_CX::m_strRate},
        {kContract, &CDlg_ZYHG_CX::m_strContract},
        {kCode, &CDlg_ZYHG_CX::m_strSecurity},
        {kInitialTotal, &CDlg_ZYHG_CX::m_strInitialTotal},
        {kFees, &CDlg_ZYHG_CX::m_strFees},
        {kReceivable, &CDlg_ZYHG_CX::m_strReceivable},
        {kInterest, &CDlg_ZYHG_CX::m_strInterest},
        {kMaturity, &CDlg_ZYHG_CX::m_strMaturity},
        {kTerms, &CDlg_ZYHG_CX::m_strTerms},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

BEGIN_MESSAGE_MAP(CDlg_ZYHG_CX, CZoomFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_ZYHG_CX::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_ZYHG_CX::OnFeatureRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_ZYHG_CX::OnJobAnswer)
ON_MESSAGE(UM_LISTCONFIRM, &CDlg_ZYHG_CX::OnListRowClicked)
ON_MESSAGE(UM_LISTROWKEY, &CDlg_ZYHG_CX::OnListRowKey)
ON_MESSAGE(UM_LISTROWNUMBER, &CDlg_ZYHG_CX::OnListBoundaryRow)
ON_WM_SIZE()
ON_BN_CLICKED(kQuery, &CDlg_ZYHG_CX::OnQueryButton)
ON_BN_CLICKED(kExport, &CDlg_ZYHG_CX::OnExport)
ON_CBN_SELCHANGE(kCategory, &CDlg_ZYHG_CX::OnTradeCategoryChanged)
ON_EN_CHANGE(kCode, &CDlg_ZYHG_CX::OnCodeChanged)
ON_CBN_SELCHANGE(kType, &CDlg_ZYHG_CX::OnContractTypeChanged)
ON_CBN_SELCHANGE(kStatus, &CDlg_ZYHG_CX::OnContractStatusChanged)
ON_BN_CLICKED(kTickAll, &CDlg_ZYHG_CX::OnSelectAll)
ON_BN_CLICKED(kTickNone, &CDlg_ZYHG_CX::OnSelectNone)
ON_BN_CLICKED(kAction, &CDlg_ZYHG_CX::OnActionButton)
ON_MESSAGE(UM_LISTSELECT, &CDlg_ZYHG_CX::OnListRows)
ON_CBN_SELCHANGE(kTerm, &CDlg_ZYHG_CX::OnTermTypeChanged)
END_MESSAGE_MAP()

BOOL CDlg_ZYHG_CX::OnInitDialog() {
    CZoomFeatureDlg::OnInitDialog();
    // Only a provisional size; OnSize gives the list its real place.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    // The order matters: the mode is chosen from m_strCode, and both ShowVariantControls and
    // FillCombos read the mode.
    m_strCode = FeatureCodeOf(m_pEntry);
    SelectQueryFunction();
    ShowVariantControls();
    const CTime now = CTime::GetCurrentTime();
    // The range opens on the last seven days: on the 15th it starts at the 8th.
    const CTime weekAgo = AddCalendarDays(now, -7);
    m_dtEnd.SetTime(&now);
    m_dtStart.SetTime(&weekAgo);
    for (CDateTimeCtrl* picker : {&m_dtStart, &m_dtEnd, &m_dtInitial})
        picker->SetFormat("yyyy-MM-dd");
    FillCombos();
    return TRUE;
}

// Sets the mode that the layout, the combos and the first query depend on. The cast keeps 16 bits,
// so a function number has to stay below 65536.
void CDlg_ZYHG_CX::SelectQueryFunction() {
    m_mode = RepoQueryModeOf(m_strCode, g_nQSID);
    m_wFunction = static_cast<uint16_t>(m_mode.function);
}

// Only shows and places controls and never hides one, so whatever the mode leaves out stays as the
// template has it. It runs once, at creation.
void CDlg_ZYHG_CX::ShowVariantControls() {
    CFormEditor form(*this);
    if (m_mode.Has(kShowsDates | kShowsLateDates)) form.Show(Ctrls(kDateRange));
    if (m_mode.Has(kShowsQueryCaption)) form.SetString({kQuery}, kQueryCaption);
    if (m_mode.Has(kShowsCategory)) form.Show({kCategoryLabel, kCategory});
    if (m_mode.Has(kShowsTermTotals)) {
        form.Show(Ctrls(kTotalsAndTerms));
        // Aligns the button's right edge with that of the interest field: if the field ends at 300
        // and the button is 80 wide, it starts at 220. OnSize leaves it there.
        form.MoveTo(kAction, form.Right(kInterest) - form.Width(kAction),
                    form.Bottom(kInterest) + kActionBelowTotals);
    }
    if (m_mode.Has(kShowsContractCombos)) {
        form.Show(Ctrls(kContractRow));
        // The row is packed without gaps. With a label 40 wide and a combo 80 wide, the first
        // three controls start at 3, 43 and 123.
        int x = kContractRowLeft;
        for (int id : kContractRow) {
            const bool label = id == kStatusLabel || id == kTypeLabel;
            form.MoveTo(id, x, label ? kContractLabelTop : kContractComboTop);
            x += form.Width(id);
        }
    }
    if (ShowsTermsPane()) form.Show({kTermsLabel, kTerms});
}

void CDlg_ZYHG_CX::FillCombos() {
    m_cbCategory.ResetContent();
    if (m_mode.Has(kShowsApplicationTypes)) {
        for (UINT type : kApplicationTypes) m_cbCategory.AddString(GetResString(nullptr, type));
        m_cbCategory.SetCurSel(0);
    } else {
        for (UINT market : kMarkets) {
            const int line = m_cbCategory.AddString(GetResString(nullptr, market));
            // The first two lines carry their own index, 0 and 1. The last one, "全部", is given no
            // data and so keeps 0 like the first market; only the selected index tells those two
            // apart.
            if (market != kMarkets[2]) m_cbCategory.SetItemData(line, line);
        }
        m_cbCategory.SetCurSel(2);
    }
    if (!m_mode.Has(kShowsContractCombos)) return;
    // Any broker other than 51 whose mode has these combos gets the lists of broker 52.
    if (g_nQSID == 51) {
        Fill(m_cbType, kTypes51, 0);
        Fill(m_cbStatus, kStatuses51, 0);
    } else {
        Fill(m_cbType, kTypes52, 0);
        Fill(m_cbStatus, kStatuses52, 7);
    }
}

LRESULT CDlg_ZYHG_CX::OnFeatureInit(WPARAM, LPARAM) {
    ClearTermsOnActivation();
    m_nRowAction = 0;
    // Puts the mode's own function number back before the query goes out.
    SelectQueryFunction();
    FirstQuery();
    SetUpZoom();
    return 0;
}

LRESULT CDlg_ZYHG_CX::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // One message serves two purposes. With this lParam, wParam holds the zoom, no query is sent
    // and the result is 1; otherwise the data is queried afresh.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    FirstQuery();
    return 0;
}

// The batch initial trade asks for its term types first; their answer queries the list.
void CDlg_ZYHG_CX::FirstQuery() {
    if (m_mode.Has(kShowsTermTotals))
        QueryTermTypes();
    else
        QueryList();
}

void CDlg_ZYHG_CX::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive during creation, before the list exists to be moved.
    if (!m_bListCreated || !m_list.m_hWnd) return;
    CFormEditor form(*this);
    // x is the right limit for the next control. With a width of 800 and buttons 60 wide, the
    // export button starts at 737 and the query button at 674, leaving x at 671.
    int x = cx - kButtonGap;
    for (int id : {kExport, kQuery}) {
        x -= form.Width(id);
        form.MoveTo(id, x, kButtonTop);
        x -= kButtonGap;
    }
    if (m_mode.Has(kShowsBondFilters)) {
        form.Show(Ctrls(kBondFilters));
        int left = kFilterGap;
        for (int id : kBondFilters) {
            form.MoveTo(id, left, form.Top(id));
            left += form.Width(id) + kFilterGap;
        }
        // The tip depends on the bond filters: a mode with kShowsTip alone does not show it here.
        if (m_mode.Has(kShowsTip)) {
            form.Show({kTip});
            form.MoveTo(kTip, form.Right(kCode) + kFilterGap, form.Top(kTip));
        }
    }
    if (RowActions()) {
        form.Show({kTickNone, kTickAll, kAction});
        if (m_mode.actionCaption) form.SetString({kAction}, m_mode.actionCaption);
        // Read after the loop above has moved the query button, since the row actions line up to
        // its left.
        int left = form.Left(kQuery);
        const int top = form.Top(kQuery);
        for (int id : {kTickNone, kTickAll, kAction}) {
            // In this mode ShowVariantControls has already put the button below the interest
            // field, so it must not join the row.
            if (id == kAction && m_mode.Has(kShowsTermTotals)) break;
            left -= kActionGap + form.Width(id);
            form.MoveTo(id, left, top);
        }
        x = left - kButtonGap;
    }
    // x now lies just left of the last button placed, with or without row actions, and the count
    // ends there.
    form.MoveTo(kCount, x - form.Width(kCount), kButtonTop);

    CRect list(kListLeft, kListTop, cx, cy);
    // The cases exclude each other, and the first that applies wins. If none does, the list fills
    // everything right of kListLeft and below kListTop.
    if (ShowsTermsPane()) {
        // Must run before the next line, which takes the list's right edge from the place of
        // kTerms.
        LayOutTermsPane(cx, cy);
        list.right = form.Left(kTerms) - 10;
    } else if (m_mode.Has(kListBelowDates)) {
        list.SetRect(0, form.Bottom(kStart), cx, cy);
    } else if (m_mode.Has(kShowsTermTotals)) {
        list.left = form.Right(kInitialTotal) + 5;
        list.top = form.Top(kInitialTotal);
    }
    // MoveWindow wants a width and a height, not the far corner. In a window of 800 by 600 the
    // default list is 798 wide and 574 high.
    m_list.MoveWindow(list.left, list.top, list.Width(), list.Height());
}
