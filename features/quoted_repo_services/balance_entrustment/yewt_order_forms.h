// The five orders of the balance-entrustment window as data: the text each puts to the user
// (a form chosen by order and broker, the product's for broker 32, and the order's question)
// and the fields of its request 2002, in the order they are set.
#pragma once

#include <afxwin.h>

#include "features/common/feature_request.h"

constexpr int kYewtOrderFunction = 2002;

// The value of field 1227.
enum class YewtAction { kOpen = 1, kCancel = 2, kPause = 3, kResume = 4, kModify = 5 };

// What an order is made of, read from the window when the user clicks.
struct YewtOrder {
    const char* featureCode = "";
    int broker = 0;
    CString holderCode;
    CString status;
    CString setAmount;
    CString newAmount;  // as typed; the open order's trimmed when the change is ticked
    bool changeTicked = false;
    int market = 0;     // of the current account
    CString checkText;  // what the appropriateness check returned (open)
    CString openFlag;   // field 333 of the status answer
};

// The confirmation: the order's form with the holder code, the status and the amounts with two
// decimals, then the order's question.
CString YewtConfirmText(YewtAction action, const YewtOrder& order);
CFeatureRequest YewtOrderRequest(YewtAction action, const YewtOrder& order);
// The product text the open order's appropriateness check sends as field 1217.
const char* YewtCheckProduct(const char* featureCode);
