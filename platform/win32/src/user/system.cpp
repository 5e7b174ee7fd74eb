// The screen's colours, cursors and icons.
#include <map>
#include <vector>
#include <string>

#include "window_store.h"
#include "win32sim/controls.h"
#include "win32sim/win32sim.h"

namespace {

// The handles are plain numbers that point to nothing, good only for comparing and passing back.
// They must never be dereferenced.
struct Cursors {
    std::map<std::string, HANDLE> loaded;  // cursor and icon handles, stable for the process
    uintptr_t nextHandle = 0x50000;
    HCURSOR current = nullptr;
    std::vector<HCURSOR> set;  // every SetCursor, in order
};

// Created on first use, so that static initialisers such as the one below can call it in whatever
// order they run. It is never destroyed and stays usable during process exit.
Cursors& cursors() {
    static Cursors* c = new Cursors;
    return *c;
}

// Initialising this constant registers the hook; the comma expression merely supplies a value. A
// reset forgets the current cursor and the history but keeps `loaded`, so handles that a program
// has stored stay valid.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   cursors().current = nullptr;
                                   cursors().set.clear();
                               }),
                               true);

// Equal kind, instance and name give the same handle again. With a null instance, cursor 32512 has
// the key "cursor:0:#32512"; if it is the first one loaded it gets 0x50000, and the next new key
// gets 0x50004.
HANDLE loadShared(const char* kind, HINSTANCE instance, LPCSTR name) {
    if (!name) return nullptr;
    // An integer name is a small number in a pointer's place and must not be read as a string,
    // hence the IS_INTRESOURCE test before std::string(name).
    const std::string key =
        std::string(kind) + ":" + std::to_string(reinterpret_cast<uintptr_t>(instance)) + ":" +
        (IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(name))
                              : std::string(name));
    Cursors& c = cursors();
    auto [it, added] = c.loaded.try_emplace(key, nullptr);
    if (added) {
        it->second = reinterpret_cast<HANDLE>(c.nextHandle);
        c.nextHandle += 4;
    }
    return it->second;
}

}  // namespace

extern "C" {

// The palette is fixed, so colours do not depend on the machine's theme. An index without a case
// gives black rather than an error.
DWORD GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
        case COLOR_BTNHIGHLIGHT:
        case COLOR_HIGHLIGHTTEXT:
        case COLOR_CAPTIONTEXT:
            return RGB(255, 255, 255);
        case COLOR_BTNFACE:
        case COLOR_MENU:
        case COLOR_3DLIGHT:
        case COLOR_ACTIVEBORDER:
        case COLOR_INACTIVEBORDER:
            return RGB(240, 240, 240);
        case COLOR_BTNSHADOW:
            return RGB(160, 160, 160);
        case COLOR_3DDKSHADOW:
            return RGB(105, 105, 105);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_HIGHLIGHT:
            return RGB(0, 120, 215);
        case COLOR_HOTLIGHT:
            return RGB(0, 102, 204);
        case COLOR_ACTIVECAPTION:
            return RGB(153, 180, 209);
        case COLOR_INACTIVECAPTION:
            return RGB(191, 205, 219);
        case COLOR_APPWORKSPACE:
            return RGB(171, 171, 171);
        case COLOR_BACKGROUND:
            return RGB(0, 0, 0);
        case COLOR_INFOBK:
            return RGB(255, 255, 225);
        default:  // the text colours and frames
            return RGB(0, 0, 0);
    }
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return static_cast<HCURSOR>(loadShared("cursor", instance, name));
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    return static_cast<HICON>(loadShared("icon", instance, name));
}

// Each call is recorded, including a null cursor or one that is already current.
HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR old = cursors().current;
    cursors().current = cursor;
    cursors().set.push_back(cursor);
    return old;
}

HCURSOR GetCursor(void) {
    return cursors().current;
}

// Plays no sound and reports success.
BOOL MessageBeep(UINT) {
    return TRUE;
}
}

// This refers to the live list: later SetCursor calls extend it and a reset empties it, so copy it
// to keep a snapshot.
const std::vector<HCURSOR>& win32sim::CursorsSet() {
    return cursors().set;
}
