// The save dialog answered from the test's queue of choices, with the dialog's own rules for
// the path it hands back: the default extension, the name's and extension's offsets, the size
// a too-small buffer needs.
#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "commdlg.h"
#include "windows.h"
#include "win32sim/file_dialogs.h"
#include "win32sim/win32sim.h"

namespace {

struct FileDialogs {
    std::mutex lock;
    std::deque<std::string> choices;
    std::vector<win32sim::FileDialogRecord> records;
    DWORD lastError = 0;
};

// Made on first use, so that the reset hook and other static initialisers can reach it in whatever
// order they run, and never deleted, so it stays valid during shutdown.
FileDialogs& state() {
    static auto* s = new FileDialogs;
    return *s;
}

// The constant exists for its initialiser, which registers the hook at program start; the comma
// operator then yields true.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   std::lock_guard<std::mutex> g(state().lock);
                                   state().choices.clear();
                                   state().records.clear();
                                   state().lastError = 0;
                               }),
                               true);

std::string text(LPCSTR s) {
    return s ? s : "";
}

// The filter is a run of null-terminated strings closed by an empty one: "Text\0*.txt\0\0" gives
// "Text" and "*.txt".
std::vector<std::string> filterTexts(LPCSTR filter) {
    std::vector<std::string> texts;
    for (const char* p = filter; p && *p; p += std::strlen(p) + 1) texts.emplace_back(p);
    return texts;
}

// "C:\dir\a.txt" gives 7 and "C:a.txt" gives 2, since a drive's colon also ends the folder part.
size_t nameOffset(const std::string& path) {
    const size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? 0 : slash + 1;
}

// Where the extension starts (after its dot); the path's end when the name has none, and 0
// when the name ends in its dot.
size_t extensionOffset(const std::string& path) {
    const size_t dot = path.rfind('.');
    // A dot before the name belongs to a folder, as in "C:\v1.2\log", and starts no extension.
    if (dot == std::string::npos || dot < nameOffset(path)) return path.size();
    return dot + 1 == path.size() ? 0 : dot + 1;
}

// The caller must already hold the lock. An error of 0 with FALSE means the user cancelled.
BOOL fail(DWORD error) {
    state().lastError = error;
    return FALSE;
}

}  // namespace

namespace win32sim {

void QueueFileChoice(const std::string& path) {
    std::lock_guard<std::mutex> g(state().lock);
    state().choices.push_back(path);
}

const std::vector<FileDialogRecord>& FileDialogs() {
    return state().records;
}

}  // namespace win32sim

extern "C" {

BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) {
    std::lock_guard<std::mutex> g(state().lock);
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAMEA)) return fail(CDERR_STRUCTSIZE);
    // Recorded before a choice is taken, so a cancelled or failed dialog also leaves a record,
    // with an empty chosen path.
    state().records.push_back({ofn->hwndOwner, text(ofn->lpstrTitle), text(ofn->lpstrFile),
                               filterTexts(ofn->lpstrFilter), text(ofn->lpstrDefExt), ofn->Flags,
                               ""});
    if (state().choices.empty()) return fail(0);
    std::string path = state().choices.front();
    state().choices.pop_front();
    if (path.empty()) return fail(0);
    // "report" with default extension "txt" becomes "report.txt". A name ending in a dot has
    // offset 0, not the path's size, and stays as it is.
    if (extensionOffset(path) == path.size() && ofn->lpstrDefExt && *ofn->lpstrDefExt)
        path += "." + std::string(ofn->lpstrDefExt);
    if (!ofn->lpstrFile || path.size() + 1 > ofn->nMaxFile) {
        // The needed size, terminator included, goes into the buffer's first two bytes, hence the
        // minimum of 2. The choice has already left the queue, so a second call takes the next
        // one.
        if (ofn->lpstrFile && ofn->nMaxFile >= 2) {
            const auto needed = static_cast<WORD>(path.size() + 1);
            std::memcpy(ofn->lpstrFile, &needed, sizeof needed);
        }
        return fail(FNERR_BUFFERTOOSMALL);
    }
    std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
    ofn->nFileOffset = static_cast<WORD>(nameOffset(path));
    ofn->nFileExtension = static_cast<WORD>(extensionOffset(path));
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
        const std::string name = path.substr(ofn->nFileOffset);
        // A title buffer of 5 turns "report.txt" into "repo" plus the terminator.
        const size_t kept = std::min<size_t>(name.size(), ofn->nMaxFileTitle - 1);
        std::memcpy(ofn->lpstrFileTitle, name.data(), kept);
        ofn->lpstrFileTitle[kept] = '\0';
    }
    state().records.back().chosen = path;
    state().lastError = 0;
    return TRUE;
}

DWORD CommDlgExtendedError(void) {
    std::lock_guard<std::mutex> g(state().lock);
    return state().lastError;
}
}
