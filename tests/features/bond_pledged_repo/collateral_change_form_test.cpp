// The collateral-change window's form per broker: its change types and what each opens and
// empties, the rows each broker shows, the lists beside the form, broker 53's rebuilt form, the
// holder combo, and what activation and refresh ask for.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collateral_change_fixture.h"
#include "core/settings.h"
#include "support/combo_lines.h"
#include "support/tab_titles.h"

namespace {

using namespace qvtest;
using Lines = std::vector<std::string>;
using Ids = std::vector<int>;

// Opens the window for one broker at a time with openAs, then reads back what the form shows:
// combo lines, open and closed fields, rectangles, and the requests the simulated host recorded.
// The parameterised suites put one table row per broker or change type through the same checks,
// while broker 53, whose form is laid out differently, gets tests of its own. Settings that affect
// opening, such as g_nFontSize, have to be set before openAs. Where one test opens several brokers
// it calls close in between, but the host's request record carries on, so later counts include the
// earlier windows' requests.
class CollateralFormTest : public CollateralChangeTest {
protected:
    // GetWindowRect answers in screen coordinates; mapping from the null window turns them into
    // the feature's client coordinates, so that they can be compared with client() and the
    // controls' rectangles. The 2 makes MapWindowPoints treat the RECT as its two corner points.
    RECT listRect(int id) const {
        RECT rect{};
        GetWindowRect(list(id)->hwnd(), &rect);
        MapWindowPoints(nullptr, feature()->GetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    RECT client() const {
        RECT rect{};
        GetClientRect(feature()->GetHwnd(), &rect);
        return rect;
    }
    int limitOf(int id) const {
        return static_cast<int>(SendMessageA(item(id), EM_GETLIMITTEXT, 0, 0));
    }
};

struct TypesCase {
    int broker;
    Lines types;
};

class CollateralTypesTest : public CollateralFormTest,
                            public ::testing::WithParamInterface<TypesCase> {};

// The position of each line matters beyond this test, because the other tests choose a change type
// by index. Index 1 is 只换出现金 for broker 51 but 补券申报 for broker 53, so reordering a list changes
// what those tests exercise.
TEST_P(CollateralTypesTest, TheBrokerListsItsChangeTypesAndBothNaturesFirstSelected) {
    openAs(GetParam().broker);
    EXPECT_EQ(ComboLines(item(kChangeType)), GetParam().types);
    EXPECT_EQ(comboSelection(kChangeType), 0);
    for (int natures : {kSwapOutNature, kSwapInNature}) {
        EXPECT_EQ(ComboLines(item(natures)), (Lines{"无限售流通股 #0", "首发后限售股 #0"}));
        EXPECT_EQ(comboSelection(natures), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Brokers, CollateralTypesTest,
    ::testing::Values(TypesCase{51, {"以券换券 #0", "只换出现金 #0", "只换入券 #0", "只换出券 #0"}},
                      TypesCase{52, {"以券换券 #0", "只换出现金 #0", "只换入券 #0", "只换出券 #0"}},
                      TypesCase{53, {"换券申报 #0", "补券申报 #0", "换出孳息 #0"}},
                      TypesCase{56, {"变更券 #0", "换出金额 #0"}},
                      TypesCase{81, {"变更券 #0", "换出金额 #0"}},
                      TypesCase{7, {"变更券 #0", "换出金额 #0"}}),
    [](const auto& info) { return "Broker" + std::to_string(info.param.broker); });

// The index is a position in that broker's own change-type list. In each table row, enabled and
// disabled together name the amount and all six fields of the two sides, so no field's state goes
// unchecked.
struct EnableCase {
    const char* name;
    int broker;
    int index;
    Ids enabled;
    Ids disabled;
    bool swapsEmptied;  // both codes and quantities, natures without selection
};

class CollateralEnableTest : public CollateralFormTest,
                             public ::testing::WithParamInterface<EnableCase> {};

// The form is filled under the first type, where both sides are open, and only then is the type
// changed; otherwise an emptied field could not be told from one that was never filled. The
// swap-in nature goes to 1 for the same reason: kept gives 1, emptied gives -1, and a reset to the
// first line would give 0 and fail either way.
TEST_P(CollateralEnableTest, TheChangeTypeOpensItsSidesAndEmptiesWhatItCloses) {
    const EnableCase& c = GetParam();
    openAs(c.broker);
    ASSERT_TRUE(type(kSwapOutQty, "100"));
    ASSERT_TRUE(type(kSwapInQty, "200"));
    ASSERT_TRUE(choose(kSwapInNature, 1));
    ASSERT_TRUE(choose(kChangeType, c.index));
    for (int id : c.enabled) EXPECT_TRUE(enabled(id)) << id;
    for (int id : c.disabled) EXPECT_FALSE(enabled(id)) << id;
    // A combo without a selection answers -1 (CB_ERR). In the other branch a closed side still
    // keeps its contents: SwapInOnly disables the swap-out quantity, yet its 100 must still be
    // there.
    if (c.swapsEmptied) {
        EXPECT_EQ(text(kSwapOutQty), "");
        EXPECT_EQ(text(kSwapInQty), "");
        EXPECT_EQ(comboSelection(kSwapOutNature), -1);
        EXPECT_EQ(comboSelection(kSwapInNature), -1);
    } else {
        EXPECT_EQ(text(kSwapOutQty), "100");
        EXPECT_EQ(text(kSwapInQty), "200");
        EXPECT_EQ(comboSelection(kSwapInNature), 1);
    }
}

const Ids kOutSide = {kSwapOutCode, kSwapOutNature, kSwapOutQty};
const Ids kInSide = {kSwapInCode, kSwapInNature, kSwapInQty};
// The first list is taken by value, so extending it leaves kOutSide and kInSide as they were for
// the next caller.
Ids Join(Ids a, const Ids& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Emptying does not follow from which side is closed. For broker 53, Supplement opens the swap-in
// side and still empties the quantities and natures of both, while Interest closes most of the
// fields and empties none.
INSTANTIATE_TEST_SUITE_P(
    Types, CollateralEnableTest,
    ::testing::Values(EnableCase{"CashOnly", 51, 1, {kAmount}, Join(kOutSide, kInSide), true},
                      EnableCase{"SwapInOnly", 52, 2, kInSide, Join(kOutSide, {kAmount}), false},
                      EnableCase{"SwapOutOnly", 51, 3, kOutSide, Join(kInSide, {kAmount}), false},
                      EnableCase{"Supplement", 53, 1, kInSide, Join(kOutSide, {kAmount}), true},
                      EnableCase{"Interest",
                                 53,
                                 2,
                                 {kAmount, kSwapInNature},
                                 Join(kOutSide, {kSwapInCode, kSwapInQty}),
                                 false},
                      EnableCase{"Amount", 7, 1, {kAmount}, Join(kOutSide, kInSide), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The amount can only be typed while the second type has it open, hence the detour. That type also
// leaves both natures at -1, so finding 0 afterwards proves that going back selects the first line
// again. An amount left behind would otherwise stay in a field the user can no longer edit.
TEST_F(CollateralFormTest, BackToTheFirstTypeAnAmountIsEmptiedAndBothNaturesAreFirstAgain) {
    openAs(51);
    EXPECT_FALSE(enabled(kAmount));
    ASSERT_TRUE(choose(kChangeType, 1));
    ASSERT_TRUE(type(kAmount, "500.00"));
    ASSERT_TRUE(choose(kChangeType, 0));
    EXPECT_EQ(text(kAmount), "");
    EXPECT_FALSE(enabled(kAmount));
    EXPECT_EQ(comboSelection(kSwapOutNature), 0);
    EXPECT_EQ(comboSelection(kSwapInNature), 0);
    for (int id : Join(kOutSide, kInSide)) EXPECT_TRUE(enabled(id)) << id;
}

// A remarkLimit of 0 also switches off the checks of the limit and of remarkOpen, so remarkOpen
// has no effect in the rows for brokers 51 and 7.
struct RowsCase {
    int broker;
    int remarkLimit;  // 0: no remark row
    bool agreement;
    bool positionQuery;  // and the lookup's form
    bool remarkOpen;
};

class CollateralRowsTest : public CollateralFormTest,
                           public ::testing::WithParamInterface<RowsCase> {};

// Positions are measured against neighbouring controls, so most expectations hold wherever the
// form itself sits. The agreement label is expected 3 pixels lower than its edit (6 against 3
// below the trader name).
TEST_P(CollateralRowsTest, TheBrokerShowsItsRowsWhereTheyBelong) {
    const RowsCase& c = GetParam();
    openAs(c.broker);
    EXPECT_EQ(visible(kRemark), c.remarkLimit != 0);
    EXPECT_EQ(visible(kRemarkLabel), c.remarkLimit != 0);
    EXPECT_EQ(visible(kNotice), c.broker == 56);
    const RECT order = rectOf(kOrder);
    if (c.remarkLimit) {
        EXPECT_EQ(limitOf(kRemark), c.remarkLimit);
        EXPECT_EQ(enabled(kRemark), c.remarkOpen);
        // Broker 56 has its notice below the remark, so its button follows another control; the
        // test of broker 56's notice checks that position.
        if (c.broker != 56) {
            EXPECT_EQ(order.top, rectOf(kRemark).bottom + 5);
        }
    }
    EXPECT_EQ(visible(kAgreementNo), c.agreement);
    EXPECT_EQ(visible(kAgreementNoLabel), c.agreement);
    if (c.agreement) {
        EXPECT_EQ(rectOf(kAgreementNo).top, rectOf(kTraderName).bottom + 3);
        EXPECT_EQ(rectOf(kAgreementNoLabel).top, rectOf(kTraderName).bottom + 6);
    }
    EXPECT_EQ(visible(kPositionQuery), c.positionQuery);
    // The brokers with the position query button, 15 and 81, keep the counterparty's trader name
    // closed to typing; the other brokers in the table leave it open.
    EXPECT_EQ(enabled(kCpTraderName), !c.positionQuery);
    if (c.positionQuery) {
        EXPECT_EQ(rectOf(kPositionQuery).top, 2);
        EXPECT_EQ(text(kPositionQuery), "持仓查询");
        EXPECT_EQ(limitOf(kAgreementNo), 8);
    }
}

// Broker 52 is the one that shows the remark but starts with it closed; the lists' tests cover the
// security answer that opens it. Broker 53 is left out because its rows sit elsewhere and have
// their own test.
INSTANTIATE_TEST_SUITE_P(
    Brokers, CollateralRowsTest,
    ::testing::Values(RowsCase{15, 900, true, true, true}, RowsCase{42, 900, true, false, true},
                      RowsCase{51, 0, true, false, false}, RowsCase{52, 900, true, false, false},
                      RowsCase{56, 170, true, false, true}, RowsCase{81, 160, true, true, true},
                      RowsCase{7, 0, false, false, false}),
    [](const auto& info) { return "Broker" + std::to_string(info.param.broker); });

TEST_F(CollateralFormTest, Broker56ShowsTheRemarksNoticeBelowItAndTheButtonBelowTheHiddenRow) {
    openAs(56);
    // rfind with position 0 can match only at the very start, which makes this a prefix check; the
    // rest of the notice may change freely.
    EXPECT_EQ(text(kNotice).rfind("必填内容：", 0), 0u) << text(kNotice);
    const RECT notice = rectOf(kNotice), remark = rectOf(kRemark);
    EXPECT_EQ(notice.top, remark.bottom + 2);
    EXPECT_EQ(notice.left, rectOf(kRemarkLabel).left);
    EXPECT_EQ(notice.right, remark.right);
    // The anchor is hidden but keeps its rectangle, and the button is placed from it. Moving or
    // removing that invisible control would move the button.
    const RECT order = rectOf(kOrder), anchor = rectOf(kAnchor);
    EXPECT_EQ(order.top, anchor.bottom + 5);
    EXPECT_EQ(order.right, anchor.right);
    EXPECT_FALSE(visible(kAnchor));
}

// The widths fit together: the collateral list starts 3 pixels right of the counterparty code and
// is 297 wide, so it ends at 300, and the contracts start at 303, leaving a gap of 3. The
// contracts then take whatever width is left, up to 3 pixels from the edge.
TEST_F(CollateralFormTest, TheListsFillTheAreaRightOfTheForm) {
    openAs(7);
    const RECT anchor = rectOf(kCpTraderCode), area = client();
    const RECT collateral = listRect(101), contracts = listRect(100);
    EXPECT_EQ(collateral.left, anchor.right + 3);
    EXPECT_EQ(collateral.right - collateral.left, 297);
    EXPECT_EQ(collateral.top, anchor.top);
    EXPECT_EQ(collateral.bottom, area.bottom - 3);
    EXPECT_EQ(contracts.left, anchor.right + 303);
    EXPECT_EQ(contracts.right, area.right - 3);
    EXPECT_EQ(contracts.top, anchor.top);
    close();

    // With the position query button at the top of broker 81's window, both lists begin at a fixed
    // 24 and not at the counterparty code's row.
    openAs(81);
    EXPECT_EQ(listRect(101).top, 24);
    EXPECT_EQ(listRect(100).top, 24);
    close();

    openAs(56);
    // Without a collateral list the contracts move into its place, starting at 3 pixels from the
    // form and not at 303.
    EXPECT_EQ(window().hostControl(101), nullptr);
    const RECT alone = listRect(100);
    EXPECT_EQ(alone.left, rectOf(kCpTraderCode).right + 3);
    EXPECT_EQ(alone.right, client().right - 3);
}

TEST_F(CollateralFormTest, Broker53RebuildsTheFormAroundSubjectsWithTabsOverOneList) {
    openAs(53);
    EXPECT_EQ(TabTitles(item(kTabs)), (Lines{"合约查询", "合约质押券查询", "可质押券查询"}));
    // The titles have 4, 7 and 6 characters, which at 12 pixels each give 48, 84 and 72; with 45
    // more the tab is 249 wide. A changed title therefore changes this width, and with it the
    // contract number's row, which starts at the tab's right edge.
    EXPECT_EQ(rectOf(kTabs).right - rectOf(kTabs).left, 48 + 84 + 72 + 45);
    EXPECT_EQ(text(kRemarkLabel), "补充条款:");
    EXPECT_EQ(text(kPositionQuery), "查询");
    for (int id : {kRemark, kOwnSubject, kTabs, kAgreementNo, kCpDealer})
        EXPECT_TRUE(visible(id)) << id;
    for (int id : {kCpTraderName, kPositionQuery, kContractNo, kTerms, kCpTrader})
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_EQ(window().hostControl(101), nullptr);
    EXPECT_EQ(SendMessageA(item(kCpDealer), CB_GETDROPPEDWIDTH, 0, 0), 120);

    // The own subject in the hidden row, the agreement number below it.
    const RECT anchor = rectOf(kAnchor);
    EXPECT_EQ(rectOf(kOwnSubject).top, anchor.top);
    EXPECT_EQ(rectOf(kAgreementNo).top, anchor.bottom + 2);
    EXPECT_EQ(rectOf(kAgreementNo).left, anchor.left);
    EXPECT_EQ(rectOf(kAgreementNoLabel).top, anchor.bottom + 5);
    // The counterparty's rows below the dealer, one edit and 3 pixels apart.
    const RECT dealer = rectOf(kCpDealer);
    // One row is 18 + 3 = 21 pixels, so the counterparty's trader code lies 84 below the dealer
    // and the remark 168.
    const int pitch = 18 + 3;
    EXPECT_EQ(rectOf(kCpSubjectCode).top, dealer.top + pitch);
    EXPECT_EQ(rectOf(kCpTraderCode).top, dealer.top + 4 * pitch);
    EXPECT_EQ(rectOf(kRemark).top, dealer.top + 8 * pitch);
    EXPECT_EQ(rectOf(kRemark).left, dealer.left);
    // The trader combo and the trader code share one place. Only one of them may be visible at a
    // time, and the combo takes over once a dealer's subject has been picked.
    EXPECT_EQ(rectOf(kCpTrader).top, rectOf(kCpTraderCode).top);
    const RECT order = rectOf(kOrder);
    EXPECT_EQ(order.top, rectOf(kRemark).bottom + 8);
    EXPECT_EQ(order.right, rectOf(kRemark).right);
    const RECT terms = rectOf(kTerms);
    // The label keeps a distance of one button height below the button.
    EXPECT_EQ(rectOf(kTermsLabel).top, order.bottom + (order.bottom - order.top));
    EXPECT_EQ(terms.top, rectOf(kTermsLabel).bottom + 3);
    EXPECT_EQ(terms.right, order.right - 7);
    EXPECT_EQ(terms.bottom - terms.top, 120);

    // The tab heads the list; the contract number's row follows it.
    const RECT tabs = rectOf(kTabs);
    EXPECT_EQ(tabs.left, dealer.right + 3);
    EXPECT_EQ(tabs.top, dealer.top);
    EXPECT_EQ(listRect(100).top, tabs.bottom + 3);
    EXPECT_EQ(rectOf(kContractNoLabel).left, tabs.right);
    EXPECT_EQ(rectOf(kContractNoLabel).top, tabs.top + 3);
    EXPECT_EQ(rectOf(kContractNo).left, rectOf(kContractNoLabel).right + 3);
    EXPECT_EQ(rectOf(kPositionQuery).left, rectOf(kContractNo).right + 3);
}

TEST_F(CollateralFormTest, TheHolderComboListsTheShenzhenAccountsByTheirIndex) {
    openAs(7);
    // The number after # is not the line's position: the first line carries 1 and the second 2. A
    // selection of 0 therefore stands for the account numbered 1, and the two must not be mixed
    // up.
    EXPECT_EQ(ComboLines(item(kHolder)), (Lines{"深A 0100005678 #1", "深B 2100001111 #2"}));
    EXPECT_EQ(comboSelection(kHolder), 0);
}

// The dictionary's job records a wait of 10000, so it is fetched synchronously, and the window is
// never marked busy for it or for the contracts. The subject and dealer requests, 1124 and 1790,
// belong to broker 53's opening and must not appear here.
TEST_F(CollateralFormTest, ActivationFetchesTheDictionaryThenAsksForTheContracts) {
    openAs(7);
    ASSERT_EQ(requests(180).size(), 1u);
    EXPECT_EQ(request(180).waits, (std::vector<uint32_t>{10000}));
    ASSERT_EQ(sent(1866, 1866).size(), 1u);
    EXPECT_EQ(fields(request(1866)), (Fields{{362, "PC.SZZY_ZYBG"}}));
    EXPECT_TRUE(requests(1124).empty());
    EXPECT_TRUE(requests(1790).empty());
    EXPECT_TRUE(host.busyCalls().empty());
    // The list was given the contracts' columns before any answer.
    const std::vector<hostsim::ListHandover>& handovers = list(100)->handovers();
    ASSERT_GE(handovers.size(), 1u);
    EXPECT_EQ(handovers[0].mode, 18);
    EXPECT_EQ(handovers[0].function, 1866);
    EXPECT_FALSE(handovers[0].sent);
    close();

    openAs(56);
    // The record still holds broker 7's fetch, so a total of 1 means that broker 56 added none.
    // The contracts' count of 2 on the next line is one from each window.
    EXPECT_TRUE(requests(180).size() == 1u) << "broker 56 fetches no dictionary";
    EXPECT_EQ(sent(1866, 1866).size(), 2u);
}

TEST_F(CollateralFormTest, Broker53ActivatesWithItsSubjectsDealersAndFirstTabAndNothingElse) {
    openAs(53);
    ASSERT_EQ(sent(1124, 0).size(), 1u);
    // Here 1124 goes out with an empty security code (140), because it asks for the holder's own
    // subjects; a lookup of a swap code sends the same function with the code filled in.
    EXPECT_EQ(fields(request(1124)),
              (Fields{{125, "0"}, {123, "0100005678"}, {362, "PC.SZZY_ZYBG"}, {140, ""}}));
    ASSERT_EQ(sent(1790, 1).size(), 1u);
    EXPECT_EQ(fields(request(1790)), (Fields{{1217, "DFJYSINFO"}, {362, "PC.SZZY_ZYBG"}}));
    // Busy from the dealers' and the list's requests until their answers.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
    ASSERT_EQ(sent(1866, 1866).size(), 1u);
    // The dictionary, the collateral and the third tab's list are asked for only when their tab is
    // chosen.
    for (int function : {180, 182, 1868}) EXPECT_TRUE(requests(function).empty()) << function;
}

TEST_F(CollateralFormTest, OnlyBroker53SkipsTheZoomOnActivation) {
    // The zoom is applied during activation, so the size has to be set before openAs. It is a
    // global and is put back to 0 before the checks, so that later tests open without zoom.
    g_nFontSize = 1;
    openAs(7);
    const int zoomed = rectOf(kHolder).left;
    close();
    openAs(53);
    const int plain = rectOf(kHolder).left;
    g_nFontSize = 0;
    EXPECT_EQ(plain, 114);
    EXPECT_GT(zoomed, plain);
}

// A refresh alone repeats nothing for broker 7; UM_SESSIONCHANGED has to come first. The contract
// answer is set only after opening, so the row chosen further down can only come from the repeated
// request.
TEST_F(CollateralFormTest, ARefreshAsksAgainOnlyAfterAUserChangeExceptForBroker53) {
    openAs(7);
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(requests(180).size(), 1u);
    EXPECT_EQ(requests(1866).size(), 1u);
    host.backend.on(1866, hostsim::Answer::Ok({kContract}));
    post(UM_FEATUREREFRESH, 0, 5);
    EXPECT_EQ(requests(1866).size(), 1u) << "a zoom asks for nothing";

    post(UM_SESSIONCHANGED);
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(requests(180).size(), 2u);
    EXPECT_EQ(requests(1866).size(), 2u);
    chooseRow(0);
    EXPECT_EQ(text(kTraderCode), "T001");
    // The chosen row has filled the trader code by now, which gives the second user change
    // something to clear.
    post(UM_SESSIONCHANGED);
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(text(kTraderCode), "") << "the form is cleared";
    close();

    openAs(53);
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(sent(1124, 0).size(), 2u);
    EXPECT_EQ(sent(1790, 1).size(), 2u);
    // The total of 5 is made up of 3 from broker 7 (its opening and two user changes) and 2 from
    // broker 53 (its opening and a refresh with no user change before it).
    EXPECT_EQ(sent(1866, 1866).size(), 5u);
}

}  // namespace
