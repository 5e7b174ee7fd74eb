/*
 * Builds the calling window's feature part and plays a user inside a picker's modal run: the
 * user's steps are registered before DoModal blocks, and the host is pumped around them so that
 * due answers and notifications arrive.
 */
#include "picker_fixture.h"

#include "core/addin_app.h"
#include "win32sim/ui.h"

namespace qvtest {

CFeatureImpl* PickerTest::caller(const char* code) {
    // A member holds the entry because Inject is given its address, which has to outlive this
    // call.
    m_entry.emplace(&theApp.m_addin, kFeatureWindow, 1, code, 10000, nullptr, 0, nullptr, 0);
    CHostServices services;
    services.Attach(&host);
    m_caller.Inject(services, &theApp.m_addin, &*m_entry, host.frame());
    return &m_caller;
}

INT_PTR PickerTest::run(CDialog& picker, UINT templateId, const User& user, bool delivered) {
    host.onModal(templateId, [this, user, delivered](HWND hwnd) {
        if (delivered) host.pump();
        hostsim::Window dialog(hwnd);
        user(dialog);
        host.pump();
    });
    return picker.DoModal();
}

bool PickerTest::clickRow(HWND listView, int row, bool twice) {
    RECT rect{};
    // LVM_GETITEMRECT reads the wanted portion from rect.left, so it is set before the send.
    rect.left = LVIR_BOUNDS;
    if (!SendMessageA(listView, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(&rect)))
        return false;
    const POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return twice ? win32sim::ui::DoubleClickAt(listView, centre)
                 : win32sim::ui::ClickAt(listView, centre);
}

void PickerTest::deliverWithTag(WPARAM tag) {
    host.backend.setDelivery([tag](hostsim::SimJob& job) {
        const hostsim::JobRecord& record = job.record();
        if (record.mode != hostsim::SendMode::Window) return;
        PostMessageA(record.window, record.message, static_cast<WPARAM>(record.id),
                     static_cast<LPARAM>(tag));
    });
}

}  // namespace qvtest
