/*
 * Drives one early-repurchase window in the simulated host on behalf of the tests. SetUp pins the
 * clock, and openWindow closes any earlier window, applies the broker configuration and opens the
 * new one. The other helpers either read its child items or send it a host message and then pump,
 * so that the effects have settled when they return. Helpers that go through feature() need an
 * open window first.
 */
#include "early_repurchase_fixture.h"

#include <cstring>

#include "core/addin_app.h"
#include "core/feature_class.h"
#include "core/settings.h"
#include "host/list_messages.h"
#include "win32sim/win32sim.h"

DECLARE_FEATURE_CLASS(DLG_BFTQZZ);

namespace qvtest {

void EarlyRepurchaseTest::SetUp() {
    FeatureWindowTest::SetUp();
    win32sim::SetNowLocal(2024, 3, 15);
}

DLG_BFTQZZ* EarlyRepurchaseTest::openWindow(const std::string& code, const BrokerConfig& config) {
    // Closing comes first because a replaced m_entry is destroyed below, and the old window may
    // have been opened through it.
    close();
    BrokerConfig withHolder = config;
    if (!*withHolder.shenzhenHolder) withHolder.shenzhenHolder = m_loginHolder;
    configure(withHolder);
    if (host.findEntry(code)) {
        open(code);
    } else {
        // Held in a member so that the c_str() pointer given to the entry stays valid after this
        // call returns.
        m_entryCode = code;
        m_entry = std::make_unique<CFeatureEntry>(&theApp.m_addin, kFeatureWindow, 1,
                                                  m_entryCode.c_str(), 10005, nullptr, 0,
                                                  &FEATURE_CLASS_RECORD_OF(DLG_BFTQZZ), 8045);
        open(*m_entry);
    }
    return dynamic_cast<DLG_BFTQZZ*>(feature());
}

void EarlyRepurchaseTest::settingsHolders(const std::vector<SettingsHolder>& holders) {
    ASSERT_NE(g_pSettings, nullptr);
    LoadSettingsHolders(holders);
}

RECT EarlyRepurchaseTest::rectOf(int id) const {
    RECT rect{};
    GetWindowRect(item(id), &rect);
    // A null source window means screen coordinates; the RECT is passed as two POINTs, so both
    // corners are converted.
    MapWindowPoints(nullptr, feature()->GetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool EarlyRepurchaseTest::shown(int id) const {
    // Tests the item's own style bit, since IsWindowVisible would also depend on its parents being
    // visible.
    return (GetWindowLongA(item(id), GWL_STYLE) & WS_VISIBLE) != 0;
}

void EarlyRepurchaseTest::resize(int cx, int cy) {
    MoveWindow(feature()->GetHwnd(), 0, 0, cx, cy, TRUE);
    host.pump();
}

int EarlyRepurchaseTest::comboSelection(int id) const {
    return static_cast<int>(SendMessageA(item(id), CB_GETCURSEL, 0, 0));
}

void EarlyRepurchaseTest::chooseRow(const std::string& rowText) {
    SendMessageA(feature()->GetHwnd(), UM_LISTSELECT, 0, reinterpret_cast<LPARAM>(rowText.c_str()));
    host.pump();
}

void EarlyRepurchaseTest::clickRow(const std::string& rowText) {
    SendMessageA(feature()->GetHwnd(), UM_LISTCONFIRM, 0,
                 reinterpret_cast<LPARAM>(rowText.c_str()));
    host.pump();
}

void EarlyRepurchaseTest::activate() {
    SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
    host.pump();
}

void EarlyRepurchaseTest::answerList(int function, const std::vector<hostsim::Row>& rows) {
    // Registered before activation so that a list query sent while activating already finds its
    // answer.
    host.backend.on(function, hostsim::Answer::Ok(rows));
    activate();
}

Fields FieldsOf(const hostsim::JobRecord& job) {
    Fields fields;
    for (const hostsim::FieldCall& f : job.fields) fields.emplace_back(f.id, f.value);
    return fields;
}

bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

}  // namespace qvtest
