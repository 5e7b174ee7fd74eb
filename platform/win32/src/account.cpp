/*
 * Answers account queries for one simulated signed-in user, whose name and binary security
 * identifier sit together in a single state behind a mutex. The win32sim setters replace either
 * value, and a reset hook restores both defaults. The name and account lookups read under the same
 * lock and report the sizes needed when a buffer is missing or too small. The identifier accessors
 * are plain pointer arithmetic on the layout that parseSid builds.
 */
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ansi_text.h"
#include "windows.h"
#include "windows_folders.h"
#include "win32sim/system.h"
#include "win32sim/win32sim.h"

namespace {

using win32internal::kDefaultUserName;
constexpr const char* kDefaultUserSid = "S-1-5-21-1180699209-877415012-3182924384-1004";
constexpr const char* kMachineDomain = "QVHOST";

// A security identifier in its binary form: revision, sub-authority count, the 48-bit
// authority (big-endian), then the 32-bit sub-authorities.
std::vector<BYTE> parseSid(const std::string& text) {
    if (text.compare(0, 2, "S-") != 0) return {};
    std::vector<uint64_t> numbers;
    // The bound includes text.size(), so after a trailing dash the terminating null is examined,
    // is no digit, and the text is refused with an empty result.
    for (size_t at = 2; at <= text.size();) {
        char* end = nullptr;
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return {};
        numbers.push_back(std::strtoull(text.c_str() + at, &end, 10));
        at = static_cast<size_t>(end - text.c_str());
        if (at == text.size()) break;
        if (text[at] != '-') return {};
        ++at;
    }
    // Revision and authority take the first two numbers, which leaves room for 0 to 15
    // sub-authorities.
    if (numbers.size() < 2 || numbers.size() > 17 || numbers[0] != 1) return {};
    // The default text holds seven numbers, so five sub-authorities and 8 + 4 * 5 = 28 bytes.
    std::vector<BYTE> sid(8 + 4 * (numbers.size() - 2));
    sid[0] = 1;
    sid[1] = static_cast<BYTE>(numbers.size() - 2);
    for (int i = 0; i < 6; ++i) sid[2 + i] = static_cast<BYTE>(numbers[1] >> (8 * (5 - i)));
    for (size_t i = 2; i < numbers.size(); ++i) {
        // Stored in the machine's own byte order, unlike the authority, because GetSidSubAuthority
        // hands out a DWORD pointer into these bytes.
        const auto sub = static_cast<DWORD>(numbers[i]);
        std::memcpy(&sid[8 + 4 * (i - 2)], &sub, 4);
    }
    return sid;
}

struct Account {
    std::mutex lock;
    std::string userName = kDefaultUserName;
    std::vector<BYTE> sid = parseSid(kDefaultUserSid);
};

Account& account() {
    // Created on first use and never freed, so static initializers and destructors elsewhere can
    // still reach it.
    static auto* a = new Account;
    return *a;
}

const bool resetRegistered = (win32sim::AddResetHook([] {
                                  std::lock_guard<std::mutex> g(account().lock);
                                  account().userName = kDefaultUserName;
                                  account().sid = parseSid(kDefaultUserSid);
                              }),
                              true);

// Takes a bare name or one qualified by the machine's domain: "qvhost\Trader" splits into "qvhost"
// and "Trader" and matches the user "trader", while another domain fails. The caller holds the
// lock, since user refers into the shared state.
bool isCurrentUser(std::string_view name, const std::string& user) {
    const size_t slash = name.find('\\');
    if (slash != std::string_view::npos) {
        if (!win32internal::EqualsIgnoreAsciiCase(name.substr(0, slash), kMachineDomain))
            return false;
        name = name.substr(slash + 1);
    }
    return win32internal::EqualsIgnoreAsciiCase(name, user);
}

}  // namespace

namespace win32sim {

void SetUserName(const std::string& name) {
    std::lock_guard<std::mutex> g(account().lock);
    account().userName = name;
}

bool SetUserSid(const std::string& text) {
    std::vector<BYTE> sid = parseSid(text);
    // Malformed text leaves the earlier identifier in place.
    if (sid.empty()) return false;
    std::lock_guard<std::mutex> g(account().lock);
    account().sid = std::move(sid);
    return true;
}

}  // namespace win32sim

extern "C" {

BOOL GetUserNameA(LPSTR buffer, LPDWORD size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(account().lock);
    const std::string& name = account().userName;
    // The size counts the terminating null, on success as well as on failure: "trader" gives 7.
    const auto needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), needed);
    *size = needed;
    return TRUE;
}

BOOL LookupAccountNameA(LPCSTR, LPCSTR accountName, PSID sid, LPDWORD sidSize, LPSTR domain,
                        LPDWORD domainSize, PSID_NAME_USE use) {
    if (!accountName || !sidSize || !domainSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(account().lock);
    // Checked before the sizes, so an unknown name leaves the caller's size variables untouched.
    if (!isCurrentUser(accountName, account().userName)) {
        SetLastError(ERROR_NONE_MAPPED);
        return FALSE;
    }
    const std::vector<BYTE>& binary = account().sid;
    const auto neededSid = static_cast<DWORD>(binary.size());
    const auto neededDomain = static_cast<DWORD>(std::strlen(kMachineDomain) + 1);
    // One short or missing buffer is enough to report both sizes and copy nothing, so a single
    // probing call suffices.
    if (!sid || !domain || *sidSize < neededSid || *domainSize < neededDomain) {
        *sidSize = neededSid;
        *domainSize = neededDomain;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(sid, binary.data(), binary.size());
    // The copy includes the null but the length reported afterwards does not: "QVHOST" asks for 7
    // and then returns 6.
    std::memcpy(domain, kMachineDomain, neededDomain);
    *sidSize = neededSid;
    *domainSize = neededDomain - 1;
    if (use) *use = SidTypeUser;
    return TRUE;
}

PSID_IDENTIFIER_AUTHORITY GetSidIdentifierAuthority(PSID sid) {
    return reinterpret_cast<PSID_IDENTIFIER_AUTHORITY>(static_cast<BYTE*>(sid) + 2);
}

UCHAR* GetSidSubAuthorityCount(PSID sid) {
    return static_cast<UCHAR*>(sid) + 1;
}

// Points into the caller's identifier; index must be below the sub-authority count.
PDWORD GetSidSubAuthority(PSID sid, DWORD index) {
    return reinterpret_cast<PDWORD>(static_cast<BYTE*>(sid) + 8 + 4 * index);
}
}
