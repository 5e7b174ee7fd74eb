/*
 * Records each ShellExecuteA call instead of launching anything, so that a test can read the list
 * through ShellExecutions. A reset hook, registered during static initialisation, empties the
 * list.
 */
#include <mutex>
#include <string>
#include <vector>

#include "windows.h"
#include "win32sim/system.h"
#include "win32sim/win32sim.h"

namespace {

struct Shell {
    std::mutex lock;
    std::vector<win32sim::ShellExecuteRecord> executions;
};

Shell& shell() {
    static auto* s = new Shell;
    return *s;
}

// The comma expression registers the hook and then yields true; the variable exists only to run
// that call at start-up.
const bool resetRegistered = (win32sim::AddResetHook([] {
                                  std::lock_guard<std::mutex> g(shell().lock);
                                  shell().executions.clear();
                              }),
                              true);

}  // namespace

namespace win32sim {

const std::vector<ShellExecuteRecord>& ShellExecutions() {
    // This refers to the live list, so later launches and resets show through it and can
    // invalidate iterators.
    return shell().executions;
}

}  // namespace win32sim

extern "C" {

HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT show) {
    // A null argument is recorded as an empty string, since std::string cannot be built from null.
    const auto text = [](LPCSTR s) { return std::string(s ? s : ""); };
    {
        // The call is recorded before its result is decided, so one with a null or empty file also
        // appears in the list.
        std::lock_guard<std::mutex> g(shell().lock);
        shell().executions.push_back(
            {owner, text(verb), text(file), text(parameters), text(directory), show});
    }
    constexpr INT_PTR kSuccess = 42;  // any value above 32 is a success
    constexpr INT_PTR kFileNotFound = 2;
    return reinterpret_cast<HINSTANCE>(file && *file ? kSuccess : kFileNotFound);
}
}
