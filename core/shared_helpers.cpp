/*
 * Implements small helpers for texts, window repainting, file probing, busy marking and market or
 * date decoding; only the broker test reads shared state, through g_pSettings.
 */
#include "core/shared_helpers.h"

#include <cstdlib>
#include <cstring>

#include "core/settings.h"

namespace {

// Broker 51 quotes its "SHZY_BJSB" repurchase codes under 508.
constexpr int kShzyBroker = 51;
constexpr char kShzyFeature[] = "SHZY_BJSB";
constexpr char kShzyCodePrefix[] = "508";

}  // namespace

CString FormatRequestKey(long id) {
    CString key;
    key.Format("ZRB_ID_QVRZKL%ld", static_cast<LONG>(id));
    return key;
}

CString IntToString(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

BOOL InvalidateDlgItem(CWnd* dialog, int id) {
    CWnd* item = dialog->GetDlgItem(id);
    if (!item) return FALSE;
    // GetWindowRect gives screen coordinates but InvalidateRect takes client ones, so the
    // rectangle is converted in between.
    CRect rect;
    item->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    dialog->InvalidateRect(&rect, TRUE);
    return TRUE;
}

BOOL FileExists(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A missing file, denied read access and another opener's exclusive lock all end here, so
    // FALSE does not prove absence.
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    CloseHandle(file);
    return TRUE;
}

BOOL SetFeatureBusy(IFeature* feature, BOOL done) {
    // A null feature counts as done, so callers need no check of their own.
    if (!feature) return TRUE;
    if (done) {
        feature->EndBusy();
    } else {
        feature->BeginBusy();
    }
    feature->OnEntryNotify(done);
    return TRUE;
}

BOOL IsShzyQuoteCode(const char* featureCode, CString securityCode) {
    // The pointer is tested first because it is null until the settings are allocated.
    return g_pSettings && g_pSettings->m_nQSID == kShzyBroker && featureCode &&
           CString(featureCode).CompareNoCase(kShzyFeature) == 0 &&
           std::strncmp(securityCode, kShzyCodePrefix, std::strlen(kShzyCodePrefix)) == 0;
}

BOOL IsShanghaiType(int market) {
    switch (market) {
        case 0:
        case 2:
        case 12:
        case 13:
        case 14:
            return FALSE;
        default:
            return TRUE;
    }
}

COleDateTime TrimCStringBlanks(CString dateText) {
    dateText.Trim(' ');
    // 20240315 splits into 2024, then 315 / 100 = 3, then 315 % 100 = 15; text without leading
    // digits reads as 0.
    const long number = std::atol(dateText);
    COleDateTime date;
    date.SetDateTime(number / 10000, number % 10000 / 100, number % 100, 0, 0, 0);
    return date;
}
