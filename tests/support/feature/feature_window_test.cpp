/*
 * Runs a feature window inside a simulated host, from opening it to reading its state. SetUp
 * resets the simulation, loads the default configuration and binds the global add-in to the host;
 * TearDown undoes this in an order that destroys the window first. The open calls keep the current
 * feature in m_feature, and the item helpers go through window() to reach it. User actions pass
 * through act, which delivers posted messages before the test looks at the result.
 */
#include "support/feature/feature_window_test.h"

#include <algorithm>

#include "core/addin_app.h"
#include "support/date_picker.h"
#include "win32sim/win32sim.h"

namespace qvtest {

void FeatureWindowTest::SetUp() {
    win32sim::Reset();
    LoadBrokerConfig({});
    // The add-in has to be attached before the host is initialised, and a failed initialisation
    // ends the test here.
    host.useAddin(&theApp.m_addin);
    ASSERT_TRUE(host.initialize());
}

void FeatureWindowTest::TearDown() {
    // The window goes first, while the add-in still has its host. The add-in is part of the global
    // theApp and outlives this fixture's host, so it is then initialised with a null host.
    close();
    theApp.m_addin.Initialize(nullptr, 0, 0);
    LoadBrokerConfig({});
    ClearDefaultHolders();
}

void FeatureWindowTest::close() {
    // A window that a test action has already destroyed is not destroyed a second time; the
    // pointer is dropped in either case.
    if (m_feature && IsWindow(m_feature->GetHwnd())) m_feature->Destroy();
    m_feature = nullptr;
}

IFeature* FeatureWindowTest::open(const std::string& code) {
    // The result replaces m_feature even when it is null, so after a failed open the item helpers
    // work on a null window.
    m_feature = host.open(code, m_feature);
    EXPECT_NE(m_feature, nullptr) << "nothing opened for " << code;
    return m_feature;
}

IFeature* FeatureWindowTest::open(IFeatureEntry& entry, bool delivered) {
    IFeature* opened = nullptr;
    entry.CreateFeature(host.frame(), m_feature, &opened);
    if (delivered) host.pump();
    // Unlike opening by code, a failed open here keeps the previous feature as the current one.
    if (opened) m_feature = opened;
    EXPECT_NE(opened, nullptr) << "nothing opened for the entry";
    return opened;
}

hostsim::Window FeatureWindowTest::window() const {
    return hostsim::Window(m_feature ? m_feature->GetHwnd() : nullptr);
}

HWND FeatureWindowTest::item(int id) const {
    return window().item(id);
}

// The action ran while the argument was being evaluated, so the pump delivers what that action
// posted. The result is passed on unchanged, and messages are delivered even when the action
// failed.
bool FeatureWindowTest::act(bool done) {
    host.pump();
    return done;
}

bool FeatureWindowTest::type(int id, const std::string& text) {
    return act(window().type(id, text));
}

bool FeatureWindowTest::click(int id) {
    return act(window().click(id));
}

bool FeatureWindowTest::choose(int id, int index) {
    return act(window().choose(id, index));
}

bool FeatureWindowTest::chooseTab(int id, int index) {
    return act(window().chooseTab(id, index));
}

bool FeatureWindowTest::chooseDate(int id, const SYSTEMTIME& date) {
    return act(window().chooseDate(id, date));
}

bool FeatureWindowTest::spin(int id, bool up) {
    return act(window().spin(id, up));
}

bool FeatureWindowTest::leave(int id) {
    return act(window().leave(id));
}

bool FeatureWindowTest::pressKey(int virtualKey) {
    return act(win32sim::ui::PressKey(virtualKey));
}

// Focus does not go through act, so messages posted by the change stay queued until the next
// action or host.pump().
bool FeatureWindowTest::focus(int id) {
    return win32sim::ui::Focus(item(id));
}

int FeatureWindowTest::focusedId() const {
    HWND focused = GetFocus();
    return focused ? GetDlgCtrlID(focused) : 0;
}

hostsim::SimList* FeatureWindowTest::list(int id) const {
    hostsim::SimList* found = window().list(id);
    EXPECT_NE(found, nullptr) << "the window has no host list " << id;
    return found;
}

std::string FeatureWindowTest::text(int id) const {
    return window().text(id);
}

bool FeatureWindowTest::visible(int id) const {
    return IsWindowVisible(item(id)) != FALSE;
}

bool FeatureWindowTest::enabled(int id) const {
    return IsWindowEnabled(item(id)) != FALSE;
}

RECT FeatureWindowTest::rectOf(int id) const {
    RECT rect{};
    GetWindowRect(item(id), &rect);
    // The rectangle is mapped as two points, from screen to client coordinates. With the client
    // area's origin at (100, 50), an item at (110, 70) comes out at (10, 20).
    MapWindowPoints(nullptr, window().hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SYSTEMTIME FeatureWindowTest::pickerDate(int id) const {
    return PickerDate(item(id));
}

std::pair<SYSTEMTIME, SYSTEMTIME> FeatureWindowTest::pickerRange(int id) const {
    return PickerRange(item(id));
}

std::string FeatureWindowTest::secretText(int id) const {
    const hostsim::SimControl* edit = hostControl(id);
    // The type is checked before the text is read, so an ordinary edit fails the test and gives an
    // empty string instead of its content.
    const bool isSafeEdit = edit && edit->type() == "SafeEdit";
    EXPECT_TRUE(isSafeEdit) << "item " << id << " is no protected edit";
    return isSafeEdit ? edit->text() : std::string();
}

bool FeatureWindowTest::hostCalled(int id, const hostsim::ControlCall& call) const {
    const hostsim::SimControl* control = hostControl(id);
    if (!control) return false;
    const auto& calls = control->calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

const hostsim::JobRecord& FeatureWindowTest::request(int function) const {
    // The expectation below does not stop the test, so a reference must still be returned. The
    // static empty record outlives the call and serves when nothing was sent.
    static const hostsim::JobRecord none;
    const auto sent = requests(function);
    EXPECT_FALSE(sent.empty()) << "no request " << function;
    return sent.empty() ? none : *sent.back();
}

std::vector<std::tuple<int, std::string>> FeatureWindowTest::fields(const hostsim::JobRecord& job) {
    std::vector<std::tuple<int, std::string>> all;
    for (const hostsim::FieldCall& f : job.fields) all.emplace_back(f.id, f.value);
    return all;
}

std::vector<std::string> FeatureWindowTest::boxTexts() const {
    std::vector<std::string> texts;
    for (const hostsim::GuiBox& box : host.gui.boxes()) texts.push_back(box.text);
    return texts;
}

void FeatureWindowTest::closeModalKeepingSize(UINT templateId, SIZE& shown) {
    // The driver holds shown by reference and may run long after this call returns, so the
    // caller's variable must live as long as the driver is registered.
    host.onModal(templateId, [&shown](HWND dialog) {
        RECT rect{};
        GetWindowRect(dialog, &rect);
        shown = {rect.right - rect.left, rect.bottom - rect.top};
        EndDialog(dialog, IDOK);
    });
}

const hostsim::GuiBox& FeatureWindowTest::lastBox() const {
    // An empty static box stands in when none was shown, for the same reason as in request.
    static const hostsim::GuiBox none;
    EXPECT_FALSE(host.gui.boxes().empty()) << "no box shown";
    return host.gui.boxes().empty() ? none : host.gui.boxes().back();
}

}  // namespace qvtest
