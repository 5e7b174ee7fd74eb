// The entrusted and reserved purchase window's codes, requests and texts.
#pragma once

#include <afxwin.h>

#include "features/common/box_text.h"
#include "features/common/feature_request.h"

namespace lc_wtbuy {

constexpr const char* kEntrustedCode = "LC_WTBUY_SZ";
constexpr const char* kReservedCode = "LC_YYBUY_SZ";

constexpr int kListFunction = 2050;
constexpr int kDetailFunction = 2010;
constexpr int kOrderFunction = 2002;
// The product list is cached under the buy window's key, whatever function listed it.
constexpr const char* kListKey = "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008";

constexpr int kFieldSize = 32;
constexpr int kMessageSize = 1024;
constexpr int kOrderAnswerSize = 512;

constexpr UINT kNoRight = 30136;  // "您没有开通相关权限，请先签署协议再做委托。..."
constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// Field 113 by code, broker 27 and its tab (the first tab is 0; -1 for none).
inline CFeatureRequest ProductListRequest(const CString& code, int broker, int tab) {
    const bool reserved = code.CompareNoCase(kReservedCode) == 0;
    CFeatureRequest request(kListFunction);
    request.Text(113, reserved ? "3" : "2");
    if (broker == 27) request.Text(113, reserved ? (tab == 0 ? "6" : "5") : "7");
    return request.Channel(code);
}

}  // namespace lc_wtbuy
