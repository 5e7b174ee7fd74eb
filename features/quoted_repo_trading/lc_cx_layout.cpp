/*
 * Shows, hides and places the form's controls for a broker and a feature code. Two tables pair a
 * test with an action; ApplyQueryNotices and ApplyQueryLayout walk them in order and run each rule
 * that matches, so several rules can work on one form. The start's rules shift controls by
 * distances from where they stand, so a second run on the same form would shift them again.
 * LayOutQueryWindow computes its places afresh from the client area and so suits each resize.
 */
#include "features/quoted_repo_trading/lc_cx_layout.h"

#include <initializer_list>

#include "features/quoted_repo_trading/lc_cx_modes.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

namespace {

// A COLORREF holds blue, green and red from the high byte down, so red is the low byte and blue
// the high one.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr const char* kNextTradingDay = "到期日为非交易日的自动顺延至下一个交易日。";

constexpr int kDateRow[] = {IDC_CX_START_DATE_LBL, IDC_CX_START_DATE, IDC_CX_END_DATE_LBL,
                            IDC_CX_END_DATE};
constexpr int kQuickRanges[] = {IDC_CX_WEEK, IDC_CX_MONTH, IDC_CX_QUARTER};
constexpr int kFilterLabels[] = {IDC_CX_TYPE_LBL, IDC_CX_MARKET_LBL, IDC_CX_CODE_LBL,
                                 IDC_CX_CODE_NOTE};
constexpr int kFilterFields[] = {IDC_CX_TYPE, IDC_CX_MARKET, IDC_CX_CODE};
constexpr int kTopRowGap = 3;
constexpr int kTopRowTop = 4;

bool CodeIs(const QueryLayout& l, const char* code) {
    return l.code == code;
}

// Used for the notice line of "LC_WDQCX_SZ" on resize and for the hidden contract button. CodeIs
// and the tables of lc_cx_modes.cpp compare the code exactly.
bool CodeIsNoCase(const QueryLayout& l, const char* code) {
    return l.code.CompareNoCase(code) == 0;
}

void FillCombo(CComboBox& combo, std::initializer_list<UINT> strings) {
    combo.ResetContent();
    for (UINT id : strings) combo.AddString(GetResString(nullptr, id));
    combo.SetCurSel(0);
}

void Colour(CLabel& label, COLORREF colour, const char* text) {
    if (ILabel* typed = label.GetTyped()) {
        typed->SetTextColor(colour);
        typed->SetText(text);
    }
}

// Works from the control's id, as the layout holds no reference to these filter combos; an id
// without a control is passed over. The entries come later, when FillDictCombo handles a
// dictionary answer.
void Empty(CFormEditor& form, int id) {
    if (CWnd* combo = form.Dialog().GetDlgItem(id)) combo->SendMessage(CB_RESETCONTENT);
}

// --- The notices of the mode ---

void NextTradingDayNotice(QueryLayout& l) {
    if (ILabel* typed = l.notice2.GetTyped()) typed->SetTextColor(kRed);
    l.form.SetText({IDC_CX_NOTICE2}, kNextTradingDay);
}

struct NoticeRule {
    bool (*applies)(const QueryLayout&);
    void (*apply)(QueryLayout&);
};

// Each test names its own pair of broker and code, so at most one of these rules applies to a
// window.
const NoticeRule kNoticeRules[] = {
    {[](const QueryLayout& l) { return l.broker == 79 && CodeIs(l, "LC_WTCX_SZ"); },
     [](QueryLayout& l) {
         NextTradingDayNotice(l);
         l.form.MoveTo(IDC_CX_NOTICE2, 5, 3);
         l.form.Show({IDC_CX_NOTICE2});
     }},
    {[](const QueryLayout& l) { return l.broker == 79 && CodeIs(l, "LC_LSWTCX_SZ"); },
     [](QueryLayout& l) {
         CFormEditor& f = l.form;
         NextTradingDayNotice(l);
         // Sets the notice's lower edge 5 above that of the end date: with a date bottom of 40 and
         // a notice height of 12 the top is 23 and the bottom 35.
         f.MoveTo(IDC_CX_NOTICE2, f.Right(IDC_CX_END_DATE) + 5,
                  f.Bottom(IDC_CX_END_DATE) - 5 - f.Height(IDC_CX_NOTICE2));
         f.Show({IDC_CX_NOTICE2});
     }},
    {[](const QueryLayout& l) {
         return l.broker == 18 && (CodeIs(l, "LC_WDQCX_SZ") || CodeIs(l, "LC_WDQCX_SZEx") ||
                                   CodeIs(l, "WY_WDQCX_SZ"));
     },
     [](QueryLayout& l) {
         Colour(l.notice, kBlue, GetResString(nullptr, 30488));
         l.form.Show({IDC_CX_NOTICE});
     }},
    {[](const QueryLayout& l) { return l.broker == 79 && CodeIs(l, "LC_WDQCX_SZ"); },
     [](QueryLayout& l) {
         Colour(l.notice, kRed, "");
         l.form.Show({IDC_CX_NOTICE});
     }},
};

// --- The start's rules ---

// Broker 15: the three quick ranges open the date row, which moves right to make room.
void QuickRanges(QueryLayout& l) {
    CFormEditor& f = l.form;
    const int left = f.Left(IDC_CX_WEEK), top = f.Top(IDC_CX_START_DATE);
    const int w = f.Width(IDC_CX_WEEK), h = f.Height(IDC_CX_WEEK);
    // The buttons take the width of the week button, 3 apart. With w = 50 they start at 0, 53 and
    // 106 from the left and end at 156; the date row then moves by 3 * 50 + 14 = 164.
    for (int i = 0; i < 3; ++i) f.Place(kQuickRanges[i], left + i * (w + 3), top, w, h);
    f.Show(Ctrls(kQuickRanges));
    f.MoveBy(Ctrls(kDateRow), 3 * w + 14, 0);
}

// Must stay the first start rule. It hides the query button and the date row when the query uses
// no dates, and the rules for kinds 8 and 9 show again what they need.
void DateRow(QueryLayout& l) {
    CFormEditor& f = l.form;
    if (!l.usesDates) {
        f.Hide(Ctrls(kDateRow, IDC_CX_QUERY));
        return;
    }
    if (l.broker == 15) QuickRanges(l);
    // In the mode tables 2076 is broker 32's function for "LC_LSCPCX_SZ"; the information button
    // then stands 10 to the right of the end date.
    if (l.broker == 32 && l.function == 2076) {
        f.SetString({IDC_CX_INFO}, 30498);
        f.MoveTo(IDC_CX_INFO, f.Right(IDC_CX_END_DATE) + 10, f.Top(IDC_CX_END_DATE));
        f.Show({IDC_CX_INFO});
    }
    f.Show(Ctrls(kDateRow, IDC_CX_QUERY));
}

// Kind 9: the filter row takes the date row's place.
void AgreedSecuritiesFilters(QueryLayout& l) {
    CFormEditor& f = l.form;
    f.Show({IDC_CX_QUERY});
    if (l.broker != 7) return;
    Colour(l.notice, kRed, GetResString(nullptr, 30127));
    f.Show({IDC_CX_NOTICE});
    Empty(f, IDC_CX_TYPE);
    Empty(f, IDC_CX_MARKET);
    // Labels and fields can have different tops within a row, so each group gets its own rise. A
    // type label at 60 and a start date label at 32 give 28, which lifts the filter label to 32
    // and keeps the offsets inside the group.
    const int labelRise = f.Top(IDC_CX_TYPE_LBL) - f.Top(IDC_CX_START_DATE_LBL);
    const int fieldRise = f.Top(IDC_CX_TYPE) - f.Top(IDC_CX_START_DATE);
    f.MoveBy(Ctrls(kFilterLabels), 0, -labelRise);
    f.MoveBy(Ctrls(kFilterFields), 0, -fieldRise);
    f.Show(Ctrls(kFilterLabels, kFilterFields));
}

// Kind 8: the date row and the status filter in the place of the hidden check box.
void AgreedContractsFilter(QueryLayout& l) {
    CFormEditor& f = l.form;
    f.Show(Ctrls(kDateRow, IDC_CX_QUERY, IDC_CX_STATUS_LBL, IDC_CX_STATUS));
    // Both controls move by the label's distance from the check box, so the label lands on the
    // box's left edge and the combo keeps its gap. A label at 300 and a box at 220 give a move of
    // -80.
    f.MoveBy({IDC_CX_STATUS_LBL, IDC_CX_STATUS},
             -(f.Left(IDC_CX_STATUS_LBL) - f.Left(IDC_CX_ALL_DATES)), 0);
    if (l.broker != 7) return;
    Colour(l.notice, kRed, GetResString(nullptr, 30126));
    f.Show({IDC_CX_NOTICE});
    Empty(f, IDC_CX_STATUS);
}

// Broker 32's history orders: a repurchase-code filter beside the end date.
void RepurchaseCodeFilter(QueryLayout& l) {
    CFormEditor& f = l.form;
    f.SetString({IDC_CX_CODE_LBL}, 30499);
    f.MoveBy({IDC_CX_CODE_LBL}, 20, 0);
    const CRect edit = f.Rect(IDC_CX_CODE);
    // The market combo serves as the repurchase-code filter here; FillRepoCodeCombo fills it and
    // later sets its height. It takes the code field's place, 20 to the right like the label.
    f.Place(IDC_CX_MARKET, edit.left + 20, edit.top, 60, edit.Height());
    // Measured on the combo after it was placed, then applied to the label too, so the combo's top
    // meets the end date's and the label keeps its offset from it.
    const int rise = f.Top(IDC_CX_MARKET) - f.Top(IDC_CX_END_DATE);
    f.MoveBy({IDC_CX_CODE_LBL, IDC_CX_MARKET}, 0, -rise);
    f.Show({IDC_CX_CODE_LBL, IDC_CX_MARKET});
}

void ProductKindTabs(QueryLayout& l) {
    CFormEditor& f = l.form;
    const char* rolling = GetResString(nullptr, 30242);
    const char* single = GetResString(nullptr, 30243);
    const int width =
        f.TextWidth(IDC_CX_KIND_TABS, rolling) + f.TextWidth(IDC_CX_KIND_TABS, single) + 30;
    // The order of the tabs counts: the ProductTabs step of the request writes "4" for tab 0 and
    // "5" for another tab.
    l.kindTabs.InsertItem(0, rolling);
    l.kindTabs.InsertItem(1, single);
    l.kindTabs.SetCurSel(0);
    const CRect tabs = f.Rect(IDC_CX_KIND_TABS);
    f.Place(IDC_CX_KIND_TABS, tabs.left, tabs.top, width, tabs.Height());
    f.Show({IDC_CX_KIND_TABS});
}

// Broker 32's orders of the day: two queries to choose from, in the export button's row.
void ActionSelector(QueryLayout& l) {
    CFormEditor& f = l.form;
    // Entry 0 is selected at the start, and ExplainFailure returns to it before it repeats a
    // failed query.
    FillCombo(l.action, {32842, 32843});
    f.Show({IDC_CX_ACTION_LBL, IDC_CX_ACTION});
    const int top = f.Top(IDC_CX_EXPORT);
    f.MoveTopTo({IDC_CX_ACTION}, top);
    f.MoveTopTo({IDC_CX_ACTION_LBL}, top + 3);
}

// Loaded broker 32's unexpired contracts and history orders: the contract button waits,
// hidden, in the top-left corner.
void HiddenContractButton(QueryLayout& l) {
    l.form.Hide({IDC_CX_INFO});
    l.form.SetString({IDC_CX_INFO}, 30498);
    l.form.MoveTo(IDC_CX_INFO, 5, 3);
}

struct LayoutRule {
    bool (*applies)(const QueryLayout&);
    void (*apply)(QueryLayout&);
};

// The order matters, as later rules work on what earlier ones placed or hid. Broker 32's
// "LC_LSWTCX_SZ" runs DateRow, then RepurchaseCodeFilter, and also HiddenContractButton when the
// loaded broker is 32.
const LayoutRule kStartRules[] = {
    {[](const QueryLayout&) { return true; }, DateRow},
    {[](const QueryLayout& l) { return l.kind == kQueryAgreedSecurities; },
     AgreedSecuritiesFilters},
    {[](const QueryLayout& l) { return l.kind == kQueryAgreedContracts; }, AgreedContractsFilter},
    {[](const QueryLayout& l) {
         return l.broker == 32 && (CodeIs(l, "LC_LSWTCX_SZ") || CodeIs(l, "WY_LSWTCX_SZ"));
     },
     RepurchaseCodeFilter},
    {[](const QueryLayout& l) { return l.broker == 53 && CodeIs(l, "LC_LSCPCX_SZ"); },
     ProductKindTabs},
    {[](const QueryLayout& l) { return l.broker == 32 && CodeIs(l, "LC_WTCX_SZ"); },
     ActionSelector},
    {[](const QueryLayout& l) {
         return l.loadedBroker == 32 &&
                (CodeIsNoCase(l, "LC_WDQCX_SZ") || CodeIsNoCase(l, "LC_LSWTCX_SZ"));
     },
     HiddenContractButton},
};

// --- Each resize ---

// Places the controls right to left from the right edge x, tops in the top row.
int RightToLeft(CFormEditor& f, int x, std::initializer_list<int> ids) {
    // With x = 597 and widths of 60 and 100, the first control starts at 537, the next x is 534
    // and the second control starts at 434.
    for (int id : ids) {
        f.MoveTo(id, x - f.Width(id), kTopRowTop);
        x = f.Left(id) - kTopRowGap;
    }
    return x;
}

// The listed kinds have the button even without a date row, so a resize brings back the one that
// DateRow hid. Other kinds have it only with dates.
bool ShowsQueryButton(const QueryLayout& l) {
    switch (l.kind) {
        case kQueryOrders:
        case kQueryTrades:
        case kQueryAgreedContracts:
        case kQueryAgreedSecurities:
        case kQueryDividends:
            return true;
        default:
            return l.usesDates;
    }
}

}  // namespace

void ApplyQueryNotices(QueryLayout& layout) {
    for (const NoticeRule& rule : kNoticeRules)
        if (rule.applies(layout)) rule.apply(layout);
}

void ApplyQueryLayout(QueryLayout& layout) {
    for (const LayoutRule& rule : kStartRules)
        if (rule.applies(layout)) rule.apply(layout);
}

void LayOutQueryWindow(QueryLayout& l, CWnd& list) {
    CFormEditor& f = l.form;
    CRect client;
    f.Dialog().GetClientRect(&client);
    // The date field's position is read even when the field is hidden, so the list keeps the same
    // top either way. A height of 21 leaves a gap of 3.
    int top = f.Bottom(IDC_CX_START_DATE) + f.Height(IDC_CX_START_DATE) / 7;
    if (l.broker == 7 && (l.kind == kQueryAgreedContracts || l.kind == kQueryAgreedSecurities))
        top = f.Bottom(IDC_CX_NOTICE) + f.Height(IDC_CX_NOTICE) / 2;
    list.MoveWindow(client.left + 2, top, client.right - client.left - 2, client.bottom - top);

    // Has to come before the notice is placed, since the notice's width ends at the count's left
    // edge.
    RightToLeft(f, client.right - kTopRowGap, {IDC_CX_EXPORT, IDC_CX_COUNT});

    if (CodeIsNoCase(l, "LC_WDQCX_SZ")) {
        if (l.broker == 18) {
            const int top1150 = f.Top(IDC_CX_START_DATE_LBL);
            // Starts 2 from the left and ends where the count begins: a count at 434 gives a width
            // of 432.
            f.Place(IDC_CX_NOTICE, client.left + 2, top1150, f.Left(IDC_CX_COUNT) - client.left - 2,
                    f.Height(IDC_CX_START_DATE_LBL));
        } else if (l.broker == 79) {
            const int left = f.Left(IDC_CX_NOTICE);
            f.Place(IDC_CX_NOTICE, left, f.Top(IDC_CX_COUNT) + 2, f.Left(IDC_CX_COUNT) - left,
                    f.Height(IDC_CX_NOTICE));
        }
    }

    if (ShowsQueryButton(l)) {
        f.SetString({IDC_CX_QUERY}, 30125);
        f.Show({IDC_CX_QUERY});
        // Puts the query button between the export button and the count, which moves further left
        // than the first pass set it.
        RightToLeft(f, f.Left(IDC_CX_EXPORT) - kTopRowGap, {IDC_CX_QUERY, IDC_CX_COUNT});
    }
}
