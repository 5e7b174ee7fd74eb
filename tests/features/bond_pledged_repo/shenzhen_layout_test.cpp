// The Shenzhen declaration window's form per feature code and broker, and how it sets its list
// up at creation.
#include <regex>

#include "shenzhen_fixture.h"
#include "win32sim/controls.h"
#include "xml/res_string_table.h"

namespace {

using namespace szzy;
using qvtest::Fields;

// Expected texts that live in the resource table are read from it, so a test compares against the
// same entry and holds no copy of the wording.
std::string Res(UINT id) {
    return std::string(GetResString(nullptr, id));
}

class ShenzhenLayoutTest : public qvtest::ShenzhenDeclarationTest {};

// The codes that open the window on an existing contract, as opposed to SZZY_WTQR, which confirms
// a declaration. Tests that loop over them close the window at the end of each round.
constexpr const char* kContractCodes[] = {"SZZY_DQXZ", "SZZY_DQGH", "SZZY_TQGH", "SZZY_JCZYWT"};

TEST_F(ShenzhenLayoutTest, AnyOtherBrokerConfirmsOnTheDictionaryRoadWithoutPriming) {
    openAs("SZZY_WTQR", 7);
    // Comparing the whole Fields vector also fixes the order of the fields and rules out extra
    // ones.
    EXPECT_EQ(fields(request(180)), (Fields{{4188, "13010"}, {362, "PC.SZZY_WTQR"}}));
    EXPECT_EQ(request(182).field(4188)->value, "13010");
    // The dictionary waited for at creation and again at the activation, then both lists.
    EXPECT_EQ(listTrace(), (std::vector<std::string>{"0x236D job 180", "0x236D job 180",
                                                     "0x236E job 182", "0x236E job 182"}));
    // Function 1866 fills the list for the contract codes. A request here would mean the
    // confirmation had been primed like them.
    EXPECT_TRUE(requests(1866).empty());

    // The lines carry item data 0, so the data cannot tell them apart; their position has to.
    EXPECT_EQ(comboLines(kDeclType),
              (std::vector<std::string>{"初始交易 #0", "到期续做 #0", "质押变更 #0", "提前购回 #0",
                                        "解除质押 #0"}));
    EXPECT_EQ(text(kDeclType), "初始交易");
    EXPECT_EQ(text(kOrder), "接受");
    EXPECT_EQ(text(kRateLabel), "年利率:");
    for (int id : {kDeclTypeLabel, kDeclType, kReject, kRate, kDate, kTrader, kCpSubject})
        EXPECT_TRUE(visible(id)) << id;
    for (int id : {kCode, kQty, kAmount, kPrice, kValue, kRemark, kAgreementNo, kNotice})
        EXPECT_FALSE(visible(id)) << id;
    // Hidden controls keep their rectangles, so the hidden code edit still serves as the
    // reference: the type list stands at its left edge, on the row of the code label.
    EXPECT_EQ(rectOf(kDeclTypeLabel).top, rectOf(kCodeLabel).top);
    EXPECT_EQ(rectOf(kDeclType).left, rectOf(kCode).left);
    EXPECT_EQ(rectOf(kTrader).top, rectOf(kDate).bottom + 4);
    EXPECT_EQ(rectOf(kTrader).right - rectOf(kTrader).left,
              rectOf(kDate).right - rectOf(kDate).left);
    // The template row 29 is 43.5 pixels, which MulDiv rounds to 44, so the dealer edit is
    // expected at 24.
    EXPECT_EQ(rectOf(kDealer).top, MulDiv(29, 12, 8) - 20);
}

TEST_F(ShenzhenLayoutTest, TheContractCodesOfAnyOtherBrokerKeepTheTemplatesRows) {
    for (const char* code : {"SZZY_DQGH", "SZZY_TQGH", "SZZY_JCZYWT", "SZZY_DQXZ"}) {
        SCOPED_TRACE(code);
        openAs(code, 7);
        for (int id : {kHolder, kCode, kQty, kAmount, kPrice, kValue, kTrader, kDealer, kSubject,
                       kCpTrader, kCpDealer, kCpSubject, kOrder})
            EXPECT_TRUE(visible(id)) << id;
        for (int id : {kRemark, kReject, kDeclType, kAgreementNo}) EXPECT_FALSE(visible(id)) << id;
        EXPECT_EQ(text(kOrder), "确  定");
        // The trace is read from index 0 in each round and still has four entries, so a reopened
        // window starts with an empty message record. Each 0x2341 comes before the 0x2340 that
        // names the job.
        EXPECT_EQ(listTrace(), (std::vector<std::string>{"0x2341 (18,1)", "0x2340 job 1866",
                                                         "0x2341 (18,1)", "0x2340 job 1866"}))
            << "the priming, then the activation's answer";
        EXPECT_TRUE(requests(180).empty());
        const bool renewal = std::string(code) == "SZZY_DQXZ";
        // Of these codes, the renewal alone shows the mode, rate and date rows; for the other
        // three the same controls must be hidden, not just empty.
        for (int id : {kRenewLabel, kRenew, kRateLabel, kRate, kRateUnit, kDateLabel, kDate})
            EXPECT_EQ(visible(id), renewal) << id;
        if (renewal) {
            EXPECT_EQ(comboLines(kRenew), (std::vector<std::string>{"不变更 #10", "变更 #11"}));
            EXPECT_EQ(text(kRateLabel), "到期年利率:");
            EXPECT_EQ(text(kRenewLabel), "续作模式:");
        }
        close();
    }
}

TEST_F(ShenzhenLayoutTest, TheDateShowsAsYearMonthDayOnlyWhereTheFormSetsIt) {
    // regex_match has to cover the whole text, so a month or day without its leading zero, or
    // anything after the date, counts as no match.
    const std::regex day("\\d{4}-\\d{2}-\\d{2}");
    for (const char* code : {"SZZY_WTQR", "SZZY_DQXZ", "SZZY_DQGH", "SZZY_TQGH", "SZZY_JCZYWT"}) {
        SCOPED_TRACE(code);
        openAs(code, 7);
        const std::string code_(code);
        EXPECT_EQ(std::regex_match(text(kDate), day), code_ == "SZZY_WTQR" || code_ == "SZZY_DQXZ")
            << text(kDate);
        close();
    }
}

TEST_F(ShenzhenLayoutTest, TheConfirmationButtonsMove130LeftAndUpByBroker) {
    // The template positions the shifts are measured from. The order button's left is 233 and its
    // top 177, so broker 7 puts it at 103 and 157, and brokers 15 and 81 at 103 and 167.
    const RECT order = templateRect(155, 118, 50, 14), reject = templateRect(221, 118, 50, 14);
    const struct {
        int broker;
        int up;
    } cases[] = {{7, 20}, {15, 10}, {81, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        openAs("SZZY_WTQR", c.broker);
        EXPECT_EQ(rectOf(kOrder).left, order.left - 130);
        EXPECT_EQ(rectOf(kOrder).top, order.top - c.up);
        EXPECT_EQ(rectOf(kReject).left, reject.left - 130);
        EXPECT_EQ(rectOf(kReject).top, reject.top - c.up);
        close();
    }
    // Broker 56 places them below its swap rows instead, the rejection right-aligned with them.
    openAs("SZZY_WTQR", 56);
    // The swap quantity edit is hidden at this point, yet its rectangle is already laid out and
    // anchors both buttons. The order of dependence is swap row, rejection, then order button,
    // which takes its width from the rejection.
    const RECT swapOutQty = rectOf(kSwapOutQty), rejected = rectOf(kReject),
               ordered = rectOf(kOrder);
    EXPECT_EQ(rejected.right, swapOutQty.right);
    EXPECT_EQ(rejected.top, swapOutQty.bottom + 5);
    EXPECT_EQ(ordered.right, rejected.left - 15);
    EXPECT_EQ(ordered.top, rejected.top);
    EXPECT_EQ(ordered.right - ordered.left, rejected.right - rejected.left);
    EXPECT_FALSE(visible(kSwapOutQty));
    EXPECT_FALSE(enabled(kHolder));
    EXPECT_TRUE(visible(kNotice));
    EXPECT_TRUE(hostCalled(kNotice, {"SetText", Res(32824)}));
}

TEST_F(ShenzhenLayoutTest, TheLockingBrokersConfirmWithTheCounterpartyFixed) {
    // traderOpen marks the one broker that leaves the counterparty trader editable; remarkLimit is
    // the length limit the remark edit reports.
    const struct {
        int broker;
        bool traderOpen;
        int remarkLimit;
    } cases[] = {{15, false, 900}, {51, false, 900}, {52, true, 900}, {81, false, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        // Requests add up over the windows of this loop, so the count is taken before opening. An
        // unchanged count afterwards means that this window did not ask for the dictionary.
        const size_t dictionaries = requests(180).size();
        openAs("SZZY_WTQR", c.broker);
        EXPECT_EQ(enabled(kCpTrader), c.traderOpen);
        EXPECT_FALSE(enabled(kCpDealer));
        EXPECT_FALSE(enabled(kCpSubject));
        EXPECT_FALSE(enabled(kRate));
        EXPECT_FALSE(enabled(kDays));
        EXPECT_TRUE(visible(kRemark));
        EXPECT_EQ(limitOf(kRemark), c.remarkLimit);
        // The agreement number and its query on the dealer code's row.
        EXPECT_TRUE(visible(kAgreementNo));
        EXPECT_TRUE(visible(kQuery));
        EXPECT_EQ(rectOf(kAgreementNo).top, rectOf(kDealer).top);
        EXPECT_EQ(rectOf(kAgreementLabel).left, rectOf(kDealer).right + 3);
        const bool listed = c.broker == 51 || c.broker == 52;
        // Brokers 51 and 52 must leave the count as it was, and brokers 15 and 81 must raise it.
        // One comparison covers both directions.
        EXPECT_EQ(requests(180).size() == dictionaries, listed);
        if (listed) {
            // Just the first two messages are checked: the list is primed as for the contract
            // codes, but with the answer of function 1890 in place of 1866.
            EXPECT_EQ(listTrace(0).front(), "0x2341 (18,1)");
            EXPECT_EQ(listTrace(0).at(1), "0x2340 job 1890");
            EXPECT_TRUE(visible(kGrace));
            EXPECT_FALSE(enabled(kGrace));
            EXPECT_EQ(text(kGraceLabel), "违约宽限期(天):");
            // The grace period shares the left edge of the counterparty subject, and its label
            // ends exactly there, so edit and label touch without a gap.
            EXPECT_EQ(rectOf(kGrace).left, rectOf(kCpSubject).left);
            EXPECT_EQ(rectOf(kGraceLabel).right, rectOf(kCpSubject).left);
            EXPECT_EQ(rectOf(kRemark).left, 80);
            EXPECT_EQ(rectOf(kRemark).right, 410);
        }
        close();
    }
}

TEST_F(ShenzhenLayoutTest, Broker42LooksTheQuoteUpAndSaysHow) {
    openAs("SZZY_WTQR", 42);
    EXPECT_TRUE(hostCalled(
        kNotice, {"SetText", "初始交易确认委托请填写【利率】及【对方交易员代码】查找相应行情"}));
    EXPECT_TRUE(hostCalled(kNotice, {"SetTextColor", "255"}));
    // The notice hangs below the order button, which itself hangs below the agreement number.
    // Moving the agreement row therefore moves all three.
    EXPECT_EQ(rectOf(kNotice).left, 5);
    EXPECT_EQ(rectOf(kNotice).top, rectOf(kOrder).bottom + 10);
    EXPECT_EQ(rectOf(kOrder).top, rectOf(kAgreementNo).bottom + 3);
    EXPECT_EQ(rectOf(kReject).top, rectOf(kOrder).top);
}

TEST_F(ShenzhenLayoutTest, Broker53ConfirmsBesideItsForwardedTradeTabs) {
    openAs("SZZY_WTQR", 53);
    EXPECT_EQ(comboLines(kDeclType),
              (std::vector<std::string>{"初始交易 #0", "到期续做 #0", "解除质押 #0", "换券申报 #0",
                                        "提前终止 #0"}));
    EXPECT_EQ(text(kDeclTypeLabel), "委托方式:");
    // The expected width is 96 + 132 + 45 = 273 pixels. A change to either caption or to the font
    // changes it, and with it the contract label that follows the tabs.
    const RECT tabs = rectOf(kTabs);
    // Two captions of 8 and 11 double-byte characters in the 12-pixel font, and the frames.
    EXPECT_EQ(tabs.right - tabs.left, 8 * 12 + 11 * 12 + 45);
    // 279 units are 418.5 pixels, rounded to 419, so the tabs start at 414, end at 687 and put the
    // contract label at 692.
    EXPECT_EQ(tabs.left, templateRect(279, 12, 73, 13).left - 5);
    EXPECT_EQ(text(kContractLabel), "执行编号:");
    // The label is hidden but must already be in place, since its position is checked against the
    // tabs right after.
    EXPECT_FALSE(visible(kContractLabel));
    EXPECT_EQ(rectOf(kContractLabel).left, tabs.right + 5);
    EXPECT_FALSE(visible(kSubject));
    EXPECT_TRUE(visible(kOwnTrader));
    // The own trader list stands in for the hidden subject edit and must have the same width.
    EXPECT_EQ(rectOf(kOwnTrader).right - rectOf(kOwnTrader).left,
              rectOf(kSubject).right - rectOf(kSubject).left);
    EXPECT_EQ(rectOf(kAgreementNo).top, rectOf(kTrader).bottom + 3);
    EXPECT_EQ(rectOf(kAmount).top, rectOf(kAgreementNo).bottom + 3);
    EXPECT_TRUE(enabled(kAmount));
}

TEST_F(ShenzhenLayoutTest, Broker53sContractCodesRebuildTheFormAroundTheContract) {
    for (const char* code : kContractCodes) {
        SCOPED_TRACE(code);
        openAs(code, 53);
        const std::string c(code);
        // The amount can be edited for two of the four codes, while code and quantity stay locked
        // for all of them.
        EXPECT_EQ(enabled(kAmount), c == "SZZY_DQXZ" || c == "SZZY_JCZYWT");
        EXPECT_FALSE(enabled(kCode));
        EXPECT_FALSE(enabled(kQty));
        for (int id : {kPrice, kValue, kDateLabel, kDate, kSubject, kContractLabel})
            EXPECT_FALSE(visible(id)) << id;
        EXPECT_EQ(text(kContractLabel), "合约编号:");
        const RECT tabs = rectOf(kTabs);
        // Other captions than on the confirmation form, now of 4 and 7 double-byte characters: 48
        // + 84 + 45 = 177 pixels.
        EXPECT_EQ(tabs.right - tabs.left, 4 * 12 + 7 * 12 + 45);
        // The data values 10 and 11 are the same as in the other brokers' renewal lists; the
        // wording alone differs.
        EXPECT_EQ(comboLines(kRenew), (std::vector<std::string>{"原对手方 #10", "新对手方 #11"}));
        EXPECT_EQ(text(kRemarkLabel), "补充条款:");
        EXPECT_EQ(limitOf(kAgreementNo), 8);
        EXPECT_EQ(limitOf(kGrace), 4);
        // The right column below the own subject, the remark last; the order below the remark.
        const RECT subject = rectOf(kSubject);
        // One row of the right column is the subject's height plus a gap of 3. The remark starts
        // five such rows below the counterparty list, so with a height of 21 it lies 120 pixels
        // under it.
        const int pitch = subject.bottom - subject.top + 3;
        EXPECT_EQ(rectOf(kCpDealerCombo).top, subject.bottom + 3);
        EXPECT_EQ(rectOf(kRemark).top, subject.bottom + 3 + 5 * pitch);
        EXPECT_EQ(rectOf(kRemark).left, subject.left);
        EXPECT_EQ(rectOf(kOrder).right, rectOf(kRemark).right);
        EXPECT_EQ(rectOf(kOrder).top, rectOf(kRemark).bottom + 8);
        if (c == "SZZY_DQXZ") {
            const RECT amountLabel = rectOf(kAmountLabel);
            // The labels on the left are spaced evenly, with a gap of 12. The renewal label opens
            // the first row, and the grace label lies five pitches further down.
            const int rows = amountLabel.bottom + 12,
                      rowPitch = amountLabel.bottom - amountLabel.top + 12;
            EXPECT_EQ(rectOf(kRenewLabel).top, rows);
            EXPECT_EQ(rectOf(kGraceLabel).top, rows + 5 * rowPitch);
            EXPECT_EQ(text(kAmountLabel), "续做金额:");
            EXPECT_EQ(text(kRateLabel), "续做年利率:");
            const RECT amount = rectOf(kAmount);
            EXPECT_EQ(rectOf(kRenew).top, amount.bottom + 2);
            // The edits do not follow the labels' pitch. With an amount edit 21 pixels high, the
            // renewal list starts 2 pixels below it and the grace edit 5 * 21 + 16 = 121 pixels
            // below it.
            EXPECT_EQ(rectOf(kGrace).top, amount.bottom + 5 * (amount.bottom - amount.top) + 16);
        } else {
            // The rate label depends on the code within the same broker: one text for SZZY_DQGH
            // and a shorter one for SZZY_TQGH and SZZY_JCZYWT.
            EXPECT_EQ(text(kRateLabel), c == "SZZY_DQGH" ? "到期年利率:" : "年利率:");
        }
        close();
    }
}

TEST_F(ShenzhenLayoutTest, TheRenewalModeAndItsLabelByBroker) {
    const struct {
        int broker;
        const char* label;
        std::vector<std::string> lines;
    } cases[] = {
        {7, "续作模式:", {"不变更 #10", "变更 #11"}},
        {15, "续做模式:", {"不变更 #10", "变更 #11"}},
        {51, "是否三方:", {"N--非第三方续作 #10", "Y--第三方续作 #11"}},
        {52, "是否三方:", {"N--非第三方续作 #10", "Y--第三方续作 #11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        openAs("SZZY_DQXZ", c.broker);
        EXPECT_EQ(text(kRenewLabel), c.label);
        EXPECT_EQ(comboLines(kRenew), c.lines);
        close();
    }
}

TEST_F(ShenzhenLayoutTest, TheRenewalOfTheLockingBrokersStacksItsTermsAndDisposal) {
    // tooltip and daysRow vary independently of each other: broker 15 has both, brokers 51 and 52
    // just the tooltip, broker 81 just the days row.
    const struct {
        int broker;
        int remarkLimit;
        bool tooltip;
        bool daysRow;
    } cases[] = {{15, 900, true, true},
                 {51, 900, true, false},
                 {52, 900, true, false},
                 {81, 160, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        openAs("SZZY_DQXZ", c.broker);
        EXPECT_EQ(limitOf(kRemark), c.remarkLimit);
        EXPECT_EQ(limitOf(kAgreementNo), 8);
        EXPECT_EQ(limitOf(kGrace), 4);
        EXPECT_EQ(comboLines(kDisposal), (std::vector<std::string>{"不同意 #0", "同意 #0"}));
        EXPECT_FALSE(visible(kPrice));
        EXPECT_EQ(visible(kDays), c.daysRow);
        EXPECT_EQ(rectOf(kRenew).top, rectOf(kAmount).bottom + 3);
        EXPECT_EQ(rectOf(kGrace).top, rectOf(kDisposal).bottom + 3);
        // 200 units are 300 pixels, so the trader edit is expected at 310.
        EXPECT_EQ(rectOf(kTrader).left, templateRect(200, 12, 73, 14).left + 10);
        // tooltip() searches the desktop's children, not this window's. Broker 81 comes last and
        // expects null, so this also requires that the earlier windows took their tooltips with
        // them when they closed.
        const HWND tip = tooltip();
        EXPECT_EQ(tip != nullptr, c.tooltip);
        if (tip) {
            const win32sim::ToolTipRecord record = win32sim::ToolTip(tip);
            EXPECT_TRUE(record.active);
            // Win32 tooltip colours are COLORREF values, with blue in the high byte: the text is a
            // blue of 200 on white, not a red.
            EXPECT_EQ(record.background, 0xFFFFFFu);
            EXPECT_EQ(record.textColor, 0xC80000u);
            EXPECT_EQ(record.initialDelay, 100);
            EXPECT_EQ(record.autoPopDelay, 3000);
        }
        // The two brokers whose renewal list asks for a third party also get the face value of the
        // pledge and the amount's unit. The notice goes to one of the two.
        const bool threeParty = c.broker == 51 || c.broker == 52;
        EXPECT_EQ(visible(kPledgeFace), threeParty);
        EXPECT_EQ(visible(kAmountUnit), threeParty);
        EXPECT_EQ(visible(kNotice), c.broker == 52);
        if (threeParty) {
            EXPECT_EQ(text(kDisposalLabel), "*处置标识:");
            EXPECT_EQ(rectOf(kOrder).left, rectOf(kGrace).right + 50);
            EXPECT_EQ(rectOf(kRemark).top, rectOf(kGrace).bottom + 3);
        }
        close();
    }
}

TEST_F(ShenzhenLayoutTest, TheThreePartyBrokersShowTheAmountsUnitForEveryContractCode) {
    // Two brokers and four codes make eight forms. The value edit, which broker 7 shows for the
    // same codes, must be hidden in all of them.
    for (int broker : {51, 52})
        for (const char* code : kContractCodes) {
            SCOPED_TRACE(code);
            openAs(code, broker);
            EXPECT_TRUE(visible(kAmountUnit));
            EXPECT_TRUE(visible(kRemark));
            EXPECT_FALSE(visible(kValue));
            close();
        }
}

TEST_F(ShenzhenLayoutTest, TheAgreementNumberAndRemarkLimitsOfTheOtherBlocks) {
    const struct {
        const char* code;
        int broker;
        int remark;
    } cases[] = {{"SZZY_TQGH", 81, 160},
                 {"SZZY_JCZYWT", 15, 900},
                 {"SZZY_DQGH", 56, 600},
                 {"SZZY_DQXZ", 42, 900},
                 {"SZZY_TQGH", 42, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.broker);
        openAs(c.code, c.broker);
        EXPECT_EQ(limitOf(kRemark), c.remark);
        EXPECT_TRUE(visible(kRemark));
        // The limit of 8 on the agreement number is checked for every case but broker 42 with
        // SZZY_TQGH, where this test expects nothing of it.
        if (c.broker != 42 || std::string(c.code) == "SZZY_DQXZ") {
            EXPECT_EQ(limitOf(kAgreementNo), 8);
        }
        close();
    }
}

TEST_F(ShenzhenLayoutTest, Broker42sNoticeOfTheExchangesRemarkRule) {
    for (const char* code : {"SZZY_DQXZ", "SZZY_TQGH", "SZZY_DQGH"}) {
        SCOPED_TRACE(code);
        openAs(code, 42);
        // Among these three codes, SZZY_DQGH is the one without the notice. The font call must be
        // missing there too, so the notice is not even prepared.
        const bool notice = std::string(code) != "SZZY_DQGH";
        EXPECT_EQ(visible(kNotice), notice);
        EXPECT_EQ(hostCalled(kNotice, {"SetFontName", "微软雅黑"}), notice);
        if (notice) {
            EXPECT_EQ(rectOf(kNotice).left, rectOf(kOrder).left - 200);
            EXPECT_EQ(rectOf(kNotice).top, rectOf(kOrder).bottom + 10);
        }
        EXPECT_FALSE(enabled(kCode));
        // Locking the code holds for all three forms, but the amount stays open for the renewal.
        EXPECT_EQ(enabled(kAmount), std::string(code) == "SZZY_DQXZ");
        close();
    }
}

TEST_F(ShenzhenLayoutTest, Broker56sContractFormsPutTheRemarkAndItsNoticeInTheRenewalRow) {
    for (const char* code : kContractCodes) {
        SCOPED_TRACE(code);
        openAs(code, 56);
        const std::string c(code);
        EXPECT_TRUE(visible(kNotice));
        EXPECT_TRUE(hostCalled(kNotice, {"SetText", Res(32824)}));
        // The notice lies 6 pixels below the remark, so it moves along when the remark's place or
        // height changes.
        EXPECT_EQ(rectOf(kNotice).top, rectOf(kRemark).bottom + 3 + 3);
        // The settlement row belongs to three of the four codes; its label is checked just where
        // the row is shown.
        EXPECT_EQ(visible(kSettle), c != "SZZY_JCZYWT");
        if (c != "SZZY_JCZYWT") {
            EXPECT_EQ(text(kSettleLabel), "购回金额:");
        }
        close();
    }
}

}  // namespace
