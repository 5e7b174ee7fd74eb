/*
 * Creates host controls over dialog items, skipping those that already have a window.
 */
#include "features/common/host_items.h"

void ReplaceHostItems(IAddinPort* host, HWND dialog, std::initializer_list<HostItem> items) {
    for (const HostItem& item : items)
        if (!item.control.m_hWnd) item.control.ReplaceDlgItem(host, dialog, item.id);
}
