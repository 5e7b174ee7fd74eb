/*
 * Exercises the simulated host as a module sees it: services by name, clients and users, jobs,
 * cached answers, message boxes, the hand-over record and feature calls. A job is made by a
 * client, given a function number and sent; its answer comes from the back end, either scripted
 * beforehand with on or supplied by id, and arrives by posted message, sink or waiting. Time is
 * virtual, so delays pass when the clock is advanced or a job is waited for. Interfaces handed out
 * are counted references, and several tests check that releasing them brings the count back to
 * zero.
 */
#include "hostsim/lib/host.h"

#include <gtest/gtest.h>

#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    Host host;
};

TEST_F(HostTest, ServicesAreFoundByNameUntilRemoved) {
    // The expected object is converted to its interface first, because that part may have another
    // address than the whole object, and the module uses the pointer as the interface.
    EXPECT_EQ(host.GetService("KxGUIUtility"), static_cast<IKxGUIUtility*>(&host.gui));
    EXPECT_EQ(host.GetService("KxSkinUtility"), static_cast<IKxSkinUtility*>(&host.skin));
    for (const char* name : {"KxComm", "KxGina", "KxNoteUtility"})
        EXPECT_NE(host.GetService(name), nullptr) << name;
    EXPECT_EQ(host.GetService("KxUnknown"), nullptr);
    host.removeService("KxComm");
    EXPECT_EQ(host.GetService("KxComm"), nullptr);
}

TEST_F(HostTest, ClientsAreReferencedAndCanBeSwitched) {
    IKxClient* first = host.GetClient();
    EXPECT_STREQ(first->GetClientId(), "C1");
    // GetClient adds a reference that the caller must release. The test's own currentClient adds
    // none, so the count is exactly 1 here and 0 after the release.
    EXPECT_EQ(host.currentClient()->refs(), 1);
    first->Release();
    EXPECT_EQ(host.currentClient()->refs(), 0);

    SimClient& second = host.addClient("C2", "U2", "A2");
    host.setCurrentClient(&second);
    IKxUser* user = host.GetCurrentUser();
    EXPECT_STREQ(user->GetUserId(), "U2");
    EXPECT_STREQ(user->GetAccount(), "A2");
    user->Release();
    EXPECT_EQ(second.user().refs(), 0);

    // Without a current client there is no user either; both calls return null, so a module has to
    // check them.
    host.setCurrentClient(nullptr);
    EXPECT_EQ(host.GetClient(), nullptr);
    EXPECT_EQ(host.GetCurrentUser(), nullptr);
}

TEST_F(HostTest, AnsweredJobsAreHandedOutOnlyOnceAnswered) {
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFunction(7);
    job->Send(nullptr, 0, 0, 0);
    const int id = host.backend.sent(7)[0]->id;
    // Null both for a job still waiting for its answer and for an id that was never given out.
    EXPECT_EQ(host.GetAnsweredJob(id), nullptr);
    EXPECT_EQ(host.GetAnsweredJob(id + 100), nullptr);
    host.answer(id, Answer::Ok({{{1, "x"}}}));
    IKxJob* answered = host.GetAnsweredJob(id);
    // The same object comes back with a reference of its own. The job counts as released only
    // after this one and the creator's are both given up.
    ASSERT_EQ(answered, job);
    answered->Release();
    job->Release();
    EXPECT_TRUE(host.backend.sent(7)[0]->released());
    client->Release();
}

TEST_F(HostTest, CachedAnswersBelongToTheClientOfTheJob) {
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFunction(9);
    job->Send(nullptr, 0, 0, 0);
    host.answer(host.backend.sent(9)[0]->id, Answer::Ok({{{1, "row"}}}));
    EXPECT_TRUE(host.CacheAnswer("lcxy_1", job, 0));

    // With FALSE the answer stays in the cache, so the look with TRUE further down can still find
    // it. A found answer carries a reference that must be released.
    IKxJob* cached = host.GetCachedAnswer(client, "lcxy_1", FALSE);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->GetRowCount(), 1);
    cached->Release();
    SimClient& other = host.addClient("C2", "U2", "A2");
    // The key is the same but the client is another one, so nothing is found.
    EXPECT_EQ(host.GetCachedAnswer(&other, "lcxy_1", FALSE), nullptr);
    // TRUE takes the answer out of the cache while still handing it to the caller; the next look
    // with the same key finds nothing.
    IKxJob* taken = host.GetCachedAnswer(client, "lcxy_1", TRUE);
    ASSERT_NE(taken, nullptr);
    taken->Release();
    EXPECT_EQ(host.GetCachedAnswer(client, "lcxy_1", FALSE), nullptr);
    client->Release();
    // Every look is recorded, whether it removed and found an answer (the other client's too).
    ASSERT_EQ(host.cachedAnswerCalls().size(), 4u);
    EXPECT_FALSE(host.cachedAnswerCalls()[0].remove);
    EXPECT_FALSE(host.cachedAnswerCalls()[1].found);
    EXPECT_TRUE(host.cachedAnswerCalls()[2].remove);
    EXPECT_TRUE(host.cachedAnswerCalls()[2].found);
    EXPECT_FALSE(host.cachedAnswerCalls()[3].found);
    EXPECT_EQ(host.cachedAnswerCalls()[3].key, "lcxy_1");
    // The job can be cached again after its answer was taken. The back end then drops it by client
    // id and key, without a look being made.
    EXPECT_TRUE(host.CacheAnswer("lcxy_1", job, 0));
    host.backend.dropCached("C1", "lcxy_1");
    EXPECT_FALSE(host.backend.isCached("C1", "lcxy_1"));
    job->Release();
}

TEST_F(HostTest, WindowJobsAnswerAsAPostedMessageWithTheJobAndTag) {
    HWND target = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, host.frame(), nullptr,
                                  nullptr, nullptr);
    // The answer is scripted before the job is sent. Sending alone does not put the message in the
    // queue; deliverDue below does that for answers whose time has come.
    host.backend.on(11, Answer::Ok());
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFunction(11);
    job->Send(target, 0x1788, 42, 0);
    host.backend.deliverDue();
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, target, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, 0x1788u);
    // The message carries the job's id, with which the job can be fetched from the host, and in
    // lParam the tag 42 given to Send.
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(host.backend.sent(11)[0]->id));
    EXPECT_EQ(msg.lParam, 42);
    job->Release();
    client->Release();
}

TEST_F(HostTest, AsynchronousJobsAnswerThroughTheSink) {
    struct Sink : IJobAnswerSink {
        void OnJobAnswer(LPARAM, int data, IKxJob* job) override {
            userData = data;
            rows = job->GetRowCount();
        }
        int userData = 0;
        // Starts at -1, a count no answer can have, so the check before the delay is over can tell
        // "not called" from "called with no rows".
        int rows = -1;
    } sink;
    // Result code 0, no message, two rows and a delay of 300 milliseconds.
    host.backend.on(320, Answer{0, "", {{{248, "1"}}, {{248, "2"}}}, 300});
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFunction(320);
    job->SendAsync(&sink, 320, 0);
    // The caller gives up its references while the answer is still pending. The sink must
    // nevertheless get a job whose rows it can count.
    job->Release();
    client->Release();
    host.pump();
    EXPECT_EQ(sink.rows, -1);  // not before its time
    host.clock.advance(300);
    EXPECT_EQ(sink.userData, 320);
    EXPECT_EQ(sink.rows, 2);
}

// A timer procedure is a plain function with no place for a test's own pointer, so the ticks are
// gathered in one shared vector. Each round has to clear it first.
std::vector<DWORD>& countdownTicks() {
    static std::vector<DWORD> ticks;
    return ticks;
}

void CALLBACK countdownTick(HWND, UINT, UINT_PTR, DWORD tick) {
    countdownTicks().push_back(tick);
}

// A timer without a window gets its id from the system, and KillTimer needs that id to stop it.
UINT_PTR countdown = 0;
void startCountdown() {
    countdown = SetTimer(nullptr, 0, 200, countdownTick);
}

// A window whose answer handler starts a countdown.
LRESULT CALLBACK startCountdownOnAnswer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Other messages go to the default procedure, so only the job's answer starts the countdown.
    if (message != 0x1788) return DefWindowProcA(hwnd, message, wParam, lParam);
    startCountdown();
    return 0;
}

// The timers listen to the clock before this host's back end does, the order in which a timer
// set by an answer could be missed.
class HostCountdownTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    // Members are built in the order they are declared, so this must stay above host. Setting and
    // at once killing a timer brings the timers into use before the host exists, which produces
    // the order described above.
    struct TimersFirst {
        TimersFirst() { KillTimer(nullptr, SetTimer(nullptr, 0, 10, nullptr)); }
    } timersFirst;
    Host host;
};

TEST_F(HostCountdownTest, ACountdownStartedByADelayedAnswerRunsFromTheAnswersMoment) {
    struct Sink : IJobAnswerSink {
        void OnJobAnswer(LPARAM, int, IKxJob*) override { startCountdown(); }
    } sink;
    HWND target = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, host.frame(), nullptr,
                                  nullptr, nullptr);
    // Replaces the procedure of an ordinary STATIC window, so no window class of its own is
    // needed.
    SetWindowLongPtrA(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&startCountdownOnAnswer));
    host.backend.on(12, Answer{0, "", {}, 100});
    // Runs the same countdown by both routes, a posted message and a sink. The answer comes at 100
    // and the period is 200, so ticks fall at 300, 500, 700 and 900; the next, at 1100, lies
    // beyond the 1000 advanced. A timer counted from the start or the end of the advance would
    // give other numbers.
    for (bool posted : {true, false}) {
        countdownTicks().clear();
        IKxClient* client = host.GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFunction(12);
        if (posted)
            job->Send(target, 0x1788, 12, 0);
        else
            job->SendAsync(&sink, 12, 0);
        const DWORD start = GetTickCount();
        host.clock.advance(1000);
        // Makes the ticks relative to the moment the clock was advanced, as the second round
        // starts later than the first. Unsigned subtraction stays right even if the tick count
        // wraps.
        for (DWORD& tick : countdownTicks()) tick -= start;
        EXPECT_EQ(countdownTicks(), (std::vector<DWORD>{300, 500, 700, 900})) << posted;
        // The timer repeats until killed; left running, it would add ticks to the next round.
        KillTimer(nullptr, countdown);
        job->Release();
        client->Release();
    }
}

TEST_F(HostTest, SecretFieldsAreMaskedInTheTrace) {
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFunction(5);
    job->SetField(605, "s3cret", 1);
    job->SetField(120, "visible", 0);
    job->Send(nullptr, 0, 0, 0);
    job->Release();
    client->Release();
    ASSERT_FALSE(host.trace.lines().empty());
    // The line written on sending is expected to be the last one, so releasing the job and the
    // client must not add lines of their own.
    const std::string& line = host.trace.lines().back();
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    EXPECT_NE(line.find("605=****"), std::string::npos) << line;
    EXPECT_NE(line.find("\"visible\""), std::string::npos) << line;
}

TEST_F(HostTest, BoxesOfTheGuiServiceAreScriptedAndRecorded) {
    // Scripts the result of one box only. The second box is not scripted and returns 1.
    host.gui.answer(IDCANCEL);
    EXPECT_EQ(host.gui.ConfirmBox("go?", "t", MB_OKCANCEL, nullptr, 1, nullptr), IDCANCEL);
    EXPECT_EQ(host.gui.ConfirmBox("again?", "t", MB_OKCANCEL, nullptr, 1, nullptr), 1);
    EXPECT_EQ(host.gui.MessageBox("done", "t", MB_OK, nullptr, "现在开通,"), IDOK);
    // Confirm boxes and message boxes share one list in the order they were shown; the confirm
    // flag tells them apart.
    ASSERT_EQ(host.gui.boxes().size(), 3u);
    EXPECT_TRUE(host.gui.boxes()[0].confirm);
    EXPECT_EQ(host.gui.boxes()[2].captions, "现在开通,");
    host.gui.ConfirmBox("open?", "t", MB_OKCANCEL, nullptr, 1, "去开通,取消,");
    EXPECT_EQ(host.gui.boxes()[3].mode, 1);
    EXPECT_EQ(host.gui.boxes()[3].captions, "去开通,取消,");
}

TEST_F(HostTest, TheHandOverWrittenAsFeatureParamsIsReadAsTheRecordUntilCleared) {
    // The record and the params obtained below are two views of the same state: what is written
    // through one is read through the other, without fetching either again.
    IHandover* record = host.GetHandover();
    EXPECT_TRUE(record->IsEmpty());
    EXPECT_STREQ(record->GetItem(113), "");
    IFeatureParams* params = host.GetFeatureParams();
    params->SetParam(1227, "stale");
    params->SetCommand("LC_TSHG_ZZJH_YZT", "123");  // a new command starts a new record
    params->SetParam(113, "1");
    EXPECT_FALSE(record->IsEmpty());
    EXPECT_STREQ(record->GetName(), "LC_TSHG_ZZJH_YZT");
    EXPECT_EQ(host.handover.value(), "123");
    EXPECT_STREQ(record->GetItem(113), "1");
    // The value "stale" was set before the command and must not show up in the new record; a
    // missing item reads as an empty text, not null.
    EXPECT_STREQ(record->GetItem(1227), "");
    record->Clear();
    EXPECT_TRUE(record->IsEmpty());
    EXPECT_EQ(host.handover.clears(), 1);
    // Fills the record directly, as another part of the host might. The pointer fetched at the
    // start still reads it.
    host.handover.Fill("FORWENBUSE", {{1227, "x"}});
    EXPECT_STREQ(record->GetItem(1227), "x");
}

TEST_F(HostTest, PopUpsHaveTheFrameAsOwnerUntilTheHostHasNone) {
    EXPECT_EQ(host.GetOwnerHwnd(), host.frame());
    host.setPopupOwner(false);
    EXPECT_EQ(host.GetOwnerHwnd(), nullptr);
}

TEST_F(HostTest, AWaitedJobWithoutAnswerTimesOutInVirtualTimeWithoutBeginAnswer) {
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    // No answer is scripted for 198, so Wait runs its full 10000 milliseconds of virtual time and
    // returns 1. For the scripted 199 it returns 0.
    job->SetFunction(198);
    job->Send(nullptr, 0, 0, 0);
    const DWORD before = GetTickCount();
    EXPECT_EQ(job->Wait(10000, 1), 1);
    EXPECT_EQ(GetTickCount() - before, 10000u);
    host.backend.on(199, Answer::Ok({{{149, "ok"}}}));
    IKxJob* answered = client->CreateJob(0, 0);
    answered->SetFunction(199);
    answered->Send(nullptr, 0, 0, 0);
    EXPECT_EQ(answered->Wait(10000, 1), 0);
    char text[8];
    EXPECT_TRUE(answered->NextRow());
    EXPECT_TRUE(answered->GetField(149, text, sizeof text, 0));
    EXPECT_STREQ(text, "ok");
    // The rows were read straight after Wait, and the back end confirms that this worked without a
    // single BeginAnswer.
    EXPECT_EQ(host.backend.sent(199)[0]->beginAnswerCount, 0);
    answered->Release();
    job->Release();
    client->Release();
}

TEST_F(HostTest, FeatureCallsAndBusyStateAreRecorded) {
    host.ShowFeature("LC_BUY", FALSE, 0);
    host.OpenFeature("LC_BUY", 1);
    host.SetBusy(TRUE);
    EXPECT_TRUE(host.IsBusy());
    host.SetBusy(FALSE);
    ASSERT_EQ(host.featureCalls().size(), 2u);
    EXPECT_EQ(host.featureCalls()[0].operation, "ShowFeature");
    EXPECT_EQ(host.featureCalls()[0].argument, 0);
    EXPECT_EQ(host.featureCalls()[1].operation, "OpenFeature");
    // Both calls are kept in order, so a test can see that the busy state was switched on and off
    // again, which the final state alone would not show.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
}

}  // namespace
}  // namespace hostsim
