// The collateral-change order: the checks per broker and change type, the confirmation, the
// request field by field and its answer; and the field reactions and keys that lead to it: the
// swap codes' lookups, the filters, the position picker and the counterparty lookup.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collateral_change_fixture.h"
#include "hostsim/lib/window.h"
#include "win32sim/ui.h"

namespace {

using namespace qvtest;

// Fills the form by typing, by choosing a contract row or through a picker, clicks the order and
// compares the recorded request 1862 field by field. An order passes the checks for its broker and
// change type first, then the confirmation, and only then goes out; so a refusal shows as a
// missing confirmation and a cancel as a missing request. Success clears the form and failure
// leaves it. Answers to message boxes and handlers for modal dialogs must be registered before the
// action that opens them, because the dialog runs inside that action.
class CollateralOrderTest : public CollateralChangeTest {
protected:
    void openWithContract(int broker) {
        host.backend.on(1866, hostsim::Answer::Ok({kContract}));
        openAs(broker);
        chooseRow(0);
    }
    // Clicks the order, answering its confirmation (if it comes) with the button.
    void order(int answer = IDOK) {
        // The answer is queued ahead of the click, since the confirmation is modal and click
        // returns only after it has been closed.
        host.gui.answer(answer);
        click(kOrder);
    }
    // Null means that no confirmation has come up so far in the test. The first match wins, so
    // after two orders this still gives the earlier box.
    const hostsim::GuiBox* confirmation() const {
        for (const hostsim::GuiBox& box : host.gui.boxes())
            if (box.caption == "委托确认") return &box;
        return nullptr;
    }
};

// The type is a position in the broker's change-type list. An empty qty or amount means the field
// is not touched at all.
struct CheckCase {
    const char* name;
    int broker;
    int type;
    const char* qty;
    const char* amount;
    const char* refusal;  // null: confirmed
};

class CollateralCheckTest : public CollateralOrderTest,
                            public ::testing::WithParamInterface<CheckCase> {};

// Each case cancels the confirmation, so even those that pass the checks send nothing, and the
// last line holds for the whole table. Passing is recognised by the confirmation alone.
TEST_P(CollateralCheckTest, TheChangeTypeAsksForItsQuantityOrAmount) {
    const CheckCase& c = GetParam();
    openAs(c.broker);
    ASSERT_TRUE(choose(kChangeType, c.type));
    // Typing is skipped for an empty value because the change type may have closed the field, as
    // cash-only does with the quantity, and typing there could not succeed.
    if (*c.qty) {
        ASSERT_TRUE(type(kSwapOutQty, c.qty));
    }
    if (*c.amount) {
        ASSERT_TRUE(type(kAmount, c.amount));
    }
    order(IDCANCEL);
    if (c.refusal) {
        EXPECT_EQ(confirmation(), nullptr);
        EXPECT_EQ(lastBox().text, c.refusal);
        EXPECT_EQ(lastBox().caption, "信息提示");
        EXPECT_EQ(lastBox().flags, 0x10u);
    } else {
        ASSERT_NE(confirmation(), nullptr);
        EXPECT_EQ(confirmation()->text, "确认委托吗?");
        // 0x21 is MB_OKCANCEL with MB_ICONQUESTION; the refusal above uses 0x10, MB_ICONERROR.
        EXPECT_EQ(confirmation()->flags, 0x21u);
    }
    EXPECT_TRUE(requests(1862).empty());
}

// The values are checked as numbers and not just for being present: 0 and 0.00 are refused like an
// empty field, while 0.01 is enough. The first type of broker 51 asks for the swap-out quantity,
// swap-in only passes with everything empty, and broker 7 has no such check.
INSTANTIATE_TEST_SUITE_P(
    Types, CollateralCheckTest,
    ::testing::Values(CheckCase{"SwapOutOnlyEmpty", 52, 3, "", "", "请输入换出数量"},
                      CheckCase{"SwapOutOnlyZero", 52, 3, "0", "", "请输入换出数量"},
                      CheckCase{"SwapOutOnlyHundred", 52, 3, "100", "", nullptr},
                      CheckCase{"SwapBothEmpty", 51, 0, "", "", "请输入换出数量"},
                      CheckCase{"CashOnlyZero", 51, 1, "", "0.00", "请输入换出金额"},
                      CheckCase{"CashOnly", 51, 1, "", "0.01", nullptr},
                      CheckCase{"SwapInOnly", 51, 2, "", "", nullptr},
                      CheckCase{"NoCheckForOthers", 7, 0, "", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollateralOrderTest, TheRemarkBrokersRefuseARemarkOfBlanksAndSendItTrimmed) {
    openWithContract(81);
    // The contract row has already put its own remark into the field, so the blanks replace a
    // valid one. Trimming decides both outcomes: three blanks become nothing and are refused,
    // while the padded text goes out without its outer blanks.
    ASSERT_TRUE(type(kRemark, "   "));
    order();
    EXPECT_EQ(lastBox().text, "请输入备注信息");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_TRUE(requests(1862).empty());
    ASSERT_TRUE(type(kRemark, "  偏离原因 "));
    order();
    ASSERT_EQ(requests(1862).size(), 1u);
    EXPECT_EQ(request(1862).field(250)->value, "偏离原因");
}

// Each pair travels in one field as swap-out@swap-in, so the order of the halves carries meaning.
// The natures go as two-digit indexes: first line and second line give 00@01. Field 1228 is the
// change type's index and 148 the amount, empty here. No 250 is expected, as broker 51 has no
// remark row.
TEST_F(CollateralOrderTest, TheOrderCarriesBothSidesJoinedAndItsAnswerClearsTheForm) {
    openWithContract(51);
    ASSERT_TRUE(type(kSwapOutCode, "112233"));
    ASSERT_TRUE(type(kSwapOutQty, "1000"));
    ASSERT_TRUE(type(kSwapInCode, "101234"));
    ASSERT_TRUE(choose(kSwapInNature, 1));
    ASSERT_TRUE(type(kSwapInQty, "900"));
    ASSERT_TRUE(type(kAgreementNo, "AB 12"));
    host.backend.on(1862, hostsim::Answer::Ok({{{146, "W20261228001"}}}));
    // Counted only now, after the typed codes have sent their lookups, so that just the order's
    // own effect is compared.
    const size_t busyCalls = host.busyCalls().size();
    order();
    ASSERT_EQ(requests(1862).size(), 1u);
    const hostsim::JobRecord& sent = request(1862);
    EXPECT_EQ(fields(sent), (Fields{{125, "0"},
                                    {123, "0100005678"},
                                    {105, "T001"},
                                    {244, "D002"},
                                    {148, ""},
                                    {140, "112233@101234"},
                                    {144, "1000@900"},
                                    {1217, "00@01"},
                                    {1227, kContractRecord},
                                    {1228, "0"},
                                    {241, "AB 12"},
                                    {362, "PC.SZZY_ZYBG"}}));
    EXPECT_EQ(sent.tag, 1862u);
    EXPECT_EQ(host.busyCalls().size(), busyCalls) << "an order never marks the window busy";
    EXPECT_EQ(lastBox().text, "委托成功,委托编号为:W20261228001");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    // The trader code came from the contract row and was not typed, so the clearing covers
    // filled-in fields as well.
    for (int id : {kSwapOutCode, kSwapOutQty, kSwapInCode, kSwapInQty, kTraderCode, kAgreementNo})
        EXPECT_EQ(text(id), "") << id;
}

// Cash-only leaves both natures without a selection, and the -1 goes into the request as it is,
// without padding to two digits. The @ stays even when both halves are empty.
TEST_F(CollateralOrderTest, CashOnlyJoinsEmptySidesAndNaturesWithoutSelection) {
    openWithContract(51);
    ASSERT_TRUE(choose(kChangeType, 1));
    ASSERT_TRUE(type(kAmount, "500.00"));
    order();
    const hostsim::JobRecord& sent = request(1862);
    EXPECT_EQ(sent.field(140)->value, "@");
    EXPECT_EQ(sent.field(144)->value, "@");
    EXPECT_EQ(sent.field(1217)->value, "-1@-1");
    EXPECT_EQ(sent.field(148)->value, "500.00");
    EXPECT_EQ(sent.field(1228)->value, "1");
}

// No contract is chosen, so the traders and the record are empty, and the order still goes out
// after the confirmation. Fields 250 and 241 must be present with empty values, which differs from
// being left out.
TEST_F(CollateralOrderTest, Broker56ChecksNothingAndSendsTheRemarkAndAgreementEvenEmpty) {
    openAs(56);
    order();
    ASSERT_EQ(requests(1862).size(), 1u);
    EXPECT_EQ(fields(request(1862)), (Fields{{125, "0"},
                                             {123, "0100005678"},
                                             {105, ""},
                                             {244, ""},
                                             {148, ""},
                                             {140, "@"},
                                             {144, "@"},
                                             {1217, "00@00"},
                                             {1227, ""},
                                             {1228, "0"},
                                             {250, ""},
                                             {241, ""},
                                             {362, "PC.SZZY_ZYBG"}}));
}

TEST_F(CollateralOrderTest, Broker52SendsNoRemarkAndCancelSendsNothing) {
    openWithContract(52);
    ASSERT_TRUE(type(kSwapOutQty, "100"));
    order(IDCANCEL);
    EXPECT_TRUE(requests(1862).empty());
    EXPECT_EQ(text(kSwapOutQty), "100");
    order();
    ASSERT_EQ(requests(1862).size(), 1u);
    // A null field means that 250 was never set. Broker 52 shows a remark row, yet in this order
    // its remark does not travel even as an empty value.
    EXPECT_EQ(request(1862).field(250), nullptr);
}

TEST_F(CollateralOrderTest, AFailedOrderIsSaidAndLeavesTheForm) {
    openWithContract(7);
    ASSERT_TRUE(type(kSwapOutQty, "100"));
    host.backend.on(1862, hostsim::Answer::Error(-1, "可用数量不足"));
    order();
    EXPECT_EQ(lastBox().text, "可用数量不足");
    EXPECT_EQ(lastBox().caption, "信息提示");
    // A failed order comes with 0x40, MB_ICONINFORMATION, the same icon as a successful one; the
    // list failures and refused checks use 0x10.
    EXPECT_EQ(lastBox().flags, 0x40u);
    // What was typed and what the row filled in both stay, so the user can correct the order and
    // send it again.
    EXPECT_EQ(text(kSwapOutQty), "100");
    EXPECT_EQ(text(kTraderCode), "T001");
}

// Field 244 is set twice: first with the contract row's D002, then with the trader combo, which is
// empty because no dealer's subject was picked. The list keeps both in sending order, so swapping
// the two steps fails here. The own trader T1 comes from subject S1, not from the contract record.
TEST_F(CollateralOrderTest, Broker53SendsItsContractSubjectsAndTheChosenTraderLast) {
    host.backend.on(1124, hostsim::Answer::Ok({{{105, "S1,S2"}, {1039, "T1,T2"}, {499, "甲,乙"}}}));
    host.backend.on(1790, hostsim::Answer::Ok({{{1042, "DL01"}}}));
    host.backend.on(
        1866, hostsim::Answer::Ok(
                  {{{1227, kContractRecord}, {759, "HY001"}, {241, "YD01"}, {140, "101234"}}}));
    openAs(53);
    chooseRow(0);
    ASSERT_TRUE(type(kRemark, "条款"));
    order();
    ASSERT_EQ(requests(1862).size(), 1u);
    EXPECT_EQ(fields(request(1862)), (Fields{{125, "0"},
                                             {123, "0100005678"},
                                             {105, "T1"},
                                             {244, "D002"},
                                             {148, ""},
                                             {140, "101234@"},
                                             {144, "@"},
                                             {1217, "00@00"},
                                             {1227, kContractRecord},
                                             {1228, "0"},
                                             {759, "HY001"},
                                             {106, "S1"},
                                             {241, "YD01"},
                                             {250, "条款"},
                                             {393, ""},
                                             {244, ""},
                                             {242, "DL01"},
                                             {362, "PC.SZZY_ZYBG"}}));
}

TEST_F(CollateralOrderTest, Broker53sDealerPicksTheSubjectWhoseTradersTheOrderTakes) {
    // One answer each serves the window and the picker: the window reads the dealers (1042) and
    // the subjects (105, 1039, 499), the picker its rows (1227) and the traders (4189).
    host.backend.on(1790, hostsim::Answer::Ok({{{1042, "DL01"}, {1227, "S7,甲公司,03,DL01,TA"}}}));
    host.backend.on(
        1124, hostsim::Answer::Ok({{{105, "S1"}, {1039, "T1"}, {499, "甲"}, {4189, "TA,TB"}}}));
    openAs(53);
    // The handler runs while choosing the dealer is still in progress. The first pump lets the
    // picker receive its rows, without which there would be nothing to click; the second lets the
    // click take effect before the picker is confirmed.
    host.onModal(3063, [this](HWND hwnd) {
        host.pump();
        hostsim::Window picker(hwnd);
        RECT row{};
        // LVM_GETITEMRECT reads left as input, naming the part of the row wanted, and then
        // overwrites the whole rectangle with the result. The click goes to the middle of the
        // first row.
        row.left = LVIR_BOUNDS;
        SendMessageA(picker.item(3358), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
        win32sim::ui::ClickAt(picker.item(3358),
                              {(row.left + row.right) / 2, (row.top + row.bottom) / 2});
        host.pump();
        picker.click(3044);
    });
    // The first dealer is already selected, but choosing it again still opens the picker.
    ASSERT_TRUE(choose(kCpDealer, 0));
    EXPECT_EQ(text(kCpSubjectCode), "S7");
    EXPECT_EQ(text(kCpSubjectName), "甲公司");
    EXPECT_TRUE(visible(kCpTrader));
    EXPECT_FALSE(visible(kCpTraderCode));
    EXPECT_EQ(text(kCpTrader), "TA");
    order();
    const hostsim::JobRecord& sent = request(1862);
    EXPECT_EQ(sent.field(393)->value, "S7");
    // By now the trader code edit is hidden, and the combo in its place supplies the value.
    EXPECT_EQ(sent.field(244)->value, "TA") << "the combo's trader, set last";
    EXPECT_EQ(sent.field(242)->value, "DL01");
}

// The lookup fires when the length reaches six: typing 1012345 sends one request with 101234, and
// the seventh character adds none. Setting seven characters at once never passes through six. The
// two sides are told apart by the second number, 1 for swap-out and 0 for swap-in.
TEST_F(CollateralOrderTest, TheSixthCharacterOfASwapCodeLooksItUpAndAPastedSeventhDoesNot) {
    openAs(7);
    ASSERT_TRUE(type(kSwapOutCode, "1012345"));
    ASSERT_EQ(sent(1124, 1).size(), 1u);
    EXPECT_EQ(request(1124).field(140)->value, "101234");
    ASSERT_TRUE(type(kSwapInCode, "112233"));
    ASSERT_EQ(sent(1124, 0).size(), 1u);
    SendMessageA(item(kSwapInCode), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1122334"));
    // Any lookup the new text might have set off must be delivered before counting, or the check
    // would pass too early.
    host.pump();
    EXPECT_EQ(requests(1124).size(), 2u);
}

// A refused character is dropped on its own and the text before it stays.
TEST_F(CollateralOrderTest, TheQuantityTakesDigitsAndTheAgreementNumberLettersDigitsAndBlanks) {
    openAs(51);
    ASSERT_TRUE(type(kSwapOutQty, "12a"));
    EXPECT_EQ(text(kSwapOutQty), "12");
    ASSERT_TRUE(type(kAgreementNo, "AB 1-"));
    EXPECT_EQ(text(kAgreementNo), "AB 1");
}

// The second row's code has six characters like a typed one, but setting it from the picker must
// not start the lookup.
TEST_F(CollateralOrderTest, ThePositionPickersCodeBecomesTheSwapInCodeWithoutALookup) {
    host.backend.on(1114, hostsim::Answer::Ok({{{140, "101234"}}, {{140, "112233"}}}));
    openAs(81);
    host.onModal(3092, [this](HWND dialog) {
        host.pump();
        hostsim::Window(dialog).list(100)->choose("1");
        host.pump();
    });
    ASSERT_TRUE(click(kPositionQuery));
    EXPECT_EQ(text(kSwapInCode), "112233");
    EXPECT_TRUE(requests(1124).empty());

    // Closed without a row: the code is emptied.
    host.onModal(3092, [this](HWND) { host.pump(); });
    // Closing the picker without a choice does not bring back the earlier 112233.
    ASSERT_TRUE(click(kPositionQuery));
    EXPECT_EQ(text(kSwapInCode), "");
}

// Tab passes over the nature and goes straight to the quantity. Both Return and Down in the
// swap-in quantity act as the order button: the first press meets the quantity check, the second
// passes it and sends.
TEST_F(CollateralOrderTest, KeysStepFromTheSwapOutCodeAndOrderFromTheSwapInQuantity) {
    openAs(52);
    ASSERT_TRUE(focus(kSwapOutCode));
    ASSERT_TRUE(pressKey(VK_TAB));
    EXPECT_EQ(focusedId(), kSwapOutQty);
    ASSERT_TRUE(focus(kSwapInQty));
    ASSERT_TRUE(pressKey(VK_RETURN));
    EXPECT_EQ(lastBox().text, "请输入换出数量");
    ASSERT_TRUE(type(kSwapOutQty, "100"));
    ASSERT_TRUE(focus(kSwapInQty));
    // As with a click, the answer must be waiting before the key, because the confirmation opens
    // while the key is being handled.
    host.gui.answer(IDOK);
    ASSERT_TRUE(pressKey(VK_DOWN));
    EXPECT_NE(confirmation(), nullptr);
    EXPECT_EQ(requests(1862).size(), 1u);
}

// The handler only notes that the picker opened and chooses nothing, so it counts as a cancelled
// lookup. The name the contract row gave belongs to the old code and must not stay beside the new
// one. Broker 7 goes through the same steps without any picker.
TEST_F(CollateralOrderTest, LeavingTheCounterpartysTraderCodeLooksItUpForBrokers81And15) {
    openWithContract(15);
    bool picked = false;
    host.onModal(3063, [&picked](HWND) { picked = true; });
    ASSERT_TRUE(type(kCpTraderCode, "D009"));
    ASSERT_TRUE(leave(kCpTraderCode));
    EXPECT_TRUE(picked);
    EXPECT_EQ(text(kCpTraderName), "") << "the earlier row's name is gone";
    EXPECT_FALSE(enabled(kAgreementNo)) << "no counterparty type after a cancelled lookup";
    close();

    picked = false;
    openWithContract(7);
    ASSERT_TRUE(type(kCpTraderCode, "D009"));
    ASSERT_TRUE(leave(kCpTraderCode));
    EXPECT_FALSE(picked);
}

}  // namespace
