// The items of template 3001 that the window's parts share.
#pragma once

#include <afxwin.h>

namespace ydgh_tqgh {

constexpr int kContract = 3017, kCode = 3020, kName = 12028, kRate = 12032, kAmount = 12033,
              kInitial = 1132, kRepurchase = 1131, kApplied = 3030, kTermDays = 12030,
              kAppliedRate = 12034, kAppliedAmount = 12035, kOrder = 2010, kTabs = 3025;
constexpr UINT kListId = 100;

}  // namespace ydgh_tqgh
