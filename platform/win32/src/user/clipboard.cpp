// The process's clipboard: who holds it open, what it keeps, and every call for the tests.
#include <map>

#include "win32sim/ui.h"
#include "win32sim/win32sim.h"
#include "windows.h"

namespace {

// Simulates one clipboard for the process. A caller opens it, empties it, sets or reads handles by
// format, and closes it; calls made while it is closed fail with ERROR_CLIPBOARD_NOT_OPEN. Open,
// empty, set and close also append a record, successful or not, which tests read back.
struct Clipboard {
    bool open = false;
    bool heldElsewhere = false;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;
    std::vector<win32sim::ClipboardCall> calls;
};

Clipboard& clipboard() {
    // Never destroyed, so it stays usable while other statics are torn down.
    static auto* c = new Clipboard;
    return *c;
}

const bool kResetRegistered = (win32sim::AddResetHook([] { clipboard() = Clipboard{}; }), true);

// Returns the result it records, so callers can record and return in one statement.
BOOL note(const char* operation, BOOL result, HWND window = nullptr, UINT format = 0,
          HANDLE data = nullptr) {
    clipboard().calls.push_back({operation, window, format, data, result});
    return result;
}

void releaseData() {
    // Only bitmaps are deleted; handles of other formats are just forgotten.
    for (auto& [format, handle] : clipboard().data)
        if (format == CF_BITMAP) DeleteObject(handle);
    clipboard().data.clear();
}

BOOL notOpen(const char* operation) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return note(operation, FALSE);
}

}  // namespace

namespace win32sim {

const std::vector<ClipboardCall>& ClipboardCalls() {
    return clipboard().calls;
}

void SetClipboardHeldElsewhere(bool held) {
    clipboard().heldElsewhere = held;
}

}  // namespace win32sim

extern "C" {

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = clipboard();
    // The window that already has it open may open it again; a different one is refused.
    if (c.heldElsewhere || (c.open && c.owner != owner)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return note("Open", FALSE, owner);
    }
    c.open = true;
    c.owner = owner;
    return note("Open", TRUE, owner);
}

BOOL EmptyClipboard(void) {
    if (!clipboard().open) return notOpen("Empty");
    releaseData();
    return note("Empty", TRUE);
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!clipboard().open) {
        notOpen("SetData");
        return nullptr;
    }
    HANDLE& slot = clipboard().data[format];
    // A replaced bitmap is deleted, unless the same handle is being set again.
    if (format == CF_BITMAP && slot && slot != data) DeleteObject(slot);
    slot = data;
    note("SetData", data != nullptr, nullptr, format, data);
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!clipboard().open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    // Reads leave no record. The handle stays in the clipboard's map.
    auto it = clipboard().data.find(format);
    return it == clipboard().data.end() ? nullptr : it->second;
}

BOOL CloseClipboard(void) {
    if (!clipboard().open) return notOpen("Close");
    // The data outlives the close.
    clipboard().open = false;
    clipboard().owner = nullptr;
    return note("Close", TRUE);
}
}
