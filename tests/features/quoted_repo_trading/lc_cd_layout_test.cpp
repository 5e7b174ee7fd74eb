// The cancel-and-operate window's form per feature code and broker: the operate button's
// caption, what shows and where the moved controls end up (in the window's client pixels, from
// the template's dialog units), and the list and top row placed at every size.
#include <optional>

#include <gtest/gtest.h>

#include "host/list_messages.h"
#include "lc_cd_fixture.h"

namespace {

using qvtest::BrokerConfig;
using qvtest::Moved;
using qvtest::px;

// The template's rectangles of the controls the cases look at.
const RECT kOperate = px(4, 4, 50, 14), kNotice = px(178, 4, 200, 20);
// Template units become 1.5 pixels in both directions here: the operate button's 4, 4, 50, 14 is
// the rectangle 6, 6 to 81, 27, the label's top of 7 units lands on 11 and the picker starts at
// 153.
const RECT kDateLabel = px(60, 7, 40, 8), kPicker = px(102, 4, 70, 13);

// What one control must look like after the layout. A case may leave out rect and text, but shown
// is compared for every control it lists.
struct Placed {
    int id;
    std::optional<RECT> rect;  // none: not checked
    bool shown;
    const char* text = nullptr;  // null: not checked
};

// One code and broker with the form expected of them. The caption is compared in every case, so an
// empty one demands a button without text; a case with no controls checks the caption alone. The
// name ends up in the test's name, so it must be unique and made of characters gtest accepts
// there.
struct FormCase {
    const char* name;
    const char* code;
    BrokerConfig config;
    const char* caption;
    std::vector<Placed> controls;
};

class LcCdFormTest : public qvtest::LcCdTest, public ::testing::WithParamInterface<FormCase> {};

// The window gets one fixed size before anything is read, so the cases share the same pixel
// figures whatever size it opened with.
TEST_P(LcCdFormTest, TheModeAndBrokerArrangeTheForm) {
    const FormCase& c = GetParam();
    openCd(c.code, c.config);
    MoveWindow(feature()->GetHwnd(), 0, 0, 1000, 500, TRUE);  // as the host sizes it
    EXPECT_EQ(text(IDC_CD_OPERATE), c.caption);
    // All controls share these three checks, so the id is printed with a failure to tell which one
    // is wrong.
    for (const Placed& p : c.controls) {
        if (p.rect) {
            EXPECT_EQ(rectOf(p.id), *p.rect) << p.id;
        }
        EXPECT_EQ(visible(p.id), p.shown) << p.id;
        if (p.text) {
            EXPECT_EQ(text(p.id), p.text) << p.id;
        }
    }
}

// Hidden dates are still checked for their template place: hiding them must not move them.
const std::vector<Placed> kDatesHidden = {{IDC_CD_DATE_LBL, kDateLabel, false},
                                          {IDC_CD_DATE, kPicker, false}};
// These expect the template place too, so a case whose dates move lists its own rectangles instead
// of using this.
const std::vector<Placed> kDatesShown = {{IDC_CD_DATE_LBL, kDateLabel, true},
                                         {IDC_CD_DATE, kPicker, true}};
// No rectangle is given because the tick buttons belong to the top row, whose place depends on the
// window's width.
const std::vector<Placed> kNoTicks = {{IDC_CD_SELECT_ALL, std::nullopt, false},
                                      {IDC_CD_SELECT_NONE, std::nullopt, false}};

// The operate button spans 6 to 81 and is 21 high; the notice spans 267 to 567 and is 30 high.
// Broker 33's notice starts at 6 and keeps its right edge, so it is 561 wide, and the button drops
// to 36 + 30 / 8 = 39. For the reservation it grows to 561 * 3 / 2 = 841 by 45, ending at 847 and
// 51, and the button drops to 51 + 21 / 10 = 53. The renewal term's gap is 75 / 6 = 12, so its
// buttons start at 81 + 12 = 93 and 93 + 75 + 12 = 180.
INSTANTIATE_TEST_SUITE_P(
    Brokers, LcCdFormTest,
    ::testing::Values(
        FormCase{"EarlyRepurchase",
                 "LC_CD",
                 {},
                 "提前购回",
                 {{IDC_CD_OPERATE, kOperate, true},
                  {IDC_CD_NOTICE, kNotice, false},
                  {IDC_CD_SELECT_ALL, std::nullopt, true},
                  {IDC_CD_AMOUNT, std::nullopt, false},
                  {IDC_CD_MODIFY_AMOUNT, std::nullopt, false}}},
        FormCase{"EarlyRepurchaseBroker77", "LC_CD", {.qsid = 77}, "正常提前购回", {}},
        FormCase{"EarlyRepurchaseBroker110", "LC_CD", {.qsid = 110}, "提前终止", {}},
        // The notice from the operate button's left edge; the button an eighth of its height
        // below it.
        FormCase{"EarlyRepurchaseBroker33",
                 "LC_CD",
                 {.qsid = 33},
                 "提前购回",
                 {{IDC_CD_NOTICE, RECT{6, 6, 567, 36}, true,
                   "菜单提示：根据客户需求，在15点前执行提前购回，赎回资金于T日可用，T+1日可取。"},
                  {IDC_CD_OPERATE, Moved(kOperate, 6, 39), true}}},
        FormCase{"ShenzhenBroker85",
                 "LC_CD_SZ",
                 {.qsid = 85},
                 "提前购回",
                 {{IDC_CD_MODIFY_AMOUNT, Moved(px(60, 4, 60, 14), 86, 6), true}}},
        FormCase{"OrderCancel", "LC_WTCD", {}, "撤  单", {{IDC_CD_NOTICE, kNotice, false}}},
        FormCase{"OrderCancelShenzhenBroker32",
                 "WY_WTCD_SZ",
                 {.qsid = 32},
                 "撤  单",
                 {{IDC_CD_NOTICE, kNotice, true, "本业务无法在交易日15点后操作"}}},
        FormCase{"Reservation", "LC_YYCD", {}, "预约终止", kDatesShown},
        FormCase{
            "ReservationWithoutTime", "LC_YYCD", {.lcYycdNoTime = 1}, "预约终止", kDatesHidden},
        FormCase{"ReservationBroker39", "LC_YYCD", {.qsid = 39}, "预约终止", kDatesHidden},
        FormCase{"ReservationBroker22", "LC_YYCD", {.qsid = 22}, "提前购回预约", kDatesHidden},
        FormCase{"ReservationBroker12",
                 "LC_YYCD",
                 {.qsid = 12},
                 "续做变更",
                 {{IDC_CD_DATE_LBL, kDateLabel, true, "结束日期:"}}},
        FormCase{"ReservationBroker42",
                 "LC_YYCD",
                 {.qsid = 42},
                 "预约回购",
                 {{IDC_CD_RESERVE_STOP, Moved(px(218, 22, 50, 14), 268, 6), true}}},
        FormCase{"ReservationBroker98",
                 "LC_YYCD",
                 {.qsid = 98},
                 "预约终止",
                 {{IDC_CD_OPERATE, kOperate, false}, {IDC_CD_RESERVE_STOP, kOperate, true}}},
        // The notice half as wide and high again from the operate button's edge; the button and
        // the dates a tenth of the button's height below it.
        FormCase{"ReservationBroker33",
                 "LC_YYCD",
                 {.qsid = 33},
                 "预约终止",
                 {{IDC_CD_NOTICE, RECT{6, 6, 847, 51}, true},
                  {IDC_CD_OPERATE, Moved(kOperate, 6, 53), true},
                  {IDC_CD_DATE_LBL, Moved(kDateLabel, 90, 58), true},
                  {IDC_CD_DATE, Moved(kPicker, 153, 53), true}}},
        FormCase{"ReservationCancel", "LC_YYZZCX", {}, "预约终止撤销", {}},
        FormCase{"ReservationCancelBroker52", "LC_YYZZCX", {.qsid = 52}, "预约购回撤销", {}},
        FormCase{"ReservationCancelBroker12",
                 "LC_YYZZCX",
                 {.qsid = 12},
                 "续做取消",
                 {{IDC_CD_NOTICE, Moved(kNotice, 96, 6), true, "将于下一交易日取消。"}}},
        FormCase{"RenewalStop", "LC_XYZZ", {}, "续约终止", {}},
        FormCase{"RenewalStopBroker16", "LC_XYZZ", {.qsid = 16}, "", {}},
        FormCase{"ShenzhenRenewalStop", "LC_XYZZ_SZ", {}, "续做终止", kNoTicks},
        FormCase{"ShenzhenRenewalStopBroker78", "LC_XYZZ_SZ", {.qsid = 78}, "不再续做", kNoTicks},
        FormCase{
            "ShenzhenRenewalStopBroker32",
            "LC_XYZZ_SZ",
            {.qsid = 32},
            "续做终止",
            {{IDC_CD_SELECT_ALL, std::nullopt, true}, {IDC_CD_SELECT_NONE, std::nullopt, true}}},
        FormCase{"ShenzhenRenewalStopBroker36",
                 "LC_XYZZ_SZ",
                 {.qsid = 36},
                 "续做终止",
                 {{IDC_CD_NOTICE, RECT{6, 6, 567, 36}, true,
                   "请单击选中合约后点击续做终止或双击合约进行续做终止操作。"},
                  {IDC_CD_OPERATE, kOperate, true}}},
        FormCase{"RenewalChange", "LC_XYZZEX", {}, "自动续作变更", kDatesShown},
        FormCase{"RenewalChangeBroker22", "LC_XYZZEX", {.qsid = 22}, "业务查询", kDatesHidden},
        FormCase{"ReservedStop", "LC_XZZZYY", {}, "预约不再续作", kDatesHidden},
        FormCase{"ReservedStopBroker28", "LC_XZZZYY", {.qsid = 28}, "预约", kDatesShown},
        FormCase{"ValidDate", "LC_XYBG", {}, "续约变更", kDatesShown},
        FormCase{"ValidDateBroker33",
                 "LC_XYBG",
                 {.qsid = 33},
                 "续约变更",
                 {{IDC_CD_DATE_LBL, Moved(kDateLabel, 90, 44), true, "有效日期:"},
                  {IDC_CD_DATE, Moved(kPicker, 153, 39), true},
                  {IDC_CD_OPERATE, Moved(kOperate, 6, 39), true},
                  {IDC_CD_NOTICE, RECT{6, 6, 567, 36}, true}}},
        // Increase, modify and the end date to the right, a sixth of the button's width apart.
        FormCase{"RenewalTerm",
                 "LC_XYZZZJBG",
                 {},
                 "续约终止",
                 {{IDC_CD_RENEW_ADD, Moved(px(60, 22, 50, 14), 93, 6), true},
                  {IDC_CD_RENEW_MODIFY, Moved(px(116, 22, 50, 14), 180, 6), true},
                  {IDC_CD_DATE_LBL, Moved(kDateLabel, 267, 11), true, "结束日期:"},
                  {IDC_CD_DATE, Moved(kPicker, 332, 6), true}}},
        FormCase{"AgreedCancel", "YDGH_CD", {}, "撤 销", {}},
        // Select-all, select-none and "购 回" in one row where the operate button was.
        FormCase{"PledgeRepurchase",
                 "GPZYHG_GHSQEX",
                 {},
                 "提前购回",
                 {{IDC_CD_OPERATE, std::nullopt, false},
                  {IDC_CD_REFRESH, std::nullopt, false},
                  {IDC_CD_COUNT, std::nullopt, false},
                  {IDC_CD_EXPORT, std::nullopt, false},
                  {IDC_CD_SELECT_ALL, RECT{6, 6, 66, 27}, true},
                  {IDC_CD_SELECT_NONE, RECT{71, 6, 131, 27}, true},
                  {IDC_CD_BUY_BACK, RECT{136, 6, 196, 27}, true}}},
        FormCase{"NoMode", "LC_YYQKCD", {}, "提前购回", {{IDC_CD_OPERATE, kOperate, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

class LcCdNoticeTest : public qvtest::LcCdTest {};

// A notice can be set through calls on the label, which hostCalled looks up, or as the control's
// window text, which text reads. The 255 is pure red, since a COLORREF keeps red in its low byte.
TEST_F(LcCdNoticeTest, NoticesAreRedTextsOfTheLabelExceptTheWindowTextOfBroker12) {
    openCd("LC_CD", {.qsid = 33});
    EXPECT_TRUE(hostCalled(IDC_CD_NOTICE, {"SetTextColor", "255"}));
    EXPECT_TRUE(hostCalled(
        IDC_CD_NOTICE,
        {"SetText",
         "菜单提示：根据客户需求，在15点前执行提前购回，赎回资金于T日可用，T+1日可取。"}));

    // SS_CENTERIMAGE centres the text vertically in the label. The early repurchase notice, 30
    // pixels high, must have the style; the reservation's, 45 pixels high, must not.
    EXPECT_EQ(GetWindowLongA(item(IDC_CD_NOTICE), GWL_STYLE) & SS_CENTERIMAGE, SS_CENTERIMAGE);
    openCd("LC_YYCD", {.qsid = 33});
    EXPECT_EQ(GetWindowLongA(item(IDC_CD_NOTICE), GWL_STYLE) & SS_CENTERIMAGE, 0);

    // This is a newly opened window, so the red set for broker 33 above does not count here and
    // the check for no colour call is meaningful.
    openCd("LC_YYZZCX", {.qsid = 12});
    EXPECT_EQ(text(IDC_CD_NOTICE), "将于下一交易日取消。");
    EXPECT_FALSE(hostCalled(IDC_CD_NOTICE, {"SetTextColor", "255"}));
}

// These tests size the window after it has opened, some of them several times, so they cover the
// layout done on each size and not just the first arrangement.
class LcCdSizeTest : public qvtest::LcCdTest {
protected:
    RECT client() const {
        RECT rect{};
        GetClientRect(feature()->GetHwnd(), &rect);
        return rect;
    }
    // The pump lets work queued by the new size finish before a test reads any position.
    void resize(int width, int height) {
        MoveWindow(feature()->GetHwnd(), 0, 0, width, height, TRUE);
        host.pump();
    }
    // The right edges of the top row's items from export leftwards.
    std::vector<LONG> rowRights(std::initializer_list<int> ids) const {
        // Right edges are enough to check widths and gaps together: 997 followed by 934 is a
        // button 60 wide and a gap of 3. The result follows the order of the ids given.
        std::vector<LONG> rights;
        for (int id : ids) rights.push_back(rectOf(id).right);
        return rights;
    }
};

TEST_F(LcCdSizeTest, TheListFillsTheWindowBelowTheOperateButtonAndTheTopRowEndsAtTheRight) {
    openCd("LC_CD");
    resize(1000, 500);
    // 27 is the operate button's bottom and 21 its height, so the list starts a seventh of that
    // height lower, at 30. It runs to the right and bottom edges of the window and keeps 2 pixels
    // free on the left.
    EXPECT_EQ(rectOf(IDC_CD_LIST), (RECT{2, 27 + 21 / 7, 1000, 500}));
    // Export, refresh, select-none, select-all (60 px each) and the count (72 px), 3 apart.
    EXPECT_EQ(rowRights({IDC_CD_EXPORT, IDC_CD_REFRESH, IDC_CD_SELECT_NONE, IDC_CD_SELECT_ALL,
                         IDC_CD_COUNT}),
              (std::vector<LONG>{997, 934, 871, 808, 745}));
    for (int id : {IDC_CD_EXPORT, IDC_CD_COUNT}) EXPECT_EQ(rectOf(id).top, 4) << id;
}

TEST_F(LcCdSizeTest, ListsWithoutTickBoxesCloseTheTopRowUp) {
    // This mode shows no select-all or select-none, so the count must take the right edge of 871
    // that select-none has in the test above. Leaving the hidden buttons' room free would put it
    // at 745.
    openCd("LC_XYZZEX");
    resize(1000, 500);
    EXPECT_EQ(rowRights({IDC_CD_EXPORT, IDC_CD_REFRESH, IDC_CD_COUNT}),
              (std::vector<LONG>{997, 934, 871}));
}

TEST_F(LcCdSizeTest, Broker33sTopRowStandsBesideTheMovedOperateButton) {
    openCd("LC_CD", {.qsid = 33});
    resize(1000, 500);
    // The button moved down for the notice spans 39 to 60, and the top row goes with it instead of
    // staying at 4. The list keeps its gap of 21 / 7 = 3 below the button.
    EXPECT_EQ(rectOf(IDC_CD_EXPORT).top, 39);
    EXPECT_EQ(rectOf(IDC_CD_LIST).top, 60 + 3);
}

// The notice is shown, hidden and shown again, so its visibility has to be decided anew at each
// size. A layout that only ever hides it would pass the first two steps and fail the last.
TEST_F(LcCdSizeTest, Broker27sReservationNoticeShowsOnlyWhereItFits) {
    openCd("LC_YYCD", {.qsid = 27});
    resize(1200, 500);
    EXPECT_TRUE(visible(IDC_CD_NOTICE));
    resize(800, 500);
    EXPECT_FALSE(visible(IDC_CD_NOTICE));
    resize(1200, 500);
    EXPECT_TRUE(visible(IDC_CD_NOTICE));
}

TEST_F(LcCdSizeTest, AZoomLaysTheWindowOutAgain) {
    openCd("LC_CD");
    resize(1000, 500);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 2, 5);
    host.pump();
    // Read after the zoom, because the list's expected top is worked out from the button's new
    // height and bottom.
    const RECT operate = rectOf(IDC_CD_OPERATE);
    // The height grows from 21 to 21 * 16 / 12 = 28 and the list's gap with it, from 3 to 28 / 7 =
    // 4. The top row's distance from the right edge does not scale: 1000 - 997 is still 3.
    EXPECT_EQ(operate.bottom - operate.top, 28) << "16 over 12 of 21";
    EXPECT_EQ(rectOf(IDC_CD_LIST).top, operate.bottom + 28 / 7);
    EXPECT_EQ(rectOf(IDC_CD_EXPORT).right, 997);
}

}  // namespace
