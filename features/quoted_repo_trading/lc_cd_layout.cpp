/*
 * Fits the dialog to one mode and broker by running tables of conditions against the window's
 * state. ApplyCdLayout first sets the operate button's caption, then runs each matching step in
 * table order; the steps share one CdLayout and move real controls, so a later step starts from
 * the positions an earlier one left. PlaceCdListAndTopRow measures from the operate button, so it
 * belongs after ApplyCdLayout, and it can run again at each new window size because it works from
 * the current client area.
 */
#include "features/quoted_repo_trading/lc_cd_layout.h"

#include "features/common/feature_dates.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

namespace {

// A COLORREF holds its bytes as 0x00BBGGRR, so the low byte is red.
constexpr COLORREF kRed = 0x0000FF;
// The value of the Win32 static style SS_CENTERIMAGE, under which a text control draws a single,
// vertically centred line.
constexpr DWORD kCentredImage = 0x200;
const CtrlIds kDates = {IDC_CD_DATE_LBL, IDC_CD_DATE};

// A row gives either a string-table id or a literal. SetCaption reads the literal only where the
// id is 0, so a row with an id needs no literal.
struct CaptionRow {
    CdWhen when;
    UINT id;
    const char* literal = nullptr;
};

// Later rows replace earlier ones: the mode's caption first, then its brokers'. A mode without
// a row keeps the template's caption.
const CaptionRow kCaptions[] = {
    {{.modes = {kCdEarlyRepurchase}, .brokers = {28, 16, 1, 27, 22, 53}}, 30026},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {77, 41}}, 30072},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {110}}, 0, "提前终止"},
    {{.modes = {kCdOrderCancel}}, 30027},
    {{.modes = {kCdReservation}}, 30029},
    {{.modes = {kCdReservation}, .brokers = {28, 27, 53}}, 30028},
    {{.modes = {kCdReservation}, .brokers = {1, 77, 41, 52}}, 30073},
    {{.modes = {kCdReservation}, .brokers = {12}}, 30074},
    {{.modes = {kCdReservation}, .brokers = {22}}, 30076},
    {{.modes = {kCdReservation}, .brokers = {42}}, 0, "预约回购"},
    {{.modes = {kCdReservationCancel}}, 30030},
    {{.modes = {kCdReservationCancel}, .brokers = {27, 53}}, 30077},
    {{.modes = {kCdReservationCancel}, .brokers = {77, 41}}, 30078},
    {{.modes = {kCdReservationCancel}, .brokers = {28}}, 30035},
    {{.modes = {kCdReservationCancel}, .brokers = {1}}, 30037},
    {{.modes = {kCdReservationCancel}, .brokers = {12}}, 30079},
    {{.modes = {kCdReservationCancel}, .brokers = {22}}, 30076},
    {{.modes = {kCdReservationCancel}, .brokers = {32}}, 30214},
    {{.modes = {kCdReservationCancel}, .brokers = {52}}, 0, "预约购回撤销"},
    {{.modes = {kCdRenewalStop}}, 30034},
    {{.modes = {kCdRenewalStop}, .brokers = {28, 18}}, 30031},
    {{.modes = {kCdRenewalStop}, .brokers = {7}}, 30032},
    {{.modes = {kCdRenewalStop}, .brokers = {16}}, 30033},
    {{.modes = {kCdRenewalStop}, .brokers = {1}}, 30081},
    {{.modes = {kCdRenewalStop}, .brokers = {27, 53}}, 30067},
    {{.modes = {kCdRenewalStop}, .brokers = {77, 41}}, 30082},
    {{.modes = {kCdRenewalStop}, .brokers = {22}}, 30083},
    {{.modes = {kCdShenzhenRenewalStop}}, 30086},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {78}}, 0, "不再续做"},
    {{.modes = {kCdRenewalChange}}, 30085},
    {{.modes = {kCdRenewalChange}, .brokers = {22}}, 30084},
    {{.modes = {kCdRenewalCancel}}, 30086},
    {{.modes = {kCdReservedStop}}, 30087},
    {{.modes = {kCdReservedStop}, .brokers = {28}}, 30088},
    {{.modes = {kCdReservedStopCancel}}, 30089},
    {{.modes = {kCdRenewalValidDate}}, 30090},
    {{.modes = {kCdRenewalTerm}}, 30034},
};

// Runs through the whole table and keeps the last row that holds, which is why a broker's row must
// stand below its mode's row. For kCdReservation with broker 28 the rows 30029 and 30028 both
// hold, and 30028 is used.
void SetCaption(CdLayout& l) {
    const CaptionRow* caption = nullptr;
    for (const CaptionRow& row : kCaptions)
        if (row.when.Holds(l.state)) caption = &row;
    // Early repurchase has rows for certain brokers only; broker 33, for example, matches none of
    // them, and the button keeps the text it already has.
    if (!caption) return;
    l.form.SetText({IDC_CD_OPERATE},
                   caption->id ? GetResString(nullptr, caption->id) : caption->literal);
}

// --- The notice label ---

void SayNotice(CdLayout& l, UINT text) {
    // Without the label's typed interface, colour and text are skipped, but the control is still
    // shown.
    if (ILabel* label = l.notice.GetTyped()) {
        label->SetTextColor(kRed);
        label->SetText(GetResString(nullptr, text));
    }
    l.form.Show({IDC_CD_NOTICE});
}

// The label's left edge on the operate button's; its top, right edge and height stay.
void NoticeFromOperateLeft(CdLayout& l, UINT text) {
    // The width is worked out again from the old right edge, so only the left edge moves. A label
    // from 100 to 400 with the operate button at 20 becomes 380 wide and still ends at 400.
    CFormEditor& f = l.form;
    const CRect label = f.Rect(IDC_CD_NOTICE);
    const int left = f.Left(IDC_CD_OPERATE);
    f.Place(IDC_CD_NOTICE, left, label.top, label.right - left, label.Height());
    SayNotice(l, text);
}

// The controls move down together until the operate button stands an eighth of the label's
// height below the label.
void BelowNotice(CdLayout& l, const CtrlIds& ids) {
    CFormEditor& f = l.form;
    // The gap is an integer division: a label 24 high with its bottom at 40 puts the controls at
    // 43. The label must have its final place before this call, as its bottom is read here.
    f.MoveTopTo(ids, f.Bottom(IDC_CD_NOTICE) + f.Height(IDC_CD_NOTICE) / 8);
}

// The range is set along with showing the controls, so a date outside 1983 to 2037 can't be
// picked. A later HideDates takes away the controls but leaves the range in force.
void ShowDates(CdLayout& l) {
    l.form.Show(kDates);
    const COleDateTime lower(1983, 1, 1, 0, 0, 0), upper(2037, 1, 1, 0, 0, 0);
    l.picker.SetRange(&lower, &upper);
}

// --- The rules of the modes and brokers, in order ---

void EarlyRepurchaseNotice(CdLayout& l) {
    // The label takes the operate button's left edge and the button then drops beneath it. The
    // list follows, since PlaceCdListAndTopRow hangs it from the button's bottom edge.
    NoticeFromOperateLeft(l, 30137);
    BelowNotice(l, {IDC_CD_OPERATE});
}

void ModifyAmountBesideOperate(CdLayout& l) {
    CFormEditor& f = l.form;
    f.MoveTo(IDC_CD_MODIFY_AMOUNT, f.Right(IDC_CD_OPERATE) + 5, f.Top(IDC_CD_OPERATE));
    f.Show({IDC_CD_MODIFY_AMOUNT});
}

void OrderCancelNotice(CdLayout& l) {
    SayNotice(l, 30493);
}

// Where the switch is on or the broker is 39, the date controls stay as the template has them. The
// same switch also stops the picked date from replacing the row's end date in the reservation
// request.
void ReservationDates(CdLayout& l) {
    if (l.noTime || l.state.broker == 39) return;
    ShowDates(l);
}

// The text stays the template's. For these brokers PlaceCdListAndTopRow decides again, at each
// placing, whether the label has room.
void ShowTemplateNotice(CdLayout& l) {
    l.form.Show({IDC_CD_NOTICE});
}

// In reservation mode this undoes ReservationDates, which has already run for the same state, so
// its row must stay below that one.
void HideDates(CdLayout& l) {
    l.form.Hide(kDates);
}

void ReservationDateLabel(CdLayout& l) {
    l.form.SetString({IDC_CD_DATE_LBL}, 30075);
}

// The label from the operate button's left edge, half as wide and high again; the operate
// button and the dates below it, a tenth of the button's height apart.
void ReservationNotice(CdLayout& l) {
    CFormEditor& f = l.form;
    const CRect label = f.Rect(IDC_CD_NOTICE);
    const int left = f.Left(IDC_CD_OPERATE);
    // Both sizes grow by half with integer arithmetic: a label from 100 to 400, 20 high, with the
    // operate button at 20 becomes 380 * 3 / 2 = 570 wide and 30 high. Sizes come from the current
    // label, so running this twice would enlarge it twice.
    f.Place(IDC_CD_NOTICE, left, label.top, (label.right - left) * 3 / 2, label.Height() * 3 / 2);
    // With the centring style on, the text would stay on one line and the added height would be of
    // no use.
    if (CWnd* notice = f.Dialog().GetDlgItem(IDC_CD_NOTICE)) notice->ModifyStyle(kCentredImage, 0);
    SayNotice(l, 30138);
    // Read after the label was placed, so its new height counts. The three controls then shift by
    // one common distance, which keeps their offsets to each other.
    const int top = f.Bottom(IDC_CD_NOTICE) + f.Height(IDC_CD_OPERATE) / 10;
    f.MoveBy(Ctrls(IDC_CD_OPERATE, IDC_CD_DATE_LBL, IDC_CD_DATE), 0, top - f.Top(IDC_CD_OPERATE));
}

void ReserveStopBesidePicker(CdLayout& l) {
    CFormEditor& f = l.form;
    f.MoveTo(IDC_CD_RESERVE_STOP, f.Right(IDC_CD_DATE) + 10, f.Top(IDC_CD_DATE));
    f.Show({IDC_CD_RESERVE_STOP});
}

// The hidden operate button keeps its rectangle, which PlaceCdListAndTopRow still uses as the
// anchor for the list.
void ReserveStopForOperate(CdLayout& l) {
    CFormEditor& f = l.form;
    f.Hide({IDC_CD_OPERATE});
    f.PlaceAt(IDC_CD_RESERVE_STOP, IDC_CD_OPERATE);
    f.Show({IDC_CD_RESERVE_STOP});
}

void PickerTomorrow(CdLayout& l) {
    SetCdPickerToTomorrow(l.picker);
}

void CancelNextDayNotice(CdLayout& l) {
    CFormEditor& f = l.form;
    f.MoveTo(IDC_CD_NOTICE, f.Right(IDC_CD_OPERATE) + 15, f.Top(IDC_CD_OPERATE));
    f.SetString({IDC_CD_NOTICE}, 30080);
    f.Show({IDC_CD_NOTICE});
}

void ValidDateNotice(CdLayout& l) {
    l.form.SetString({IDC_CD_DATE_LBL}, 30129);
    NoticeFromOperateLeft(l, 30139);
    BelowNotice(l, Ctrls(IDC_CD_OPERATE, IDC_CD_DATE_LBL, IDC_CD_DATE));
}

// Increase, modify and the end date to the operate button's right, a sixth of its width apart.
void RenewalTermRow(CdLayout& l) {
    CFormEditor& f = l.form;
    // Each control is placed from the one before it, so the order of the moves matters. With the
    // operate button at 10 and 60 wide, the gap is 10 and the increase button lands at 80.
    const int gap = f.Width(IDC_CD_OPERATE) / 6;
    f.MoveTo(IDC_CD_RENEW_ADD, f.Right(IDC_CD_OPERATE) + gap, f.Top(IDC_CD_OPERATE));
    f.MoveTo(IDC_CD_RENEW_MODIFY, f.Right(IDC_CD_RENEW_ADD) + gap, f.Top(IDC_CD_RENEW_ADD));
    // The date label sits 5 lower than the buttons; the picker takes those 5 off again and so
    // lines up with the row's top.
    f.MoveTo(IDC_CD_DATE_LBL, f.Right(IDC_CD_RENEW_MODIFY) + gap, f.Top(IDC_CD_RENEW_MODIFY) + 5);
    f.MoveTo(IDC_CD_DATE, f.Right(IDC_CD_DATE_LBL) + 5, f.Top(IDC_CD_DATE_LBL) - 5);
    f.SetString({IDC_CD_DATE_LBL}, 30145);
    f.Show(Ctrls(IDC_CD_RENEW_ADD, IDC_CD_RENEW_MODIFY, IDC_CD_DATE_LBL, IDC_CD_DATE));
}

// The tick buttons are left alone here; PlaceCdListAndTopRow later moves them and the buy-back
// button to where the operate button was.
void BuyBackOnly(CdLayout& l) {
    l.form.Show({IDC_CD_BUY_BACK});
    l.form.Hide(Ctrls(IDC_CD_OPERATE, IDC_CD_REFRESH, IDC_CD_COUNT, IDC_CD_EXPORT));
}

// Its table row has no condition, so the test is made here, from the list function rather than
// from the mode alone.
void NoTickButtons(CdLayout& l) {
    if (CdPicksCurrentRow(l.state)) l.form.Hide(Ctrls(IDC_CD_SELECT_ALL, IDC_CD_SELECT_NONE));
}

void ShenzhenStopNotice(CdLayout& l) {
    NoticeFromOperateLeft(l, 32829);
}

struct LayoutStep {
    CdWhen when;
    void (*apply)(CdLayout&);
};

// Steps run from top to bottom and all that hold are applied, so the general step of a mode comes
// before its brokers' exceptions. For a reservation at broker 22, ReservationDates may show the
// date controls and HideDates then removes them.
const LayoutStep kSteps[] = {
    {{.modes = {kCdEarlyRepurchase}, .brokers = {33}}, EarlyRepurchaseNotice},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {85}, .shenzhenCode = true},
     ModifyAmountBesideOperate},
    {{.modes = {kCdOrderCancel}, .brokers = {32}, .shenzhenCode = true}, OrderCancelNotice},
    {{.modes = {kCdReservation}}, ReservationDates},
    {{.modes = {kCdReservation}, .brokers = {12}}, ReservationDateLabel},
    {{.modes = {kCdReservation}, .brokers = {27, 53}}, ShowTemplateNotice},
    {{.modes = {kCdReservation}, .brokers = {22, 83}}, HideDates},
    {{.modes = {kCdReservation}, .brokers = {33}}, ReservationNotice},
    {{.modes = {kCdReservation}, .brokers = {42}}, ReserveStopBesidePicker},
    {{.modes = {kCdReservation}, .brokers = {98}}, ReserveStopForOperate},
    {{.modes = {kCdReservation}, .brokers = {52}}, PickerTomorrow},
    {{.modes = {kCdReservationCancel}, .brokers = {12}}, CancelNextDayNotice},
    {{.modes = {kCdRenewalChange}, .exceptBrokers = {22}}, ShowDates},
    {{.modes = {kCdRenewalChange}, .brokers = {22}}, HideDates},
    {{.modes = {kCdReservedStop}, .brokers = {45, 28}}, ShowDates},
    {{.modes = {kCdRenewalValidDate}}, ShowDates},
    {{.modes = {kCdRenewalValidDate}, .brokers = {33}}, ValidDateNotice},
    {{.modes = {kCdRenewalTerm}}, RenewalTermRow},
    {{.modes = {kCdPledgeRepurchase}}, BuyBackOnly},
    {{}, NoTickButtons},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {36}}, ShenzhenStopNotice},
};

}  // namespace

// For broker 52 this runs after ReservationDates, so where that step set the picker's range, the
// range is in place before the date is.
void SetCdPickerToTomorrow(CDateTimeCtrl& picker) {
    const CTime tomorrow = AddCalendarDays(CTime::GetCurrentTime(), 1);
    picker.SetTime(&tomorrow);
}

void ApplyCdLayout(CdLayout& layout) {
    // Needed because a row without modes, such as the one for NoTickButtons, would hold for
    // kCdNoMode too.
    if (layout.state.mode == kCdNoMode) return;
    SetCaption(layout);
    for (const LayoutStep& step : kSteps)
        if (step.when.Holds(layout.state)) step.apply(layout);
}

// Top and bottom of the list come from the operate button and the client area. A button 21 high
// with its bottom at 40 starts the list at 43.
void PlaceCdListAndTopRow(CdLayout& l, CWnd& list) {
    CFormEditor& f = l.form;
    const CdState& s = l.state;
    CRect client;
    f.Dialog().GetClientRect(&client);
    const CRect operate = f.Rect(IDC_CD_OPERATE);
    const CRect area(client.left + 2, operate.bottom + operate.Height() / 7, client.right,
                     client.bottom);
    list.MoveWindow(&area, TRUE);

    // In these three modes broker 33's notice has pushed the operate button down, so the top row
    // lines up with the button instead of the window's top edge.
    const bool besideOperate =
        s.broker == 33 &&
        (s.mode == kCdEarlyRepurchase || s.mode == kCdReservation || s.mode == kCdRenewalValidDate);
    const int top = besideOperate ? operate.top : client.top + 4;
    const bool ticks = !CdPicksCurrentRow(s);
    // The row is built from the right edge inwards, export outermost. In a client area 800 wide,
    // an export button of 60 goes to 737 and the next control must end at 734.
    int right = client.right - 3;
    for (int id :
         {IDC_CD_EXPORT, IDC_CD_REFRESH, IDC_CD_SELECT_NONE, IDC_CD_SELECT_ALL, IDC_CD_COUNT}) {
        // Skipped before the right edge is moved, so the dropped tick buttons leave no hole in the
        // row.
        if (!ticks && (id == IDC_CD_SELECT_NONE || id == IDC_CD_SELECT_ALL)) continue;
        const int width = f.Width(id);
        f.MoveTo(id, right - width, top);
        right -= width + 3;
    }

    if (s.mode == kCdReservation && (s.broker == 27 || s.broker == 53)) {
        // The notice has to fit between the picker and the count, whose new left edge is known
        // only after the loop above. Widening the window brings a hidden notice back.
        const bool fits = f.Width(IDC_CD_NOTICE) <= f.Left(IDC_CD_COUNT) - f.Right(IDC_CD_DATE);
        f.Show({IDC_CD_NOTICE}, fits ? SW_SHOW : SW_HIDE);
    }
    // Must follow the loop, which has just put the tick buttons at the right edge. All three
    // buttons take the select-all button's size: with the operate button at 10 and a width of 60
    // they stand at 10, 75 and 140.
    if (s.mode == kCdPledgeRepurchase) {
        const CRect all = f.Rect(IDC_CD_SELECT_ALL);
        f.Place(IDC_CD_SELECT_ALL, operate.left, operate.top, all.Width(), all.Height());
        f.Place(IDC_CD_SELECT_NONE, operate.left + all.Width() + 5, operate.top, all.Width(),
                all.Height());
        f.Place(IDC_CD_BUY_BACK, operate.left + 2 * (all.Width() + 5), operate.top, all.Width(),
                all.Height());
    }
}
