// Modal dialogs: a nested loop that a test scripts per template id, and the records of every
// dialog shown.
#include <map>

#include "dialogs.h"
#include "message_loop.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

// The state shared by the functions below: a driver per template id, the dialog records, and the
// handles of the modal loops now on the call stack. Nested dialogs push and pop running in strict
// order, so its back is the innermost one.
struct ModalScript {
    std::map<UINT, win32sim::ModalDriver> drivers;
    std::vector<win32sim::DialogRecord> records;
    std::vector<HWND> running;  // innermost last
};

// Allocated on first use and never freed, so static initialisers and exit-time code can reach it
// in whatever order they run.
ModalScript& script() {
    static ModalScript* s = new ModalScript;
    return *s;
}

// The reset leaves running alone, because its entries belong to loops still on the call stack,
// which pop them on return.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   script().drivers.clear();
                                   script().records.clear();
                               }),
                               true);

// A dialog without a DialogState counts as ended, so no loop waits on it.
bool ended(const Window& dialog) {
    const auto* state = dynamic_cast<const DialogState*>(dialog.state.get());
    return !state || state->ended;
}

void pumpUntilEnded(const std::shared_ptr<Window>& dialog) {
    MSG msg;
    while (!ended(*dialog) && IsWindow(dialog->handle) && TakeMessage(&msg))
        DeliverMessage(&msg, dialog->handle);
}

// Drives the dialog as scripted; whatever is left open is cancelled as Esc would.
void run(const std::shared_ptr<Window>& dialog, UINT templateId, size_t record) {
    const HWND hwnd = dialog->handle;
    auto driver = script().drivers.find(templateId);
    if (driver != script().drivers.end() && !ended(*dialog)) {
        DialogRecordAt(record).scripted = true;
        const win32sim::ModalDriver act = driver->second;  // the driver may replace itself
        act(hwnd);
    }
    pumpUntilEnded(dialog);
    // The pump also returns when TakeMessage returns false, so the dialog may still be open. The
    // cancel goes through its own procedure first; EndDialog below forces the end if the procedure
    // ignores it.
    if (!ended(*dialog) && IsWindow(hwnd)) {
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
        pumpUntilEnded(dialog);
    }
    if (!ended(*dialog) && IsWindow(hwnd)) EndDialog(hwnd, IDCANCEL);
}

}  // namespace

HWND CurrentModalDialog() {
    const auto& running = script().running;
    return running.empty() ? nullptr : running.back();
}

size_t RecordDialog(UINT templateId, HWND hwnd, HWND owner, bool modal) {
    char caption[256] = "";
    GetWindowTextA(hwnd, caption, sizeof caption);
    script().records.push_back(
        win32sim::DialogRecord{templateId, hwnd, owner, caption, modal, false, -1});
    return script().records.size() - 1;
}

// Callers keep the index rather than the reference, since recording a nested dialog may move the
// vector's elements.
win32sim::DialogRecord& DialogRecordAt(size_t index) {
    return script().records.at(index);
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

void OnModal(UINT templateId, ModalDriver driver) {
    script().drivers[templateId] = std::move(driver);
}

void ClearModalDrivers() {
    script().drivers.clear();
}

const std::vector<DialogRecord>& Dialogs() {
    return script().records;
}

void ClearDialogs() {
    script().records.clear();
}

}  // namespace win32sim

extern "C" {

INT_PTR QvDialogBoxIndirect(HINSTANCE instance, const win32res::DialogTemplate* dialog, HWND owner,
                            DLGPROC proc, LPARAM initParam) {
    if (!dialog) return -1;
    const HWND previousFocus = GetFocus();
    const HWND ownerRoot = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // Only an owner that was enabled is disabled and later enabled again, so a dialog opened over
    // an already disabled root leaves it disabled.
    const bool disableOwner = ownerRoot && IsWindowEnabled(ownerRoot);
    const HWND hwnd = CreateDialogFromTemplate(instance, *dialog, owner, proc, initParam, true);
    auto pinned = PinWindow(hwnd);  // its state outlives a destruction by the dialog's code
    if (!pinned) return -1;

    const size_t record = RecordDialog(dialog->id, hwnd, owner, true);
    if (disableOwner) EnableWindow(ownerRoot, FALSE);
    // Code run during creation may already have ended the dialog; it is then recorded but neither
    // shown nor driven.
    if (!ended(*pinned)) ShowWindow(hwnd, SW_SHOW);
    script().running.push_back(hwnd);
    run(pinned, dialog->id, record);
    script().running.pop_back();

    const auto* state = dynamic_cast<const DialogState*>(pinned->state.get());
    // A window destroyed without EndDialog leaves a state that never ended, which reports
    // IDCANCEL.
    const INT_PTR result = state && state->ended ? state->result : IDCANCEL;
    // The owner is enabled before the dialog is destroyed, since a disabled window cannot take
    // over the activation.
    if (disableOwner) EnableWindow(ownerRoot, TRUE);
    DestroyWindow(hwnd);
    if (IsWindow(ownerRoot)) SetActiveWindow(ownerRoot);
    if (IsWindow(previousFocus)) SetFocus(previousFocus);
    DialogRecordAt(record).result = result;
    return result;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM initParam) {
    if (!IS_INTRESOURCE(templateName)) return -1;  // templates are numbered here
    return QvDialogBoxIndirect(
        instance, QvFindDialogTemplate(instance, LOWORD(reinterpret_cast<UINT_PTR>(templateName))),
        owner, proc, initParam);
}
}
