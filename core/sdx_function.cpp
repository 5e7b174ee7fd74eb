/*
 * Looks up the number that the logged-in client's configuration assigns to a feature code. It
 * scans the numbered entries in order, up to the configured count, and stops at the first whose
 * code matches.
 */
#include "core/sdx_function.h"

#include <cstdio>
#include <cstdlib>

#include <afx.h>

#include "base/strings/fields.h"
#include "core/host_services.h"
#include "core/opened_profile.h"

namespace {

constexpr int kEntrySize = 32;  // an entry is read cut to 31 bytes, then split

}  // namespace

int GetSdxFunctionId(IAddinPort* host, const char* featureCode) {
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    if (!client) return 0;
    COpenedProfile login(client->GetLoginProfile());
    const CPXSection configs = login.Root().GetChild("Configs", kReadSection);
    // Starts at 0, so a missing count means that no entry is looked at.
    LONG count = 0;
    configs.ReadItemLong("TOTAL_SDX", "SDX_GN", &count, 0);
    const CString wanted(featureCode ? featureCode : "");
    for (LONG i = 1; i <= count; ++i) {
        char item[24];
        // Two digits are a minimum: 3 gives "SDX_FID_03", 100 gives "SDX_FID_100".
        std::snprintf(item, sizeof item, "SDX_FID_%02ld", static_cast<long>(i));
        char entry[kEntrySize];
        configs.ReadItemString("TOTAL_SDX", item, entry, sizeof entry, "");
        char code[kEntrySize];
        // Fields are numbered from 1: for "ABC;3" this yields "ABC", and field 2 below yields "3".
        GetFieldByChar(entry, code, sizeof code, 1, ';');
        if (wanted.CompareNoCase(code) != 0) continue;
        char number[kEntrySize];
        GetFieldByChar(entry, number, sizeof number, 2, ';');
        return std::atoi(number);
    }
    return 0;
}
