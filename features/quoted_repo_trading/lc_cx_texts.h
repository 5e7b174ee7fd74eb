// What the query window's files share: the back end's functions and tags besides the list
// query, and the boxes the window shows.
#pragma once

#include <afxwin.h>

#include "features/common/box_text.h"

namespace lc_cx {

constexpr int kDictionaryFunction = 172;
constexpr int kTotalsFunction = 2010;
// Dictionary answers are tagged 801 (security types), 802 (markets), 803 (contract states).
constexpr LPARAM kFirstDictionaryTag = 801;
constexpr int kDictionaryCount = 3;
// The dictionaries' names as the back end knows them, by number.
constexpr const char* kDictionaryNames[kDictionaryCount] = {"约定回购证券类别", "约定回购证券市场",
                                                            "约定回购合约状态"};
constexpr int kCodeTableSize = 50;
// Rows of the list answer: the repurchase code, the security code.
constexpr int kRepoCodeField = 118, kRepoCodeSize = 64;
constexpr int kSecurityCodeField = 140, kSecurityCodeSize = 200;
constexpr const char* kUnexpiredCode = "LC_WDQCX_SZ";

constexpr UINT kPromptCaption = 10000;  // "提示"
constexpr UINT kInfoCaption = 10034;    // "信息提示"
constexpr UINT kRowCount = 10036;       // "共%d条"

constexpr BoxText kInfoBox = {0, kInfoCaption, MB_ICONINFORMATION};
constexpr BoxText kErrorBox = {0, kInfoCaption, MB_ICONSTOP};
constexpr BoxText kPromptBox = {0, kPromptCaption, MB_ICONINFORMATION};

inline bool IsDictionaryTag(LPARAM tag) {
    return tag >= kFirstDictionaryTag && tag < kFirstDictionaryTag + kDictionaryCount;
}

}  // namespace lc_cx
