/*
 * Arranges the declaration form by feature code and broker. ArrangeSzzyForm chooses one of two
 * step tables by the code, and Run carries out, in table order, the steps whose broker set admits
 * the broker. The steps share one SzzyLayout and pass results on through the controls themselves:
 * a step reads the positions, texts and visibility an earlier one left. Reordering steps, or lines
 * within a step, therefore changes the form. Many moves are relative, so the arrangement is meant
 * for a form still in its template state.
 */
#include "features/bond_pledged_repo/shenzhen/szzyhg_layout.h"

#include <cstring>
#include <initializer_list>

#include "core/control_layout.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/bond_pledged_repo/shenzhen/szzyhg_ids.h"
#include "features/common/number_set.h"
#include "features/common/tab_width.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

namespace {

using namespace szzy;
using L = SzzyLayout;
using Row = std::initializer_list<int>;

// A COLORREF is laid out as 0x00BBGGRR, so the low byte is the red one.
constexpr COLORREF kRed = 0x0000FF;
constexpr UINT kRemarkContents = 32824;  // what the remark must state
constexpr int kTabFrames = 45;

// Compared byte for byte with the form's code, so that code has to arrive in upper case.
constexpr const char* kWtqr = "SZZY_WTQR";
constexpr const char* kDqxz = "SZZY_DQXZ";
constexpr const char* kDqgh = "SZZY_DQGH";
constexpr const char* kTqgh = "SZZY_TQGH";
constexpr const char* kJczywt = "SZZY_JCZYWT";

// The code must be a terminated string, never null, since strcmp reads it directly.
bool Is(const L& l, const char* code) {
    return std::strcmp(l.code, code) == 0;
}

bool IsAny(const L& l, std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (Is(l, code)) return true;
    return false;
}

bool Broker(const L& l, NumberSet brokers) {
    return brokers.Contains(l.broker);
}

// Rows downwards from y with the gap, each control shown: all of a row but its last sit as
// labels 3 px lower; the row's last advances y. Returns the new y.
int StackRows(L& l, int y, int gap, std::initializer_list<Row> rows) {
    CWnd* dialog = &l.form.Dialog();
    for (const Row& row : rows) {
        // A row must hold at least one id, since its last element is read without a check.
        const int last = *(row.end() - 1);
        // In {kRateLabel, kRateUnit, kRate} the label and the unit are lowered and share the line,
        // and only kRate moves y on to the next row. The input therefore has to be written last,
        // even where the unit stands to its right on screen.
        for (int id : row) StackCtrl(dialog, id, id != last, &y, id == last, gap);
    }
    return y;
}

// The same with the controls' visibility left as it is, and marks of their own.
int StackHidden(L& l, int y, int gap, std::initializer_list<StackItem> items) {
    for (const StackItem& s : items) {
        // Lowering and advancing are independent here: Fixed gives neither, so such an item shares
        // its line with the next one.
        const BOOL lowered = s.mark == StackItem::Lowered || s.mark == StackItem::LoweredAdvancing;
        const BOOL advancing =
            s.mark == StackItem::Advancing || s.mark == StackItem::LoweredAdvancing;
        StackCtrlNoShow(&l.form.Dialog(), s.id, lowered, &y, advancing, gap);
    }
    return y;
}

// An id that is not on the form is passed over. EM_LIMITTEXT bounds what the user types or pastes;
// text set by code may be longer.
void Limit(L& l, int id, int chars) {
    if (CWnd* edit = l.form.Dialog().GetDlgItem(id)) edit->SendMessage(EM_LIMITTEXT, chars, 0);
}

// Replaces the whole list and chooses its first line. SetCurSel sends no CBN_SELCHANGE, so the
// window's selection handler does not run from here.
void Fill(CComboBox& combo, std::initializer_list<const char*> texts) {
    combo.ResetContent();
    for (const char* text : texts) combo.AddString(text);
    combo.SetCurSel(0);
}

// Each item carries its renewal mode.
void FillModes(CComboBox& combo, const char* keep, const char* change) {
    combo.ResetContent();
    // AddString returns the line's index, so the mode lands on its own line. The wording differs
    // between brokers while 10 and 11 stay the same, so read the item data and not the text.
    combo.SetItemData(combo.AddString(keep), 10);
    combo.SetItemData(combo.AddString(change), 11);
    combo.SetCurSel(0);
}

// The disagreeing line comes first and is therefore the default.
void FillDisposal(L& l) {
    Fill(l.disposal, {GetResString(nullptr, IDS_AGREEMENT_DISAGREE),
                      GetResString(nullptr, IDS_AGREEMENT_AGREE)});
}

void Notice(L& l, const char* text, COLORREF color = kRed) {
    l.form.Show({kNotice});
    // The item is shown even without a label object; only the text and colour need one.
    if (!l.notice) return;
    l.notice->SetText(text);
    l.notice->SetTextColor(color);
}

// Unlike Notice, sets no colour, so the label keeps the one it has.
void NoticeString(L& l, UINT id) {
    l.form.Show({kNotice});
    if (l.notice) l.notice->SetText(GetResString(nullptr, id));
}

void MoveTopTo(L& l, int id, int top) {
    l.form.MoveTo(id, l.form.Left(id), top);
}

// Right edge at right, top at top, own size.
void RightAlign(L& l, int id, int right, int top) {
    l.form.MoveTo(id, right - l.form.Width(id), top);
}

// The tab strip with two pages, 5 px further left and as wide as its texts, the contract-number
// row with its query button to its right, hidden until a page shows them.
void ContractTabs(L& l, UINT first, UINT second) {
    const CString texts[] = {GetResString(nullptr, first), GetResString(nullptr, second)};
    l.tabs.DeleteAllItems();
    l.tabs.InsertItem(0, texts[0]);
    l.tabs.InsertItem(1, texts[1]);
    l.tabs.SetCurSel(0);
    // The strip must have its final width and place before the contract row is laid out, because
    // that row starts from the strip's right edge. With the right edge at 300 after the move, the
    // label starts at 305; a label 60 px wide ends at 365, and the edit starts at 368.
    FitTabStripToTexts(l.form.Dialog(), kTabs, {texts[0], texts[1]}, kTabFrames);
    l.form.MoveBy({kTabs}, -5, 0);
    const int top = l.form.Top(kTabs);
    l.form.MoveTo(kContractLabel, l.form.Right(kTabs) + 5, top + 3);
    l.form.MoveTo(kContract, l.form.Right(kContractLabel) + 3, top);
    l.form.MoveTo(kQuery, l.form.Right(kContract) + 3, top);
}

// Labels right-aligned with a label, inputs at a left edge: the i-th of each a row pitch lower.
void RightColumn(L& l, int bottom, int pitch, int alignLabel, Row labels, int left, Row inputs) {
    // Labels and inputs pair up by their place in the two lists, so both need the same order and
    // length. With bottom 200 and pitch 25, the third label's top is 200 + 5 + 50 = 255 and the
    // third input's 253, leaving the label 2 px lower than its input.
    int i = 0;
    for (int id : labels) {
        l.form.Show({id});
        RightAlign(l, id, l.form.Right(alignLabel), bottom + 5 + i++ * pitch);
    }
    i = 0;
    for (int id : inputs) {
        l.form.Show({id});
        l.form.MoveTo(id, left, bottom + 3 + i++ * pitch);
    }
}

// The supplementary-terms caption and text below the buttons, the text as wide as right - 7.
void TermsBox(L& l, int right) {
    // The grace label gives the left edge even where it is hidden, and the order button gives the
    // top, so the button must already be in its final place. The text's height is doubled from its
    // present one, so a second call would double it again.
    const int left = l.form.Left(kGraceLabel);
    l.form.MoveTo(kTermsLabel, left, l.form.Bottom(kOrder) + l.form.Height(kOrder));
    l.form.Place(kTerms, left + 5, l.form.Bottom(kTermsLabel) + 3, right - 7,
                 2 * l.form.Height(kTerms));
}

void MarketRowsHidden(L& l) {
    l.form.Hide({kPriceLabel, kPrice, kValueLabel, kValue});
}

// The shift is relative and adds up over the steps of one broker. For broker 51 on the
// confirmation form, -130, -10 and then -70, +85 come to -200, +75.
void MoveButtons(L& l, int dx, int dy) {
    l.form.MoveBy({kOrder, kReject}, dx, dy);
}

// Keeps the buttons' left edges and reads the remark's present bottom, so a later change to the
// remark's top or height does not carry them along.
void ButtonsBelowRemark(L& l) {
    const int top = l.form.Bottom(kRemark) + 5;
    MoveTopTo(l, kOrder, top);
    MoveTopTo(l, kReject, top);
}

// --- The confirmation form ---

void ConfirmationRows(L& l) {
    l.date.SetFormat(kSzzyDateFormat);
    l.form.Show({kDeclTypeLabel, kDeclType, kReject});
    l.form.SetText({kOrder}, "接受");
    // The declaration type takes over the place of the security code, which is hidden just below
    // together with the quantity, amount and market rows.
    l.form.PlaceAt(kDeclTypeLabel, kCodeLabel);
    l.form.MoveTo(kDeclType, l.form.Left(kCode), l.form.Top(kCode));
    Fill(l.declType, {"初始交易", "到期续做", "质押变更", "提前购回", "解除质押"});
    l.form.Hide({kCodeLabel, kCode, kName, kQtyLabel, kQty, kAmountLabel, kAmount, kPriceLabel,
                 kPrice, kValueLabel, kValue});
    const CtrlIds rateAndDate = {kRateLabel, kRate, kRateUnit, kDateLabel, kDate};
    l.form.Show(rateAndDate);
    // Closes the space of the hidden rows. The trader row that follows is hung on the date's new
    // position, so this move has to come first.
    l.form.MoveBy(rateAndDate, 0, -120);
    l.form.MoveTo(kTraderLabel, l.form.Left(kDateLabel), l.form.Bottom(kDateLabel) + 12);
    l.form.Place(kTrader, l.form.Left(kDate), l.form.Bottom(kDate) + 4, l.form.Width(kDate),
                 l.form.Height(kTrader));
    // With the trader moved under the date, the remaining dealer, subject, counterparty and remark
    // rows close up by 20 px.
    l.form.MoveBy({kDealerLabel, kDealer, kSubjectLabel, kSubject, kCpTraderLabel, kCpTrader,
                   kCpDealerLabel, kCpDealer, kCpSubjectLabel, kCpSubject, kRemarkLabel, kRemark},
                  0, -20);
}

void WtqrA(L& l) {
    l.form.Enable({kRate, kDays, kCpTrader, kCpDealer, kCpSubject}, FALSE);
    // Must follow the general disabling above: broker 52 gets the counterparty's trader code back
    // as an input.
    if (l.broker == 52) {
        l.form.Enable({kCpTrader}, TRUE);
        l.form.Hide({kQtyUnit});
    }
    // Puts the repo days between the rate and the date, which pushes the date and the trader
    // further down than ConfirmationRows left them.
    StackRows(l, l.form.Bottom(kRate), 3,
              {{kDaysLabel, kDays}, {kDateLabel, kDate}, {kTraderLabel, kTrader}});
    l.form.Show({kRemarkLabel, kRemark});
    Limit(l, kRemark, l.broker == 81 ? 160 : 900);
    // Read after ConfirmationRows has moved the dealer up, so the agreement number and its query
    // button line up with the dealer's final row.
    const CRect dealer = l.form.Rect(kDealer);
    l.form.Show({kAgreementLabel, kAgreementNo, kQuery});
    l.form.MoveTo(kAgreementLabel, dealer.right + 3, dealer.top + 3);
    l.form.MoveTo(kAgreementNo, l.form.Right(kAgreementLabel), dealer.top);
    l.form.MoveTo(kQuery, l.form.Right(kAgreementNo) + 3, dealer.top);
}

// Runs right after WtqrA, for the same brokers; ButtonsUp20 is its counterpart for the other
// brokers except 56, which places its buttons itself.
void ButtonsUp10(L& l) {
    MoveButtons(l, -130, -10);
}

void ButtonsUp20(L& l) {
    MoveButtons(l, -130, -20);
}

void Wtqr56(L& l) {
    Limit(l, kRemark, 600);
    // Leaves the declaration type and the agreement number as the form's usable inputs; the fields
    // listed here are for display.
    l.form.Enable({kHolder, kRate, kDate, kTrader, kDealer, kSubject, kCpTrader, kCpDealer,
                   kCpSubject, kRemark},
                  FALSE);
    l.form.Show({kRemarkLabel, kRemark});
    NoticeString(l, kRemarkContents);
    MoveTopTo(l, kNotice, l.form.Bottom(kRemark) + 2);
    int y = StackRows(l, l.form.Bottom(kTrader), 2, {{kAgreementLabel, kAgreementNo}});
    // The four swap rows get their places but stay as visible or hidden as they are, so showing
    // them later needs no new layout.
    StackHidden(l, y, 2,
                {{kSwapInLabel, StackItem::Lowered},
                 {kSwapIn, StackItem::Advancing},
                 {kSwapInQtyLabel, StackItem::Lowered},
                 {kSwapInQty, StackItem::Advancing},
                 {kSwapOutLabel, StackItem::Lowered},
                 {kSwapOut, StackItem::Advancing},
                 {kSwapOutQtyLabel, StackItem::Lowered},
                 {kSwapOutQty, StackItem::Advancing}});
    // Measured from the last swap row even while it is hidden, so the buttons keep clear when the
    // rows appear.
    const int top = l.form.Bottom(kSwapOutQty) + 5;
    RightAlign(l, kReject, l.form.Right(kSwapOutQty), top);
    const CRect reject = l.form.Rect(kReject);
    // The order button takes the size of the rejection button and stands 15 px to its left: with
    // the rejection at 200 and 60 px wide, it starts at 200 - 15 - 60 = 125 and ends at 185.
    l.form.Place(kOrder, reject.left - 15 - reject.Width(), top, reject.Width(), reject.Height());
}

void Wtqr42(L& l) {
    // Switches on the lookup the notice below asks for: rate and counterparty trader code are
    // filled in, then Enter fetches the quote.
    l.enterQueriesQuote = 1;
    Notice(l, "初始交易确认委托请填写【利率】及【对方交易员代码】查找相应行情");
    const int y = StackRows(l, l.form.Bottom(kTrader), 3, {{kAgreementLabel, kAgreementNo}});
    // Both are Fixed, so the two buttons share one line and y does not advance; the notice is then
    // hung on the order button's bottom.
    l.form.Stack(y, 3, {{kOrder, StackItem::Fixed}, {kReject, StackItem::Fixed}});
    l.form.MoveTo(kNotice, 5, l.form.Bottom(kOrder) + 10);
}

void RateLabel(L& l) {
    l.form.SetText({kRateLabel}, "年利率:");
}

void Wtqr53(L& l) {
    l.form.SetText({kInitiatorLabel}, "对手方名称:");
    l.form.SetText({kDeclTypeLabel}, "委托方式:");
    l.form.SetText({kDaysLabel}, "回购天数:");
    l.form.Show({kAgreementLabel, kAgreementNo, kTabs, kAmountLabel, kAmount, kAmountUnit,
                 kDaysLabel, kDays, kDaysUnit});
    const int b = l.form.Bottom(kTrader);
    // Labels are chained to labels and inputs to inputs, so the two columns stay level only while
    // an input is 9 px taller than a label. With heights 12 and 21, the second label is at b + 30
    // and the second input at b + 27, the same 3 px apart as in the first row.
    MoveTopTo(l, kAgreementLabel, b + 6);
    MoveTopTo(l, kAmountLabel, l.form.Bottom(kAgreementLabel) + 12);
    MoveTopTo(l, kDaysLabel, l.form.Bottom(kAmountLabel) + 12);
    MoveTopTo(l, kAgreementNo, b + 3);
    MoveTopTo(l, kAmount, l.form.Bottom(kAgreementNo) + 3);
    MoveTopTo(l, kDays, l.form.Bottom(kAmount) + 3);
    l.form.MoveTo(kAmountUnit, l.form.Left(kDaysUnit), l.form.Top(kAmountLabel));
    MoveTopTo(l, kDaysUnit, l.form.Top(kDaysLabel));
    // Adds to the 20 px upward shift of ButtonsUp20, which ran before, so the net move down is two
    // button heights.
    MoveButtons(l, 0, 2 * l.form.Height(kOrder) + 20);
    ContractTabs(l, 32833, 32834);
    l.form.SetText({kContractLabel}, "执行编号:");
    // Replaces the list of ConfirmationRows, and an index changes its meaning: index 2 is the
    // pledge release here and the pledge change there. Code that goes by the index must take the
    // broker into account.
    Fill(l.declType, {"初始交易", "到期续做", "解除质押", "换券申报", "提前终止"});
    l.form.Hide({kSubject});
    // The subject's edit is hidden, and kOwnTrader, first in the input list, stands beside the
    // subject's label in its stead.
    RightColumn(l, l.form.Bottom(kDealer), l.form.Height(kDealer) + 3, kDealerLabel,
                {kSubjectLabel, kOwnNameLabel, kCpTraderLabel, kCpDealerLabel, kCpSubjectLabel,
                 kInitiatorLabel},
                l.form.Left(kDealer),
                {kOwnTrader, kOwnName, kCpTrader, kCpDealer, kCpSubject, kInitiator});
    // Read after RightColumn has placed the control, so only the width changes, to that of the
    // hidden subject edit.
    const CRect own = l.form.Rect(kOwnTrader);
    l.form.Place(kOwnTrader, own.left, own.top, l.form.Width(kSubject), own.Height());
    TermsBox(l, l.form.Right(kInitiator));
}

void Wtqr5152(L& l) {
    l.form.Show({kAmountUnit});
    // The amount is hidden in this form, so its unit item is free to serve as a day unit.
    l.form.SetText({kAmountUnit}, "天");
    MoveButtons(l, -70, 85);
    l.form.MoveTo(kRemarkLabel, 25, l.form.Top(kRemarkLabel) + 20);
    const CRect remark = l.form.Rect(kRemark);
    l.form.Place(kRemark, 80, remark.top + 25, 330, remark.Height());
    l.form.Show({kGraceLabel, kGrace});
    l.form.SetText({kGraceLabel}, "违约宽限期(天):");
    l.form.Enable({kGrace}, FALSE);
    const CRect cpSubject = l.form.Rect(kCpSubject);
    // The label is widened by 20 px for the longer caption and ends where the input begins. With
    // the subject's left at 300 and a 70 px label, it is 90 px wide and starts at 210.
    const int width = l.form.Width(kGraceLabel) + 20;
    l.form.Place(kGraceLabel, cpSubject.left - width, cpSubject.bottom + 5, width,
                 l.form.Height(kGraceLabel));
    l.form.MoveTo(kGrace, cpSubject.left, cpSubject.bottom + 3);
}

// --- The maturity, early-repurchase and release forms ---

void RenewalRows(L& l) {
    // The step is listed for all brokers but concerns only the renewal at maturity; the other
    // contract codes leave the form untouched here.
    if (!Is(l, kDqxz)) return;
    l.date.SetFormat(kSzzyDateFormat);
    l.form.Show({kRenewLabel, kRenew, kRateLabel, kRate, kRateUnit, kDateLabel, kDate});
    l.form.SetText({kRateLabel}, "到期年利率:");
    FillModes(l.renewMode, "不变更", "变更");
}

void DqxzLabels(L& l) {
    if (!Is(l, kDqxz)) return;
    // Broker 15 keeps the two modes RenewalRows filled in and changes only the caption. Brokers 51
    // and 52 get the list refilled, with the same item data 10 and 11 behind the new texts.
    if (l.broker == 15) {
        l.form.SetText({kRenewLabel}, "续做模式:");
        return;
    }
    FillModes(l.renewMode, "N--非第三方续作", "Y--第三方续作");
    l.form.SetText({kRenewLabel}, "是否三方:");
}

// Changes the left edge and width but not the top, so buttons already placed below the remark stay
// below it.
void RemarkLeft(L& l) {
    l.form.MoveTo(kRemarkLabel, 25, l.form.Top(kRemarkLabel));
    const CRect remark = l.form.Rect(kRemark);
    l.form.Place(kRemark, 80, remark.top, 330, remark.Height());
}

void CodesADqxz(L& l) {
    const bool threeParty = Broker(l, {51, 52});
    l.form.Enable({kCpDealer, kCpSubject}, FALSE);
    int y = StackRows(l, l.form.Bottom(kAmount), 3, {{kRenewLabel, kRenew}});
    // The rate's unit, not its input, advances y here, and the extra 9 px make up for that before
    // the next row.
    y = l.form.Stack(y, 3,
                     {{kRateLabel, StackItem::Lowered},
                      {kRate, StackItem::Fixed},
                      {kRateUnit, StackItem::LoweredAdvancing}}) +
        9;
    // Brokers 51 and 52 have no row for the repo days, so their date follows the rate directly.
    if (!threeParty) y = StackRows(l, y, 3, {{kDaysLabel, kDays}});
    StackRows(l, y, 3,
              {{kDateLabel, kDate},
               {kAgreementLabel, kAgreementNo},
               {kDisposalLabel, kDisposal},
               {kGraceLabel, kGraceUnit, kGrace}});
    FillDisposal(l);
    Limit(l, kAgreementNo, 8);
    Limit(l, kGrace, 4);
    const CtrlIds right = {kTraderLabel,   kTrader,   kDealerLabel,    kDealer,
                           kSubjectLabel,  kSubject,  kCpTraderLabel,  kCpTrader,
                           kCpDealerLabel, kCpDealer, kCpSubjectLabel, kCpSubject};
    // The whole right-hand column shifts before its rows are restacked for brokers 51 and 52
    // below; the restacking starts from the subject's bottom.
    l.form.MoveBy(right, 10, 0);
    l.form.Show(right);
    if (l.broker == 15) {
        CreateDisposalTooltip(l.tooltip, l.form.Dialog());
        l.form.MoveBy({kRemarkLabel, kRemark}, 10, 0);
    }
    if (l.broker == 81)
        l.form.Hide(
            {kCpTypeLabel, kCpType, kPledgeFaceLabel, kPledgeFace, kHaircutLabel, kHaircut});
    // From here on only brokers 51 and 52 are laid out; 15 and 81 are finished.
    if (!threeParty) return;
    l.form.Hide({kCpDealerCombo, kCpTraderCombo});
    l.form.Show({kCpTypeLabel, kCpType, kPledgeFaceLabel, kPledgeFace, kHaircutLabel, kHaircut});
    // The edit and the combo for the counterparty's dealer share one line, as do those for the
    // trader. StackHidden keeps the combos hidden as set above, while StackRows would show them
    // over the edits.
    StackHidden(l, l.form.Bottom(kSubject) + 3, 3,
                {{kCpDealerLabel, StackItem::Lowered},
                 {kCpDealer, StackItem::Fixed},
                 {kCpDealerCombo, StackItem::Advancing},
                 {kCpTraderLabel, StackItem::Lowered},
                 {kCpTrader, StackItem::Fixed},
                 {kCpTraderCombo, StackItem::Advancing},
                 {kCpSubjectLabel, StackItem::Lowered},
                 {kCpSubject, StackItem::Advancing},
                 {kCpTypeLabel, StackItem::Lowered},
                 {kCpType, StackItem::Advancing},
                 {kPledgeFaceLabel, StackItem::Lowered},
                 {kPledgeFace, StackItem::Advancing},
                 {kHaircutLabel, StackItem::Lowered},
                 {kHaircut, StackItem::Advancing}});
    CreateDisposalTooltip(l.tooltip, l.form.Dialog());
    RightAlign(l, kRemarkLabel, l.form.Right(kGraceLabel), l.form.Bottom(kGraceLabel) + 8);
    const CRect grace = l.form.Rect(kGrace);
    l.form.Place(kRemark, grace.left, grace.bottom + 3, 340, l.form.Height(kRemark));
    // Overrides the place ButtonsBelowRemark gave the order button: it now stands beside the grace
    // days, level with them.
    l.form.MoveTo(kOrder, grace.right + 50, grace.top);
    l.form.SetText({kDisposalLabel}, "*处置标识:");
    if (l.broker != 52) return;
    const CRect remark = l.form.Rect(kRemark);
    // The notice takes its place and width from the remark, so it has to follow the remark's final
    // placement.
    l.form.Place(kNotice, remark.left, remark.bottom + 5, remark.Width(), l.form.Height(kNotice));
    Notice(l, "请在补充协议中填写违约风险处置、违约责任承担、违约处置方式等相关条款");
}

void CodesA(L& l) {
    const bool threeParty = Broker(l, {51, 52});
    Limit(l, kRemark, l.broker == 81 ? 160 : 900);
    // The rows stacked below start at the amount's bottom and need the space of the market price
    // and value.
    MarketRowsHidden(l);
    l.form.Show({kRemarkLabel, kRemark});
    ButtonsBelowRemark(l);
    // The repurchase at maturity matches none of the branches and gets only the remark, its limit
    // and the buttons below it.
    if (Is(l, kTqgh)) {
        StackRows(l, l.form.Bottom(kAmount), 3,
                  {{kRateLabel, kRateUnit, kRate}, {kAgreementLabel, kAgreementNo}});
        l.form.Enable({kCpDealer, kCpSubject}, FALSE);
        Limit(l, kAgreementNo, 8);
        if (threeParty) RemarkLeft(l);
    } else if (Is(l, kJczywt)) {
        StackRows(l, l.form.Bottom(kAmount), 3, {{kAgreementLabel, kAgreementNo}});
        Limit(l, kAgreementNo, 8);
        l.form.Enable({kCpDealer, kCpSubject}, FALSE);
        if (threeParty) RemarkLeft(l);
    } else if (Is(l, kDqxz)) {
        CodesADqxz(l);
    }
    if (threeParty) l.form.Show({kAmountUnit});
}

void Codes56(L& l) {
    Limit(l, kRemark, 600);
    FillDisposal(l);
    Limit(l, kAgreementNo, 8);
    Limit(l, kGrace, 4);
    NoticeString(l, kRemarkContents);
    l.form.Show({kRemarkLabel, kRemark});
    l.form.PlaceAt(kRemarkLabel, kRenewLabel);
    const CRect renew = l.form.Rect(kRenew);
    // For the repurchase at maturity and the release, the remark ends 2 px short of the order
    // button; otherwise it reaches the right edge of the counterparty's subject. With the button
    // at 402 and the remark's left at 90, it is 310 px wide. The width matters beyond this point,
    // while the rows below set the top anew.
    const int right =
        IsAny(l, {kDqgh, kJczywt}) ? l.form.Left(kOrder) - 2 : l.form.Right(kCpSubject);
    l.form.Place(kRemark, renew.left, renew.top, right - renew.left, l.form.Height(kRemark));
    const StackItem notice = {kNotice, StackItem::LoweredAdvancing};
    if (Is(l, kJczywt)) {
        // The rows start under the market value, which this broker keeps on the form. The release
        // returns before the settlement amount is shown.
        const int y = StackRows(l, l.form.Bottom(kValue), 3,
                                {{kActualAmountLabel, kActualAmount},
                                 {kAgreementLabel, kAgreementNo},
                                 {kRemarkLabel, kRemark}});
        l.form.Stack(y, 3, {notice});
        return;
    }
    l.form.Show({kSettleLabel, kSettle});
    l.form.SetText({kSettleLabel}, "购回金额:");
    int y = 0;
    if (Is(l, kDqxz)) {
        y = StackRows(l, l.form.Bottom(kDate), 3,
                      {{kSettleLabel, kSettle},
                       {kAgreementLabel, kAgreementNo},
                       {kDisposalLabel, kDisposal},
                       {kGraceLabel, kGrace},
                       {kRemarkLabel, kRemark}});
    } else if (Is(l, kTqgh)) {
        y = StackRows(l, l.form.Bottom(kValue), 3,
                      {{kRateLabel, kRateUnit, kRate},
                       {kActualRateLabel, kActualRateUnit, kActualRate},
                       {kSettleLabel, kSettle},
                       {kActualAmountLabel, kActualAmount},
                       {kAgreementLabel, kAgreementNo},
                       {kRemarkLabel, kRemark}});
    } else {
        // The repurchase at maturity has no renewal row, so the settlement amount takes that place
        // and pushes the remark one row down.
        l.form.PlaceAt(kSettleLabel, kRenewLabel);
        l.form.MoveTo(kSettle, renew.left, renew.top);
        y = StackRows(l, l.form.Bottom(kSettle), 3, {{kRemarkLabel, kRemark}});
    }
    l.form.Stack(y, 3, {notice});
}

void Codes42(L& l) {
    Limit(l, kRemark, 900);
    l.form.Show({kRemarkLabel, kRemark});
    ButtonsBelowRemark(l);
    if (Is(l, kDqxz)) {
        l.form.SetText({kCpSubjectLabel}, "对方主体代码:");
        l.form.Enable({kCode, kQty}, FALSE);
        MarketRowsHidden(l);
        FillDisposal(l);
        Limit(l, kAgreementNo, 8);
        Limit(l, kGrace, 4);
        StackRows(l, l.form.Bottom(kAmount), 3,
                  {{kRenewLabel, kRenew},
                   {kRateLabel, kRateUnit, kRate},
                   {kDateLabel, kDate},
                   {kAgreementLabel, kAgreementNo},
                   {kDisposalLabel, kDisposal},
                   {kGraceLabel, kGrace}});
    }
    // Not an alternative to the blocks around it: the early repurchase passes through this one and
    // the two that follow.
    if (IsAny(l, {kTqgh, kJczywt}))
        StackRows(l, l.form.Bottom(kAmount), 3,
                  {{kRateLabel, kRateUnit, kRate}, {kAgreementLabel, kAgreementNo}});
    if (IsAny(l, {kTqgh, kDqgh, kJczywt})) {
        l.form.Enable({kCode, kQty}, FALSE);
        // In a release the amount stays open for input, while the bond and the quantity are
        // locked.
        if (!Is(l, kJczywt)) l.form.Enable({kAmount}, FALSE);
        MarketRowsHidden(l);
    }
    if (IsAny(l, {kDqxz, kTqgh})) {
        Notice(l,
               "据交易所要求，回购利率在8%以上、或折算比例高于120%的，应当备注偏离原因。\r\n"
               "产品客户作为正回购方时应当在备注中披露该产品的相关信息（包括产品委托人和管理人"
               "信息），并就协议回购交易违约时的风险处置和责任承担做出明确约定。");
        if (l.notice) l.notice->SetFontName("微软雅黑");
        const CRect notice = l.form.Rect(kNotice);
        // Placed after ButtonsBelowRemark has fixed the order button, and made twice as high for
        // the two paragraphs.
        l.form.Place(kNotice, l.form.Left(kOrder) - 200, l.form.Bottom(kOrder) + 10, notice.Width(),
                     2 * notice.Height());
    }
}

// Labels at their own x in rows below the amount's label; row n of a label is its place in
// the list.
void LabelRows(L& l, std::initializer_list<std::pair<int, int>> labels) {
    // Rows are 12 px apart. With the amount label's bottom at 150 and a height of 12, row 2 lies
    // at 162 + 2 * 24 = 210; ids given the same row share a line.
    const int top = l.form.Bottom(kAmountLabel) + 12, pitch = l.form.Height(kAmountLabel) + 12;
    for (const auto& [id, row] : labels) {
        l.form.Show({id});
        MoveTopTo(l, id, top + row * pitch);
    }
}

void Codes53(L& l) {
    // The general lock comes first; the renewal and the release open the amount again below, while
    // the two repurchases leave it locked.
    l.form.Enable({kCode, kQty, kAmount}, FALSE);
    MarketRowsHidden(l);
    // Undoes what RenewalRows showed for the renewal: this broker enters days instead of a date.
    l.form.Hide({kDateLabel, kDate});
    if (Is(l, kDqxz)) {
        l.form.Enable({kAmount}, TRUE);
        LabelRows(l, {{kRenewLabel, 0},
                      {kRateLabel, 1},
                      {kDaysLabel, 2},
                      {kAgreementLabel, 3},
                      {kDisposalLabel, 4},
                      {kGraceLabel, 5}});
        const std::pair<int, int> inputs[] = {{kRenew, 0},    {kRate, 1},     {kRateUnit, 1},
                                              {kDays, 2},     {kDaysUnit, 2}, {kAgreementNo, 3},
                                              {kDisposal, 4}, {kGrace, 5}};
        const int bottom = l.form.Bottom(kAmount), height = l.form.Height(kAmount);
        int k = 0;
        for (const auto& [id, row] : inputs) {
            l.form.Show({id});
            // k counts the controls, not the rows, so a unit sits 2 px lower than its input and
            // pushes the rows after it down by 2 px. With height 21, the rate is at bottom + 25,
            // its unit at bottom + 27 and the days at bottom + 50. Inserting an entry shifts those
            // behind it.
            MoveTopTo(l, id, bottom + row * height + 2 * ++k);
        }
    } else if (IsAny(l, {kTqgh, kJczywt})) {
        if (Is(l, kJczywt)) l.form.Enable({kAmount}, TRUE);
        LabelRows(l, {{kRateLabel, 0}, {kRateUnit, 0}, {kAgreementLabel, 1}});
        const int top = l.form.Bottom(kAmount) + 2;
        l.form.Show({kRate, kAgreementNo});
        MoveTopTo(l, kRate, top);
        MoveTopTo(l, kAgreementNo, top + l.form.Height(kAmount) + 2);
    }
    l.form.Show({kRemarkLabel, kRemark, kTabs});
    ContractTabs(l, 32830, 32831);
    if (Is(l, kDqxz)) {
        l.form.SetText({kAmountLabel}, "续做金额:");
        l.form.SetText({kRenewLabel}, "续做模式:");
        l.form.SetText({kRateLabel}, "续做年利率:");
    } else if (IsAny(l, {kTqgh, kJczywt})) {
        l.form.SetText({kRateLabel}, "年利率:");
    }
    l.form.SetText({kDaysLabel}, "续做天数:");
    l.form.SetText({kRemarkLabel}, "补充条款:");
    // Filled for the other contract codes too, though only the renewal shows the mode.
    FillModes(l.renewMode, "原对手方", "新对手方");
    FillDisposal(l);
    Limit(l, kAgreementNo, 8);
    Limit(l, kGrace, 4);
    const CRect subject = l.form.Rect(kSubject);
    // Two edits give way: the own trader takes the subject's rectangle, and the counterparty's
    // dealer is chosen from the combo in the column below.
    l.form.Hide({kSubject, kCpDealer});
    l.form.Show({kOwnTrader});
    l.form.Place(kOwnTrader, subject.left, subject.top, subject.Width(), l.form.Height(kOwnTrader));
    l.form.Enable({kCpType}, TRUE);
    l.form.SetText({kCpTypeLabel}, "对方主体类型:");
    l.form.SetText({kCpSubjectLabel}, "对方主体代码:");
    RightColumn(
        l, subject.bottom, subject.Height() + 3, kSubjectLabel,
        {kCpDealerLabel, kCpSubjectLabel, kCpNameLabel, kCpTypeLabel, kCpTraderLabel, kRemarkLabel},
        subject.left, {kCpDealerCombo, kCpSubject, kCpName, kCpType, kCpTrader, kRemark});
    // The combo lies on the same spot as the edit, and its visibility is not touched here, so only
    // one of the two should be shown at a time.
    l.form.MoveTo(kCpTraderCombo, l.form.Left(kCpTrader), l.form.Top(kCpTrader));
    // The button hangs on the remark and the terms box on the button, so these last lines must
    // keep their order.
    RightAlign(l, kOrder, l.form.Right(kRemark), l.form.Bottom(kRemark) + 8);
    TermsBox(l, l.form.Right(kOrder));
}

// --- Which steps run, in order, for which brokers ---

struct LayoutStep {
    NumberSet brokers;  // empty: every broker
    bool except;        // the step runs for every broker but these
    void (*run)(L&);
};

// Shared by WtqrA and CodesA, which lock counterparty fields. The exception list of ButtonsUp20
// repeats these numbers with 56 added and has to be kept in step by hand.
constexpr NumberSet kLockingBrokers = {15, 51, 52, 81};

// ConfirmationRows has to stay first, since the broker steps measure from the rows it moves.
// Broker 53, for example, runs ConfirmationRows, ButtonsUp20, RateLabel and Wtqr53.
constexpr LayoutStep kConfirmationSteps[] = {
    {{}, false, ConfirmationRows},
    {kLockingBrokers, false, WtqrA},
    {kLockingBrokers, false, ButtonsUp10},
    {{15, 51, 52, 81, 56}, true, ButtonsUp20},
    {{56}, false, Wtqr56},
    {{42}, false, Wtqr42},
    {{}, false, RateLabel},
    {{53}, false, Wtqr53},
    {{51, 52}, false, Wtqr5152},
};

// DqxzLabels follows RenewalRows because it refills the same mode list. A broker named in none of
// the sets gets RenewalRows alone.
constexpr LayoutStep kContractSteps[] = {
    {{}, false, RenewalRows},         {{15, 51, 52}, false, DqxzLabels},
    {kLockingBrokers, false, CodesA}, {{56}, false, Codes56},
    {{42}, false, Codes42},           {{53}, false, Codes53},
};

// A step runs when membership differs from except. For ButtonsUp20, broker 56 is in the set and
// except is true, so it is skipped; broker 42 is not, so it runs. An empty set runs whatever
// except says.
template <size_t N>
void Run(L& l, const LayoutStep (&steps)[N]) {
    for (const LayoutStep& step : steps)
        if (step.brokers.Empty() || step.brokers.Contains(l.broker) != step.except) step.run(l);
}

}  // namespace

// A code other than SZZY_WTQR, even an unknown one, takes the contract steps. Call it once per
// form: a second run would add the relative moves again and double the terms box's height once
// more.
void ArrangeSzzyForm(SzzyLayout& l) {
    if (Is(l, kWtqr))
        Run(l, kConfirmationSteps);
    else
        Run(l, kContractSteps);
}
