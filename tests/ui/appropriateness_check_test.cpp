// The appropriateness check against the simulated back end: the request 198 it sends, what it
// makes of an answer without documents, the read-and-agree dialog and the chosen row's action,
// further steps, the consent report, the targets it opens, and where it lets the caller go on.
#include "ui/appropriateness_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "hosted_dialog_test.h"
#include "res/resource.h"
#include "win32sim/system.h"

namespace {

using namespace qvtest;
using hostsim::Answer;
using hostsim::Row;

// A field call in comparable form. The value is kept as text even for integers, and isInt tells
// the two kinds apart: {125, "-1", true} differs from a string field "-1". The defaulted
// comparison covers all three members.
struct Field {
    int id;
    std::string value;
    bool isInt = false;
    bool operator==(const Field&) const = default;
};

// Keeps the order of the calls, so comparing two vectors also checks the order in which the fields
// were set.
std::vector<Field> FieldsOf(const hostsim::JobRecord& job) {
    std::vector<Field> fields;
    for (const hostsim::FieldCall& f : job.fields) fields.push_back({f.id, f.value, f.isInt});
    return fields;
}

// An answer row without documents: the code, the command and the context.
Row Step(int code, const std::string& command = "", const std::string& context = "") {
    // Unlike the first row of Choices, this row has no field 149 and no field 234, and the check
    // handles it without a dialog.
    return {{1223, std::to_string(code)}, {1217, command}, {1284, context}};
}

// Two choices in the dialog, the first of code 0; the second's code, command, context and
// target as given.
std::vector<Row> Choices(int code, const std::string& target = "FEATURE_X") {
    // Only the first row carries the message that describes the dialog; its "适当性" comes out as the
    // caption. The second row is the one chosen by button 1, so tests vary that row's code and
    // target.
    const std::string message = "{T}{T}{T}请选择{T}2{T}甲,乙{T}适当性{T}{T}0,0,0,0,0,0,0";
    return {{{1223, "0"}, {149, message}, {234, "0"}, {1284, "ctx1"}, {1217, "KEY1"}},
            {{1223, std::to_string(code)}, {1284, "ctx2"}, {1217, "KEY2"}, {362, target}}};
}

// Runs the check with a fixed set of arguments and lets a test vary the answers, the user's choice
// and the incoming context.
class AppropriatenessTest : public HostedDialogTest {
protected:
    // The gate's account check of a feature.
    int checkAccount() {
        // No product is involved: the product arguments are empty and the number is -1, which must
        // still reach the request as field 125.
        return CheckAppropriateness(&host.gui, &theApp.m_addin, &host, host.frame(), "", "", "", -1,
                                    "", "SDX.CHECK_RISK_ACCOUNT,", "PC.LC_BUY", 61, context, "");
    }
    // A product check with every parameter filled.
    int checkProduct() {
        // The text arguments differ from one another, so two of them swapped on the way to the
        // request would show up in the field comparison.
        return CheckAppropriateness(&host.gui, &theApp.m_addin, &host, host.frame(), "204001",
                                    "T393", "T130", 1, "A123", "SDX.CHECK_RISK_PRODUCTCODE,",
                                    "PC.LC_BUY", 61, context, "T1227");
    }
    // The user picks button k of the read-and-agree dialog, or closes it (-1).
    void choose(int k) {
        host.onModal(IDD_READ_AGREE, [k](HWND d) {
            win32sim::Advance(100);
            // The button ids follow one another, so k counts from 0 and matches the answer row:
            // choose(1) presses the second button and takes the second row. With -1 nothing is
            // pressed.
            if (k >= 0) win32sim::ui::Click(Item(d, IDC_READ_AGREE_BUTTON_1 + k));
        });
    }
    // The list grows through the whole test, so expected counts include the requests of earlier
    // calls.
    std::vector<const hostsim::JobRecord*> checks() const { return host.backend.sent(198); }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const hostsim::GuiBox& box : host.gui.boxes()) texts.push_back(box.text);
        return texts;
    }

    // Goes in and comes out: the check sends it as field 1284 and, depending on the code, replaces
    // it with the context of the answer.
    CString context;
};

// --- The request
// -----------------------------------------------------------------------------------

TEST_F(AppropriatenessTest, TheAccountCheckSendsItsFieldsInOrderAndWaitsTenSeconds) {
    host.backend.on(198, Answer::Ok({Step(0)}));
    EXPECT_EQ(checkAccount(), 0);
    ASSERT_EQ(checks().size(), 1u);
    const hostsim::JobRecord& job = *checks()[0];
    // All nine fields are sent even when empty. Only 125 is set as an integer.
    EXPECT_EQ(FieldsOf(job), (std::vector<Field>{{391, ""},
                                                 {393, ""},
                                                 {123, ""},
                                                 {125, "-1", true},
                                                 {362, "PC.LC_BUY"},
                                                 {1217, "SDX.CHECK_RISK_ACCOUNT,"},
                                                 {130, ""},
                                                 {1227, ""},
                                                 {1284, ""}}));
    EXPECT_EQ(job.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(job.waits, (std::vector<uint32_t>{10000}));
    EXPECT_TRUE(job.released());
}

TEST_F(AppropriatenessTest, TheProductCheckSendsEveryParameterAndTheContext) {
    host.backend.on(198, Answer::Ok({Step(0)}));
    // A context left by an earlier check must travel along as field 1284; the result of the call
    // does not matter here.
    context = "earlier";
    checkProduct();
    EXPECT_EQ(FieldsOf(*checks().at(0)), (std::vector<Field>{{391, "204001"},
                                                             {393, "T393"},
                                                             {123, "A123"},
                                                             {125, "1", true},
                                                             {362, "PC.LC_BUY"},
                                                             {1217, "SDX.CHECK_RISK_PRODUCTCODE,"},
                                                             {130, "T130"},
                                                             {1227, "T1227"},
                                                             {1284, "earlier"}}));
}

// --- Answers without documents -------------------------------------------------------------------

TEST_F(AppropriatenessTest, AnAnswerWithoutDocumentsStopsOrPassesItsContext) {
    struct Case {
        int code;
        int result;
        std::string context;
    };
    // Code 4 stops the caller with 1 and leaves the context as it was. The other codes, including
    // the otherwise unused 9, return 0 and take over the answer's context.
    const Case cases[] = {{4, 1, "before"}, {0, 0, "ctx"}, {1, 0, "ctx"}, {9, 0, "ctx"}};
    for (const Case& c : cases) {
        host.backend.on(198, Answer::Ok({Step(c.code, "", "ctx")}));
        context = "before";
        EXPECT_EQ(checkAccount(), c.result) << c.code;
        EXPECT_EQ(std::string(context), c.context) << c.code;
    }
    EXPECT_TRUE(win32sim::Dialogs().empty());
    EXPECT_TRUE(host.gui.boxes().empty());

    // A long context is cut: of 1500 characters the caller gets 1023.
    host.backend.on(198, Answer::Ok({Step(0, "", std::string(1500, 'c'))}));
    checkAccount();
    EXPECT_EQ(std::string(context), std::string(1023, 'c'));
}

TEST_F(AppropriatenessTest, FurtherStepsAskAgainWithTheCommandAndContextTheyGave) {
    // Code 7 means ask again. The first request carries the original command, the second
    // SDX.STEP2, with c2, the third SDX.STEP3, with c3; code 0 then ends the chain and leaves
    // "done" as the context.
    std::vector<Row> answers = {Step(7, "SDX.STEP2,", "c2"), Step(7, "SDX.STEP3,", "c3"),
                                Step(0, "", "done")};
    size_t next = 0;
    host.backend.on(198, [&](const hostsim::JobRecord&) { return Answer::Ok({answers[next++]}); });
    EXPECT_EQ(checkProduct(), 0);
    ASSERT_EQ(checks().size(), 3u);
    EXPECT_EQ(checks()[1]->field(1217)->value, "SDX.STEP2,");
    EXPECT_EQ(checks()[1]->field(1284)->value, "c2");
    // The product stays the same from step to step; only the command and the context change.
    EXPECT_EQ(checks()[1]->field(391)->value, "204001");
    EXPECT_EQ(checks()[2]->field(1217)->value, "SDX.STEP3,");
    EXPECT_EQ(checks()[2]->field(1284)->value, "c3");
    EXPECT_EQ(std::string(context), "done");
    for (const hostsim::JobRecord* job : checks()) EXPECT_TRUE(job->released());
}

TEST_F(AppropriatenessTest, AnEndlessDialogueStopsAfterEightFurtherSteps) {
    // The same code 7 comes back each time. The first request plus eight further steps make nine,
    // after which the check gives up silently and returns 0.
    host.backend.on(198, Answer::Ok({Step(7, "SDX.AGAIN,", "again")}));
    EXPECT_EQ(checkAccount(), 0);
    EXPECT_EQ(checks().size(), 9u);
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(AppropriatenessTest, WhereTheBackEndCannotBeAskedTheCallerGoesOn) {
    host.backend.on(198, Answer::Never());
    EXPECT_EQ(checkAccount(), 0) << "time-out";
    EXPECT_TRUE(host.gui.boxes().empty());

    // A failure, unlike a time-out, shows the back end's text and returns -1.
    host.backend.on(198, Answer::Error(-1, "柜台忙"));
    EXPECT_EQ(checkAccount(), -1);
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(host.gui.boxes()[0].text, "柜台忙");
    EXPECT_EQ(host.gui.boxes()[0].caption, "提示");
    EXPECT_EQ(host.gui.boxes()[0].flags, 0x40u);
    EXPECT_EQ(host.gui.boxes()[0].owner, host.frame());

    host.setCurrentClient(nullptr);
    EXPECT_EQ(checkAccount(), 0) << "no client";
    // Still the two requests of the time-out and the failure: without a client none is sent.
    EXPECT_EQ(checks().size(), 2u);
}

// --- Documents and choices
// ------------------------------------------------------------------------

TEST_F(AppropriatenessTest, DocumentsNeedTheMainWindowAndAClosedDialogLetsTheCallerGoOn) {
    // Choosing the row of code 4 would return 1. The 0 below therefore shows that closing the
    // dialog applies no row.
    host.backend.on(198, Answer::Ok(Choices(4)));
    choose(-1);
    EXPECT_EQ(checkAccount(), 0);
    ASSERT_EQ(win32sim::Dialogs().size(), 1u);
    EXPECT_EQ(win32sim::Dialogs()[0].owner, host.frame());
    EXPECT_EQ(win32sim::Dialogs()[0].caption, "适当性");

    // A destroyed window gives a handle that is not null but invalid. The check tells the two
    // apart: -3 for this one, -2 for null.
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    DestroyWindow(gone);
    host.setMainWindow(gone);
    EXPECT_EQ(checkAccount(), -3);
    host.setMainWindow(nullptr);
    EXPECT_EQ(checkAccount(), -2);
    // Still the one dialog of the first call; the two calls without a usable main window showed
    // none.
    EXPECT_EQ(win32sim::Dialogs().size(), 1u);
    // Jobs have to be released on the early exits too, not only after a finished dialog.
    for (const hostsim::JobRecord* job : checks()) EXPECT_TRUE(job->released());
}

TEST_F(AppropriatenessTest, TheChosenRowsCodeGivesTheResultAndItsContext) {
    struct Case {
        int code;
        int result;
        std::string context;
    };
    // Rows chosen in the dialog follow rules of their own. Code 4 returns 1 but here hands over
    // ctx2, where an answer without documents kept the old context; code 9 keeps "before", where
    // such an answer replaced it.
    const Case cases[] = {{0, 0, "ctx2"}, {1, 0, "ctx2"},   {4, 1, "ctx2"},
                          {6, 2, "ctx2"}, {9, 0, "before"}, {11, 0, "before"}};
    for (const Case& c : cases) {
        host.backend.on(198, Answer::Ok(Choices(c.code)));
        choose(1);
        context = "before";
        EXPECT_EQ(checkAccount(), c.result) << c.code;
        EXPECT_EQ(std::string(context), c.context) << c.code;
    }
    // The rows carry the target FEATURE_X, yet none of these codes may open it.
    EXPECT_TRUE(host.featureCalls().empty());
    // One request per case: none of these codes sends a consent report or a further step.
    EXPECT_EQ(checks().size(), std::size(cases));
}

TEST_F(AppropriatenessTest, AFeatureTargetIsOpenedWithTheRowHandedOver) {
    host.backend.on(198, Answer::Ok(Choices(3, "LC_RISK")));
    choose(1);
    context = "before";
    EXPECT_EQ(checkProduct(), 3);
    EXPECT_EQ(host.handover.name(), "FORWENBUSE");
    EXPECT_EQ(host.handover.value(), "FORWENBUSE");
    // The value joins the chosen row's command and context with the feature, T393 and the product
    // code 204001, with a "|" after each part. The opened feature finds the user's choice there.
    EXPECT_EQ(host.handover.items(),
              (std::map<int, std::string>{{1227, "KEY2|ctx2|PC.LC_BUY|T393|204001|"}}));
    ASSERT_EQ(host.featureCalls().size(), 1u);
    EXPECT_EQ(host.featureCalls()[0].operation, "OpenFeature");
    EXPECT_EQ(host.featureCalls()[0].code, "LC_RISK");
    EXPECT_EQ(host.featureCalls()[0].argument, 1);
    // Opening a target leaves the caller's context alone, although the chosen row had ctx2.
    EXPECT_EQ(std::string(context), "before");
    EXPECT_TRUE(win32sim::ShellExecutions().empty());
}

TEST_F(AppropriatenessTest, OnlyAWebAddressTargetGoesToTheShell) {
    struct Case {
        int code;
        std::string target;
        std::string opened;  // empty: nothing goes to the shell
        int result;
    };
    const Case cases[] = {
        // The address is the second "@" field of the whole target.
        {3, "@https://a.example/p", "https://a.example/p", 3},
        {5, "@HTTP://a.example/q", "HTTP://a.example/q", 1},
        {3, "@https://a.example/p@more", "https://a.example/p", 3},
        {3, "@x@https://b.example/q", "", 3},
        {5, "@", "", 1},
        {3, "@file:///c:/x.exe", "", 3},
        {5, "@c:\\x.exe", "", 1},
        {3, "@https://a.example/\"x\" -y", "", 3},
    };
    // The shell records pile up over the cases, so this counts those expected so far. After the
    // first three cases it is 3, and the fourth must still find 3.
    size_t shown = 0;
    for (const Case& c : cases) {
        host.backend.on(198, Answer::Ok(Choices(c.code, c.target)));
        choose(1);
        EXPECT_EQ(checkAccount(), c.result) << c.target;
        const auto& runs = win32sim::ShellExecutions();
        ASSERT_EQ(runs.size(), shown + (c.opened.empty() ? 0 : 1)) << c.target;
        if (c.opened.empty()) continue;
        const win32sim::ShellExecuteRecord& run = runs[shown++];
        EXPECT_EQ(run.verb, "open");
        EXPECT_EQ(run.file, c.opened);
        EXPECT_EQ(run.parameters, "");
        EXPECT_EQ(run.show, SW_SHOWNORMAL);
    }
    // Even the targets that were turned down must not be tried as feature codes.
    EXPECT_TRUE(host.featureCalls().empty());
}

TEST_F(AppropriatenessTest, ConsentIsReportedWithTheChosenRowsContextAndCommand) {
    bool first = true;
    host.backend.on(198, [&](const hostsim::JobRecord&) {
        // std::exchange returns the old value and stores false, so the first request gets the
        // choices and the report that follows gets the failure.
        return std::exchange(first, false) ? Answer::Ok(Choices(2)) : Answer::Error(-1, "x");
    });
    choose(1);
    EXPECT_EQ(checkProduct(), 0);
    EXPECT_EQ(std::string(context), "ctx2");
    ASSERT_EQ(checks().size(), 2u);
    const hostsim::JobRecord& sent = *checks()[1];
    // The report has only three fields, starting with the row's context, and leaves out the
    // product that the check itself had sent.
    EXPECT_EQ(FieldsOf(sent),
              (std::vector<Field>{{1284, "ctx2"}, {1217, "KEY2"}, {362, "PC.LC_BUY"}}));
    EXPECT_EQ(sent.waits, (std::vector<uint32_t>{10000}));
    EXPECT_TRUE(sent.released());
    EXPECT_TRUE(boxTexts().empty()) << "a failed report shows nothing";
}

TEST_F(AppropriatenessTest, TheConsentReportsAnswerOrItsTimeOutIsShownOverTheMainWindow) {
    for (bool answered : {true, false}) {
        // Declared inside the loop, so that each pass begins again with the choices before the
        // report is answered.
        bool first = true;
        host.backend.on(198, [&](const hostsim::JobRecord&) {
            if (std::exchange(first, false)) return Answer::Ok(Choices(2));
            // A report that times out brings up a box with a fixed text, unlike a time-out of the
            // check itself, which stays silent.
            return answered ? Answer::Ok({{{149, "已记录您的选择"}}}) : Answer::Never();
        });
        // Drops the box of the previous pass, since exactly one is expected below.
        host.gui.Clear();
        choose(1);
        checkAccount();
        ASSERT_EQ(host.gui.boxes().size(), 1u);
        EXPECT_EQ(host.gui.boxes()[0].text, answered ? "已记录您的选择" : "198报错");
        EXPECT_EQ(host.gui.boxes()[0].caption, "提示");
        EXPECT_EQ(host.gui.boxes()[0].flags, 0x40u);
        EXPECT_EQ(host.gui.boxes()[0].owner, host.frame());
    }
}

TEST_F(AppropriatenessTest, AChosenFurtherStepAsksAgainWithTheRowsCommand) {
    bool first = true;
    host.backend.on(198, [&](const hostsim::JobRecord&) {
        // After the chosen row of code 7, the second answer has code 4 and no documents. The
        // result 1 thus comes from the last answer, not from the row chosen in the dialog.
        return std::exchange(first, false) ? Answer::Ok(Choices(7)) : Answer::Ok({Step(4)});
    });
    choose(1);
    EXPECT_EQ(checkAccount(), 1);
    ASSERT_EQ(checks().size(), 2u);
    EXPECT_EQ(checks()[1]->field(1217)->value, "KEY2");
    EXPECT_EQ(checks()[1]->field(1284)->value, "ctx2");
}

}  // namespace
