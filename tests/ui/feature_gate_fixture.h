// The fixture of the feature-open gate's tests: the gate asked about an entry as the feature
// entry's create operation asks, under a parent window, at a set local time; the user A1's
// records, the boxes shown and the features opened since the last clear.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/addin_app.h"
#include "core/feature_entry.h"
#include "hosted_dialog_test.h"
#include "win32sim/system.h"

namespace qvtest {

class FeatureGateTest : public HostedDialogTest {
protected:
    void SetUp() override {
        HostedDialogTest::SetUp();
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
        win32sim::SetNowLocal(2026, 12, 28, 10, 0, 0);
    }
    void TearDown() override {
        DestroyWindow(parent);
        HostedDialogTest::TearDown();
    }

    // Asks the gate about an entry of the code as CreateFeature does; it must leave the out
    // pointer and the result alone.
    bool gate(const char* code, int kind = kFeatureWindow) {
        CFeatureEntry entry(&theApp.m_addin, kind, 0, code, 0, nullptr, 0, nullptr, 0);
        IFeature* const untouched = reinterpret_cast<IFeature*>(0x5a5a);
        IFeature* out = untouched;
        int result = 77;
        const BOOL go = theApp.m_addin.BeforeCreateFeature(&entry, parent, nullptr, &out, &result);
        EXPECT_EQ(out, untouched) << code;
        EXPECT_EQ(result, 77) << code;
        return go != FALSE;
    }
    // The user A1's records: elements of the user profile's root.
    void records(const std::string& elements) {
        ASSERT_TRUE(host.userProfile.LoadXml("<ROOT>" + elements + "</ROOT>"));
    }
    void assessment(int flag, int done = 0) {
        records("<A1_JJCPCheckRiskFlag JJCPCheckRiskFlag=\"" + std::to_string(flag) +
                "\" HaveJJCP=\"" + std::to_string(done) + "\"/>");
    }
    void at(int hour, int minute, int second = 0) {
        win32sim::SetNowLocal(2026, 12, 28, hour, minute, second);
    }
    std::vector<std::string> openedFeatures() const {
        std::vector<std::string> codes;
        const std::vector<hostsim::FeatureCall>& calls = host.featureCalls();
        for (auto call = calls.begin() + featuresBefore; call != calls.end(); ++call) {
            EXPECT_EQ(call->operation, "OpenFeature");
            EXPECT_EQ(call->argument, 1);
            codes.push_back(call->code);
        }
        return codes;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const hostsim::GuiBox& box : host.gui.boxes()) texts.push_back(box.text);
        return texts;
    }
    // The one box shown since the last clear.
    void expectBox(const std::string& text, const std::string& caption, UINT flags, HWND owner,
                   const std::string& captions = "") {
        ASSERT_EQ(host.gui.boxes().size(), 1u) << text;
        const hostsim::GuiBox& box = host.gui.boxes()[0];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, caption);
        EXPECT_EQ(box.flags, flags);
        EXPECT_EQ(box.owner, owner);
        EXPECT_EQ(box.captions, captions);
    }
    // The one box shown since the last clear: an information box with one OK button.
    void expectNotice(const std::string& text, HWND owner) {
        expectBox(text, "提示", 0x40u, owner);
        if (!host.gui.boxes().empty()) {
            EXPECT_FALSE(host.gui.boxes()[0].confirm);
        }
    }
    void clear() {
        host.gui.Clear();
        host.userProfile.LoadXml("<ROOT/>");
        featuresBefore = host.featureCalls().size();
    }

    HWND parent = nullptr;
    size_t featuresBefore = 0;  // the features opened before the last clear
};

}  // namespace qvtest
