// The fixture of every feature window's tests: the module's add-in, linked into the test,
// bound to a simulated host; a window opened by its feature code as the host's menu opens it;
// its items (host controls included) acted on and read by id; the requests it sent, the boxes
// it showed and the user profile it wrote.
//
//   configure({.qsid = 61});
//   open("RZKLGL");
//   typeSecret(3003, "a1b2c3");
//   click(3004);
//   EXPECT_EQ(request(150).field(1208)->value, "a1b2c3");
//   EXPECT_EQ(lastBox().text, "...");
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/addin.h"
#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "support/feature/broker_config.h"

namespace qvtest {

class FeatureWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void configure(const BrokerConfig& config) { LoadBrokerConfig(config); }

    // Opens the entry and delivers what it posted; fails the test when nothing opened.
    IFeature* open(const std::string& code);
    // Opens an entry the module's table does not list (a window made for a test). Unless
    // delivered, what the window posted while it opened (its activation) stays queued.
    IFeature* open(IFeatureEntry& entry, bool delivered = true);
    IFeature* feature() const { return m_feature; }
    // Destroys the open window, so that the next open makes a new one.
    void close();
    hostsim::Window window() const;
    HWND item(int id) const;

    // --- acting as the user ---
    bool type(int id, const std::string& text);
    // Types into a host protected edit.
    bool typeSecret(int id, const std::string& text) { return type(id, text); }
    bool click(int id);
    bool choose(int id, int index);
    bool chooseTab(int id, int index);
    bool chooseDate(int id, const SYSTEMTIME& date);
    bool spin(int id, bool up);
    bool leave(int id);
    bool pressKey(int virtualKey);
    bool focus(int id);
    int focusedId() const;

    // --- what the window shows ---
    std::string text(int id) const;
    bool visible(int id) const;
    bool enabled(int id) const;
    // The item's window rectangle in the window's client pixels.
    RECT rectOf(int id) const;
    SYSTEMTIME pickerDate(int id) const;
    // A date picker's range: lower and upper.
    std::pair<SYSTEMTIME, SYSTEMTIME> pickerRange(int id) const;
    // The host control of the window with the id, or null when the item is not one.
    hostsim::SimControl* hostControl(int id) const { return window().hostControl(id); }
    // The window's host list (the windows give theirs id 100); null, failing the test, when
    // there is none. Acting on it notifies the window at once; host.pump() delivers what the
    // window posted.
    hostsim::SimList* list(int id = 100) const;
    // What a protected edit holds, read as the host would.
    std::string secretText(int id) const;
    // Whether the module made this typed call on the item's host control.
    bool hostCalled(int id, const hostsim::ControlCall& call) const;

    // --- requests and boxes ---
    // The requests of the function sent so far, in order.
    std::vector<const hostsim::JobRecord*> requests(int function) const {
        return host.backend.sent(function);
    }
    // The last request of the function; fails the test when none was sent.
    const hostsim::JobRecord& request(int function) const;
    // Every field call of the request, in order: id and value.
    static std::vector<std::tuple<int, std::string>> fields(const hostsim::JobRecord& job);
    std::vector<std::string> boxTexts() const;
    const hostsim::GuiBox& lastBox() const;
    // Closes each dialog of the template with IDOK as soon as it is shown, its window's size
    // kept in shown (until another driver of the template replaces this one).
    void closeModalKeepingSize(UINT templateId, SIZE& shown);

    hostsim::Host host;

private:
    // What the user did (whether it could be done), after the posted messages are delivered.
    bool act(bool done);

    IFeature* m_feature = nullptr;
};

}  // namespace qvtest
