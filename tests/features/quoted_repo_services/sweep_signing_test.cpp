// The sweep signing and permission window driven as the user does, one mode per feature code:
// the quoted-repurchase right opened after its three pages, the pledge right of an account,
// the sweep agreement signed after the notice, and the signed agreements listed and cancelled.
#include "features/quoted_repo_services/sweep_signing/dlg_ktqx.h"

#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "base/strings/bounded_copy.h"
#include "core/addin_app.h"
#include "core/feature_class.h"
#include "core/feature_entry.h"
#include "core/settings.h"
#include "res/resource.h"
#include "support/feature/feature_window_test.h"
#include "ui/dlg_agreement_text.h"
#include "ui/dlg_contract_confirm.h"
#include "win32sim/win32sim.h"

// Makes the class record known here; openCode hands it to the feature entry so that the host can
// create the window.
DECLARE_FEATURE_CLASS(CDlg_Ktqx);

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

constexpr int kHolder = 3017, kStatusLabel = 3209, kStatus = 3250, kAction = 3070,
              kSignOrCancel = 3283, kRules = 3357, kList = 3358;

// The window uses functions 140 and 170 for many steps, and the tag separates them. A tag has
// meaning only within one mode: 170 with tag 1 checks the right under LC_QXKT_SZ but signs the
// agreement under ZDSDGNKT, with 113 being 5 or 50. The tests therefore compare the fields as well
// as the tag.
class SweepSigningTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // One account for each of the markets 0, 1 and 2 lets a test see which of them a mode
        // lists: the quoted-repurchase right takes 0 and 2, the pledge right 0 and 1.
        qvtest::LoadSettingsHolders({{"0012345678", 0}, {"A111", 1}, {"B222", 2}, {"", 0}});
        // The answer is looked up when the request arrives, so a test can change it between two
        // clicks. A pair without an entry stays unanswered until the test completes the job
        // itself.
        for (int function : {140, 170})
            host.backend.on(function, [this, function](const hostsim::JobRecord& job) {
                auto found = answers.find({function, job.tag});
                return found == answers.end() ? hostsim::Answer::Never() : found->second;
            });
    }
    // Opens the code through an entry of its own, so that any spelling reaches the window.
    CDlg_Ktqx* openCode(const std::string& code, int broker = 0) {
        // The broker number is configured before the window opens. Code and entry are members, not
        // locals, because the entry is given a pointer into the string and both have to outlive
        // this call.
        configure({.qsid = broker});
        m_code = code;
        m_entry = std::make_unique<CFeatureEntry>(&theApp.m_addin, kFeatureWindow, 1,
                                                  m_code.c_str(), 10005, nullptr, 0,
                                                  &FEATURE_CLASS_RECORD_OF(CDlg_Ktqx), 3051);
        open(*m_entry);
        return dynamic_cast<CDlg_Ktqx*>(feature());
    }
    void answer(int function, WPARAM tag, std::vector<hostsim::Row> rows) {
        // Replaces an earlier answer for the same pair and affects later requests only. An empty
        // row list is still a successful answer, unlike a pair never set.
        answers[{function, tag}] = hostsim::Answer::Ok(std::move(rows));
    }
    // The requests of the function that went out with the tag.
    std::vector<const hostsim::JobRecord*> sent(int function, WPARAM tag) const {
        std::vector<const hostsim::JobRecord*> tagged;
        for (const hostsim::JobRecord* job : requests(function))
            if (job->tag == tag) tagged.push_back(job);
        return tagged;
    }
    const std::vector<hostsim::FeatureCall>& featureCalls() const { return host.featureCalls(); }
    std::string labelText(int id) const {
        // Reads the text from the calls recorded on the control and keeps the last one; the result
        // is empty if no text was ever set. The control must exist.
        std::string last;
        for (const hostsim::ControlCall& call : hostControl(id)->calls())
            if (call.operation == "SetText") last = call.argument;
        return last;
    }

    std::map<std::pair<int, WPARAM>, hostsim::Answer> answers;
    std::string m_code;
    std::unique_ptr<CFeatureEntry> m_entry;
};

// --- The quoted-repurchase right ---------------------------------------------------------------

TEST_F(SweepSigningTest, TheRightOpensAfterTheCheckAndTheThreePagesNamingTheComboLine) {
    // The setting is the question asked before anything is sent, with [+] standing for a line
    // break, so the two parts appear on two lines. The sequence after it is fixed: check with tag
    // 2, three pages, then the opening with tag 4.
    CopyText(g_Settings.BJHGKTQXTS, "第一行[+]第二行", sizeof g_Settings.BJHGKTQXTS);
    CopyText(g_Settings.BJHGFXJJSURL, "http://risk", sizeof g_Settings.BJHGFXJJSURL);
    answer(170, 1, {{{1223, "0"}}});
    answer(170, 2, {{{1223, "1"}}});
    answer(170, 4, {{{1223, "1"}}});
    openCode("LC_QXKT_SZ");
    ASSERT_EQ(sent(170, 1).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 1)[0]), (Fields{{113, "5"}, {1284, "f"}}));
    EXPECT_EQ(text(kStatus), "未签约");
    EXPECT_EQ(text(kHolder), "深A 0012345678");  // Shenzhen A and B only

    struct Page {
        std::string title, url, check;
        int kind;
        RECT rect;
    };
    std::vector<Page> pages;
    // The page's members are copied while the dialog is up, because the dialog object need not
    // outlive EndDialog. Ending with IDOK lets the next page appear.
    host.onModal(IDD_CONTRACT_CONFIRM, [&](HWND dialog) {
        auto* page = dynamic_cast<CDlgContractConfirm*>(CWnd::FromHandlePermanent(dialog));
        ASSERT_NE(page, nullptr);
        pages.push_back({std::string(page->m_strTitle), std::string(page->m_strUrl),
                         std::string(page->m_strCheckText), page->m_nMode, page->m_rcWindow});
        EndDialog(dialog, IDOK);
    });
    host.gui.answer(IDOK);
    click(kAction);
    // The question is the first box; the success message comes later and is read with lastBox.
    EXPECT_EQ(host.gui.boxes()[0].text, "第一行\r\n第二行");
    EXPECT_EQ(host.gui.boxes()[0].flags, 0x41u);
    ASSERT_EQ(sent(170, 2).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 2)[0]), (Fields{{113, "5"}, {1284, "k"}}));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].title, "产品资料概述");
    EXPECT_EQ(pages[0].kind, 2);
    EXPECT_EQ(pages[0].check, "");
    EXPECT_EQ(pages[1].title, "风险揭示书");
    EXPECT_EQ(pages[1].url, "http://risk");
    EXPECT_EQ(pages[1].kind, 3);
    EXPECT_EQ(pages[1].check, "我已阅读并同意上述协议");
    EXPECT_EQ(pages[2].title, "客户协议");
    EXPECT_EQ(pages[2].kind, 3);
    EXPECT_EQ(pages[2].rect.right, win32sim::kScreenSize.cx);
    EXPECT_EQ(pages[2].rect.bottom, win32sim::kScreenSize.cy);
    ASSERT_EQ(sent(170, 4).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 4)[0]),
              (Fields{{123, "0012345678"}, {125, "0"}, {113, "7"}, {736, "k"}}));
    EXPECT_EQ(lastBox().text, "您已经成功开通权限");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // The status comes from the opening answer itself: the check with tag 1 would still answer 0,
    // which displays as 未签约.
    EXPECT_EQ(text(kStatus), "已开通");
    EXPECT_FALSE(enabled(kAction));
}

// Two refusals at different depths. Cancelling the question stops before the check with tag 2;
// cancelling the second page means the third is not shown and the opening with tag 4 is not sent.
TEST_F(SweepSigningTest, ARefusedPageOrQuestionSendsNothingFurther) {
    answer(170, 1, {{{1223, "0"}}});
    answer(170, 2, {{{1223, "1"}}});
    openCode("LC_QXKT_SZ");
    host.gui.answer(IDCANCEL);
    click(kAction);
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "");  // an empty setting still asks
    EXPECT_TRUE(sent(170, 2).empty());

    int pagesShown = 0;
    host.onModal(IDD_CONTRACT_CONFIRM,
                 [&](HWND dialog) { EndDialog(dialog, ++pagesShown == 2 ? IDCANCEL : IDOK); });
    click(kAction);
    EXPECT_EQ(pagesShown, 2);
    EXPECT_TRUE(sent(170, 4).empty());
}

TEST_F(SweepSigningTest, ALowerCaseCodeIsTheRightAndAShenzhenBLineOpensWithMarket2) {
    answer(170, 1, {{{1223, "0"}}});
    answer(170, 2, {{{1223, "1"}}});
    openCode("zdsdgnkt");
    EXPECT_EQ(sent(170, 1).size(), 1u);
    EXPECT_TRUE(requests(140).empty());
    host.onModal(IDD_CONTRACT_CONFIRM, [](HWND dialog) { EndDialog(dialog, IDOK); });
    EXPECT_TRUE(choose(kHolder, 1));
    EXPECT_TRUE(click(kAction));
    ASSERT_EQ(sent(170, 4).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 4)[0]),
              (Fields{{123, "B222"}, {125, "2"}, {113, "7"}, {736, "k"}}));
}

// --- The pledge right --------------------------------------------------------------------------

TEST_F(SweepSigningTest, ThePledgeRightOfTheChosenAccountAndItsMarketsMessage) {
    // The state is asked for on opening and again whenever the holder changes, each time with that
    // line's account and market.
    answer(140, 3, {{{1223, "1"}}});
    openCode("GPZYHG_KTQX");
    EXPECT_EQ(text(kHolder), "深A 0012345678");
    ASSERT_EQ(sent(140, 3).size(), 1u);
    EXPECT_EQ(fields(*sent(140, 3)[0]), (Fields{{113, "15"}, {123, "0012345678"}, {125, "0"}}));
    EXPECT_EQ(sent(140, 3)[0]->field(125)->isInt, true);
    EXPECT_EQ(text(kStatus), "已开通");
    EXPECT_FALSE(enabled(kAction));
    EXPECT_FALSE(visible(kSignOrCancel));

    // Set before the choice, because choosing the holder sends the query at once.
    answer(140, 3, {{{1223, "0"}}});
    choose(kHolder, 1);  // Shanghai A; Shenzhen B is not listed
    EXPECT_EQ(fields(*sent(140, 3).back()), (Fields{{113, "15"}, {123, "A111"}, {125, "1"}}));
    EXPECT_EQ(text(kStatus), "未开通");
    EXPECT_TRUE(enabled(kAction));

    // No answer is set for 170 with tag 5, so the request stays open and the test completes it by
    // its id further down. A success without any rows is enough there to show the right as opened.
    click(kAction);  // answered later
    ASSERT_EQ(sent(170, 5).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 5)[0]),
              (Fields{{113, "15"}, {123, "A111"}, {125, "1"}, {1217, "SDX.ORDER,"}, {1284, ""}}));
    EXPECT_TRUE(host.gui.boxes().empty());  // no confirmation
    choose(kHolder, 0);
    ASSERT_TRUE(host.answer(sent(170, 5)[0]->id, hostsim::Answer::Ok()));
    host.pump();
    EXPECT_EQ(lastBox().text, "您的请求已提交，深圳市场权限已开通");
    EXPECT_EQ(text(kStatus), "已开通");
}

// --- The sweep agreement -----------------------------------------------------------------------

TEST_F(SweepSigningTest, SigningWaitsForTheNoticeWhichStandsBesideTheHostsTop) {
    // In an unsigned state, field 181 decides what follows: 2 shows the notice with the text of
    // field 251, while 1 offers to open the missing right first.
    answer(140, 4, {{{1223, "0"}, {181, "2"}, {251, "须知"}}});
    RECT noticeRect{};
    std::string noticeText;
    // The dialog handler reads this variable each time the notice appears, so changing it later
    // turns the refusal into consent without a new handler.
    int noticeResult = IDCANCEL;
    host.onModal(IDD_AGREEMENT_TEXT, [&](HWND dialog) {
        auto* notice = dynamic_cast<CDlgAgreementText*>(CWnd::FromHandlePermanent(dialog));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->m_nMode, 2);
        EXPECT_EQ(std::string(notice->m_strTitle), "重要提示");
        noticeText = notice->m_strText;
        noticeRect = notice->m_rcWindow;
        EndDialog(dialog, noticeResult);
    });
    openCode("ZDSDGNKT");
    ASSERT_EQ(sent(140, 4).size(), 1u);
    EXPECT_EQ(fields(*sent(140, 4)[0]), (Fields{{362, "PC.ZDSDGNKT"}, {113, "50"}}));
    EXPECT_EQ(noticeText, "须知");
    RECT host_{};
    GetClientRect(host.GetMainHwnd(), &host_);
    // Converts both corners of the client area to screen coordinates, the ones the notice is
    // placed in. Its left and right edges are 0.4 and 0.7 of the right edge, cut to whole pixels:
    // a right edge at 1000 gives 400 and 700. The height is fixed at 250.
    MapWindowPoints(host.GetMainHwnd(), nullptr, reinterpret_cast<POINT*>(&host_), 2);
    EXPECT_EQ(noticeRect.left, static_cast<int>(host_.right * 0.4));
    EXPECT_EQ(noticeRect.right, static_cast<int>(host_.right * 0.7));
    EXPECT_EQ(noticeRect.top, host_.top);
    EXPECT_EQ(noticeRect.bottom, host_.top + 250);
    EXPECT_EQ(lastBox().text, "请阅读并同意相关协议");  // declined
    EXPECT_EQ(text(kStatusLabel), "签约状态");
    EXPECT_TRUE(hostCalled(kAction, {"SetText", "签约"}));
    EXPECT_TRUE(hostCalled(kRules, {"SetTextColor", "255"}));
    EXPECT_FALSE(visible(kList));
    EXPECT_NE(labelText(kRules).find("签约和自动扫单相关规则"), std::string::npos);

    // After a refusal the button only repeats the request to agree; no signing goes out.
    click(kAction);
    EXPECT_EQ(lastBox().text, "请阅读并同意相关协议");
    EXPECT_EQ(lastBox().flags, 0u);
    EXPECT_TRUE(sent(170, 1).empty());

    noticeResult = IDOK;
    // Initialising again repeats the state query and with it the notice, this time accepted.
    SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
    host.pump();
    EXPECT_EQ(text(kStatus), "未签约");
    // Both answers are changed before the click, because a successful signing asks for the state
    // again at once. That makes three queries: on opening, on the second initialisation and after
    // the signing.
    answer(170, 1, {{{1223, "1"}}});
    answer(140, 4, {{{1223, "1"}}});
    click(kAction);
    ASSERT_EQ(sent(170, 1).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 1)[0]), (Fields{{113, "50"}, {123, "0012345678"}, {125, "0"}}));
    EXPECT_EQ(sent(140, 4).size(), 3u);  // asked again after the signing
    EXPECT_EQ(text(kStatus), "已签约");
    EXPECT_FALSE(enabled(kAction));
}

// The offer appears while the window is opening, so the reply has to be set before openCode. Reply
// 1 takes the first button, 去开通, and leads to the other feature; the state here remains unsigned.
TEST_F(SweepSigningTest, WithoutTheRightTheUserIsOfferedToOpenIt) {
    answer(140, 4, {{{1223, "0"}, {181, "1"}}});
    host.gui.answer(1);
    openCode("ZDSDGNKT");
    const hostsim::GuiBox& box = lastBox();
    EXPECT_TRUE(box.confirm);
    EXPECT_EQ(box.text, "您需要先开通报价回购业务权限，开通后方可签约自动扫单功能。");
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.flags, 1u);
    EXPECT_EQ(box.mode, 1);
    EXPECT_EQ(box.captions, "去开通,取消,");
    ASSERT_FALSE(featureCalls().empty());
    EXPECT_EQ(featureCalls().back().code, "service.service8");
    EXPECT_EQ(featureCalls().back().argument, 1);
    EXPECT_EQ(text(kStatus), "未签约");
}

// For this broker, 1223 being 1 is not enough: without a message in 149 the state stays as it was
// and is not asked for again. With a message, the text is shown and the state queried. The test
// before this one signs with no field 149 at all, under the default broker number.
TEST_F(SweepSigningTest, Broker36KeepsItsStateWhenTheSignedAnswerHasNoMessage) {
    answer(140, 4, {{{1223, "0"}, {181, "2"}}});
    host.onModal(IDD_AGREEMENT_TEXT, [](HWND dialog) { EndDialog(dialog, IDOK); });
    openCode("ZDSDGNKT", 36);
    answer(170, 1, {{{1223, "1"}, {149, ""}}});
    click(kAction);
    EXPECT_EQ(text(kStatus), "未签约");
    EXPECT_TRUE(enabled(kAction));
    EXPECT_EQ(sent(140, 4).size(), 1u);

    answer(170, 1, {{{1223, "1"}, {149, "已签约成功"}}});
    answer(140, 4, {{{1223, "1"}}});
    click(kAction);
    EXPECT_EQ(lastBox().text, "已签约成功");
    EXPECT_EQ(text(kStatus), "已签约");
}

// --- The signed agreements ---------------------------------------------------------------------

std::string Piece(const std::string& text) {
    // Pads to the 32 characters of one piece, so K1 gets 30 blanks. The text must not be longer
    // than 32, as the unsigned subtraction would wrap to a huge count.
    return text + std::string(32 - text.size(), ' ');
}

class SweepAgreementsTest : public SweepSigningTest {
protected:
    // The agreements window as the host shows it, sized.
    void openAgreements() {
        openCode("ZDSDGNJY");
        MoveWindow(feature()->GetHwnd(), 0, 0, 700, 400, TRUE);
        host.pump();
    }
    CReportListCtrl& list() {
        // Valid only after openAgreements, since the control is looked up through the live window
        // and dereferenced unchecked.
        return *static_cast<CReportListCtrl*>(CWnd::FromHandlePermanent(item(kList)));
    }
    void clickRow(int row) {
        RECT r{};
        // LVM_GETITEMRECT reads the wanted part of the row from the left member before it writes
        // the rectangle there, so it must be set first. The row has to exist.
        r.left = LVIR_BOUNDS;
        SendMessageA(item(kList), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
        win32sim::ui::ClickAt(item(kList), {r.left + 60, (r.top + r.bottom) / 2});
        host.pump();
    }
};

// A record is cut into pieces of 32 characters after its leading blanks are removed; otherwise the
// first record would be shifted by two. The full one has eight pieces, 256 characters, but its
// sixth, X, gives way to the account. The wide one ends in four characters, too few for a piece,
// so its last column is empty. The blank fourth record stops the fill, which is why the valid
// fifth is absent.
TEST_F(SweepAgreementsTest, TheRecordsFillEightColumnsWithTheAccountInTheSixth) {
    std::string full;
    for (const char* cell : {"K1", "T1", "20240101", "20241231", "20240102", "X", "M1"})
        full += Piece(cell);
    full += std::string(30, 'Z') + "Z1";
    const std::string wide = Piece("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") + Piece("T2") + Piece("D") +
                             Piece("D") + Piece("D") + Piece("X") + Piece("M2") + "rest";
    answer(140, 5,
           {{{149, "  " + full}}, {{149, wide}}, {{149, "short"}}, {{149, "   "}}, {{149, full}}});
    openAgreements();
    ASSERT_EQ(sent(140, 5).size(), 1u);
    EXPECT_EQ(fields(*sent(140, 5)[0]), (Fields{{113, "52"}}));
    EXPECT_TRUE(host.backend.isCached("C1", "SDGNCX"));
    EXPECT_FALSE(visible(kStatus));
    EXPECT_FALSE(visible(kAction));
    EXPECT_TRUE(visible(kSignOrCancel));
    EXPECT_EQ(text(kSignOrCancel), "解约");
    EXPECT_FALSE(enabled(kSignOrCancel));

    CReportListCtrl& l = list();
    ASSERT_EQ(l.GetColumnCount(), 8);
    ASSERT_EQ(l.GetItemCount(), 3);  // the blank record ends the fill
    EXPECT_EQ(std::string(l.GetCellText(0, 0)), "K1");
    EXPECT_EQ(std::string(l.GetCellText(0, 3)), "20241231");
    EXPECT_EQ(std::string(l.GetCellText(0, 5)), "C1");  // the client's account
    EXPECT_EQ(std::string(l.GetCellText(0, 7)), std::string(30, 'Z') + "Z1");
    EXPECT_EQ(std::string(l.GetCellText(1, 6)), "M2");
    EXPECT_EQ(std::string(l.GetCellText(1, 7)), "");  // seven pieces
    EXPECT_EQ(std::string(l.GetCellText(2, 0)), "");  // under one piece: an empty row
    EXPECT_EQ(std::string(l.GetCellText(2, 5)), "C1");
    EXPECT_EQ(l.GetRowData(2), 2);

    CClientDC dc(&l);
    // Extents depend on the selected font, so the list's own must be in the context before
    // measuring.
    dc.SelectObject(l.GetFont());
    const int widest = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32).cx;
    // The length counts bytes, two for each of the four characters.
    const int title = dc.GetTextExtent("交易账户", 8).cx;
    // A width follows the widest text in the column, title included, plus 20, and 8 more in the
    // first column. With a text of 224 pixels the first column is (9 * 252 + 81) / 10, which
    // integer division makes 234.
    EXPECT_EQ(l.GetColumnWidth(0), (9 * (widest + 20 + 8) + 81) / 10);  // the check box
    EXPECT_EQ(
        l.GetColumnWidth(7),
        (9 * (std::max(title, dc.GetTextExtent((std::string(30, 'Z') + "Z1").c_str(), 32).cx) +
              20) +
         81) /
            10);
}

TEST_F(SweepAgreementsTest, ACancellationNeedsAChosenRowAndTheAnswer) {
    answer(140, 5, {{{149, Piece("K1")}}});
    openAgreements();
    // The button is disabled until a row is chosen, so the command is sent straight to the window.
    // Without a chosen row it calls another feature and cancels nothing.
    SendMessageA(feature()->GetHwnd(), WM_COMMAND, MAKEWPARAM(kSignOrCancel, BN_CLICKED),
                 reinterpret_cast<LPARAM>(item(kSignOrCancel)));
    host.pump();
    ASSERT_FALSE(featureCalls().empty());
    EXPECT_EQ(featureCalls().back().code, "PNQDZXYQD");
    EXPECT_EQ(featureCalls().back().argument, 0);

    clickRow(0);
    EXPECT_TRUE(enabled(kSignOrCancel));
    host.gui.answer(2);
    click(kSignOrCancel);
    // Declining brings up a second box saying so, which leaves the confirmation second from the
    // end.
    EXPECT_TRUE(host.gui.boxes()[host.gui.boxes().size() - 2].confirm);
    EXPECT_EQ(host.gui.boxes()[host.gui.boxes().size() - 2].flags, 0x1100027u);
    EXPECT_EQ(lastBox().text, "解约操作已取消");
    EXPECT_TRUE(sent(170, 6).empty());

    answer(170, 6, {{{1223, "1"}, {149, "解约成功"}}});
    // The list is queried again after a successful cancellation, so its empty answer has to be
    // ready before the click. The success text then comes first, followed by the notice that
    // nothing is left to cancel.
    answer(140, 5, {});
    host.gui.answer(1);
    click(kSignOrCancel);
    ASSERT_EQ(sent(170, 6).size(), 1u);
    EXPECT_EQ(fields(*sent(170, 6)[0]), (Fields{{123, "0012345678"}, {125, "0"}, {113, "52"}}));
    EXPECT_EQ(sent(140, 5).size(), 2u);
    EXPECT_EQ(boxTexts()[boxTexts().size() - 2], "解约成功");
    EXPECT_EQ(lastBox().text, "当前没有可以解约的业务");
    EXPECT_EQ(list().GetItemCount(), 0);
}

}  // namespace
