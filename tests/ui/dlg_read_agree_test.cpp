// The read-and-agree dialog in the simulated host: the appropriateness answer read into the
// record, the content and layout, the countdowns on the virtual clock, the documents read
// through the contract-confirmation dialog, the buttons, and the reports of report mode.
#include "ui/dlg_read_agree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/addin_app.h"
#include "core/settings.h"
#include "dialog_probe.h"
#include "hosted_dialog_test.h"
#include "hostsim/lib/host.h"
#include "res/resource.h"
#include "support/driven_modal.h"
#include "win32sim/web_browser.h"
#include "win32sim/win32sim.h"

namespace {

using namespace qvtest;
using hostsim::Answer;
using hostsim::Row;
using win32sim::ui::Click;

// The tests reach the later titles, notes and buttons by adding an index to the first id, so these
// ids must stay consecutive in the resource header.
constexpr int kTitle1 = IDC_READ_AGREE_TITLE_1;
constexpr int kNote1 = IDC_READ_AGREE_NOTE_1;
constexpr int kButton1 = IDC_READ_AGREE_BUTTON_1;
constexpr int kContent = IDC_READ_AGREE_CONTENT;
constexpr int kCountdown = IDC_READ_AGREE_COUNTDOWN;
constexpr int kAgreeAll = IDC_READ_AGREE_ALL;
constexpr int kChecks[] = {IDC_READ_AGREE_CHECK_1, IDC_READ_AGREE_CHECK_2, IDC_READ_AGREE_CHECK_3,
                           IDC_READ_AGREE_CHECK_4, IDC_READ_AGREE_CHECK_5, IDC_READ_AGREE_CHECK_6};

// Field 149 of the answer, part by part.
struct Message {
    std::string titles, addresses, content, count, captions, caption, notes, seconds;
    std::string text() const {
        // The text opens with a separator, so a split at {T} yields an empty piece 0 and the
        // titles as piece 1.
        return "{T}" + titles + "{T}" + addresses + "{T}" + content + "{T}" + count + "{T}" +
               captions + "{T}" + caption + "{T}" + notes + "{T}" + seconds;
    }
};

// A first row with the message and the content kind, then one row per button action.
std::vector<Row> Rows(const Message& message, std::vector<int> actions, int kind = 0) {
    // Without actions the result is empty, and the message and the kind are dropped with it.
    std::vector<Row> rows;
    for (size_t k = 0; k < actions.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        // Field 1227 is width, height and report seconds. Zero sizes leave the window size to the
        // content kind, and the seconds differ per row (3, 4, 5...) so that a value read from the
        // wrong row shows up.
        rows.push_back({{1223, std::to_string(actions[k])},
                        {1227, "0,0," + std::to_string(3 + k)},
                        {1284, "ctx" + n},
                        {1217, "SDX.KEY" + n},
                        {362, "tag" + n}});
    }
    if (!rows.empty()) {
        rows[0][149] = message.text();
        rows[0][234] = std::to_string(kind);
    }
    return rows;
}

// Fixture that plays both sides of the dialog: it scripts the back end's answer to function 198,
// then either parses that answer into the record or runs the dialog over it. The check and the
// dialog's later reports use the same function number, so their requests land in one list.
class ReadAgreeTest : public HostedDialogTest {
protected:
    // The check's job as the back end answered it.
    CKxJobPtr* answered(std::vector<Row> rows) {
        // The answer must be scripted before the job is sent. The job is then kept in m_job, so
        // the returned pointer is valid until the next call of this method, which replaces it.
        host.backend.on(198, Answer::Ok(std::move(rows)));
        CKxClientPtr client(host.GetClient());
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFunction(198);
        job->Send(nullptr, 0, 0, 0);
        job->Wait(10000, 1);
        m_job = std::make_unique<CKxJobPtr>(job);
        return m_job.get();
    }
    // The reference is to the fixture's one record. A second call in the same test overwrites what
    // an earlier reference shows, so check the first result before reading again.
    ReadAgreeData& read(std::vector<Row> rows) {
        ReadAgreeAnswer(**answered(std::move(rows)), *m_data);
        return *m_data;
    }
    // Runs the dialog over the answer; the driver acts once it is shown.
    INT_PTR run(std::vector<Row> rows, std::function<void(HWND)> driver) {
        // Job and record are set before the modal run because the dialog ends with IDCANCEL when
        // either is absent. The record belongs to the fixture and can still be examined after the
        // dialog is gone.
        CDlgReadAgree dialog(&theApp.m_addin, nullptr);
        dialog.m_pJob = answered(std::move(rows));
        dialog.m_pData = m_data.get();
        return RunDriven(dialog, IDD_READ_AGREE, std::move(driver));
    }
    // The reports the dialog sent (the check's own request first is left out).
    std::vector<const hostsim::JobRecord*> reports() const {
        auto sent = host.backend.sent(198);
        // This drops one request, so it fits tests that called answered() exactly once. With no
        // request sent, the erase would be undefined.
        sent.erase(sent.begin());
        return sent;
    }
    // The buttons are disabled until a first timer has run; 100 ms gets past it without using up a
    // second of any countdown.
    static void started(HWND) { win32sim::Advance(100); }

    std::unique_ptr<ReadAgreeData> m_data = std::make_unique<ReadAgreeData>();
    std::unique_ptr<CKxJobPtr> m_job;
};

// Notes and seconds have seven places: six for documents and a seventh for the dialog as a whole.
// Here document 0 has no note and 3 seconds, document 1 has a note and 4 seconds, and the seventh
// places give the agree-all text and an overall wait of 5 seconds.
const Message kTwoDocuments{"协议一,协议二",
                            "https://a.example/1,https://a.example/2",
                            "请阅读以下文件",
                            "2",
                            "同意,放弃",
                            "适当性确认",
                            "{#}已阅读协议二{#}{#}{#}{#}{#}我已阅读全部内容",
                            "3,4,0,0,0,0,5"};

// --- The answer in the record --------------------------------------------------------------------

TEST_F(ReadAgreeTest, TheAnswerFillsTheRecord) {
    std::vector<Row> rows = Rows(kTwoDocuments, {2, 4});
    // Replaces the helper's "0,0,3" in the first row, giving a 700 by 500 window and 9 report
    // seconds. The second row keeps "0,0,4", hence the 9 and 4 expected below.
    rows[0][1227] = "700,500,9";
    // Fields 251 to 256 hold the documents' HTML, so the first and last are set here. The blanks
    // around the last one must be trimmed.
    rows[0][251] = "<p>一</p>";
    rows[0][256] = " <p>六</p> ";
    const ReadAgreeData& d = read(rows);
    EXPECT_EQ(d.nButtonCount, 2);
    // Button and document indexes start at 0, so -1 marks that nothing was pressed or opened yet.
    EXPECT_EQ(d.nPressed, -1);
    EXPECT_EQ(d.nLastOpened, -1);
    EXPECT_EQ(d.nDocCount, 2);
    EXPECT_STREQ(d.docs[0].szTitle, "协议一");
    EXPECT_STREQ(d.docs[1].szAddress, "https://a.example/2");
    EXPECT_STREQ(d.szContent, "请阅读以下文件");
    EXPECT_STREQ(d.szCaption[0], "同意");
    EXPECT_STREQ(d.szCaption[1], "放弃");
    EXPECT_STREQ(d.szDialogCaption, "适当性确认");
    // An empty note stays empty in the record; the default wording is put in when the dialog is
    // shown.
    EXPECT_STREQ(d.szDocNote[0], "");
    EXPECT_STREQ(d.szDocNote[1], "已阅读协议二");
    EXPECT_STREQ(d.szAgreeAllText, "我已阅读全部内容");
    EXPECT_EQ(d.nDocSeconds[0], 3);
    EXPECT_EQ(d.nDocSeconds[1], 4);
    EXPECT_EQ(d.nWaitSeconds, 5);
    EXPECT_EQ(d.nWidth, 700);
    EXPECT_EQ(d.nHeight, 500);
    EXPECT_STREQ(d.szDocHtml[0], "<p>一</p>");
    EXPECT_STREQ(d.szDocHtml[5], "<p>六</p>");
    EXPECT_EQ(std::string(d.szMessage), kTwoDocuments.text());
    EXPECT_EQ(d.nContentKind, 0);
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(d.nAction[k], k == 0 ? 2 : 4);
        EXPECT_EQ(d.nReportSeconds[k], k == 0 ? 9 : 4) << "the third item of 1227";
        EXPECT_EQ(d.szReportText[k], "ctx" + n);
        EXPECT_EQ(d.szReportKey[k], "SDX.KEY" + n);
        EXPECT_EQ(d.szTag[k], "tag" + n);
    }
}

TEST_F(ReadAgreeTest, CountsAndListsAreBoundedAndTextsCut) {
    Message message = kTwoDocuments;
    // Seven buttons are announced and six rows delivered, yet the record takes four.
    message.count = "7";
    message.titles = "一,,三";
    message.addresses = "a1,a2,a3";
    message.caption = std::string(300, 'c');
    std::vector<Row> rows = Rows(message, {1, 1, 1, 1, 1, 1});
    // The overlong texts sit in different rows, so the cut is checked at several indexes. Each is
    // cut to one less than its buffer: 100 characters of key become 63, which leaves room for the
    // terminating zero in 64.
    rows[0][1217] = std::string(100, 'k');
    rows[1][362] = std::string(250, 't');
    rows[2][1284] = std::string(9000, 'x');
    const ReadAgreeData& d = read(rows);
    EXPECT_EQ(d.nButtonCount, 4);
    EXPECT_EQ(d.nDocCount, 1) << "an empty title ends the documents";
    EXPECT_EQ(std::string(d.szDialogCaption), std::string(255, 'c'));
    EXPECT_EQ(std::string(d.szReportKey[0]), std::string(63, 'k'));
    EXPECT_EQ(std::string(d.szTag[1]), std::string(199, 't'));
    EXPECT_EQ(std::string(d.szReportText[2]), std::string(8191, 'x'));
    // The fourth and last button still gets its row's values.
    EXPECT_EQ(d.nAction[3], 1);

    // A single title without a comma, 1100 long, is cut to 1023. This read reuses the record, so d
    // must not be checked after it.
    message.titles = std::string(1100, 'T');
    const ReadAgreeData& longTitle = read(Rows(message, {1}));
    EXPECT_EQ(std::string(longTitle.docs[0].szTitle), std::string(1023, 'T'));
}

TEST_F(ReadAgreeTest, WithoutButtonsTheWholeMessageIsShownWithOneCancel) {
    // No rows at all means no message either, so the content is empty, but the dialog still gets a
    // caption and one button to leave by.
    const ReadAgreeData& none = read({});
    EXPECT_EQ(none.nButtonCount, 1);
    EXPECT_STREQ(none.szDialogCaption, "提示信息");
    EXPECT_STREQ(none.szCaption[0], "取消");
    EXPECT_STREQ(none.szContent, "");

    Message message = kTwoDocuments;
    // A row with an action is present, but the count of 0 outweighs it. The content then becomes
    // the raw field 149, separators included, instead of its third part.
    message.count = "0";
    const ReadAgreeData& noButtons = read(Rows(message, {1}));
    EXPECT_EQ(noButtons.nButtonCount, 1);
    EXPECT_EQ(std::string(noButtons.szContent), message.text());
    EXPECT_STREQ(noButtons.szCaption[0], "取消");
}

// --- The window
// -----------------------------------------------------------------------------------

TEST_F(ReadAgreeTest, ShowsTheDocumentsContentAndButtonsInTheirRows) {
    // The driver's checks come in two stages: the layout as first shown, with the buttons still
    // disabled, then the behaviour once started() has moved the clock.
    const INT_PTR result = run(Rows(kTwoDocuments, {0, 4}), [&](HWND d) {
        EXPECT_EQ(TextOf(d), "适当性确认");
        // Without a system menu there is no close box, so the dialog's own buttons are the way
        // out.
        EXPECT_FALSE(GetWindowLongA(d, GWL_STYLE) & WS_SYSMENU);
        EXPECT_EQ(ItemText(d, kContent), "请阅读以下文件");
        EXPECT_TRUE(Shown(d, kContent));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(Shown(d, kTitle1 + i));
            EXPECT_TRUE(Enabled(d, kTitle1 + i));
            EXPECT_TRUE(Shown(d, kChecks[i]));
            // A check is visible but locked until its document has been read and confirmed.
            EXPECT_FALSE(Enabled(d, kChecks[i]));
            EXPECT_TRUE(Shown(d, kNote1 + i));
            EXPECT_EQ(RectIn(d, kChecks[i]).top, RectIn(d, kTitle1 + i).top);
        }
        EXPECT_FALSE(Shown(d, kTitle1 + 2));
        EXPECT_EQ(ItemText(d, kTitle1), "协议一");
        // Document 0 came with an empty note and shows the default text; document 1 shows its own.
        EXPECT_EQ(ItemText(d, kNote1), "已阅读并同意上述内容！");
        EXPECT_EQ(ItemText(d, kNote1 + 1), "已阅读协议二");
        EXPECT_EQ(RectIn(d, kTitle1).right, RectIn(d, kTitle1 + 1).right)
            << "as wide as the widest";
        EXPECT_GT(m_data->nTitleWidth[0], 0);
        EXPECT_GT(RectIn(d, kContent).top, RectIn(d, kTitle1 + 1).bottom);

        // Two buttons centred, 4 px apart, 5 px above the bottom, disabled until the start.
        RECT client;
        GetClientRect(d, &client);
        const RECT b1 = RectIn(d, kButton1);
        const RECT b2 = RectIn(d, kButton1 + 1);
        EXPECT_EQ(b2.left, b1.right + 4);
        // An odd number of spare pixels cannot be split evenly, so the two margins may differ by
        // one.
        EXPECT_LE(std::abs(b1.left - (client.right - b2.right)), 1);
        EXPECT_EQ(b1.bottom, client.bottom - 5);
        EXPECT_EQ(ShownCaption(d, kButton1), "同意");
        EXPECT_EQ(ShownCaption(d, kButton1 + 1), "放弃");
        EXPECT_FALSE(Shown(d, kButton1 + 2));
        EXPECT_FALSE(Enabled(d, kButton1));

        auto* title = hostsim::SimControl::FromHandle(Item(d, kTitle1));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->type(), "Label");
        EXPECT_EQ(title->calls().back(), (hostsim::ControlCall{"SetTextColor", "255"}));
        LOGFONT font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Item(d, kTitle1), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_TRUE(font.lfUnderline);

        // Esc and Enter do not end it.
        win32sim::ui::Focus(Item(d, kChecks[0]));
        win32sim::ui::PressKey(VK_ESCAPE);
        win32sim::ui::PressKey(VK_RETURN);
        // Both keys are handled before the clock moves. Had either of them ended the dialog, the
        // click below could not set nPressed to 1.
        win32sim::PumpMessages();
        started(d);
        EXPECT_TRUE(Enabled(d, kButton1 + 1));
        Click(Item(d, kButton1 + 1));
    });
    // The result is IDOK even for the button captioned as giving up. The caller learns the choice
    // from nPressed and uses it as the index into the action, text and tag arrays.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_data->nPressed, 1);
    EXPECT_EQ(m_data->nAction[1], 4);
    EXPECT_STREQ(m_data->szReportText[1], "ctx2");
    EXPECT_STREQ(m_data->szTag[1], "tag2");
}

// Walks through content kind and requested size together, because the kind supplies a default size
// when the answer gives none.
TEST_F(ReadAgreeTest, TheContentKindChoosesTheViewAndTheWindowSize) {
    struct Case {
        int kind;
        std::string size;  // field 1227 of the first row
        SIZE window;       // {0, 0}: the template's
        bool page;
        bool html;
    };
    // Kinds 1 and 2 default to 600 by 480, kinds 0 and 5 to the template. The "800,0,3" case has a
    // zero height, so its width is ignored too and the default applies; "720,540,0" has both and
    // wins over the template.
    const Case cases[] = {
        {0, "", {0, 0}, false, false},           {1, "", {600, 480}, true, false},
        {2, "", {600, 480}, true, true},         {5, "", {0, 0}, true, true},
        {1, "800,0,3", {600, 480}, true, false}, {0, "720,540,0", {720, 540}, false, false},
    };
    for (const Case& c : cases) {
        Message message = kTwoDocuments;
        // Without documents, no title rows take part in the layout.
        message.titles = "";
        // For kind 1 the content is an address to navigate to; for kinds 2 and 5 it is HTML loaded
        // straight into the browser.
        message.content = c.kind == 1 ? "https://a.example/page" : "<b>内容</b>";
        std::vector<Row> rows = Rows(message, {0}, c.kind);
        rows[0][1227] = c.size;
        run(rows, [&](HWND d) {
            RECT window;
            GetWindowRect(d, &window);
            if (c.window.cx) {
                EXPECT_EQ(window.right - window.left, c.window.cx) << c.kind << c.size;
                EXPECT_EQ(window.bottom - window.top, c.window.cy);
            } else {
                RECT client;
                GetClientRect(d, &client);
                // The template is 311 dialog units wide, and a horizontal unit is a quarter of the
                // 6 pixel base: 311 * 6 / 4 = 466.5, which MulDiv rounds to 467.
                EXPECT_EQ(client.right, MulDiv(311, 6, 4)) << c.kind << c.size;
            }
            EXPECT_EQ(Shown(d, kContent), !c.page) << c.kind;
            win32sim::WebBrowserControl* browser = win32sim::LastWebBrowser();
            // The last case shows plain text after several page cases, so this also requires that
            // a dialog's browser is gone once the dialog has ended.
            ASSERT_EQ(browser != nullptr, c.page) << c.kind;
            if (!browser) return;
            EXPECT_EQ(browser->loaded(), c.html);
            if (c.html) {
                EXPECT_EQ(browser->loadedHtml(), "<b>内容</b>");
            } else {
                ASSERT_EQ(browser->navigations().size(), 1u);
                EXPECT_EQ(browser->navigations()[0].url, "https://a.example/page");
                EXPECT_EQ(browser->navigations()[0].flags, 4);
            }
            EXPECT_EQ(RectIn(d, IDC_READ_AGREE_PAGE).left, 8);
        });
    }
}

TEST_F(ReadAgreeTest, AMissingJobOrRecordEndsAtOnce) {
    // Each pass sets one of the two pointers and leaves the other unset.
    for (bool job : {false, true}) {
        CDlgReadAgree dialog(&theApp.m_addin, nullptr);
        if (job)
            dialog.m_pJob = answered(Rows(kTwoDocuments, {0}));
        else
            dialog.m_pData = m_data.get();
        bool driven = false;
        // DoModal is called directly with a driver that merely notes its call, since the dialog
        // must end before any driver gets a turn.
        host.onModal(IDD_READ_AGREE, [&](HWND) { driven = true; });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_FALSE(driven);
    }
}

// --- Countdowns and the agree-all check --------------------------------------------------------

TEST_F(ReadAgreeTest, TheOverallCountdownHandsOverToTheAgreeAllCheck) {
    Message message = kTwoDocuments;
    // With no documents left, the overall wait and the agree-all check are what can hold a button
    // back.
    message.titles = "";
    run(Rows(message, {1, 4}), [&](HWND d) {
        EXPECT_TRUE(Shown(d, kCountdown));
        EXPECT_TRUE(Shown(d, kAgreeAll));
        EXPECT_EQ(ItemText(d, kAgreeAll), "我已阅读全部内容");
        EXPECT_FALSE(Enabled(d, kAgreeAll));
        EXPECT_EQ(hostsim::SimControl::FromHandle(Item(d, kAgreeAll))->type(), "CheckBoxEx");
        started(d);
        EXPECT_FALSE(Enabled(d, kButton1));
        EXPECT_TRUE(Enabled(d, kButton1 + 1)) << "action 4 works from the start";
        EXPECT_EQ(ItemText(d, kCountdown), "还需要5秒");
        // 4.1 seconds have passed, so four ticks are gone and 5 has become 1. The next second
        // brings it to 0, which is shown as an empty text.
        win32sim::Advance(4000);
        EXPECT_EQ(ItemText(d, kCountdown), "还需要1秒");
        win32sim::Advance(1000);
        EXPECT_EQ(ItemText(d, kCountdown), "");
        EXPECT_FALSE(Enabled(d, kButton1)) << "the agree-all check still stands";
        EXPECT_TRUE(Enabled(d, kAgreeAll));
        Click(Item(d, kAgreeAll));
        EXPECT_TRUE(Enabled(d, kButton1));
        // Unticking takes the permission back for action 1 but leaves the action 4 button alone.
        Click(Item(d, kAgreeAll));
        EXPECT_FALSE(Enabled(d, kButton1));
        EXPECT_TRUE(Enabled(d, kButton1 + 1));
    });
}

TEST_F(ReadAgreeTest, WithoutAReadingTimeOnlyAnAgreeAllTextHoldsTheButtons) {
    for (bool agreeAll : {false, true}) {
        Message message = kTwoDocuments;
        message.titles = "";
        message.seconds = "0,0,0,0,0,0,0";
        // Six separators put the text in the seventh place, the one for agree-all; an empty string
        // leaves that place empty as well.
        message.notes = agreeAll ? "{#}{#}{#}{#}{#}{#}我同意" : "";
        run(Rows(message, {1, 2}), [&](HWND d) {
            EXPECT_FALSE(Shown(d, kCountdown));
            EXPECT_EQ(Shown(d, kAgreeAll), agreeAll);
            started(d);
            EXPECT_EQ(Enabled(d, kButton1), !agreeAll);
            EXPECT_EQ(Enabled(d, kButton1 + 1), !agreeAll);
            if (agreeAll) {
                // With no wait to run down, the check can be ticked as soon as the dialog has
                // started.
                EXPECT_TRUE(Enabled(d, kAgreeAll));
                Click(Item(d, kAgreeAll));
                EXPECT_TRUE(Enabled(d, kButton1 + 1));
            }
        });
    }
}

// --- Documents
// ------------------------------------------------------------------------------------

TEST_F(ReadAgreeTest, ButtonsThatNeedTheDocumentsWaitUntilEachWasReadAndConfirmed) {
    Message message = kTwoDocuments;
    // Empty notes remove the agree-all check, and the short seconds list leaves the overall wait
    // at none. Document 0 keeps 3 seconds of reading time, document 1 has 0.
    message.notes = "";
    message.seconds = "3,0";
    std::vector<Row> rows = Rows(message, {1, 0});
    // Field 252 is the HTML of document 1, which is then displayed in place of its address.
    // Document 0 has no HTML and is opened by address.
    rows[0][252] = "<html>二</html>";
    // What each reading dialog showed; the first is refused (left open), the others confirmed.
    struct Reading {
        std::string caption;
        std::string page;
        bool html;
        bool held;  // confirm disabled for a reading time
        RECT place;
    };
    std::vector<Reading> readings;
    host.onModal(IDD_CONTRACT_CONFIRM, [&](HWND r) {
        win32sim::WebBrowserControl* browser = win32sim::LastWebBrowser();
        Reading reading{TextOf(r), "", browser->loaded(), !Enabled(r, IDC_CONTRACT_OK), {}};
        // The browser either loaded HTML or navigated, so the source of the page text depends on
        // which one happened.
        reading.page = reading.html ? browser->loadedHtml() : browser->navigations().at(0).url;
        GetWindowRect(r, &reading.place);
        readings.push_back(reading);
        // This runs out document 0's 3 seconds, after which its confirm button can be clicked.
        win32sim::Advance(3000);
        if (readings.size() > 1) Click(Item(r, IDC_CONTRACT_OK));
    });

    CDlgReadAgree dialog(&theApp.m_addin, nullptr);
    dialog.m_pJob = answered(rows);
    dialog.m_pData = m_data.get();
    const INT_PTR result = RunDriven(dialog, IDD_READ_AGREE, [&](HWND d) {
        started(d);
        // The button is enabled, but pressing it with unread documents brings up a message and
        // leaves the dialog open.
        Click(Item(d, kButton1));
        ASSERT_EQ(host.gui.boxes().size(), 1u);
        EXPECT_EQ(host.gui.boxes()[0].text, "请先阅读以上内容！");
        EXPECT_EQ(host.gui.boxes()[0].caption, "提示");
        EXPECT_EQ(host.gui.boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(host.gui.boxes()[0].owner, d);

        Click(Item(d, kTitle1));  // refused
        // The index is recorded on opening, not on confirming, so the refused reading counts here
        // while the check stays unticked and locked.
        EXPECT_EQ(m_data->nLastOpened, 0);
        EXPECT_EQ(IsDlgButtonChecked(d, kChecks[0]), BST_UNCHECKED);
        EXPECT_FALSE(Enabled(d, kChecks[0]));
        Click(Item(d, kTitle1));      // confirmed
        Click(Item(d, kTitle1 + 1));  // confirmed
        EXPECT_EQ(m_data->nLastOpened, 1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(IsDlgButtonChecked(d, kChecks[i]), BST_CHECKED);
            EXPECT_TRUE(Enabled(d, kChecks[i]));
        }
        // The check itself decides, not the past reading: once unticked, the same button asks
        // again and a second box appears.
        Click(Item(d, kChecks[0]));  // unticked again
        Click(Item(d, kButton1));
        EXPECT_EQ(host.gui.boxes().size(), 2u);
        // Ticking by hand is enough to restore it. No document is opened again, as the total of
        // three readings below confirms.
        Click(Item(d, kChecks[0]));
        Click(Item(d, kButton1));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_data->nPressed, 0);

    // The readings are document 0 refused, document 0 confirmed, then document 1 confirmed, so
    // index 2 is the second document.
    ASSERT_EQ(readings.size(), 3u);
    RECT main;
    host.GetMainRect(&main);
    // The host gives its main area relative to its frame, while the reading dialog's place was
    // taken in screen coordinates.
    MapWindowPoints(host.frame(), nullptr, reinterpret_cast<POINT*>(&main), 2);
    EXPECT_EQ(readings[0].caption, "协议一");
    EXPECT_EQ(readings[0].page, "https://a.example/1");
    EXPECT_TRUE(readings[0].held) << "its reading time holds the confirmation";
    EXPECT_EQ(readings[0].place.left, main.left);
    EXPECT_EQ(readings[0].place.bottom, main.bottom);
    EXPECT_EQ(readings[2].caption, "协议二");
    EXPECT_TRUE(readings[2].html);
    EXPECT_EQ(readings[2].page, "<html>二</html>");
    EXPECT_FALSE(readings[2].held);
}

TEST_F(ReadAgreeTest, ButtonsOfNoReadingNeverAskForTheDocuments) {
    for (int action : {0, 4}) {
        EXPECT_EQ(run(Rows(kTwoDocuments, {action}),
                      [&](HWND d) {
                          started(d);
                          // The 5 second wait and the agree-all check are dealt with first, so
                          // that the unread documents are the one thing left that could raise a
                          // message.
                          win32sim::Advance(5000);
                          Click(Item(d, kAgreeAll));
                          Click(Item(d, kButton1));
                      }),
                  IDOK);
        EXPECT_TRUE(host.gui.boxes().empty()) << action;
    }
}

TEST_F(ReadAgreeTest, Broker28TicksTheDocumentsWithoutOpeningThem) {
    // The broker number is a global and is set before the dialog runs. With 28, the checks are
    // unlocked from the start and a tick counts as having read the document.
    g_nQSID = 28;
    Message message = kTwoDocuments;
    message.notes = "";
    // No seconds means neither reading times nor an overall wait, so the checks can be clicked
    // right after the start.
    message.seconds = "";
    EXPECT_EQ(run(Rows(message, {1}),
                  [&](HWND d) {
                      started(d);
                      EXPECT_TRUE(Enabled(d, kChecks[0]));
                      Click(Item(d, kChecks[0]));
                      Click(Item(d, kChecks[1]));
                      Click(Item(d, kButton1));
                  }),
              IDOK);
    EXPECT_TRUE(host.gui.boxes().empty());
    // The dialog under test is the one entry; a reading dialog would have added a second.
    EXPECT_TRUE(win32sim::Dialogs().size() == 1u) << "no document was opened";
}

// --- Report mode
// ----------------------------------------------------------------------------------

TEST_F(ReadAgreeTest, ReportModeTurnsTheContentIntoAnEmptyInputBox) {
    // The message still carries content, a 5 second wait and an agree-all text, so the checks
    // below show that report mode sets all three aside.
    Message message = kTwoDocuments;
    message.titles = "";
    // Content kind 3 turns report mode on whatever the action; with kind 0, action 8 or 9 does so.
    for (auto [kind, action] : {std::pair{3, 1}, {0, 8}, {0, 9}}) {
        run(Rows(message, {action}, kind), [&](HWND d) {
            EXPECT_TRUE(Shown(d, kContent)) << kind << action;
            EXPECT_EQ(ItemText(d, kContent), "");
            EXPECT_FALSE(GetWindowLongA(Item(d, kContent), GWL_STYLE) & ES_READONLY);
            EXPECT_FALSE(Shown(d, kCountdown));
            EXPECT_FALSE(Shown(d, kAgreeAll));
            started(d);
            EXPECT_TRUE(Enabled(d, kButton1));
        });
    }
}

TEST_F(ReadAgreeTest, ActionEightReportsWithoutWaitingAndCountsTheButtonDown) {
    Message message = kTwoDocuments;
    message.titles = "";
    std::vector<Row> rows = Rows(message, {8, 0});
    // The third item, 2, is how many seconds the button stays disabled after a report.
    rows[0][1227] = "0,0,2";
    const INT_PTR result = run(rows, [&](HWND d) {
        started(d);
        // Set once the dialog is up, because the check's own request needed a real answer. A back
        // end that stays silent shows that the click does not depend on a reply.
        host.backend.on(198, Answer::Never());
        Click(Item(d, kButton1));
        ASSERT_EQ(reports().size(), 1u);
        const hostsim::JobRecord& report = *reports()[0];
        EXPECT_EQ(report.mode, hostsim::SendMode::Sync);
        // An empty list of waits means the report was sent and let go without asking for its
        // outcome, unlike action 9.
        EXPECT_TRUE(report.waits.empty());
        ASSERT_EQ(report.fields.size(), 2u);
        EXPECT_EQ(report.fields[0].id, 1284);
        EXPECT_EQ(report.fields[0].value, "ctx1");
        EXPECT_EQ(report.fields[1].id, 1217);
        EXPECT_EQ(report.fields[1].value, "SDX.KEY1");
        EXPECT_TRUE(report.released());
        EXPECT_TRUE(IsWindow(d));
        EXPECT_FALSE(Enabled(d, kButton1));
        // The remaining seconds are appended to the caption: 2, then 1, then the plain caption
        // returns and the button can be pressed again.
        EXPECT_EQ(ItemText(d, kButton1), "同意(2)");
        win32sim::Advance(1000);
        EXPECT_EQ(ItemText(d, kButton1), "同意(1)");
        win32sim::Advance(1000);
        EXPECT_EQ(ItemText(d, kButton1), "同意");
        EXPECT_TRUE(Enabled(d, kButton1));
        Click(Item(d, kButton1 + 1));  // action 0 ends it without a report
    });
    EXPECT_EQ(result, IDOK);
    // Still the one report from the first button; ending through action 0 sent nothing more.
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_EQ(m_data->nPressed, 1);
}

TEST_F(ReadAgreeTest, ActionNineReportsTheTypedTextAndClosesOnlyOnSuccess) {
    Message message = kTwoDocuments;
    message.titles = "";
    // One answer per press: silence, an error, then success. The first two must leave the dialog
    // open with the button usable, or the later presses could not happen.
    std::vector<Answer> answers = {Answer::Never(), Answer::Error(-1, "报告失败"),
                                   Answer::Ok({{{149, "已记录"}}})};
    size_t next = 0;
    const INT_PTR result = run(Rows(message, {9}), [&](HWND d) {
        started(d);
        // Installed after the start so that the check's own request does not use up the first
        // answer. A fourth report would make at() throw.
        host.backend.on(198, [&](const hostsim::JobRecord&) { return answers.at(next++); });
        win32sim::ui::Type(Item(d, kContent), "我的意见");
        for (int press = 0; press < 3; ++press) Click(Item(d, kButton1));
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(reports().size(), 3u);
    const hostsim::JobRecord& report = *reports()[0];
    ASSERT_EQ(report.fields.size(), 3u);
    EXPECT_EQ(report.fields[0].id, 1284);
    EXPECT_EQ(report.fields[1].id, 1217);
    // In the report, field 1227 carries the typed text, whereas in the answer the same number
    // holds sizes and seconds.
    EXPECT_EQ(report.fields[2].id, 1227);
    EXPECT_EQ(report.fields[2].value, "我的意见");
    // One wait of 5000 ms for the reply, after which silence is treated as a failure.
    EXPECT_EQ(report.waits, (std::vector<uint32_t>{5000}));
    std::vector<std::string> texts;
    for (const hostsim::GuiBox& box : host.gui.boxes()) {
        texts.push_back(box.text);
        EXPECT_EQ(box.caption, "提示");
    }
    // Silence gives a text built around the function number, an error gives the back end's own
    // words, and success gives field 149 of the reply.
    EXPECT_EQ(texts, (std::vector<std::string>{"198报错", "报告失败", "已记录"}));
    // The job has to be released on the failing paths too, not just after success.
    for (const hostsim::JobRecord* r : reports()) EXPECT_TRUE(r->released());
}

}  // namespace
