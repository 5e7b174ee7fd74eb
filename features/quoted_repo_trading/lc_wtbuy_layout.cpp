#include "features/quoted_repo_trading/lc_wtbuy_layout.h"

#include <initializer_list>
#include <vector>

#include "features/quoted_repo_trading/lc_wtbuy_codes.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using namespace lc_wtbuy;

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr int kRowStep = 22;  // one grid row of the form

// The form's rows, top to bottom; "the rows below" a row are those after it here.
enum Row {
    kAccount,
    kProduct,
    kTerm,
    kName,
    kYield,
    kAvailable,
    kMax,
    kQuantity,
    kRenew,
    kEndDate,
    kOrder,
    kNotice,
    kRowCount
};

const std::vector<CtrlIds>& Rows() {
    static const std::vector<CtrlIds> rows = {
        {IDC_WTBUY_ACCOUNT_LBL, IDC_WTBUY_ACCOUNT},
        {IDC_WTBUY_PRODUCT_LBL, IDC_WTBUY_PRODUCT, IDC_WTBUY_PRODUCT_EDIT},
        {IDC_WTBUY_TERM_LBL, IDC_WTBUY_TERM, IDC_WTBUY_TERM_UNIT},
        {IDC_WTBUY_NAME_LBL, IDC_WTBUY_NAME},
        {IDC_WTBUY_YIELD_LBL, IDC_WTBUY_YIELD, IDC_WTBUY_YIELD_UNIT},
        {IDC_WTBUY_AVAILABLE_LBL, IDC_WTBUY_AVAILABLE, IDC_WTBUY_AVAILABLE_UNIT},
        {IDC_WTBUY_MAX_LBL, IDC_WTBUY_MAX, IDC_WTBUY_MAX_UNIT},
        {IDC_WTBUY_QUANTITY_LBL, IDC_WTBUY_QUANTITY, IDC_WTBUY_QUANTITY_SPIN,
         IDC_WTBUY_QUANTITY_UNIT},
        {IDC_WTBUY_RENEW, IDC_WTBUY_RENEW_CHOICE_LBL, IDC_WTBUY_RENEW_CHOICE},
        {IDC_WTBUY_END_DATE_LBL, IDC_WTBUY_END_DATE},
        {IDC_WTBUY_ORDER},
        {IDC_WTBUY_NOTICE},
    };
    return rows;
}

constexpr int kEarlyRow[] = {IDC_WTBUY_EARLY_LBL, IDC_WTBUY_EARLY, IDC_WTBUY_EARLY_UNIT};
constexpr int kReserveRow[] = {IDC_WTBUY_RESERVE_LBL, IDC_WTBUY_RESERVE};
constexpr int kUnitRow[] = {IDC_WTBUY_UNIT_LBL, IDC_WTBUY_UNIT, IDC_WTBUY_UNIT_UNIT};
constexpr int kAmountRow[] = {IDC_WTBUY_AMOUNT_LBL, IDC_WTBUY_AMOUNT, IDC_WTBUY_AMOUNT_UNIT};
constexpr int kEndDateRow[] = {IDC_WTBUY_END_DATE_LBL, IDC_WTBUY_END_DATE};

// The rows from first to last (exclusive) joined.
CtrlIds RowsFrom(int first, int last = kRowCount) {
    CtrlIds ids;
    for (int row = first; row < last; ++row)
        ids.insert(ids.end(), Rows()[row].begin(), Rows()[row].end());
    return ids;
}

void Notice(WtbuyLayout& l, const char* text) {
    if (ILabel* notice = l.notice.GetTyped()) notice->SetText(text);
}

void RedNotice(WtbuyLayout& l, const char* text) {
    if (ILabel* notice = l.notice.GetTyped()) notice->SetTextColor(kRed);
    Notice(l, text);
    l.form.Show({IDC_WTBUY_NOTICE});
}

void NoticeHeight(WtbuyLayout& l, int times) {
    const CRect notice = l.form.Rect(IDC_WTBUY_NOTICE);
    l.form.Place(IDC_WTBUY_NOTICE, notice.left, notice.top, notice.Width(),
                 times * notice.Height());
}

// Amounts in yuan in place of quantities in lots.
void AmountCaptions(WtbuyLayout& l, bool maximumToo) {
    if (maximumToo) l.form.SetText({IDC_WTBUY_MAX_LBL}, "最大可买金额:");
    l.form.SetText({IDC_WTBUY_QUANTITY_LBL}, "委托金额:");
    l.form.SetString(maximumToo ? CtrlIds{IDC_WTBUY_MAX_UNIT, IDC_WTBUY_QUANTITY_UNIT}
                                : CtrlIds{IDC_WTBUY_QUANTITY_UNIT},
                     30232);
}

// The maximum row goes and the rows below it close up.
void WithoutMaximum(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    f.Hide(Rows()[kMax]);
    f.MoveBy(RowsFrom(kQuantity), 0, -(f.Top(IDC_WTBUY_QUANTITY) - f.Top(IDC_WTBUY_MAX)));
}

// The early-repurchase yield row below the yield row, the rows below moving down one row.
void WithEarlyYield(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    f.MoveBy(RowsFrom(kAvailable), 0, kRowStep);
    f.MoveTopTo(Ctrls(kEarlyRow), f.Top(IDC_WTBUY_YIELD) + kRowStep);
    f.MoveBy({IDC_WTBUY_EARLY_LBL}, 0, 2);
    f.Show(Ctrls(kEarlyRow));
}

void Broker96(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    f.Hide({IDC_WTBUY_PRODUCT});
    f.Show({IDC_WTBUY_PRODUCT_EDIT});
    f.Stack(f.Bottom(IDC_WTBUY_QUANTITY), 3,
            {{IDC_WTBUY_ORDER, StackItem::Advancing}, {IDC_WTBUY_NOTICE, StackItem::Advancing}});
    f.MoveTo(IDC_WTBUY_RENEW, 5, f.Top(IDC_WTBUY_RENEW));
}

void FaqLink(WtbuyLayout& l) {
    if (ILabel* faq = l.faq.GetTyped()) {
        faq->SetTextColor(kRed);
        faq->SetStyleFlag(1);
    }
    if (l.broker != 41) l.form.Show({IDC_WTBUY_FAQ});
    CString text = l.settings.WTBUYTSXX;
    text.Replace("[+]", "\r\n");
    Notice(l, text);
    NoticeHeight(l, 4);
}

void Broker79(WtbuyLayout& l) {
    Notice(l,
           "本日新开交易，将于下一个交易日起计算收益；到期日为非交易日的自动顺延至下一个交易日。");
    AmountCaptions(l, true);
    l.form.SetText({IDC_WTBUY_RENEW}, "到期自动续作");
    WithoutMaximum(l);
    l.form.SetText({IDC_WTBUY_END_DATE_LBL}, "续作截止日期:");
    l.renewTicked = 0;
    l.form.Hide(Ctrls(kEndDateRow));
}

void Broker56(WtbuyLayout& l) {
    Notice(l, "特别提醒：本产品将于下一个交易日起开始计算收益");
    l.form.SetText({IDC_WTBUY_RENEW}, "自动展期");
    AmountCaptions(l, true);
    WithEarlyYield(l);
}

void Broker98(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    AmountCaptions(l, false);
    WithoutMaximum(l);
    f.Hide({IDC_WTBUY_RENEW});
    f.Show({IDC_WTBUY_RENEW_CHOICE_LBL, IDC_WTBUY_RENEW_CHOICE});
    l.renewChoice.ResetContent();
    for (const char* item : {"请选择", "否", "是"}) l.renewChoice.AddString(item);
    l.renewChoice.SetCurSel(0);
}

void Broker36(WtbuyLayout& l) {
    l.form.SetText({IDC_WTBUY_YIELD_LBL}, "到期收益率:");
    l.form.SetText({IDC_WTBUY_EARLY_LBL}, "提前终止收益率:");
    WithEarlyYield(l);
    l.earlyYield = "0.35";
}

// Broker 18: no account or term rows; the trading unit, quantity and amount below the maximum.
void Broker18(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    Notice(l, GetResString(nullptr, 30448));
    NoticeHeight(l, 2);
    l.tradeUnit = "10";
    f.Hide(Rows()[kAccount]);
    f.Hide(Rows()[kTerm]);
    f.MoveBy(Rows()[kProduct], 0, -kRowStep);
    f.MoveBy(RowsFrom(kName), 0, -2 * kRowStep);
    const int maxTop = f.Top(IDC_WTBUY_MAX_LBL);
    f.MoveBy(RowsFrom(kRenew), 0, 2 * kRowStep);
    f.MoveTopTo(Ctrls(kUnitRow), maxTop + kRowStep);
    f.MoveTopTo(Rows()[kQuantity], maxTop + 2 * kRowStep);
    f.MoveTopTo(Ctrls(kAmountRow), maxTop + 3 * kRowStep);
    f.Show(Ctrls(kUnitRow, kAmountRow));
}

void Entrusted(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    f.Hide(Ctrls(kReserveRow));
    f.SetString({IDC_WTBUY_ORDER}, 30245);
    RedNotice(l, GetResString(nullptr, 30244));
    const struct {
        bool applies;
        void (*apply)(WtbuyLayout&);
    } steps[] = {
        {l.broker == 96, Broker96}, {l.settings.WTBUYTSXX[0] != '\0', FaqLink},
        {l.broker == 79, Broker79}, {l.broker == 56, Broker56},
        {l.broker == 98, Broker98}, {l.broker == 36, Broker36},
        {l.broker == 18, Broker18},
    };
    for (const auto& step : steps)
        if (step.applies) step.apply(l);
}

void Reserved(WtbuyLayout& l) {
    CFormEditor& f = l.form;
    f.MoveBy(RowsFrom(kYield), 0, kRowStep);
    f.Show(Ctrls(kReserveRow));
    RedNotice(l, GetResString(nullptr, 30246));
    f.SetString({IDC_WTBUY_ORDER}, 30247);
    f.SetString({IDC_WTBUY_YIELD_LBL}, 30248);
    if (l.broker == 98 || l.broker == 79) AmountCaptions(l, true);
    if (l.broker != 27) return;
    const char* rolling = GetResString(nullptr, 30242);
    l.kindTabs.InsertItem(0, rolling);
    l.kindTabs.SetCurSel(0);
    const CRect tabs = f.Rect(IDC_WTBUY_KIND_TABS);
    f.Place(IDC_WTBUY_KIND_TABS, tabs.left, tabs.top,
            f.TextWidth(IDC_WTBUY_KIND_TABS, rolling) + 15, tabs.Height());
    f.Show({IDC_WTBUY_KIND_TABS});
}

}  // namespace

void ApplyWtbuyLayout(WtbuyLayout& layout) {
    layout.form.Hide({IDC_WTBUY_NOTICE});
    if (layout.code.CompareNoCase(kEntrustedCode) == 0) Entrusted(layout);
    if (layout.code.CompareNoCase(kReservedCode) == 0) Reserved(layout);
}
