/*
 * Shapes the dialog's controls for one declaration code and broker by running a table of small
 * steps over them. ApplyShzyhgLayout walks kSteps from top to bottom and calls a step when its
 * code mask, broker set and form match. The steps share one ShzyhgLayout and read positions back
 * from the live controls, so a step measures what earlier steps have already moved. Values such as
 * queryFunc and refLabel are handed on in the same way, the last matching step winning. Moving a
 * row of the table can therefore change the result even when no step is edited.
 */
#include "features/bond_pledged_repo/shanghai/shzyhg_layout.h"

#include "core/control_layout.h"
#include "core/shared_helpers.h"

#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/common/feature_dates.h"
#include "features/common/number_set.h"
#include "xml/res_string_table.h"

using namespace shzyhg;

namespace {

using L = ShzyhgLayout;
using S = StackItem;

// A COLORREF is laid out as 0x00BBGGRR, so the low byte alone gives pure red.
constexpr COLORREF kRed = 0x0000FF;
constexpr const char* kNoticeFace = "微软雅黑";
constexpr int kItemHeight = 16;
constexpr UINT kWidestType = 30544;  // "协议回购提前终止申报拒绝"

// Combined53 pairs these ids by index with its list of gaps, so the order here is also the
// left-to-right order of the bar.
constexpr int kQueryBarIds[] = {kStartLabel, kStart, kEndLabel, kEnd, kQueryBar};
constexpr int kAgreementBlock[] = {kAgreementLabel, kAgreementNo, kDisposalLabel,
                                   kDisposalFlag,   kGraceLabel,  kGraceDays};

// --- The pieces several steps share ---

void Limit(L& l, int id, int characters) {
    // EM_LIMITTEXT caps only what the user types; it neither shortens text already in the box nor
    // limits text set by the program.
    l.form.Dialog().SendDlgItemMessage(id, EM_LIMITTEXT, characters, 0);
}

void Relabel(L& l, int id, const char* text) {
    l.form.SetText({id}, text);
    InvalidateDlgItem(&l.form.Dialog(), id);
}

void ShowQueryBarAt(L& l) {
    l.form.Show(Ctrls(kQueryBarIds));
}

// Grows the control downwards: left, top and width stay, and a box 20 high with times 6 becomes
// 120 high.
void TallerBy(L& l, int id, int times) {
    const CRect r = l.form.Rect(id);
    l.form.Place(id, r.left, r.top, r.Width(), times * r.Height());
}

// Replaces whatever list an earlier step left. The item data holds the type's kind, which
// CDlgShzyhg::QueryList sends as field 234, so a row added without it would query for the wrong
// kind.
void FillTypeList(L& l, std::span<const CombinedType> types) {
    l.declType.ResetContent();
    for (const CombinedType& type : types) {
        const int item = l.declType.AddString(GetResString(nullptr, type.text));
        l.declType.SetItemData(item, type.kind);
        l.declType.SetItemHeight(item, kItemHeight);
    }
}

// --- Every form (the six single codes' types) ---

void SingleTypes(L& l) {
    // Runs for every code. For the two combined codes in the extended form QuoteList or AnswerList
    // refills the list afterwards, while declKind keeps the value set here.
    l.declType.ResetContent();
    for (const char* type : SingleCodeTypes(l.code)) l.declType.AddString(type);
    l.declKind = ShzyDeclKind(l.code);
}

void InitialTrade(L& l) {
    l.form.Hide({kOrigApplyDateLabel, kOrigApplyDate});
    l.queryFunc = 1868;
}

// --- The extended form ---

void ExtendedForm(L& l) {
    // Expects the direction combo to hold its two entries already; their data become 1 and 2.
    l.direction.SetItemData(0, 1);
    l.direction.SetItemData(1, 2);
    l.form.Show({kQtyUnit});
    // The text is kept in refLabel as well as shown, because FitReferenceLabel later measures it
    // to size the label.
    l.refLabel = "原成交编号:";
    l.form.SetText({kRefLabel}, l.refLabel);
}

void QuoteList(L& l) {
    FillTypeList(l, QuoteTypes(l.broker));
    l.form.MoveBy({kRefLabel}, 0, -25);
    l.form.MoveBy({kRefNo}, 0, -24);
}

// Brokers 42 and 53: the conversion row and the remark under the reference row.
void QuoteConversion(L& l) {
    CFormEditor& f = l.form;
    f.Show({kHaircutLabel, kHaircut});
    int y = f.Bottom(kOrigApplyDate);
    // The returned y feeds the next Stack, which puts the reference row under the haircut row.
    y = f.Stack(y, 3, {{kHaircutLabel, S::Lowered}, {kHaircut, S::LoweredAdvancing}});
    f.Stack(y, 5, {{kRefLabel, S::Lowered}, {kRefNo, S::Advancing}});
    if (l.notice) {
        l.notice->SetTextColor(kRed);
        l.notice->SetFontName(kNoticeFace);
    }
    f.Show({kNotice, kRemarkLabel, kRemark});
    Limit(l, kRemark, 340);
    // The pitch between the reference row and the pledgee type row, taken after the stacking and
    // before the rows below move. With tops of 200 and 225, d is 25: the remark takes the row at
    // 225, and the pledgee rows and the order button then go down by 25, the type row to 250.
    const int d = f.Top(kPledgeeType) - f.Top(kRefNo);
    f.PlaceAt(kRemarkLabel, kPledgeeTypeLabel);
    f.Place(kRemark, f.Left(kRefNo), f.Top(kPledgeeType), f.Width(kRefNo), f.Height(kRefNo));
    f.MoveBy({kPledgeeTypeLabel, kPledgeeType, kPledgeeNameLabel, kPledgeeName, kOrder}, 0, d);
}

// Needs QuoteConversion before it, since the shift by 3 is relative to where that step placed the
// remark. Function 1114 is also what kPages gives the first quotes page.
void QuoteConversion53(L& l) {
    l.queryFunc = 1114;
    l.form.SetText({kRemarkLabel}, "补充条款:");
    l.form.MoveBy({kRemarkLabel, kRemark}, 0, 3);
}

// Broker 15: the terms link and a remark box under the own dealer.
void QuoteTerms15(L& l) {
    CFormEditor& f = l.form;
    f.Stack(f.Bottom(kDealerCode), 3,
            {{kTermsCheck, S::Lowered, 3},
             {kTermsLink, S::LoweredAdvancing, 5},
             {kRemark, S::LoweredAdvancing, 8}});
    // Read after the stacking, so that the box keeps its new top while it is widened. It runs from
    // the dealer label's left edge to the dealer box's right edge: edges of 10 and 210 give a
    // width of 200.
    const CRect remark = f.Rect(kRemark);
    f.Place(kRemark, f.Left(kDealerLabel), remark.top, f.Right(kDealerCode) - f.Left(kDealerLabel),
            5 * remark.Height());
    if (l.termsLink) {
        l.termsLink->SetTextColor(kRed);
        l.termsLink->SetStyleFlag(1);
    }
}

void AnswerList(L& l) {
    // For broker 53 this is the function kPages gives the first answers page, so the first query
    // and a return to that page ask for the same list.
    l.queryFunc = l.broker == 53 ? 1892 : 1868;
    FillTypeList(l, AnswerTypes(l.broker));
    l.refLabel = l.broker == 15 ? "约定号:" : " 报价编号:";
    l.form.SetText({kRefLabel}, l.refLabel);
    l.form.Show({kOrigTradeLabel, kOrigTradeNo});
}

void AnswerQueryButton(L& l) {
    l.form.Show({kQueryQuote});
}

void AnswerTradeNoLocked(L& l) {
    l.form.Enable({kOrigTradeNo}, FALSE);
}

void AnswerRemark15(L& l) {
    CFormEditor& f = l.form;
    // The remark is first put on the dealer row to take over its columns, then stacked below that
    // row. It is made taller only afterwards, growing down from its final top.
    f.PlaceAt(kRemarkLabel, kDealerLabel);
    f.PlaceAt(kRemark, kDealerCode);
    f.Stack(f.Bottom(kDealerCode), 3, {{kRemarkLabel, S::Lowered, 3}, {kRemark, S::Advancing, 2}});
    f.SetText({kRemarkLabel}, "补充条款:");
    TallerBy(l, kRemark, 6);
    f.Show({kQueryAgreementLabel, kQueryAgreementNo, kQueryBar});
}

// Broker 42 takes these from the chosen row.
void AnswerCodesLocked(L& l) {
    l.form.Enable({kTraderCode, kDealerCode, kCpDealerCode, kCpDealerName, kOrigTradeNo, kRefNo},
                  FALSE);
}

void AnswerQueryBar53(L& l) {
    // Only makes the bar visible; Combined53 runs later and sets its positions.
    ShowQueryBarAt(l);
    l.form.Enable({kRepoDate}, FALSE);
    l.form.Show({kQueryQuote, kTabs});
}

void AnswerReverseRepo(L& l) {
    // Index 1 is the entry to which ExtendedForm gave the data 2. ResetForm disables the direction
    // control, so the choice made here is not left to the user.
    l.direction.SetCurSel(1);
}

// Broker 53's combined layout: pages over the list, the query bar beside them, the rows
// restacked and the owner type.
void Combined53(L& l) {
    CFormEditor& f = l.form;
    const bool quotes = l.code == ShzyCode::kBjsb;
    f.Show({kTabs});
    constexpr UINT kQuotePages[] = {32835, 32836, 32837};
    constexpr UINT kAnswerPages[] = {32838, 32839, 32840};
    // Starting allowance of the tab control, to which the width of each title is added: three
    // titles of 60 give 225. The insertion order fixes the page numbers that kPages and
    // OnDictionaryPage test.
    int width = 45;
    int page = 0;
    for (UINT title : quotes ? kQuotePages : kAnswerPages) {
        const CString text = GetResString(nullptr, title);
        l.tabs.InsertItem(page++, text);
        width += f.TextWidth(kTabs, text);
    }
    l.tabs.SetCurSel(0);

    if (!quotes) {
        f.Hide({kAmountLabel, kAmount});
        int y = f.Stack(f.Bottom(kQty), 3,
                        {{kDeclTypeLabel, S::Lowered},
                         {kDeclType, S::Advancing},
                         {kYieldLabel, S::Lowered},
                         {kYield, S::Fixed},
                         {kYieldUnit, S::LoweredAdvancing}});
        y = f.Bottom(kYield);
        f.Stack(y, 3,
                {{kTraderLabel, S::Lowered},
                 {kTraderCode, S::Advancing},
                 {kDealerLabel, S::Lowered},
                 {kDealerCode, S::Advancing}});
    }

    const CRect tab = f.Rect(kTabs);
    f.Place(kTabs, tab.left - 5, tab.top, width, tab.Height());
    // The bar starts 20 past the new right edge of the tabs. With tab.left at 305 and a width of
    // 225, the tabs span 300 to 525 and x begins at 545.
    int x = tab.left - 5 + width + 20;
    // The gap after each id of kQueryBarIds: 15 after either date picker, none after a label, so
    // that each label stays against its picker.
    const int after[] = {0, 15, 0, 15, 0};
    for (int i = 0; i < 5; ++i) {
        const int id = kQueryBarIds[i];
        f.MoveTo(id, x, tab.top);
        x += f.Width(id) + after[i];
    }
    // Must follow the loop, which sets the tops absolutely and would undo this shift.
    f.MoveBy({kStartLabel, kEndLabel}, 0, 3);
    SetQueryRange(l.start, l.end, 30);

    f.MoveTo(kTermsCaption, f.Left(kYieldLabel), f.Bottom(kOrder) + 2 * f.Height(kOrder));
    f.Place(kTerms, f.Left(kYieldLabel) + 5, f.Bottom(kTermsCaption) + 3, f.Right(kRemark) - 7,
            2 * f.Height(kTerms));

    f.Hide({kCpDealerNameLabel, kCpDealerName});
    // The rows common to both codes. The y they end at is where the branch below goes on, so a row
    // added here pushes down everything stacked after it.
    int y = f.Stack(f.Bottom(kCpDealerCode), 3,
                    {{kCpTraderLabel, S::Lowered},
                     {kCpTraderCode, S::Advancing},
                     {kRepoDateLabel, S::Lowered},
                     {kRepoDate, S::Advancing},
                     {kOrigApplyDateLabel, S::Lowered},
                     {kOrigApplyDate, S::Advancing}});
    if (quotes) {
        y = f.Stack(y, 3,
                    {{kRefLabel, S::Lowered},
                     {kRefNo, S::Advancing},
                     {kHaircutLabel, S::Lowered},
                     {kHaircut, S::Fixed},
                     {kHaircutUnit, S::LoweredAdvancing}});
        y += 9;
        y = f.Stack(y, 3,
                    {{kRemarkLabel, S::Lowered},
                     {kRemark, S::Advancing},
                     {kOwnerTypeLabel, S::Lowered},
                     {kOwnerType, S::Advancing}});
        f.Show(Ctrls(kAgreementBlock));
        FillDisposalFlags(l.disposal);
        f.Stack(y, 3,
                {{kAgreementLabel, S::Lowered},
                 {kAgreementNo, S::Advancing},
                 {kDisposalLabel, S::Lowered},
                 {kDisposalFlag, S::Advancing},
                 {kGraceLabel, S::Lowered},
                 {kGraceDays, S::Advancing}});
        // The stacking has settled the tops; these moves change only the left edges, to line the
        // block up with the owner type's columns.
        f.MoveTo(kAgreementLabel, f.Left(kOwnerTypeLabel) + 24, f.Top(kAgreementLabel));
        f.MoveTo(kAgreementNo, f.Left(kOwnerType), f.Top(kAgreementNo));
        f.MoveTo(kGraceLabel, f.Left(kOwnerTypeLabel) + 2, f.Top(kGraceLabel));
        f.MoveTo(kGraceDays, f.Left(kOwnerType), f.Top(kGraceDays));
        f.MoveBy({kOrder}, 0, 40);
    } else {
        f.Stack(y, 3,
                {{kOrigTradeLabel, S::Lowered},
                 {kOrigTradeNo, S::Advancing},
                 {kRefLabel, S::Lowered},
                 {kRefNo, S::Advancing},
                 {kPledgeeTypeLabel, S::Lowered},
                 {kPledgeeType, S::Advancing},
                 {kPledgeeNameLabel, S::Lowered},
                 {kPledgeeName, S::Advancing},
                 {kOwnerTypeLabel, S::Lowered},
                 {kOwnerType, S::Advancing}});
    }

    constexpr struct {
        const char* text;
        DWORD_PTR data;
    } kOwners[] = {{"个人投资者", 1}, {"机构投资者", 103}, {"自营投资者", 104}};
    l.ownerType.ResetContent();
    for (const auto& owner : kOwners)
        l.ownerType.SetItemData(l.ownerType.AddString(owner.text), owner.data);
    // The investor type is used directly as a row number of kOwners, so the order of that table
    // matters. A 1 selects the second row, whose data is 103; a value outside 0 to 2 leaves the
    // combo without a selection.
    const int owner = CDlgShzyhg::ReadInvestorType(l.host);
    l.ownerType.SetCurSel(owner >= 0 && owner < 3 ? owner : -1);
    f.SetText({kPledgeeTypeLabel}, "到期续作类型:");
    f.SetText({kPledgeeNameLabel}, "质权人:");
}

// Sizes the drop-down by the widest type text, measured in the holder label's font, plus a margin,
// so that long names are not cut off at the combo's own width.
void DroppedWidth(L& l) {
    const int extra = l.code == ShzyCode::kCjsb ? 40 : 20;
    l.declType.SetDroppedWidth(l.form.TextWidth(kHolderLabel, GetResString(nullptr, kWidestType)) +
                               extra);
}

// Has to run after the steps that set refLabel or move the label, as it sizes the label to that
// text and shifts it from its current place. A left edge at 100 becomes 78, except in broker 15's
// answers, where it stays.
void FitReferenceLabel(L& l) {
    const CRect r = l.form.Rect(kRefLabel);
    const int left = l.broker == 15 && l.code == ShzyCode::kCjsb ? r.left : r.left - 22;
    l.form.Place(kRefLabel, left, r.top, l.form.TextWidth(kRefLabel, l.refLabel), r.Height());
}

void Labels81(L& l) {
    Relabel(l, kTraderLabel, "交易员代码:");
    Relabel(l, kDealerLabel, "交易商代码:");
    Relabel(l, kCpDealerLabel, "对方交易商代码:");
    Relabel(l, kCpDealerNameLabel, "对方交易商名称:");
    Relabel(l, kCpTraderLabel, "对方交易员代码:");
    l.form.Show({kNotice});
    // Without a host label only the texts are skipped; the static has been shown already, and
    // NoticeUnderRemark still moves it.
    if (!l.notice) return;
    l.notice->SetText("初始交易的原成交编号填写0");
    l.notice->SetTextColor(kRed);
}

// --- The combined-code additions of brokers 51, 52, 56, 81 and 83, in either form ---

void QuoteBar51(L& l) {
    // Sets a range of 7 days, but QueryList sends these dates only for a query by agreement number
    // and otherwise sends both fields empty.
    l.queryFunc = 1114;
    ShowQueryBarAt(l);
    SetQueryRange(l.start, l.end, 7);
}

void Labels51(L& l) {
    CFormEditor& f = l.form;
    Relabel(l, kTraderLabel, "本方交易员:");
    Relabel(l, kCpDealerLabel, "对方交易商代码:");
    Relabel(l, kCpDealerNameLabel, "对方交易商名称:");
    Relabel(l, kCpTraderLabel, "对方交易员代码:");
    Relabel(l, kYieldLabel, "回购利率:");
    Relabel(l, kRemarkLabel, "补充条款:");
    f.Hide({kDealerLabel, kDealerCode});
    // The interest row takes the trader's place before the trader row moves down by the interest
    // box's height plus 2. With the trader at 100 and a height of 20, the interest sits at 100 and
    // the trader goes to 122. Moving the trader first would put the interest on the lower row.
    f.PlaceAt(kRepoInterestLabel, kTraderLabel);
    f.PlaceAt(kRepoInterest, kTraderCode);
    f.Show({kRepoInterestLabel, kRepoInterest});
    f.MoveBy({kTraderLabel, kTraderCode}, 0, f.Height(kRepoInterest) + 2);
}

void QuoteFigures51(L& l) {
    CFormEditor& f = l.form;
    f.Stack(f.Bottom(kRepoDate), 2,
            {{kActualDaysLabel, S::Lowered},
             {kActualDays, S::Advancing},
             {kPledgeFaceLabel, S::Lowered},
             {kPledgeFace, S::Advancing},
             {kHaircutLabel, S::Lowered},
             {kHaircutUnit, S::Lowered},
             {kHaircut, S::Advancing},
             {kOrigApplyDateLabel, S::Lowered},
             {kOrigApplyDate, S::Advancing},
             {kRefLabel, S::Lowered},
             {kRefNo, S::Advancing},
             {kPledgeeTypeLabel, S::Lowered},
             {kPledgeeType, S::Advancing}});
    // The row is hidden again after being stacked; AgreementBlock then uses the space under the
    // reference number for the disposal row.
    f.Hide({kPledgeeTypeLabel, kPledgeeType});
}

void Remark(L& l) {
    CFormEditor& f = l.form;
    f.Show({kRemarkLabel, kRemark});
    Limit(l, kRemark, l.broker == 81 ? 160 : 170);
    // Labels51 has hidden the own dealer row for these two brokers, so the remark hangs under the
    // trader row instead.
    const bool ownTrader = l.broker == 51 || l.broker == 52;
    const int label = ownTrader ? kTraderLabel : kDealerLabel;
    const int edit = ownTrader ? kTraderCode : kDealerCode;
    f.Place(kRemarkLabel, f.Left(label), f.Bottom(edit) + 4, f.Width(label), f.Height(label));
    // The box ends 5 short of the order button: with the button at 300 and the box's left at 100
    // it is 195 wide.
    f.Place(kRemark, f.Left(edit), f.Bottom(edit) + 2, f.Left(kOrder) - f.Left(edit) - 5,
            3 * f.Height(edit));
}

// Replaces the placement Remark has just made for brokers 51 and 52, letting the box reach the
// counterparty dealer's right edge. AgreementBlock later restacks the remark and the order button
// once more.
void Remark51(L& l) {
    CFormEditor& f = l.form;
    int top = f.Bottom(kTraderCode) + 2;
    if (l.code == ShzyCode::kBjsb) top += f.Height(kTraderCode);
    f.Place(kRemarkLabel, f.Left(kTraderLabel), top, f.Width(kTraderLabel), f.Height(kTraderLabel));
    f.Place(kRemark, f.Left(kTraderCode), top, f.Right(kCpDealerCode) - f.Left(kTraderCode),
            3 * f.Height(kTraderCode));
    // The same y is passed by address to both calls, so the order button is placed from where the
    // query button left it.
    int y = f.Bottom(kRemark);
    CWnd* dialog = &f.Dialog();
    StackCtrlNoShow(dialog, kQueryQuote, TRUE, &y, FALSE, 3);
    StackCtrlNoShow(dialog, kOrder, TRUE, &y, TRUE, 3);
}

// Relies on Remark having run, since it hangs the notice from the remark's bottom edge.
void NoticeUnderRemark(L& l) {
    CFormEditor& f = l.form;
    const CRect notice = f.Rect(kNotice);
    f.Place(kNotice, notice.left, f.Bottom(kRemark) + 2, notice.Width(), 2 * notice.Height());
}

void Notice56(L& l) {
    if (l.notice) l.notice->SetText(GetResString(nullptr, 32824));
    l.form.Show({kNotice});
}

void RemarkLocked(L& l) {
    l.form.Enable({kRemark}, FALSE);
}

// Broker 83: the counterparty trader first, the dealer rows one row lower.
void CounterpartyOrder83(L& l) {
    CFormEditor& f = l.form;
    // The trader takes the dealer code's place while the dealer is still there, and only then do
    // the dealer rows move. The shift is the pitch between name and code, worked out before the
    // move: tops of 50 and 75 give 25, so the code goes to 75 and the name to 100.
    f.PlaceAt(kCpTraderLabel, kCpDealerLabel);
    f.PlaceAt(kCpTraderCode, kCpDealerCode);
    const CtrlIds rows = {kCpDealerLabel, kCpDealerNameLabel, kCpDealerCode, kCpDealerName};
    f.MoveBy(rows, 0, f.Top(kCpDealerName) - f.Top(kCpDealerCode));
    f.Show(rows);
}

void Notice52(L& l) {
    CFormEditor& f = l.form;
    f.MoveTo(kNotice, f.Left(kRemark), f.Bottom(kRemark));
    if (!l.notice) return;
    l.notice->SetText("请在补充协议中填写违约风险处置、违约责任承担、违约处置方式等相关条款");
    l.notice->SetTextColor(kRed);
}

// The agreement block of brokers 51 and 52 (51 without the agreement number): the rows under
// the own trader, the disposal row beside them.
void AgreementBlock(L& l, bool quotes) {
    CFormEditor& f = l.form;
    const bool withNumber = l.broker == 52;
    f.Show({kDisposalLabel, kDisposalFlag, kGraceLabel, kGraceDays});
    if (withNumber) f.Show({kAgreementLabel, kAgreementNo});
    FillDisposalFlags(l.disposal);
    // In broker 52's answers the grace days and the disposal flag can be seen but not edited.
    if (withNumber && !quotes) f.Enable({kGraceDays, kDisposalFlag}, FALSE);
    int y = f.Bottom(kTraderCode);
    if (withNumber)
        y = f.Stack(y, 2, {{kAgreementLabel, S::Lowered}, {kAgreementNo, S::Advancing}});
    y = f.Stack(y, 2,
                {{kGraceLabel, S::Lowered},
                 {kGraceDays, S::Advancing},
                 {kRemarkLabel, S::Lowered},
                 {kRemark, S::Advancing}});
    // A quotes form has only the order button here; in an answers form the order button stays
    // Fixed so that the query button shares its row.
    if (quotes)
        f.Stack(y, 2, {{kOrder, S::Advancing}});
    else
        f.Stack(y, 2, {{kOrder, S::Fixed}, {kQueryQuote, S::Advancing}});
    // For quotes the row starts under the reference number, because QuoteFigures51 hid the pledgee
    // type that stood there; for answers it starts under the pledgee name.
    f.Stack(f.Bottom(quotes ? kRefNo : kPledgeeName), 2,
            {{kDisposalLabel, S::Lowered}, {kDisposalFlag, S::Advancing}});
}

void QuoteAgreement(L& l) {
    AgreementBlock(l, true);
}

void AnswerAgreement(L& l) {
    AgreementBlock(l, false);
}

void ConversionTip42(L& l) {
    CFormEditor& f = l.form;
    if (l.tip) {
        l.tip->SetTextColor(kRed);
        l.tip->SetFontName(kNoticeFace);
        l.tip->SetText(
            "折算率仅支持小数点后4位（非百分比），协议回购成交申报时请注意填写符合折算率要求的金"
            "额，若折算率超出小数点后4位，系统将自动四舍五入，续作时请按实际折算率重新计算金额。");
    }
    // Measured from the notice, which QuoteConversion has shown for this broker. The tip's static
    // is placed and shown even when the host gives no label.
    const CRect notice = f.Rect(kNotice);
    f.Place(kTip, notice.left, notice.bottom + 30, notice.Width(), 2 * notice.Height());
    f.Show({kTip});
}

// --- The steps in their order ---

constexpr unsigned Bit(ShzyCode code) {
    // Turns a code into one bit of a mask, so that a step can name several codes: a code of value
    // 3 gives 8. Values must stay below 32 to fit the shift.
    return 1u << static_cast<unsigned>(code);
}
// No bits set, so the mask test alone would match no code; ApplyShzyhgLayout checks for this value
// first.
constexpr unsigned kAnyCode = 0;
constexpr unsigned kQuotes = Bit(ShzyCode::kBjsb);
constexpr unsigned kAnswers = Bit(ShzyCode::kCjsb);
constexpr unsigned kCombined = kQuotes | kAnswers;

enum class Form { kAny, kExtended };

struct LayoutStep {
    unsigned codes;  // kAnyCode: every code
    NumberSet brokers;
    Form form;
    void (*apply)(L&);
};

// The order is part of the layout. Broker 53's quotes in the extended form, for example, run
// SingleTypes, ExtendedForm, QuoteList, QuoteConversion, QuoteConversion53, Combined53,
// DroppedWidth and FitReferenceLabel, each measuring what the previous ones left. Put a new step
// after those whose positions or texts it reads, and before those that measure its result.
constexpr LayoutStep kSteps[] = {
    {kAnyCode, {}, Form::kAny, SingleTypes},
    {Bit(ShzyCode::kCsjy), {}, Form::kAny, InitialTrade},
    {kAnyCode, {}, Form::kExtended, ExtendedForm},
    {kQuotes, {}, Form::kExtended, QuoteList},
    {kQuotes, {42, 53}, Form::kExtended, QuoteConversion},
    {kQuotes, {53}, Form::kExtended, QuoteConversion53},
    {kQuotes, {15}, Form::kExtended, QuoteTerms15},
    {kAnswers, {}, Form::kExtended, AnswerList},
    {kAnswers, {42, 51, 52}, Form::kExtended, AnswerQueryButton},
    {kAnswers, {51, 52}, Form::kExtended, AnswerTradeNoLocked},
    {kAnswers, {15}, Form::kExtended, AnswerRemark15},
    {kAnswers, {42}, Form::kExtended, AnswerCodesLocked},
    {kAnswers, {53}, Form::kExtended, AnswerQueryBar53},
    {kAnswers, {52}, Form::kExtended, AnswerReverseRepo},
    {kCombined, {53}, Form::kExtended, Combined53},
    {kAnyCode, {}, Form::kExtended, DroppedWidth},
    {kAnyCode, {}, Form::kExtended, FitReferenceLabel},
    {kCombined, {81}, Form::kExtended, Labels81},
    {kQuotes, {51, 52}, Form::kAny, QuoteBar51},
    {kCombined, {51, 52}, Form::kAny, Labels51},
    {kQuotes, {51, 52}, Form::kAny, QuoteFigures51},
    {kCombined, {51, 52, 56, 81, 83}, Form::kAny, Remark},
    {kCombined, {51, 52}, Form::kAny, Remark51},
    {kCombined, {81, 56}, Form::kAny, NoticeUnderRemark},
    {kCombined, {56}, Form::kAny, Notice56},
    {kAnswers, {56, 81}, Form::kAny, RemarkLocked},
    {kCombined, {83}, Form::kAny, CounterpartyOrder83},
    {kQuotes, {52}, Form::kAny, Notice52},
    {kQuotes, {51, 52}, Form::kAny, QuoteAgreement},
    {kAnswers, {51, 52}, Form::kAny, AnswerAgreement},
    {kQuotes, {42}, Form::kExtended, ConversionTip42},
};

}  // namespace

// Meant for one run on the template's positions: several steps move controls by an offset, so a
// second run would, for instance, raise the quotes' reference label by another 25.
void ApplyShzyhgLayout(ShzyhgLayout& layout) {
    const bool extended = IsShzyExtendedForm();
    for (const LayoutStep& step : kSteps) {
        if (step.codes != kAnyCode && !(step.codes & Bit(layout.code))) continue;
        if (!step.brokers.Admits(layout.broker)) continue;
        if (step.form == Form::kExtended && !extended) continue;
        step.apply(layout);
    }
}

void FillDisposalFlags(CComboBox& combo) {
    // Emptying first lets the combo be filled again without doubling its entries.
    combo.ResetContent();
    combo.AddString(GetResString(nullptr, 30183));
    combo.AddString(GetResString(nullptr, 30182));
    combo.SetCurSel(0);
}

void SetQueryRange(CDateTimeCtrl& start, CDateTimeCtrl& end, int days) {
    // Both ends come from one reading of the clock, so they cannot fall on either side of
    // midnight. With days at 7, a call on 10 March gives 3 March to 10 March.
    const CTime now = CTime::GetCurrentTime();
    const CTime first = AddCalendarDays(now, -days);
    end.SetTime(&now);
    start.SetTime(&first);
    end.SetFormat("yyyy-MM-dd");
    start.SetFormat("yyyy-MM-dd");
}
