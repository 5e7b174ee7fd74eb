/*
 * Holds the Windows version that the simulation reports and answers the two version queries from
 * it. SetWindowsVersion replaces the shared record as a whole, later queries read it, and a reset
 * hook puts the defaults back.
 */
#include <cstring>

#include "windows.h"
#include "win32sim/system.h"
#include "win32sim/win32sim.h"

namespace {

struct Version {
    DWORD major = 6;
    DWORD minor = 1;
    DWORD build = 7601;
    DWORD platformId = VER_PLATFORM_WIN32_NT;
    std::string servicePack = "Service Pack 1";
};

// Allocated on first use and not destroyed, so it is usable during static initialisation and at
// exit.
Version& version() {
    static auto* v = new Version;
    return *v;
}

const bool kResetRegistered = (win32sim::AddResetHook([] { version() = Version{}; }), true);

}  // namespace

namespace win32sim {

void SetWindowsVersion(DWORD major, DWORD minor, DWORD build, DWORD platformId,
                       const std::string& servicePack) {
    // Cut to 127 characters so that a terminator still fits in the 128-character szCSDVersion.
    version() = Version{major, minor, build, platformId, servicePack.substr(0, 127)};
}

}  // namespace win32sim

extern "C" {

// The high bit is set outside the NT family; there the high word carries no build number.
DWORD GetVersion(void) {
    const Version& v = version();
    // Major goes in the low byte, minor in the next and the build in the high word: 6.1 build 7601
    // gives 0x1DB10106.
    const DWORD low = v.major | v.minor << 8;
    if (v.platformId != VER_PLATFORM_WIN32_NT) return low | 0x80000000u;
    return low | (v.build & 0x7FFF) << 16;
}

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
    // The size tells which structure the caller passed; a null pointer counts as size 0 and fails.
    const DWORD size = info ? info->dwOSVersionInfoSize : 0;
    if (size != sizeof(OSVERSIONINFOA) && size != sizeof(OSVERSIONINFOEXA)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    const Version& v = version();
    info->dwMajorVersion = v.major;
    info->dwMinorVersion = v.minor;
    info->dwBuildNumber = v.build;
    info->dwPlatformId = v.platformId;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    std::memcpy(info->szCSDVersion, v.servicePack.data(), v.servicePack.size());
    if (size == sizeof(OSVERSIONINFOEXA)) {
        auto* ex = reinterpret_cast<LPOSVERSIONINFOEXA>(info);
        ex->wServicePackMajor = v.servicePack.empty() ? 0 : 1;
        ex->wServicePackMinor = 0;
        ex->wSuiteMask = 0x100;  // single user
        ex->wProductType = VER_NT_WORKSTATION;
        ex->wReserved = 0;
    }
    return TRUE;
}
}
