/*
 * Registers canned back-end answers and holder settings, opens the declaration window on them and
 * reads back what it showed and sent. SetUp has to run before openAs, because the window asks for
 * these answers while it opens; a derived SetUp can register its own after this one. The reading
 * helpers look at live controls and at the list's recorded messages, so they need an open window.
 * pick stands in for the user's row choice and pumps the host before the test goes on.
 */
#include "shenzhen_fixture.h"

#include <cstdio>

#include "host/list_messages.h"
#include "support/combo_lines.h"
#include "win32sim/controls.h"

namespace qvtest {

void ShenzhenDeclarationTest::SetUp() {
    FeatureWindowTest::SetUp();
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><Gddms><Values>"
        "<Value F123=\"0001\" F125=\"0\"/><Value F123=\"A001\" F125=\"1\"/>"
        "<Value F123=\"0002\" F125=\"2\"/>"
        "</Values></Gddms></ROOT>");
    LoadSettingsHolders({{"0001", 0}, {"A001", 1}, {"0002", 2}});
    host.backend.on(180, hostsim::Answer::Ok({{{4190, "字典"}}}));
    host.backend.on(182, hostsim::Answer::Ok({{{140, "111111"}}}));
    host.backend.on(1866, hostsim::Answer::Ok({{{140, "131990"}}}));
    host.backend.on(1890, hostsim::Answer::Ok({{{140, "131990"}}}));
    host.backend.on(1124, hostsim::Answer::Ok({{{145, "100.5"}}}));
    host.backend.on(1790, hostsim::Answer::Ok({{{1042, "D1"}}, {{1042, "D2"}}}));
}

void ShenzhenDeclarationTest::openAs(const char* code, int broker, BrokerConfig config) {
    config.qsid = broker;
    configure(config);
    open(code);
}

std::vector<std::string> ShenzhenDeclarationTest::comboLines(int id) const {
    return ComboLines(item(id));
}

std::vector<std::string> ShenzhenDeclarationTest::listTrace(size_t from) const {
    std::vector<std::string> trace;
    const std::vector<hostsim::ListMessage>& messages = list()->messages();
    for (size_t i = from; i < messages.size(); ++i) {
        const hostsim::ListMessage& m = messages[i];
        char text[64];
        // A message with job id zero, or with an id the back end cannot find, prints as "none"
        // instead of a function number.
        if (m.message == NLM_SHOWJOB || m.jobId) {
            const hostsim::SimJob* job =
                m.jobId ? const_cast<hostsim::Backend&>(host.backend).find(m.jobId) : nullptr;
            if (job)
                std::snprintf(text, sizeof text, "0x%X job %d", m.message, job->record().function);
            else
                std::snprintf(text, sizeof text, "0x%X none", m.message);
        } else {
            std::snprintf(text, sizeof text, "0x%X (%d,%d)", m.message, static_cast<int>(m.wParam),
                          static_cast<int>(m.lParam));
        }
        trace.push_back(text);
    }
    return trace;
}

int ShenzhenDeclarationTest::limitOf(int id) const {
    return static_cast<int>(SendMessage(item(id), EM_GETLIMITTEXT, 0, 0));
}

HWND ShenzhenDeclarationTest::tooltip() const {
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (win32sim::ToolTip(h).maxWidth == 1200) return h;
    return nullptr;
}

void ShenzhenDeclarationTest::pick(int row) {
    const std::string text = std::to_string(row);
    // The row travels as text behind a pointer. SendMessage returns after the message is handled,
    // so the local string lives long enough.
    SendMessage(window().hwnd(), UM_LISTSELECT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    host.pump();
}

RECT ShenzhenDeclarationTest::templateRect(int left, int top, int width, int height) {
    // Dialog units become pixels for a 6 by 12 font cell. MulDiv rounds to the nearest, so a left
    // of 155 is 232.5 and gives 233.
    const int x = MulDiv(left, 6, 4), y = MulDiv(top, 12, 8);
    return {x, y, x + MulDiv(width, 6, 4), y + MulDiv(height, 12, 8)};
}

}  // namespace qvtest
