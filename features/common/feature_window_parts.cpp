/*
 * Turns a missing entry or code into an empty string, and replaces only placeholders whose control
 * has no window yet.
 */
#include "features/common/feature_window_parts.h"

CString FeatureCodeOf(IFeatureEntry* entry) {
    const char* code = entry ? entry->GetCode() : nullptr;
    return code ? code : "";
}

void ReplaceHostItems(IAddinPort* host, HWND dialog, std::initializer_list<HostItem> items) {
    for (const HostItem& item : items)
        if (!item.control.m_hWnd) item.control.ReplaceDlgItem(host, dialog, item.id);
}
