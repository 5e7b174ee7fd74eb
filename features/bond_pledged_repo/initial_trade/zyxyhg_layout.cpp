/*
 * Arranges the window's controls for one mode and one broker by moving, showing, hiding and
 * relabelling them. ArrangeZyxyhgForm fills the side combo, then runs either RenewalForm or
 * InitialTradeForm followed by the broker's steps from a table. The steps share no variables
 * except the layout passed along; they work together through the controls' current positions,
 * which a later step reads after an earlier one has set them. Their order is therefore part of the
 * result. Hidden controls still serve as anchors for others.
 */
#include "features/bond_pledged_repo/initial_trade/zyxyhg_layout.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/control_layout.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/bond_pledged_repo/initial_trade/zyxyhg_ids.h"
#include "features/common/number_set.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

namespace {

using namespace zyxyhg;
using L = ZyxyhgLayout;
using Row = std::initializer_list<int>;

// A COLORREF keeps red in its lowest byte, so 255 is full red.
constexpr COLORREF kRed = 255;
constexpr UINT kRemarkContents = 32824;  // what the remark must state

// Rows downwards from y with a gap of 3, each control shown: all of a row but its last sit as
// labels 3 px lower; the row's last advances y. Returns the new y.
int StackRows(L& l, int y, std::initializer_list<Row> rows) {
    CWnd* dialog = &l.form.Dialog();
    for (const Row& row : rows) {
        // The input has to be the last id of its row, as in {kRateLabel, kRateUnit, kRate}: label
        // and unit use the same y, and only kRate moves it on. A row must not be empty, because
        // its last id is read without a test.
        const int last = *(row.end() - 1);
        for (int id : row) StackCtrl(dialog, id, id != last, &y, id == last, 3);
    }
    return y;
}

// EM_LIMITTEXT restricts what the user enters, not text the program sets. An item that is not in
// the dialog is passed over.
void Limit(L& l, int id, int chars) {
    if (CWnd* edit = l.form.Dialog().GetDlgItem(id)) edit->SendMessage(EM_LIMITTEXT, chars, 0);
}

void Fill(CComboBox& combo, std::initializer_list<std::pair<const char*, DWORD_PTR>> lines,
          int chosen = 0) {
    combo.ResetContent();
    // The data is attached at the index AddString returns, so it stays with its text even if the
    // combo sorts its lines.
    for (const auto& [text, data] : lines) combo.SetItemData(combo.AddString(text), data);
    // A chosen value of -1 leaves the combo without a selection.
    combo.SetCurSel(chosen);
}

// Both lines carry the data 0, so only the index tells them apart: 0 disagrees and is the default,
// 1 agrees.
void FillDisposal(L& l) {
    Fill(l.disposal, {{GetResString(nullptr, IDS_AGREEMENT_DISAGREE), 0},
                      {GetResString(nullptr, IDS_AGREEMENT_AGREE), 0}});
}

void MoveTopTo(L& l, int id, int top) {
    l.form.MoveTo(id, l.form.Left(id), top);
}

// Right edge at right, top at top, own size.
void RightAlign(L& l, int id, int right, int top) {
    l.form.MoveTo(id, right - l.form.Width(id), top);
}

// Uses the initiator field's position at the time of the call, so a step that moves that field
// later does not take the button along.
void OrderUnderInitiator(L& l, int gap) {
    RightAlign(l, kOrder, l.form.Right(kInitiator), l.form.Bottom(kInitiator) + gap);
}

// --- The two modes every broker gets ---

void RenewalForm(L& l) {
    // The contract number takes over the place of the hidden security code, and the rows below are
    // stacked anew from its bottom edge. Rate, seat and side stay visible but disabled.
    l.form.Hide({kAmountLabel, kAmount, kAmountUnit, kQtyUnit, kQtyLabel, kQty, kCodeLabel, kCode,
                 kName, kDate});
    l.form.Enable({kRate, kSeat, kSide}, FALSE);
    l.form.Show({kContractLabel, kContract, kContractDate});
    l.form.SetText({kContractLabel}, "合约编号:");
    l.form.PlaceAt(kContractLabel, kCodeLabel);
    l.form.MoveTo(kContract, l.form.Left(kCode), l.form.Top(kCode));
    l.form.SetText({kDateLabel}, "购回日期:");
    l.form.SetText({kRateLabel}, "年收益率:");
    l.form.SetText({kSeatLabel}, "对方席位:");
    l.form.SetText({kAgreementLabel}, "约定号:");
    int y =
        l.form.Stack(l.form.Bottom(kContract), 3,
                     {{kDateLabel, StackItem::Lowered}, {kContractDate, StackItem::Advancing, 0}});
    y = StackRows(
        l, y,
        {{kRateLabel, kRateUnit, kRate}, {kSeatLabel, kSeat}, {kAgreementLabel, kAgreementNo}});
    l.form.Stack(y, 3, {{kOrder, StackItem::Fixed}});
    // The rest is for broker 52, which has no agreement number in a renewal and a longer text on
    // the seat label.
    if (l.broker != 52) return;
    l.form.Hide({kAgreementLabel, kAgreementNo});
    l.form.SetText({kSeatLabel}, "对方交易员代码:\t");
    const CRect seat = l.form.Rect(kSeatLabel);
    // Widens the label mostly to the left, away from its field. A label at 100 with width 60 moves
    // to 45 and becomes 120 wide, so its right edge goes from 160 to 165.
    l.form.Place(kSeatLabel, seat.left - (seat.Width() - 5), seat.top, 2 * seat.Width(),
                 seat.Height());
}

// The common base of the initial trade, on which the broker's steps build. The share nature takes
// the seat's place, and the agreement number is hidden until a step shows it again.
void InitialTradeForm(L& l) {
    l.form.Show({kTraderLabel, kTrader, kTraderNameLabel, kTraderName, kDealerLabel, kDealer,
                 kSubjectLabel, kOwnTrader, kCpTraderLabel, kCpTrader, kCpDealerLabel, kCpDealer,
                 kCpSubjectLabel, kCpSubject, kInitiatorLabel, kInitiator});
    l.form.PlaceAt(kNatureLabel, kSeatLabel);
    l.form.MoveTo(kNature, l.form.Left(kSeat), l.form.Top(kSeat));
    l.form.Hide({kAgreementLabel, kAgreementNo, kSeat, kSeatLabel});
    l.form.Show({kNatureLabel, kNature});
    l.form.SetText({kNatureLabel}, "股份性质:");
    Fill(l.nature, {{"无限售流通股", 0}, {"首发后限售股", 0}});
}

// --- The brokers' steps of the initial trade ---

void StepA(L& l) {
    // Puts the remark where the agreement number was. StepB follows for the same broker, brings
    // the agreement number back and moves the remark further down, keeping the left edge set here.
    l.form.Show({kRemarkLabel, kRemark});
    l.form.PlaceAt(kRemarkLabel, kAgreementLabel);
    const CRect agreement = l.form.Rect(kAgreementNo);
    l.form.Place(kRemark, agreement.left, agreement.top, agreement.Width(), l.form.Height(kRemark));
    Limit(l, kRemark, 900);
    OrderUnderInitiator(l, 5);
}

void StepB(L& l) {
    l.form.Show({kAgreementLabel, kAgreementNo});
    Limit(l, kAgreementNo, 8);
    FillDisposal(l);
    Limit(l, kGrace, 4);
    l.form.Show({kRemarkLabel, kRemark});
    Limit(l, kRemark, 900);
    // The button must be in place before the remark, whose top and width are taken from it below.
    OrderUnderInitiator(l, 5);
    l.form.SetText({kDisposalLabel}, "处置标识:");
    l.form.SetText({kGraceLabel}, "违约宽限期:");
    int y = StackRows(l, l.form.Bottom(kAgreementNo),
                      {{kDisposalLabel, kDisposal}, {kGraceLabel, kGraceUnit, kGrace}});
    // The remark starts below both the grace row and the button. If the rows end at 400 and the
    // button at 405, its top is 406 and its label's 409.
    y = std::max(y, l.form.Bottom(kOrder) + 1);
    MoveTopTo(l, kRemarkLabel, y + 3);
    const CRect remark = l.form.Rect(kRemark);
    l.form.Place(kRemark, remark.left, y, l.form.Right(kOrder) - remark.left, remark.Height());
}

// Runs after StepB because the notice hangs 2 px under the remark's final position and takes its
// width.
void StepB1(L& l) {
    const CRect remark = l.form.Rect(kRemark);
    l.form.Place(kNotice, 2, remark.bottom + 2, remark.Width(), l.form.Height(kNotice));
    l.form.Show({kNotice});
    if (l.notice) l.notice->SetText(GetResString(nullptr, kRemarkContents));
}

void StepB2(L& l) {
    // StepB has already set the plain label, so the starred text has to come afterwards to remain.
    CreateDisposalTooltip(l.tooltip, l.form.Dialog());
    l.form.SetText({kDisposalLabel}, "*处置标识:");
}

void StepC(L& l) {
    l.form.Enable({kCpDealer, kCpSubject}, FALSE);
    l.form.Hide({kInitiatorLabel, kInitiator});
    l.form.Show({kRemarkLabel, kRemark});
    l.form.SetText({kDaysLabel}, "回购期限:");
    // Stacks the rows from the rate downwards, with the order button as a row of its own at the
    // end. The remark then takes the place of the hidden initiator.
    StackRows(l, l.form.Bottom(kRate),
              {{kDaysLabel, kDays},
               {kDateLabel, kDate},
               {kAgreementLabel, kAgreementNo},
               {kDisposalLabel, kDisposal},
               {kGraceLabel, kGrace},
               {kOrder}});
    FillDisposal(l);
    Limit(l, kAgreementNo, 8);
    Limit(l, kGrace, 4);
    l.form.PlaceAt(kRemarkLabel, kInitiatorLabel);
    const CRect initiator = l.form.Rect(kInitiator);
    l.form.Place(kRemark, initiator.left, initiator.top, initiator.Width(), l.form.Height(kRemark));
    // Broker 81 accepts 160 in the remark, broker 15 takes 900.
    Limit(l, kRemark, l.broker == 81 ? 160 : 900);
}

void StepC1(L& l) {
    CreateDisposalTooltip(l.tooltip, l.form.Dialog());
    if (l.terms) {
        l.terms->SetTextColor(kRed);
        l.terms->SetStyleFlag(1);
    }
    l.form.SetText({kQtyUnit}, "张/份");
    l.form.Show({kTermsCheck, kTermsLink});
    l.form.Hide({kRemarkLabel});
    // The tick box and the link take the remark's old place, so its rectangle is read before the
    // remark moves under its hidden label.
    const CRect remark = l.form.Rect(kRemark);
    l.form.MoveTo(kTermsCheck, remark.left, remark.top + 3);
    l.form.MoveTo(kTermsLink, l.form.Right(kTermsCheck) + 3, remark.top + 4);
    MoveTopTo(l, kRemark, l.form.Bottom(kRemarkLabel) + 3);
}

void StepD(L& l) {
    // Measured from the button as StepB placed it; the space of 135 px between them holds the
    // remark.
    l.form.MoveTo(kNotice, 20, l.form.Bottom(kOrder) + 135);
    l.form.Show({kNotice});
    if (!l.notice) return;
    l.notice->SetTextColor(kRed);
    l.notice->SetFontName("微软雅黑");
}

// Runs after StepB and replaces part of its arrangement: the dealer and trader edits give way to
// combos, and the counterparty fields, order button and remark are stacked again below the own
// trader combo.
void StepE(L& l) {
    l.form.Hide({kInitiatorLabel, kInitiator, kCpDealer, kCpDealerLabel, kCpTrader});
    l.form.Show({kCpDealerCombo, kCpTraderCombo, kCpDealerComboLabel});
    if (l.broker == 52) l.form.Enable({kCpSubject}, FALSE);
    l.form.SetText({kCpDealerComboLabel}, "对方交易商代码:");
    l.form.SetText({kCpTraderLabel}, "对方交易员代码:");
    l.form.SetText({kCpTypeLabel}, "对方交易主体类型:");
    l.form.SetText({kPledgeFaceLabel}, "质押面额:");
    l.form.SetText({kHaircutLabel}, "折算比例(%):");
    l.form.Stack(l.form.Bottom(kOwnTrader), 3,
                 {{kCpDealerComboLabel, StackItem::Lowered},
                  {kCpDealerCombo, StackItem::Advancing},
                  {kCpTraderLabel, StackItem::Lowered},
                  {kCpTraderCombo, StackItem::Advancing},
                  {kCpSubjectLabel, StackItem::Lowered},
                  {kCpSubject, StackItem::Advancing},
                  {kCpTypeLabel, StackItem::Lowered},
                  {kCpType, StackItem::Advancing},
                  {kPledgeFaceLabel, StackItem::Lowered},
                  {kPledgeFace, StackItem::Advancing},
                  {kHaircutLabel, StackItem::Lowered},
                  {kHaircut, StackItem::Advancing},
                  {kOrder, StackItem::LoweredAdvancing},
                  {kRemarkLabel, StackItem::Lowered, 6},
                  {kRemark, StackItem::Advancing, 6}});
}

void StepE1(L& l) {
    // Needs the remark where StepE left it, since the notice goes 5 px beneath it at the same
    // width.
    const CRect remark = l.form.Rect(kRemark);
    l.form.Place(kNotice, remark.left, remark.bottom + 5, remark.Width(), l.form.Height(kNotice));
    l.form.Show({kNotice});
    if (!l.notice) return;
    l.notice->SetText("请在补充协议中填写违约风险处置、违约责任承担、违约处置方式等相关条款");
    l.notice->SetTextColor(kRed);
}

// Broker 53's whole form in one step. The left column is set from the rate downwards, then the
// right column from the own trader combo downwards. The left part comes first because it measures
// against the initiator field, which the right part moves.
void StepF(L& l) {
    l.form.Hide({kDateLabel, kDate});
    const int labelsTop = l.form.Bottom(kRateLabel) + 12;
    // Label tops lie one label height plus 12 apart: with the rate label 12 high and ending at
    // 100, they are 112, 136, 160 and so on.
    const int labelPitch = l.form.Height(kRateLabel) + 12;
    int i = 0;
    for (int id : {kDaysLabel, kAgreementLabel, kDisposalLabel, kGraceLabel, kOwnerTypeLabel,
                   kRemarkLabel}) {
        l.form.Show({id});
        MoveTopTo(l, id, labelsTop + i++ * labelPitch);
    }
    const struct {
        int id, row, extra;
    } inputs[] = {{kDays, 0, 2},   {kDaysUnit, 0, 4},   {kAgreementNo, 1, 6}, {kDisposal, 2, 8},
                  {kGrace, 3, 10}, {kGraceUnit, 3, 12}, {kOwnerType, 4, 14},  {kRemark, 5, 16}};
    const int rateBottom = l.form.Bottom(kRate), rateHeight = l.form.Height(kRate);
    for (const auto& input : inputs) {
        l.form.Show({input.id});
        // The extra pixels grow with the rows to leave gaps. With the rate field ending at 100 and
        // 20 high, the days go to 102, the agreement number to 126 and the disposal flag to 148.
        MoveTopTo(l, input.id, rateBottom + input.row * rateHeight + input.extra);
    }
    l.form.Enable({kAgreementNo}, TRUE);
    OrderUnderInitiator(l, 3);
    const CRect remark = l.form.Rect(kRemark);
    l.form.Place(kRemark, remark.left - 2, remark.top, l.form.Right(kInitiator) - remark.left,
                 remark.Height());
    // Kept because the loop below moves the button to the combo's left edge; RightAlign brings it
    // back to this right edge at its new height.
    const int orderRight = l.form.Right(kOrder);
    l.form.SetText({kQtyLabel}, "标的数量:");
    l.form.SetText({kAmountLabel}, "融资金额:");
    l.form.SetText({kRateLabel}, "年利率:");
    l.form.SetText({kDaysLabel}, "回购天数:");
    l.form.SetText({kRemarkLabel}, "补充条款:");
    l.form.SetText({kInitiatorLabel}, "客户名称:");
    // Replaces the lines from InitialTradeForm, whose data was 0 for both, so that the data now
    // tells the two apart.
    Fill(l.nature, {{"无限售流通股", 0}, {"首发后限售股", 1}});
    FillDisposal(l);
    Limit(l, kAgreementNo, 8);
    Limit(l, kGrace, 4);
    // The data repeats the number in each text. Nothing is chosen at first, so the user has to
    // pick an owner type.
    Fill(l.ownerType,
         {{"1(个人投资者)", 1},
          {"102(会员发起)", 102},
          {"103(机构投资者发起)", 103},
          {"104(自营交易发起)", 104}},
         -1);
    l.form.Enable({kCpType}, TRUE);
    l.form.SetText({kCpNameLabel}, "对方交易主体名称:");
    const CRect own = l.form.Rect(kOwnTrader);
    const int pitch = own.Height() + 3;
    i = 0;
    // The labels must stand in the same order as the inputs in the next loop, as both use the same
    // pitch. With the own trader combo 20 high and ending at 200, labels go to 205, 228 and 251,
    // and inputs to 203, 226 and 249.
    for (int id : {kCpDealerComboLabel, kCpSubjectLabel, kCpNameLabel, kCpTypeLabel, kCpTraderLabel,
                   kInitiatorLabel}) {
        l.form.Show({id});
        l.form.MoveTo(id, l.form.Left(kSubjectLabel), own.bottom + 5 + i++ * pitch);
    }
    i = 0;
    for (int id : {kCpDealerCombo, kCpSubject, kCpName, kCpType, kCpTrader, kInitiator, kOrder}) {
        l.form.Show({id});
        l.form.MoveTo(id, own.left, own.bottom + 3 + i++ * pitch);
    }
    l.form.Hide({kCpDealerLabel, kCpDealer});
    RightAlign(l, kOrder, orderRight, l.form.Top(kOrder));
    l.form.Hide({kCpTraderCombo});
    // The hidden combo waits exactly over the edit, so that exchanging the two leaves the form
    // unchanged. ResetForm goes back to the edit.
    l.form.MoveTo(kCpTraderCombo, l.form.Left(kCpTrader), l.form.Top(kCpTrader));
}

struct LayoutStep {
    NumberSet brokers;
    void (*run)(L&);
};

// Read from top to bottom, so dependent steps stand after those they build on. Broker 42 runs
// StepA, StepB and StepD; broker 52 runs StepB, StepB2, StepE and StepE1. A broker with no entry
// keeps the plain InitialTradeForm.
constexpr LayoutStep kInitialTradeSteps[] = {
    {{42}, StepA},      {{56, 42, 51, 52}, StepB}, {{56}, StepB1},
    {{51, 52}, StepB2}, {{81, 15}, StepC},         {{15}, StepC1},
    {{42}, StepD},      {{51, 52}, StepE},         {{52}, StepE1},
    {{53}, StepF},
};

}  // namespace

void ArrangeZyxyhgForm(ZyxyhgLayout& l) {
    // Filled before the modes part, since both use the side combo. Both lines carry the data 0, so
    // the index alone distinguishes them.
    Fill(l.side, {{"正回购", 0}, {"逆回购", 0}});
    // The renewal returns early: the table's steps assume the controls that InitialTradeForm
    // shows.
    if (l.renewal) {
        RenewalForm(l);
        return;
    }
    InitialTradeForm(l);
    for (const LayoutStep& step : kInitialTradeSteps)
        if (step.brokers.Contains(l.broker)) step.run(l);
}
