/*
 * Arranges the form by reading the present places of controls and moving others relative to them,
 * so the order of steps matters both within a function and between them. The early layout, the
 * product-code row and the late layout are meant to run once, in that order; PlaceYewtNotices can
 * be repeated, because it computes its places from buttons it does not move. Brokers without a
 * case keep the places and texts of the dialog resource, apart from the product-code row.
 */
#include "features/quoted_repo_services/balance_entrustment/yewt_layout.h"

#include <cstring>

#include "base/strings/fields.h"
#include "base/strings/trim.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using namespace yewt;

namespace {

constexpr int kProductButtonWidth = 70;
constexpr int kModifyTextMargin = 10;
constexpr int kNoticeGap = 3;
constexpr int kNoticeEditGap = 5;
constexpr int kProductCodeSize = 32;

constexpr const char* kBroker114Notice =
    "*上述金额是指预设的不参与自动认购的资金余额,最低为200元\r\n"
    "**如果您有其他资金使用需求，例如新股中签等，请您提前修改预留金额或暂停该业务避免影响您资金的"
    "使用";
// The text ends inside an open parenthesis on purpose: LayOutBroker56 adds the hotline and the
// closing "）。".
constexpr const char* kDailyCapNotice =
    "特别提示：\r\n    "
    "月月丰单日单账户参与上限为2000万元，如单日参与金额（合并计算主动参与和余额自动委托）超过上限，"
    "远山证券有权拒绝客户全部或部分委托（详见官网公告或咨询";

// The controls moved down when the product-code row is inserted above the status.
const CtrlIds kBelowProductCode = {
    kStatusLabel, kStatus, kSetAmountLabel, kSetAmount, kChange, kNewAmountLabel, kNewAmount,
    kOpen,        kPause,  kResume,         kCancel,    kModify, kNoticeEdit};

void ShowRedNotice(YewtForm& yewt, const char* text) {
    // The typed interface may be null; the notice is then left out.
    if (ILabel* label = yewt.notice.GetTyped()) {
        label->SetTextColor(kNoticeRed);
        label->SetText(text);
    }
}

// The amount the service leaves untouched is the retained amount.
void NameRetainedAmount(CFormEditor& form) {
    form.SetText({kSetAmountLabel}, "原留存金额:");
    form.SetText({kChange}, "修改留存金额:");
    form.SetText({kNewAmountLabel}, "新留存金额:");
}

// The open button where the cancel button was, the modify button where resume is and the
// cancel button where pause is.
void MoveButtonsToSecondRow(CFormEditor& form) {
    // Open must take cancel's place before cancel itself moves to pause's. With cancel at x 100
    // and pause at 300, open ends at 100 and cancel at 300; in the reverse order both would end at
    // 300.
    form.PlaceAt(kOpen, kCancel);
    form.PlaceAt(kModify, kResume);
    form.PlaceAt(kCancel, kPause);
    form.Show({kModify});
}

void LayOutBroker114(YewtForm& yewt) {
    yewt.form.SetText({kCancel}, "终止");
    yewt.form.SetText({kSetAmountLabel}, "原预留金额:");
    yewt.form.SetText({kChange}, "修改预留金额:");
    yewt.form.SetText({kNewAmountLabel}, "新预留金额:");
    ShowRedNotice(yewt, kBroker114Notice);
}

void LayOutBroker78(YewtForm& yewt) {
    CFormEditor& form = yewt.form;
    form.SetText({kHolderLabel}, "账    户:");
    form.SetText({kOpen}, "签约");
    form.SetText({kCancel}, "解约");
    NameRetainedAmount(form);
    form.PlaceAt(kCancel, kPause);
    // MoveTo changes only the position, so modify keeps its own size until it is widened below.
    form.MoveTo(kModify, form.Left(kResume), form.Top(kResume));
    constexpr const char* kConfirmRetained = "留存金额确认";
    form.Show({kModify});
    form.SetText({kModify}, kConfirmRetained);
    // The width follows the longer caption: a text 84 wide gives a button of 94, with the left
    // edge, top and height unchanged.
    form.Place(kModify, form.Left(kModify), form.Top(kModify),
               form.TextWidth(kModify, kConfirmRetained) + kModifyTextMargin, form.Height(kModify));
}

void LayOutBroker32(YewtForm& yewt) {
    CFormEditor& form = yewt.form;
    // The two windows of this broker differ only in the status label; any other feature code keeps
    // the label it has.
    if (std::strcmp(yewt.featureCode, "LC_YEWT_SZ") == 0)
        form.SetString({kStatusLabel}, 30508);
    else if (std::strcmp(yewt.featureCode, "LC_YEWTSnd_SZ") == 0)
        form.SetString({kStatusLabel}, 30509);
    form.SetString({kOpen}, 30510);
    form.SetString({kCancel}, 30511);
    // Both buttons become 70 wide, open from its left edge and cancel from its right, so the outer
    // edges stay in line. A cancel button from 200 to 260 then starts at 190.
    form.Place(kOpen, form.Left(kOpen), form.Top(kOpen), kProductButtonWidth, form.Height(kOpen));
    form.Place(kCancel, form.Right(kCancel) - kProductButtonWidth, form.Top(kCancel),
               kProductButtonWidth, form.Height(kCancel));
}

void LayOutBroker56(YewtForm& yewt) {
    CFormEditor& form = yewt.form;
    MoveButtonsToSecondRow(form);
    form.SetText({kCancel}, "注销");
    NameRetainedAmount(form);
    CString notice(kDailyCapNotice);
    notice += GetResString(nullptr, IDS_YEWT_SERVICE_HOTLINE);
    notice += "）。";
    ShowRedNotice(yewt, notice);
    // Open has already moved to its new row, so its bottom edge is the right one to place the
    // notice under.
    form.MoveTo(kNoticeLabel, form.Left(kNewAmountLabel), form.Bottom(kOpen) + kNoticeGap);
    form.Show({kNoticeLabel});
}

}  // namespace

void ApplyYewtEarlyLayout(YewtForm& yewt) {
    switch (yewt.broker) {
        case 114:
            LayOutBroker114(yewt);
            break;
        case 78:
            LayOutBroker78(yewt);
            break;
        case 32:
            LayOutBroker32(yewt);
            break;
    }
}

void ApplyYewtProductCodes(YewtForm& yewt, CComboBox& combo, const char* codes) {
    if (!codes || !codes[0]) return;
    CFormEditor& form = yewt.form;
    form.Show({kProductCodeLabel, kProductCode});
    // The new row takes over the place of the status row, which is moved down only afterwards;
    // moving it first would put the new row at the wrong height.
    form.PlaceAt(kProductCodeLabel, kStatusLabel);
    form.Place(kProductCode, form.Left(kStatus), form.Top(kStatus), form.Width(kStatus),
               form.Height(kProductCode));
    // The shift is the distance between two neighbouring rows: with the status at 60 and the set
    // amount at 85, everything below goes down by 25. It is computed before the move, so all the
    // listed controls shift by the same amount.
    form.MoveBy(kBelowProductCode, 0, form.Top(kSetAmount) - form.Top(kStatus));
    combo.ResetContent();
    // Fields are counted from 1, and the first blank one ends the loop: "A, B,,C" adds A and B but
    // not C. The buffer is emptied on each turn so that no earlier code is left in it.
    for (int n = 1;; ++n) {
        char code[kProductCodeSize] = "";
        GetFieldByChar(codes, code, sizeof code, n, ',');
        TrimSpaces(code);
        if (!code[0]) break;
        combo.AddString(code);
    }
    combo.SetCurSel(0);
}

void ApplyYewtLateLayout(YewtForm& yewt) {
    switch (yewt.broker) {
        case 56:
            LayOutBroker56(yewt);
            break;
        case 48:
            // Broker 48 shares broker 56's button places but keeps its own captions and gets no
            // notice here.
            MoveButtonsToSecondRow(yewt.form);
            break;
    }
}

void PlaceYewtNotices(YewtForm& yewt) {
    CFormEditor& form = yewt.form;
    if (yewt.broker == 114) {
        form.Show({kResume, kPause, kModify, kNoticeLabel});
        // The label goes first because the edit is placed under its new bottom edge. With modify
        // ending at 200 and a label 30 high, the label starts at 203 and the edit at 238.
        form.MoveTo(kNoticeLabel, form.Left(kOpen), form.Bottom(kModify) + kNoticeGap);
        form.MoveTo(kNoticeEdit, form.Left(kNoticeEdit),
                    form.Bottom(kNoticeLabel) + kNoticeEditGap);
    } else if (yewt.broker == 32) {
        // Broker 32 shows its notice in the label alone, so the edit is not moved.
        form.MoveTo(kNoticeLabel, form.Left(kOpen), form.Bottom(kOpen) + kNoticeGap);
        form.Show({kNoticeLabel});
    }
}
