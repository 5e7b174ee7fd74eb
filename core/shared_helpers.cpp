#include "core/shared_helpers.h"

CString FormatRequestKey(long id) {
    CString key;
    key.Format("ZRB_ID_QVRZKL%ld", id);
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
    CRect rect;
    item->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    dialog->InvalidateRect(&rect, TRUE);
    return TRUE;
}

BOOL FileExists(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    CloseHandle(file);
    return TRUE;
}
