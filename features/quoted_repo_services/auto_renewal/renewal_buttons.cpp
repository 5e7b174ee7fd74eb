/*
 * Arranges the renewal window's buttons and notice from a table with one layout per broker. The
 * controls are first hidden, then those of the layout are shown and captioned, and last the notice
 * and the row are moved. Positions are read from the template's controls, which serve as anchors
 * even while hidden.
 */
#include "features/quoted_repo_services/auto_renewal/renewal_buttons.h"

#include <vector>

#include "features/common/form_editor.h"

namespace {

enum class Notice { Hidden, BelowStart, InRow };
// Template: the buttons stay where they stand. ToSelectAll: the row moves left until its first
// button stands where "全部选中" stands. AfterSelectAll: the items after "全部选中" follow it
// 10 pixels apart.
enum class Row { Template, ToSelectAll, AfterSelectAll };

struct Caption {
    int id;
    const char* text;
};

// The order of the shown ids matters for AfterSelectAll, which places them from left to right in
// that order.
struct ButtonLayout {
    int broker;  // 0: every broker without a row of its own
    CtrlIds shown;
    std::vector<Caption> captions;
    Notice notice;
    const char* noticeText;  // null keeps the template's
    Row row;
};

constexpr int kRowGap = 10;
constexpr int kNoticeDrop = 6;
// A COLORREF holds red in its lowest byte, so this is pure red.
constexpr COLORREF kNoticeColour = 0x0000FF;

// The entry for broker 0 must stay first, because LayoutOf falls back to the first element.
const ButtonLayout kLayouts[] = {
    {0,
     {kSelectAllButton, kStopButton, kStartButton, kModifyButton},
     {},
     Notice::Hidden,
     nullptr,
     Row::Template},
    {23, {kModifyButton}, {}, Notice::Hidden, nullptr, Row::Template},
    {42, {kSelectAllButton, kStopButton}, {}, Notice::BelowStart, nullptr, Row::Template},
    {56,
     {kStopButton, kStartButton},
     {{kStopButton, "终止展期"}, {kStartButton, "申请展期"}},
     Notice::Hidden,
     nullptr,
     Row::ToSelectAll},
    {75,
     {kStopButton, kStartButton, kModifyButton},
     {{kStopButton, "终止展期"}, {kStartButton, "申请展期"}, {kModifyButton, "变更展期"}},
     Notice::Hidden,
     nullptr,
     Row::ToSelectAll},
    {79,
     {kSelectAllButton, kClearAllButton, kStopButton, kModifyButton, kRenewalNotice},
     {},
     Notice::InRow,
     "到期日为非交易日的自动顺延至下一个交易日。",
     Row::AfterSelectAll},
    {98,
     {kSelectAllButton, kClearAllButton, kStopButton, kStartButton},
     {},
     Notice::Hidden,
     nullptr,
     Row::AfterSelectAll},
};

const ButtonLayout& LayoutOf(int broker) {
    for (const ButtonLayout& layout : kLayouts)
        if (layout.broker == broker) return layout;
    return kLayouts[0];
}

}  // namespace

void ArrangeRenewalButtons(CWnd& dialog, int broker, const std::function<IButtonEx*(int)>& button,
                           ILabel* notice) {
    const ButtonLayout& layout = LayoutOf(broker);
    CFormEditor form(dialog);
    // Starting from everything hidden, a control appears only when its layout names it or asks for
    // the notice.
    form.Hide({kSelectAllButton, kClearAllButton, kStopButton, kStartButton, kModifyButton,
               kRenewalNotice});
    form.Show(layout.shown);
    for (const Caption& caption : layout.captions)
        if (IButtonEx* typed = button(caption.id)) typed->SetText(caption.text);
    if (layout.notice != Notice::Hidden) {
        form.Show({kRenewalNotice});
        if (notice && layout.noticeText) notice->SetText(layout.noticeText);
        if (notice) notice->SetTextColor(kNoticeColour);
    }
    // Broker 42 does not show the start button, so the notice takes its place, 6 pixels below the
    // button's top edge.
    if (layout.notice == Notice::BelowStart)
        form.MoveTo(kRenewalNotice, form.Left(kStartButton), form.Top(kStartButton) + kNoticeDrop);
    // Both layouts of this kind begin with the stop button. With "全部选中" at 10 and the stop button
    // at 90, every shown button moves by -80, which keeps the distances between them.
    if (layout.row == Row::ToSelectAll)
        form.MoveBy(layout.shown, form.Left(kSelectAllButton) - form.Left(kStopButton), 0);
    if (layout.row == Row::AfterSelectAll) {
        // If "全部选中" ends at 80, the next item starts at 90; when that one is 70 wide, the
        // following item starts at 170. Each keeps its own top, and "全部选中" itself does not move.
        int left = form.Right(kSelectAllButton) + kRowGap;
        for (int id : layout.shown) {
            if (id == kSelectAllButton) continue;
            form.MoveTo(id, left, form.Top(id));
            left += form.Width(id) + kRowGap;
        }
    }
}
