// An agreed-repurchase order on function 2098, as both agreed-repurchase windows send it, and
// broker 12's question before the back end takes one. A window keeps its last order as it
// fills it (whole, or cut to the bounds its block has); when the answer asks and the user
// consents, that kept order goes out once more with the flag "0" and no initial deal number:
//
//   m_pending = order;
//   SendAgreedOrder(m_road, order, true);
//   ...
//   if (asks) return AskAndResend(m_road, job, m_pending);
#pragma once

#include <afxwin.h>

#include "features/common/feature_road.h"

constexpr int kAgreedFunction = 2098;

struct AgreedOrder {
    CString account;  // field 121, the fund account
    CString type;     // field 113
    CString code, quantity, amount, dealNumber;
    int market = 0;  // field 125, sent as an integer
    CString holder, purpose, initialDate, repurchaseDate, record;
    CString flag;  // field 114: broker 12's "1" first, "0" once the user consented
};

// The thirteen fields in the order the back end reads them: 121, 113, 140, 144, 148, 146, 125,
// 123, 1217, 142, 1199, 1227, 114.
CFeatureRequest AgreedOrderRequest(const AgreedOrder& order);
// Sends the order to the window with the tag 2098, marking it busy when asked.
SendResult SendAgreedOrder(CFeatureRoad& road, const AgreedOrder& order, bool busy);

// The question in field 251 of the answer's current row, under "提示" with Yes and No: Yes
// sends kept again, flag "0" and deal number empty, without the busy mark; any other answer
// shows "交易已取消！" and sends nothing.
void AskAndResend(CFeatureRoad& road, IKxJob& answer, const AgreedOrder& kept);
