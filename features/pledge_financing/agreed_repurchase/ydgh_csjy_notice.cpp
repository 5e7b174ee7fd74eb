// The default-disposal notice of the initial trade, shown first at every activation: broker 12
// shows it once a day per account and remembers that with an empty marker file in the host's
// document folder; broker 40 shows none.
#include <cctype>
#include <cstring>

#include "core/host_services.h"
#include "core/shared_helpers.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kBroker12Notice = 30140, kBroker3Notice = 30141, kNotice = 30131;
constexpr BoxText kNoticeBox = {0, 10014, MB_ICONINFORMATION};
constexpr const char* kMarkerPrefix = "YDGH_CSJY@";
constexpr int kDateLength = 8;

// The account becomes part of a file name and of a search pattern: only a plain name part (or
// none) may.
bool PlainNamePart(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    }
    return true;
}

// "YDGH_CSJY@<account>@<eight digits>.txt", the name of one of the account's markers.
bool IsMarkerOf(const char* name, const CString& account) {
    CString prefix;
    prefix.Format("%s%s@", kMarkerPrefix, static_cast<const char*>(account));
    const size_t length = std::strlen(name), head = prefix.GetLength();
    if (length != head + kDateLength + 4 || std::strncmp(name, prefix, head) != 0) return false;
    for (int i = 0; i < kDateLength; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[head + i]))) return false;
    return std::strcmp(name + head + kDateLength, ".txt") == 0;
}

// Deletes the account's markers of other days; true when today's marker was there or has been
// made now, false when the notice is due today.
bool MarkedToday(const CString& folder, const CString& account) {
    CString today, pattern;
    today.Format("%s%s%s@%s.txt", static_cast<const char*>(folder), kMarkerPrefix,
                 static_cast<const char*>(account),
                 static_cast<const char*>(FormatYmd(CTime::GetCurrentTime())));
    pattern.Format("%s%s%s@*.txt", static_cast<const char*>(folder), kMarkerPrefix,
                   static_cast<const char*>(account));
    WIN32_FIND_DATAA found{};
    const HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            CString path;
            path.Format("%s%s", static_cast<const char*>(folder), found.cFileName);
            if (path != today && IsMarkerOf(found.cFileName, account)) ::DeleteFileA(path);
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    if (FileExists(today)) return true;
    const HANDLE marker =
        ::CreateFileA(today, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE) ::CloseHandle(marker);
    return false;
}

}  // namespace

void CDLG_YDGH_CSJY::ShowDisposalNotice() {
    if (Guarantee() || g_nQSID == 40) return;
    if (g_nQSID != 12) {
        m_road.Show(GetResString(nullptr, g_nQSID == 3 ? kBroker3Notice : kNotice), kNoticeBox);
        return;
    }
    IAddinPort* host = m_services.m_pHost;
    const CString account = HostFundAccount(host);
    const char* folder = host ? host->GetDocPath() : nullptr;
    // An account that is no plain name part keeps no marker: the notice shows every time.
    if (PlainNamePart(account) && MarkedToday(folder ? folder : "", account)) return;
    m_road.Show(GetResString(nullptr, kBroker12Notice), kNoticeBox);
}
