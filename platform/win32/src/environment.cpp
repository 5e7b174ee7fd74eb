/*
 * Keeps a simulated environment in memory and serves reads, writes, %NAME% expansion and the
 * temporary path from it. The reading functions go through lookup, which folds the name to upper
 * case and copies the value under the lock; SetEnvironmentVariableA changes the same map. The
 * reset hook puts the defaults back.
 */
#include <cstring>
#include <map>
#include <optional>
#include <mutex>
#include <string>

#include "ansi_text.h"
#include "text_buffer.h"
#include "windows.h"
#include "windows_folders.h"
#include "win32sim/win32sim.h"

namespace {

struct Variable {
    std::string name;  // as it was set
    std::string value;
};
using Environment = std::map<std::string, Variable>;  // by upper-cased name

Environment defaults() {
    const std::string user = win32internal::kDefaultUserName;
    const std::string profile = "C:\\Users\\" + user;
    const std::string windows = win32internal::kWindowsFolder;
    Environment env;
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"ALLUSERSPROFILE", "C:\\ProgramData"},
             {"APPDATA", profile + "\\AppData\\Roaming"},
             {"LOCALAPPDATA", profile + "\\AppData\\Local"},
             {"PATH", windows + "\\system32;" + windows},
             {"SystemRoot", windows},
             {"TEMP", profile + "\\AppData\\Local\\Temp"},
             {"TMP", profile + "\\AppData\\Local\\Temp"},
             {"USERNAME", user},
             {"USERPROFILE", profile},
             {"windir", windows},
         })
        env[win32internal::UpperAscii(name)] = {name, value};
    return env;
}

struct EnvironmentState {
    std::mutex lock;
    Environment variables = defaults();
};

EnvironmentState& state() {
    static auto* s = new EnvironmentState;
    return *s;
}

// Exists for its side effect: the comma expression registers the hook during static initialisation
// and then yields true.
const bool resetRegistered = (win32sim::AddResetHook([] {
                                  std::lock_guard<std::mutex> g(state().lock);
                                  state().variables = defaults();
                              }),
                              true);

// Returns a copy, so callers hold neither the lock nor a reference into the map. No value means
// the variable is missing; one set to an empty string still yields a value.
std::optional<std::string> lookup(std::string_view name) {
    std::lock_guard<std::mutex> g(state().lock);
    auto it = state().variables.find(win32internal::UpperAscii(name));
    if (it == state().variables.end()) return std::nullopt;
    return it->second.value;
}

}  // namespace

extern "C" {

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
    const auto value = name ? lookup(name) : std::nullopt;
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    // Cleared on success, so an ERROR_ENVVAR_NOT_FOUND left by an earlier call is not taken for
    // this one's outcome.
    SetLastError(ERROR_SUCCESS);
    return win32text::CopyOrSizeNeeded(*value, buffer, size);
}

BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value) {
    // The equals sign separates name from value in an environment block, so a name cannot contain
    // it.
    if (!name || !*name || std::strchr(name, '=')) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(state().lock);
    const std::string key = win32internal::UpperAscii(name);
    // A null value deletes the variable, and deleting a missing one still succeeds. An empty
    // string is stored like any other value.
    if (value)
        state().variables[key] = {name, value};
    else
        state().variables.erase(key);
    return TRUE;
}

DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size) {
    const std::string_view text = source ? source : "";
    std::string expanded;
    for (size_t i = 0; i < text.size();) {
        const size_t open = text.find('%', i);
        const size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        // Without a closing percent sign the rest of the text, the lone sign included, is copied
        // as it stands.
        if (close == std::string_view::npos) {
            expanded.append(text.substr(i));
            break;
        }
        expanded.append(text.substr(i, open - i));
        // In "a%TMP%b" open is 1 and close is 5, so the name is the three characters from 2 and
        // the scan resumes at 6. Inserted values are not scanned again. Unknown names and the
        // empty pair %% stay in the text unchanged.
        const auto value =
            close > open + 1 ? lookup(text.substr(open + 1, close - open - 1)) : std::nullopt;
        expanded.append(value ? *value : std::string(text.substr(open, close - open + 1)));
        i = close + 1;
    }
    // Copies only if the text and its terminator fit: "ab" needs a size of 3. Otherwise the
    // destination is untouched, and the returned size tells the caller how much room to provide.
    if (destination && size > expanded.size())
        std::memcpy(destination, expanded.c_str(), expanded.size() + 1);
    return static_cast<DWORD>(expanded.size() + 1);
}

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
    std::string path = win32internal::kWindowsFolder;
    // The first of these that is set and not empty wins; if none is, the Windows folder stays.
    for (const char* name : {"TMP", "TEMP", "USERPROFILE"}) {
        if (auto value = lookup(name); value && !value->empty()) {
            path = *value;
            break;
        }
    }
    // The result ends in a backslash so that a file name can be appended directly; one already
    // there is not doubled.
    if (path.back() != '\\') path += '\\';
    return win32text::CopyOrSizeNeeded(path, buffer, size);
}
}
