// A report list column's title as the output routines read it: trimmed of blanks, at most
// bufferSize - 1 bytes; false when the header has no such item.
#pragma once

#include <afxcmn.h>

#include <vector>

inline bool ReadColumnTitle(CHeaderCtrl& header, int column, int bufferSize, CString& title) {
    std::vector<char> buffer(static_cast<size_t>(bufferSize), '\0');
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = bufferSize;
    if (!header.GetItem(column, &item)) return false;
    title = buffer.data();
    title.Trim();
    return true;
}
