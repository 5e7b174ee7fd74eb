// The query window's form: its template with the host controls in place, the list told the
// query before any answer, the date row, filters, notices and buttons per code and broker, the
// places the first resize gives, and the window's messages (refresh, zoom, user change,
// export, broker 79's totals line and its explanation).
#include <string>
#include <vector>

#include "core/settings.h"
#include "host/list_messages.h"
#include "lc_cx_fixture.h"
#include "win32sim/controls.h"

namespace {

using qvtest::px;

class LcCxFormTest : public qvtest::LcCxTest {
protected:
    // Joins each recorded call as "operation argument", in the order made, and leaves out
    // QueryTyped so a test can compare the remaining calls exactly.
    std::vector<std::string> calls(int id) const {
        std::vector<std::string> out;
        for (const hostsim::ControlCall& call : hostControl(id)->calls())
            if (call.operation != "QueryTyped") out.push_back(call.operation + " " + call.argument);
        return out;
    }
};

TEST_F(LcCxFormTest, TheWindowIsItsTemplateWithTheHostControlsInPlace) {
    openQuery("LC_LSWTCX");
    EXPECT_STREQ(query()->GetClassRecord()->className, "CDlg_LC_CX");
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    EXPECT_EQ(client, px(0, 0, 455, 256));
    const std::pair<int, const char*> hostItems[] = {
        {3007, "ButtonEx"}, {3009, "ButtonEx"}, {3032, "Label"},
        {3005, "Label"},    {3161, "ButtonEx"}, {3302, "ButtonEx"},
        {3303, "ButtonEx"}, {3304, "ButtonEx"}, {100, "AddinNList"}};
    for (auto [id, type] : hostItems) {
        ASSERT_NE(hostControl(id), nullptr) << id;
        EXPECT_EQ(hostControl(id)->type(), type) << id;
    }
    EXPECT_EQ(text(3007), "输 出");
    EXPECT_EQ(text(3032), "static");
    // Seven days before the fixture's fixed day: 15 - 7 = 8 March.
    EXPECT_EQ(text(1132), "2024-03-08");
    EXPECT_EQ(text(1131), "2024-03-15");
    // These belong to other codes or brokers, or wait for the first resize; under the default
    // configuration a history query opens with all of them hidden.
    for (int id : {1151, 3027, 1152, 3028, 1153, 3029, 3031, 1154, 3030, 3032, 3033, 3161, 3098,
                   3005, 3302, 3303, 3304, 1155, 3034})
        EXPECT_FALSE(visible(id)) << id;
    for (int id : {1150, 1132, 1149, 1131, 3009}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_EQ(query()->Title(), "历史委托查询");
}

struct PrimingCase {
    const char* code;
    int loadedBroker;
    // The wParam of each list message up to NLM_SHOWJOB, which is entered as 0 whatever its own
    // wParam is; for loaded broker 49 one more value follows.
    std::vector<WPARAM> modes;  // before and after the unsent job (0)
};

class LcCxPrimingTest : public qvtest::LcCxTest,
                        public ::testing::WithParamInterface<PrimingCase> {};

TEST_P(LcCxPrimingTest, TheListLearnsTheQueryFromAnUnsentJob) {
    const PrimingCase& c = GetParam();
    // Drops the immediate answers of the fixture, so the sequence checked here does not rest on an
    // answered query.
    host.backend.clearHandlers();
    // The configured broker stays 0 while the loaded one varies, so a difference between the cases
    // comes from the loaded broker.
    openQuery(c.code, {.qsid = 0}, c.loadedBroker);
    std::vector<WPARAM> modes;
    for (const hostsim::ListMessage& m : list()->messages()) {
        if (m.message == NLM_SHOWJOB) {
            modes.push_back(0);
            break;
        }
        modes.push_back(m.wParam);
    }
    // The loop stops at the unsent job, so its 0 has to be the last value collected.
    EXPECT_EQ(modes.back(), 0u);
    const std::vector<hostsim::ListMessage>& all = list()->messages();
    // One value was collected per message, so the size is the index of the message right after the
    // unsent job: with {16, 0} collected, all[2] supplies the 4.
    if (c.loadedBroker == 49) modes.push_back(all[modes.size()].wParam);
    EXPECT_EQ(modes, c.modes);
    ASSERT_FALSE(list()->handovers().empty());
    EXPECT_EQ(list()->handovers()[0].function, query()->Function());
    // The first job handed to the list carries the window's list function but has not gone to the
    // backend; it exists to tell the list which query is coming.
    EXPECT_FALSE(list()->handovers()[0].sent);
}

INSTANTIATE_TEST_SUITE_P(Brokers, LcCxPrimingTest,
                         ::testing::Values(PrimingCase{"LC_WDQCX_SZ", 0, {16, 0}},
                                           PrimingCase{"LC_WDQCX_SZ", 32, {16, 34, 0}},
                                           PrimingCase{"LC_LSWTCX_SZ", 32, {16, 34, 0}},
                                           PrimingCase{"LC_WTCX_SZ", 32, {16, 0}},
                                           PrimingCase{"LC_WTCX", 49, {16, 0, 4}}));

// --- The first resize ---

TEST_F(LcCxFormTest, KindsWithoutDatesShowTheQueryButtonOnlyForOrdersTradesAgreedAndDividends) {
    const std::pair<const char*, bool> cases[] = {
        {"LC_WTCX", true},     {"LC_CJCX", true},       {"YDGH_DQHYCX", true},
        {"YDGH_BDZQCX", true}, {"LC_FDLLCX", true},     {"LC_WDQCX", false},
        {"LC_DYZYWCX", false}, {"LC_LSDQCX_SZ", false}, {"LC_LSCJCX", true}};
    for (auto [code, shown] : cases) {
        openQuery(code);
        const bool dates = query()->UsesDateRange();
        const bool agreed = query()->Kind() == 8 || query()->Kind() == 9;
        // Before the first resize the button follows the date row and the agreed kinds 8 and 9.
        // LC_WTCX has neither, so its button is hidden here and appears with the resize.
        EXPECT_EQ(visible(3009), dates || agreed) << code << " before the resize";
        resize(900, 500);
        EXPECT_EQ(visible(3009), shown) << code;
        // The positions are checked just for codes that show the button; a hidden one has no place
        // in the row.
        if (!shown) continue;
        EXPECT_EQ(text(3009), "查询") << code;
        const RECT exportButton = rectOf(3007), queryButton = rectOf(3009), count = rectOf(3008);
        // The row is laid out from the right edge with gaps of 3 pixels: 900 - 3 = 897 for the
        // export button, then the query button to its left, then the count. Changing one width
        // therefore moves everything left of it.
        EXPECT_EQ(exportButton.right, 897) << code;
        EXPECT_EQ(queryButton.right, exportButton.left - 3) << code;
        EXPECT_EQ(count.right, queryButton.left - 3) << code;
        for (const RECT& r : {exportButton, queryButton, count}) EXPECT_EQ(r.top, 4) << code;
    }
}

TEST_F(LcCxFormTest, TheListFillsTheWindowBelowTheDateRow) {
    openQuery("LC_LSWTCX");
    resize(900, 500);
    const RECT picker = rectOf(1132);
    // The gap under the date row is a seventh of the picker's height in whole pixels; a picker 20
    // pixels high would leave 20 / 7 = 2.
    const int top = picker.bottom + (picker.bottom - picker.top) / 7;
    // The list keeps 2 pixels free on the left and reaches the right and bottom edges of the
    // window.
    EXPECT_EQ(rectOf(100), (RECT{2, top, 900, 500}));
}

TEST_F(LcCxFormTest, Broker15sQuickRangesOpenTheDateRowOfQueriesWithDates) {
    // Orders of the day have no date row, so broker 15 alone is not enough to show the buttons.
    openQuery("LC_WTCX", {.qsid = 15});
    for (int id : {3302, 3303, 3304}) EXPECT_FALSE(visible(id)) << id;

    openQuery("LC_LSWTCX", {.qsid = 15});
    const RECT week = px(5, 55, 36, 13);
    const int w = week.right - week.left, h = week.bottom - week.top;
    // The buttons keep the size and left edge of the template's first button, but take their top
    // from the start date picker, not from their own template row.
    const int top = px(45, 4, 60, 13).top;
    for (int i = 0; i < 3; ++i) {
        const int id = 3302 + i;
        EXPECT_TRUE(visible(id)) << id;
        const int left = week.left + i * (w + 3);
        EXPECT_EQ(rectOf(id), (RECT{left, top, left + w, top + h})) << id;
    }
    const RECT start = px(45, 4, 60, 13);
    // The label and the picker both move right by 3 * w + 14. The three buttons with two gaps of 3
    // take 3 * w + 6 of that, which leaves 8 pixels before the label.
    EXPECT_EQ(rectOf(1132).left, start.left + 3 * w + 14);
    EXPECT_EQ(rectOf(1150).left, px(5, 6, 38, 8).left + 3 * w + 14);
}

TEST_F(LcCxFormTest, Broker32sContractButtonShowsOnlyBesideTheProductHistory) {
    for (const char* code : {"LC_WDQCX_SZ", "LC_LSWTCX_SZ"}) {
        openQuery(code, {.qsid = 32});
        EXPECT_FALSE(visible(3161)) << code;
        EXPECT_EQ(text(3161), "合约信息") << code;
        const RECT info = rectOf(3161);
        // Even while hidden the button is moved to 5, 3 and given its text.
        EXPECT_EQ(std::make_pair(info.left, info.top), std::make_pair(LONG{5}, LONG{3})) << code;
        resize();
        // Neither the resize nor a refresh that queries again may bring the button up for these
        // codes.
        SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
        host.pump();
        EXPECT_FALSE(visible(3161)) << code;
    }
    openQuery("LC_LSCPCX_SZ", {.qsid = 32});
    EXPECT_EQ(query()->Function(), 2076);
    EXPECT_TRUE(visible(3161));
    EXPECT_EQ(text(3161), "合约信息");
    const RECT end = rectOf(1131), info = rectOf(3161);
    // Shown, the button stands 10 pixels right of the end date picker and level with it, with the
    // width it has in the template.
    EXPECT_EQ(info.left, end.right + 10);
    EXPECT_EQ(info.top, end.top);
    EXPECT_EQ(info.right - info.left, px(5, 72, 50, 14).right - px(5, 72, 50, 14).left);
}

TEST_F(LcCxFormTest, Broker7sAgreedSecuritiesPutTheirFiltersInTheDateRowsPlace) {
    // The dictionary query stays open, so the layout is checked while the filters are still empty
    // and before a list query can go out.
    host.backend.on(172, hostsim::Answer::Never());
    openQuery("YDGH_BDZQCX", {.qsid = 7});
    for (int id : {1150, 1132, 1149, 1131}) EXPECT_FALSE(visible(id)) << id;
    // The filter row moves up by the distance between the template's second row of pickers and its
    // first, 21 - 4 units.
    const int rise = px(45, 21, 60, 13).top - px(45, 4, 60, 13).top;
    for (int id : {1151, 3027, 1152, 3028, 1153, 3029, 3031, 3032, 3009}) {
        EXPECT_TRUE(visible(id)) << id;
    }
    EXPECT_EQ(rectOf(3029).top, px(255, 21, 45, 13).top - rise);
    // The label rises by its own distance, 23 - 6 units, so the expression comes down to the top
    // of the start date label. It is worked out apart from the edit's rise because labels and
    // edits start at different heights.
    EXPECT_EQ(rectOf(1151).top,
              px(5, 23, 38, 8).top - (px(5, 23, 38, 8).top - px(5, 6, 38, 8).top));
    // The list is compared whole, so the colour has to be set before the text and neither may be
    // repeated. 255 is red as a COLORREF.
    EXPECT_EQ(calls(3032), (std::vector<std::string>{
                               "SetTextColor 255",
                               "SetText 公布折算率仅供参考，实际折算率请与当地营业部联系获取"}));
    resize();
    const RECT notice = rectOf(3032);
    // With the filters above, the list starts below the notice instead of the pickers, after a gap
    // of half the notice's height.
    EXPECT_EQ(rectOf(100).top, notice.bottom + (notice.bottom - notice.top) / 2);
}

TEST_F(LcCxFormTest, AgreedContractsShowTheirStatusFilterWhereTheCheckBoxWas) {
    host.backend.on(172, hostsim::Answer::Never());
    openQuery("YDGH_DQHYCX");
    for (int id : {1150, 1132, 1149, 1131, 3009, 1154, 3030}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_FALSE(visible(3033));
    EXPECT_FALSE(visible(3032));
    EXPECT_EQ(rectOf(1154).left, px(215, 5, 48, 10).left);
    // The combo keeps its distance from its label: the label goes from 268 to the check box's 215,
    // so the combo goes the same way left, from 308 to about 255 units.
    EXPECT_EQ(rectOf(3030).left,
              px(308, 4, 60, 13).left - (px(268, 6, 38, 8).left - px(215, 5, 48, 10).left));
    // The same code under broker 7 adds the notice, which the default broker did not show.
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    EXPECT_TRUE(visible(3032));
    EXPECT_TRUE(
        hostCalled(3032, {"SetText", "以下查询结果仅供参考，实际购回金额以《交易协议书》为准"}));
}

TEST_F(LcCxFormTest, Broker32sHistoryOrdersFilterByRepurchaseCodeBesideTheEndDate) {
    openQuery("LC_LSWTCX_SZ", {.qsid = 32});
    EXPECT_EQ(text(1153), "回购代码:");
    EXPECT_TRUE(visible(1153));
    EXPECT_TRUE(visible(3028));
    const RECT edit = rectOf(3029), combo = rectOf(3028), end = rectOf(1131);
    // The combo covers the stretch from 20 to 80 pixels right of the edit's left edge, so it is 60
    // wide. The edit is hidden but still serves as the reference, and the label shifts by the same
    // 20.
    EXPECT_EQ(combo.left, edit.left + 20);
    EXPECT_EQ(combo.right, edit.left + 80);
    EXPECT_EQ(combo.top, end.top);
    EXPECT_EQ(rectOf(1153).left, px(215, 23, 38, 8).left + 20);
    EXPECT_FALSE(visible(3029));
}

TEST_F(LcCxFormTest, Broker32sOrdersOfTheDayOfferTwoQueriesInTheExportRow) {
    openQuery("LC_WTCX_SZ", {.qsid = 32});
    EXPECT_TRUE(visible(1155));
    EXPECT_TRUE(visible(3034));
    // Both entries are there as soon as the window opens, and the first is already chosen.
    EXPECT_EQ(SendMessageA(item(3034), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(text(3034), "委托查询");
    EXPECT_EQ(rectOf(3034).top, rectOf(3007).top);
    // The label sits 3 pixels lower than the export button and the combo.
    EXPECT_EQ(rectOf(1155).top, rectOf(3007).top + 3);
}

TEST_F(LcCxFormTest, Broker53sProductHistoryHasTwoTabsAsWideAsTheirTexts) {
    openQuery("LC_LSCPCX_SZ", {.qsid = 53});
    EXPECT_TRUE(visible(3098));
    EXPECT_EQ(SendMessageA(item(3098), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(item(3098), TCM_GETCURSEL, 0, 0), 0);
    const RECT tabs = rectOf(3098), placed = px(5, 2, 120, 15);
    // "滚动发行产品" and "单期发行产品": six double-byte characters of 12 pixels each.
    EXPECT_EQ(tabs.right - tabs.left, 72 + 72 + 30);
    // Just the width follows the texts; position and height stay those of the template.
    EXPECT_EQ(std::make_pair(tabs.left, tabs.top), std::make_pair(placed.left, placed.top));
    EXPECT_EQ(tabs.bottom - tabs.top, placed.bottom - placed.top);
}

TEST_F(LcCxFormTest, NoticesOfBrokers79And18) {
    openQuery("LC_WTCX_SZ", {.qsid = 79});
    EXPECT_TRUE(visible(3005));
    EXPECT_EQ(text(3005), "到期日为非交易日的自动顺延至下一个交易日。");
    EXPECT_TRUE(hostCalled(3005, {"SetTextColor", "255"}));
    // Without a date row the notice takes the top left corner; with one, as in the next window, it
    // stands 5 pixels right of the end date and its bottom 5 pixels higher.
    const RECT top = rectOf(3005);
    EXPECT_EQ(std::make_pair(top.left, top.top), std::make_pair(LONG{5}, LONG{3}));

    openQuery("LC_LSWTCX_SZ", {.qsid = 79});
    const RECT end = rectOf(1131), beside = rectOf(3005);
    EXPECT_TRUE(visible(3005));
    EXPECT_EQ(beside.left, end.right + 5);
    EXPECT_EQ(beside.bottom, end.bottom - 5);

    for (const char* code : {"LC_WDQCX_SZ", "LC_WDQCX_SZEx", "WY_WDQCX_SZ"}) {
        openQuery(code, {.qsid = 18});
        EXPECT_TRUE(visible(3032)) << code;
        // 16711680 is 0xFF0000, which is blue as a COLORREF because red is the low byte.
        EXPECT_EQ(calls(3032),
                  (std::vector<std::string>{"SetTextColor 16711680",
                                            "SetText 提示:对于开启“到期自动续做”的合约，到期日本金"
                                            "会被冻结(不可用)，续做取消后，本金可以释放。"}))
            << code;
    }
    openQuery("LC_WDQCX_SZ", {.qsid = 18});
    resize(900, 500);
    const RECT count = rectOf(3008), label = rectOf(1150), notice = rectOf(3032);
    // After the resize the notice runs from 2 to the left edge of the count, so a wider count
    // shortens it; top and bottom come from the start date label.
    EXPECT_EQ(notice, (RECT{2, label.top, count.left, label.bottom}));
}

// --- Messages ---

TEST_F(LcCxFormTest, RefreshQueriesAgainZoomAndUserChangeDoNot) {
    openQuery("LC_LSWTCX");
    HWND window = feature()->GetHwnd();
    // The zoom is answered with 1 and the user change with 0. The queue is pumped before counting,
    // so a query posted by either would show up beside the one sent at opening.
    EXPECT_EQ(SendMessageA(window, UM_FEATUREREFRESH, 1, FEATUREREFRESH_ZOOM), 1);
    EXPECT_EQ(SendMessageA(window, UM_SESSIONCHANGED, 0, 0), 0);
    host.pump();
    EXPECT_EQ(requests(2018).size(), 1u);
    EXPECT_EQ(SendMessageA(window, UM_FEATUREREFRESH, 0, 0), 0);
    host.pump();
    EXPECT_EQ(requests(2018).size(), 2u);
}

TEST_F(LcCxFormTest, LoadedBroker53NamesTheExportWithTheQueryTitle) {
    const struct {
        const char* code;
        int loadedBroker;
        std::vector<UINT> messages;
        // Null means that no title message is expected; an empty string means that the message is
        // sent with an empty title.
        const char* title;
    } cases[] = {{"LC_WTCX", 53, {NLM_EXPORTTITLE, NLM_EXPORT}, "委托查询"},
                 {"LC_WTCX_SZ", 53, {NLM_EXPORTTITLE, NLM_EXPORT}, ""},
                 {"LC_WTCX", 0, {NLM_EXPORT}, nullptr}};
    for (const auto& c : cases) {
        openQuery(c.code, {.qsid = 0}, c.loadedBroker);
        // Opening has already sent messages to the list, so this index marks the first one caused
        // by the click. With a title expected, that one has to be NLM_EXPORTTITLE, ahead of the
        // export it names.
        const size_t before = list()->messages().size();
        ASSERT_TRUE(click(3007)) << c.code;
        std::vector<UINT> sent;
        const auto& messages = list()->messages();
        for (size_t i = before; i < messages.size(); ++i) sent.push_back(messages[i].message);
        EXPECT_EQ(sent, c.messages) << c.code;
        if (c.title) {
            EXPECT_EQ(messages[before].texts.at(0), c.title) << c.code;
        }
    }
}

TEST_F(LcCxFormTest, ListAnswersAreShownCachedAndCounted) {
    host.backend.on(2018, hostsim::Answer::Ok({{{118, "1"}}, {{118, "2"}}, {{118, "3"}}}));
    openQuery("LC_LSWTCX");
    EXPECT_EQ(text(3008), "共3条");
    EXPECT_TRUE(host.backend.isCached("C1", "ZRB_ID_QVRZKL2018"));
    EXPECT_EQ(list()->mode(), 16);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
    EXPECT_FALSE(host.busy());

    // The second query fails: the list itself shows the failure, in mode 1 instead of 16, and no
    // message box opens.
    host.backend.on(2018, hostsim::Answer::Error(-1, "查询失败"));
    click(3009);
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(LcCxFormTest, Broker79sTotalsLineAndItsExplanation) {
    // The totals arrive as one comma-separated value. The first two parts appear in the line, and
    // the third, "x", must not.
    host.backend.on(2010, hostsim::Answer::Ok({{{1227, "1000.00,950.00,x"}}}));
    openQuery("LC_WDQCX_SZ", {.qsid = 79});
    EXPECT_TRUE(
        hostCalled(3032, {"SetText",
                          "未到期报价回购总量:1000.00元 质押折算金额:950.00元\t\t\t\t到期日为非交"
                          "易日的自动顺延至下一个交易日。"}));
    HWND tip = nullptr;
    // The tooltip is a top-level window and not an item of the form, so it is searched for among
    // the desktop's children and recognised by its maximum width.
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (win32sim::ToolTip(h).maxWidth == 1200) tip = h;
    ASSERT_NE(tip, nullptr);
    win32sim::ToolTipRecord record = win32sim::ToolTip(tip);
    EXPECT_TRUE(record.active);
    EXPECT_EQ(record.background, 0xFFFFFFu);
    EXPECT_EQ(record.textColor, 0xC80000u);
    EXPECT_EQ(record.initialDelay, 100);
    EXPECT_EQ(record.autoPopDelay, 3000);
    // The tooltip is ready after the answer but has no tool yet; the tool is added when the
    // pointer moves over the line.
    EXPECT_TRUE(record.tools.empty());

    resize(900, 500);
    const RECT line = rectOf(3032);
    // Two moves inside the line must give one tool and two relayed messages, so the tool may not
    // be added again on each move.
    for (int i = 0; i < 2; ++i) {
        const POINT inside = {line.left + 5, line.top + 2};
        PostMessageA(feature()->GetHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
        host.pump();
    }
    // The record is a copy taken before the moves and has to be read again.
    record = win32sim::ToolTip(tip);
    ASSERT_EQ(record.tools.size(), 1u);
    EXPECT_EQ(record.tools[0].id, 1u);
    // The tool's rectangle is the line's place after the resize, since the line was still
    // elsewhere or narrower when the tooltip was made.
    EXPECT_EQ(record.tools[0].rect, line);
    EXPECT_EQ(
        record.tools[0].text,
        std::string("1、未到期报价回购总量:截至前一交易日日终，溪山证券所有存续的未到期报价回购交"
                    "易总金额，且不含当日到期交易。\r\n") +
            "2、质押折算金额:质押折算金额=标准券总额X报价回购占用率上限\r\n其中：" +
            "标准券总额：截至前一交易日日终，溪山证券提交的用以作为报价回购交易履约担保的质押物"
            "，以符合《客户协议》约定的计算方法折算为交易所标准券数量所对应的金额。\r\n" +
            "报价回购占用率上限：溪山证券报价回购总额占标准券总额的比率上限，由溪山证券根据内部管"
            "理制度设定，最高不超过95%。");
    EXPECT_EQ(record.relayed, (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEMOVE}));
    EXPECT_EQ(win32sim::CursorsSet().back(), LoadCursorA(nullptr, IDC_HAND));
}

}  // namespace
