// The road of a feature window from the host's open to its destruction, with a window class
// made for the test.
#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "core/function_feature.h"
#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "road_test_feature.h"
#include "support/scoped_resources.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kSwitchResources = static_cast<int>(0xFFFF0006);

// A function object without a window: Call tells whether the entry injected the host.
class CRoadTestFunction : public CFunctionFeature {
public:
    // The entry reaches this through the class record, not by the type's name.
    static IFeature* CreateObject() { return new CRoadTestFunction; }
    const FEATURE_CLASS_RECORD* GetClassRecord() override { return &classRecord; }
    int Call(void*, LPARAM, void*, LPARAM, LPARAM) override {
        // Gives 1 only if both the host and the add-in have been injected before the call.
        return m_services.m_pHost != nullptr && m_pAddin != nullptr;
    }
    static const FEATURE_CLASS_RECORD classRecord;
};
const FEATURE_CLASS_RECORD CRoadTestFunction::classRecord = {
    "CRoadTestFunction", sizeof(CRoadTestFunction), 0, &CRoadTestFunction::CreateObject};

// Runs the application's one add-in object against a simulated host. An entry creates the window,
// the posted activation makes the window send its first query, and the scripted back end answers
// it.
class FeatureRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        host.useAddin(&addin());
        host.initialize();
        // Switches the add-in to the test's resources. This must come before an entry is opened,
        // because the title and the dialog template are looked up there.
        addin().OnHostCommand(kSwitchResources, resources.module(), 0, 0, 0);
        // The standard answer for every test; a test that wants another one registers it again for
        // the same function.
        host.backend.on(kRoadTestFunction, hostsim::Answer::Ok({{{149, "成功"}}}));
    }
    void TearDown() override {
        // Asks the object for its window, so a test that has destroyed the feature must set the
        // pointer to null first.
        if (opened && IsWindow(opened->GetHwnd())) opened->Destroy();
        // The add-in outlives the test while the resources are a member of the fixture, so the
        // add-in has to let go of them here.
        addin().OnHostCommand(kSwitchResources, nullptr, 0, 0, 0);
    }

    static CAddinObject& addin() { return theApp.m_addin; }
    // Null if the feature is of another class.
    static CRoadTestDlg* window(IFeature* feature) { return dynamic_cast<CRoadTestDlg*>(feature); }

    CFeatureEntry makeEntry(const char* code, int kind = kFeatureWindow,
                            const FEATURE_CLASS_RECORD* record = &CRoadTestDlg::classRecord) {
        // 10004 is the number of the title string that the fixture's resources supply.
        return CFeatureEntry(&addin(), kind, 1, code, 10004, nullptr, 0, record, kRoadTestDialogId);
    }

    IFeature* open(CFeatureEntry& entry, IFeature* existing = nullptr, BOOL* result = nullptr) {
        IFeature* out = nullptr;
        const BOOL created = entry.CreateFeature(host.frame(), existing, &out);
        if (result) *result = created;
        // The activation and the answer come through the message queue, so the window has done its
        // first query only after this.
        host.pump();
        // A reused window is already recorded from its first opening.
        if (!existing) opened = out;
        return out;
    }

    // Declared before the host and the entry and therefore destroyed after them.
    qvtest::ScopedResources resources{
        reinterpret_cast<HINSTANCE>(0x7c000000), {{10004, "理财买入"}}, {RoadTestTemplate()}};
    hostsim::Host host;
    CFeatureEntry entry = makeEntry("ROAD_TEST");
    IFeature* opened = nullptr;
};

TEST_F(FeatureRoadTest, OpeningCreatesTheChildWindowWhoseFirstQueryIsAnswered) {
    BOOL result = FALSE;
    IFeature* feature = open(entry, nullptr, &result);
    EXPECT_TRUE(result);
    ASSERT_NE(feature, nullptr);
    HWND hwnd = feature->GetHwnd();
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(GetParent(hwnd), host.frame());
    EXPECT_EQ(feature->GetEntry(), &entry);

    CRoadTestDlg* dlg = window(feature);
    EXPECT_EQ(dlg->m_nInits, 1);
    // 1 marks the first opening; a reopened window gets 0. The other parameter tells whether the
    // client has changed, which a new window always reports.
    EXPECT_EQ(dlg->m_lastInitWParam, 1u);
    EXPECT_EQ(dlg->m_lastInitLParam, 1);

    const auto sent = host.backend.sent(kRoadTestFunction);
    ASSERT_EQ(sent.size(), 1u);
    // Field 120 carries the entry's code, which shows that the window knew its entry before it
    // sent the query.
    EXPECT_EQ(sent[0]->field(120)->value, "ROAD_TEST");
    // Window, message and tag together are the return address: the answer comes back as this
    // message, and the tag tells the window which query it belongs to.
    EXPECT_EQ(sent[0]->window, hwnd);
    EXPECT_EQ(sent[0]->message, static_cast<UINT>(UM_JOBANSWER));
    EXPECT_EQ(sent[0]->tag, kRoadTestTag);
    EXPECT_EQ(dlg->m_answeredTag, static_cast<LPARAM>(kRoadTestTag));
    EXPECT_EQ(dlg->m_strAnswer, "成功");
    EXPECT_TRUE(sent[0]->released());
    // Busy from sending the query until the answer has been handled, and marked once.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_EQ(host.currentClient()->refs(), 0);
}

TEST_F(FeatureRoadTest, AFailedAnswerShowsTheBackEndsText) {
    // Replaces the answer registered in SetUp, before the window sends its query.
    host.backend.on(kRoadTestFunction, hostsim::Answer::Error(-1, "拒绝"));
    open(entry);
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(host.gui.boxes()[0].text, "拒绝");
    // The box belongs to the feature window and not to the host's frame.
    EXPECT_EQ(host.gui.boxes()[0].owner, opened->GetHwnd());
}

TEST_F(FeatureRoadTest, ReopeningTheSameEntryOnlyRepostsTheActivation) {
    IFeature* feature = open(entry);
    IFeature* again = nullptr;
    // The existing window is passed in and must come back through the out pointer, instead of a
    // second window being made.
    EXPECT_TRUE(entry.CreateFeature(host.frame(), feature, &again));
    host.pump();
    EXPECT_EQ(again, feature);
    CRoadTestDlg* dlg = window(feature);
    // The second activation reaches the same object, so the count goes on from 1.
    EXPECT_EQ(dlg->m_nInits, 2);
    EXPECT_EQ(dlg->m_lastInitWParam, 0u);
    EXPECT_EQ(dlg->m_lastInitLParam, 0);  // the same client
}

TEST_F(FeatureRoadTest, ReopeningAnotherEntryRebindsTheWindowAndReportsAClientChange) {
    IFeature* feature = open(entry);
    CFeatureEntry other = makeEntry("ROAD_OTHER");
    // Switched between the two openings, so the second activation has a change to report.
    host.setCurrentClient(&host.addClient("C2", "U2", "A2"));
    open(other, feature);
    EXPECT_EQ(feature->GetEntry(), &other);
    EXPECT_EQ(window(feature)->m_lastInitLParam, 1);
    // The last query carries the new code, so the code is taken from the entry bound at the time
    // of sending.
    EXPECT_EQ(host.backend.sent(kRoadTestFunction).back()->field(120)->value, "ROAD_OTHER");
}

TEST_F(FeatureRoadTest, RefreshAndSessionChangeReachTheClassThenTheClientCheck) {
    IFeature* feature = open(entry);
    HWND hwnd = feature->GetHwnd();
    SendMessageA(hwnd, UM_FEATUREREFRESH, 0, 0);
    EXPECT_EQ(window(feature)->m_nRefreshes, 1);

    host.setCurrentClient(&host.addClient("C2", "U2", "A2"));
    SendMessageA(hwnd, UM_SESSIONCHANGED, 0, 0);
    EXPECT_EQ(window(feature)->m_nSessionChanges, 1);
    // Would be TRUE if the message had stopped at the class and not gone on to the base.
    EXPECT_FALSE(feature->CheckSessionChanged());  // the base took note of the new client
}

TEST_F(FeatureRoadTest, EnterAndEscNeverReachTheDialog) {
    IFeature* feature = open(entry);
    HWND hwnd = feature->GetHwnd();
    hostsim::Window form(hwnd);
    // Typing into a control first lets the key presses below start inside the form, as they do for
    // a user.
    ASSERT_TRUE(form.type(1001, "12"));
    EXPECT_TRUE(win32sim::ui::PressKey(VK_RETURN));
    EXPECT_TRUE(win32sim::ui::PressKey(VK_ESCAPE));
    host.pump();
    EXPECT_FALSE(window(feature)->m_bOkReached);
    EXPECT_FALSE(window(feature)->m_bCancelReached);
    // The commands are also sent directly, without any key, because a dialog would close on them
    // by default.
    EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, IDOK, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, IDCANCEL, 0), 0);
    EXPECT_FALSE(window(feature)->m_bOkReached);
    EXPECT_FALSE(window(feature)->m_bCancelReached);
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(FeatureRoadTest, TheHostSeesEveryMessageFirst) {
    IFeature* feature = open(entry);
    host.windowHook = [](HWND, UINT message, WPARAM, LPARAM, LRESULT* result) {
        // FALSE passes the message on to the window. For the refresh, TRUE makes the hook's result
        // the final one, so the sender gets 5 and the class is not called.
        if (message != UM_FEATUREREFRESH) return FALSE;
        *result = 5;
        return TRUE;
    };
    EXPECT_EQ(SendMessageA(feature->GetHwnd(), UM_FEATUREREFRESH, 0, 0), 5);
    EXPECT_EQ(window(feature)->m_nRefreshes, 0);
    EXPECT_FALSE(host.windowHookCalls().empty());
}

TEST_F(FeatureRoadTest, TheSkinPaintsTheBackgroundWhenItCan) {
    IFeature* feature = open(entry);
    HWND hwnd = feature->GetHwnd();
    HDC dc = GetDC(hwnd);
    SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(host.skin.eraseCalls(), 1);  // asked, declined, default painting ran
    host.skin.SetPainting(true);
    // With the skin painting, the message answers 1, which tells Windows that the background is
    // done.
    EXPECT_EQ(SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(hwnd, dc);
}

TEST_F(FeatureRoadTest, DestroyRemovesTheWindow) {
    IFeature* feature = open(entry);
    HWND hwnd = feature->GetHwnd();
    feature->Destroy();
    // TearDown would otherwise ask the destroyed object for its window.
    opened = nullptr;
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(FeatureRoadTest, EntriesThatCannotMakeAWindowCreateNothing) {
    CFeatureEntry group = makeEntry("GROUP", kFeatureGroup);
    CFeatureEntry classless = makeEntry("NONE", kFeatureWindow, nullptr);
    for (CFeatureEntry* e : {&group, &classless}) {
        // Starts as a pointer that is not null, so the check below proves that the entry clears it
        // even when it creates nothing.
        IFeature* out = reinterpret_cast<IFeature*>(1);
        EXPECT_FALSE(e->CreateFeature(host.frame(), nullptr, &out)) << e->GetCode();
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_TRUE(host.backend.sent().empty());
}

// An add-in whose gate refuses with a given answer, and whose group callback notes its call.
class GatedAddin : public CAddinObject {
public:
    BOOL BeforeCreateFeature(IFeatureEntry*, HWND, IFeature*, IFeature**, int* result) override {
        // 0 opens the gate; any other number becomes the answer of the refused creation.
        if (refuseWith == 0) return TRUE;
        *result = refuseWith;
        return FALSE;
    }
    BOOL OnGroup(CFeatureEntry* entry, HWND, IFeature*, IFeature**) {
        calledFor = entry;
        // Neither TRUE nor FALSE, so the test can tell that the number is handed through
        // unchanged.
        return 3;
    }
    int refuseWith = 0;
    CFeatureEntry* calledFor = nullptr;
};

TEST_F(FeatureRoadTest, ARefusingGateStopsTheCreationWithItsAnswer) {
    GatedAddin gated;
    // This add-in is separate from the application's one and needs the host connected by itself.
    gated.Initialize(&host, 0, 0);
    gated.refuseWith = 7;
    CFeatureEntry refused(&gated, kFeatureWindow, 1, "ROAD_TEST", 10004, nullptr, 0,
                          &CRoadTestDlg::classRecord, kRoadTestDialogId);
    IFeature* out = reinterpret_cast<IFeature*>(1);
    // The caller receives the gate's 7 and not a plain FALSE.
    EXPECT_EQ(refused.CreateFeature(host.frame(), nullptr, &out), 7);
    EXPECT_EQ(out, nullptr);
    host.pump();
    EXPECT_TRUE(host.backend.sent().empty());
}

TEST_F(FeatureRoadTest, ACreateCallbackReplacesTheStandardCreation) {
    GatedAddin owner;
    // The cast turns a member of the derived class into a callback of its base. That is valid only
    // because the entry's owner really is a GatedAddin.
    CFeatureEntry group(&owner, kFeatureGroup, 0x7fffffff, "group.LC", 10003,
                        static_cast<FeatureCreateCallback>(&GatedAddin::OnGroup), 0, nullptr, 0);
    IFeature* out = nullptr;
    // The owner was never initialized with a host; the callback runs all the same, and its result
    // is returned.
    EXPECT_EQ(group.CreateFeature(host.frame(), nullptr, &out), 3);
    EXPECT_EQ(owner.calledFor, &group);
    EXPECT_EQ(out, nullptr);
}

TEST_F(FeatureRoadTest, TitlesComeFromTheCurrentResources) {
    EXPECT_STREQ(entry.GetTitle(), "理财买入");
    const char* text = "自定义";
    // The title parameter holds either the number of a string resource or, as here, the address of
    // a text.
    CFeatureEntry named(&addin(), kFeatureWindow, 1, "X", reinterpret_cast<UINT_PTR>(text), nullptr,
                        0, nullptr, 0);
    // Compares addresses: the text is handed out and not copied, so it has to live as long as the
    // entry.
    EXPECT_EQ(named.GetTitle(), text);
    EXPECT_EQ(entry.GetClassRecord(), nullptr);  // this module's records never name one
}

TEST_F(FeatureRoadTest, AnObjectEntryInjectsTheObjectAndHandsOutItsInterface) {
    CFeatureEntry object = makeEntry("OBJECT", kFeatureObject, &CRoadTestFunction::classRecord);
    IFeature* out = nullptr;
    EXPECT_TRUE(object.CreateFeature(host.frame(), nullptr, &out));
    // For this kind the out parameter carries a different interface than its type says. It must be
    // cast back before use, as a call through IFeature would go to the wrong function.
    auto* function = reinterpret_cast<IAddinFunction*>(out);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->GetEntry(), &object);
    EXPECT_EQ(function->Call(nullptr, 0, nullptr, 0, 0), 1);
    EXPECT_EQ(function->Query(0), function);
    // There is no window and TearDown does not know the object, so the test has to release it.
    function->Destroy();
}

}  // namespace
